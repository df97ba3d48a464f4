#pragma once

#include <QStyledItemDelegate>

// Draws and measures items whose display text is HTML: the style paints the
// background, selection and focus frame, the text is laid out as a rich-text
// document wrapped at the item's width.
class RichTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit RichTextDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
