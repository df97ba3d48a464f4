/*
 * Draws list items whose text is HTML. The style paints the item without its text, then a
 * QTextDocument draws the HTML into the rectangle the style reserves for text; sizeHint measures
 * the same kind of document.
 */
#include "widgets/connection/RichTextDelegate.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextDocument>

RichTextDelegate::RichTextDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void RichTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    QStyle* style = item.widget ? item.widget->style() : QApplication::style();

    QTextDocument document;
    document.setHtml(item.text);
    // Without this the style would also paint the raw HTML source under the formatted text.
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter);

    QAbstractTextDocumentLayout::PaintContext context;
    // Colours the HTML sets stay; unstyled text follows the selection.
    if (item.state & QStyle::State_Selected)
        context.palette.setColor(QPalette::Text, item.palette.color(QPalette::Active, QPalette::HighlightedText));

    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item);
    // The view uses this painter for other rows too, so the shift and clip must be undone.
    painter->save();
    painter->translate(textRect.topLeft());
    // The clip is relative to the shifted origin: a text area at 5,40 becomes 0,0 with the same
    // size.
    painter->setClipRect(textRect.translated(-textRect.topLeft()));
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

QSize RichTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    QTextDocument document;
    document.setHtml(item.text);
    document.setTextWidth(item.rect.width());
    return QSize(int(document.idealWidth()), int(document.size().height()));
}
