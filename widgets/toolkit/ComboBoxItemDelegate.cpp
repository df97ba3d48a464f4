/*
 * Draws and measures the popup rows and hands the whole life of an item's editor to the button
 * factory. Each row is either a separator, drawn as a line, or an item, laid out as decoration,
 * text and space for the button. Margins and spacing are read from the combo box at each paint, so
 * a changed value shows at the next repaint. Clicks reported by the factory are passed on by this
 * delegate's own signal. The delegate holds one factory at a time and disposes of it when it is
 * replaced or when the delegate dies.
 */
#include "widgets/toolkit/ComboBoxItemDelegate.h"

#include "widgets/toolkit/ComboBoxItemButtonFabric.h"
#include "widgets/toolkit/ComboBoxWithButtons.h"
#include "widgets/toolkit/GroupedComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTime>
#include <QIcon>
#include <QPainter>

namespace {

// An invalid size tells the factory that the delegate sets no limit; the row and the icon size
// then decide.
const QSize kNoSize(-1, -1);
// Multiplied by the frame width, like the separator height of a grouped box.
const int kPlainSeparatorHeight = 10;

// The display value as the standard item delegate writes it.
QString displayText(const QVariant& value, const QStyleOptionViewItem& option)
{
    QString text;
    switch (value.userType()) {
    case QMetaType::Float:
    case QMetaType::Double:
        text = option.locale.toString(value.toReal());
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
        text = option.locale.toString(value.toLongLong());
        break;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        text = option.locale.toString(value.toULongLong());
        break;
    case QMetaType::QDate:
        text = option.locale.toString(value.toDate(), QLocale::ShortFormat);
        break;
    case QMetaType::QTime:
        text = option.locale.toString(value.toTime(), QLocale::ShortFormat);
        break;
    case QMetaType::QDateTime: {
        const QDateTime dateTime = value.toDateTime();
        text = option.locale.toString(dateTime.date(), QLocale::ShortFormat) + QLatin1Char(' ')
               + option.locale.toString(dateTime.time(), QLocale::ShortFormat);
        break;
    }
    default:
        text = value.toString();
        break;
    }
    // The text layout breaks a line at the Unicode line separator, not at a plain newline.
    return text.replace(QLatin1Char('\n'), QChar::LineSeparator);
}

} // namespace

ComboBoxItemDelegate::ComboBoxItemDelegate(QObject* parent, QComboBox* combo)
    : QItemDelegate(parent), m_combo(combo)
{
    setItemButtonFabric(new ComboBoxItemButtonFabric());
}

ComboBoxItemDelegate::~ComboBoxItemDelegate()
{
    // The factory is created without a parent, so nothing else would delete it. Deletion is
    // deferred, since the factory may be in the middle of emitting its signal.
    if (m_fabric)
        m_fabric->deleteLater();
}

// Passing null is allowed and leaves the items without buttons, because the editor methods check
// for a factory. Passing the current factory again must return early, or the one still in use
// would be deleted.
void ComboBoxItemDelegate::setItemButtonFabric(ComboBoxAbstractItemButtonFabric* fabric)
{
    if (m_fabric == fabric)
        return;
    if (m_fabric) {
        // The old factory lives on until the event loop runs, and its buttons can still be
        // clicked; without this their clicks would still be reported.
        disconnect(m_fabric, nullptr, this, nullptr);
        m_fabric->deleteLater();
    }
    m_fabric = fabric;
    if (m_fabric)
        connect(m_fabric, &ComboBoxAbstractItemButtonFabric::buttonActivated, this,
                &ComboBoxItemDelegate::buttonActivated, Qt::DirectConnection);
}

bool ComboBoxItemDelegate::isSeparator(const QModelIndex& index)
{
    return index.data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

// ---- Size and painting --------------------------------------------------------------------

QSize ComboBoxItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The frame width scales the heights and is held to at least 1, so a style without frames does
    // not collapse rows to nothing. With a frame width of 2, a plain separator is 2 * 10 = 20 high
    // and a grouped item height of 28 becomes 56, unless the standard hint is taller.
    const int frame = m_combo ? qMax(1, m_combo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_combo)) : 1;
    const auto* grouped = qobject_cast<const GroupedComboBox*>(m_combo);
    if (isSeparator(index))
        return QSize(option.rect.width(), frame * (grouped ? grouped->separatorHeight() : kPlainSeparatorHeight));
    if (grouped) {
        const int standard = QItemDelegate::sizeHint(option, index).height();
        return QSize(option.rect.width(), qMax(frame * grouped->itemHeight(), standard));
    }
    return QItemDelegate::sizeHint(option, index);
}

void ComboBoxItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Both branches change the pen or the clipping, which must not leak into the next row.
    painter->save();
    if (isSeparator(index))
        paintSeparator(painter, option);
    else
        paintItem(painter, option, index);
    painter->restore();
}

void ComboBoxItemDelegate::paintSeparator(QPainter* painter, const QStyleOptionViewItem& option) const
{
    const auto* grouped = qobject_cast<const GroupedComboBox*>(m_combo);
    const int leftMargin = grouped ? grouped->itemLeftMargin() : 0;
    const int rightMargin = grouped ? grouped->itemRightMargin() : 0;
    QRect row = option.rect;
    // The line is measured against the visible width of the list, which can differ from the width
    // of the row's rectangle.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        row.setWidth(view->viewport()->width());
    painter->setPen(grouped ? grouped->separatorColor()
                            : option.palette.color(option.palette.currentColorGroup(), QPalette::WindowText));
    const int y = row.top() + row.height() / 2;
    painter->drawLine(leftMargin, y, (row.right() + 1) - leftMargin - rightMargin, y);
}

void ComboBoxItemDelegate::paintItem(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    const auto* grouped = qobject_cast<const GroupedComboBox*>(m_combo);
    const int leftMargin = grouped ? grouped->itemLeftMargin() : 0;
    const int rightMargin = grouped ? grouped->itemRightMargin() : 0;
    const int spacing = grouped ? grouped->itemSpacing() : 0;

    // Applies the item's own font, alignment and text colour, so it has to precede the font
    // metrics and all measuring below.
    QStyleOptionViewItem opt = setOptions(index, option);
    // A combo box's popup list hands over the box's font with the list's own
    // metrics: elide with the metrics of the font that is drawn.
    opt.fontMetrics = QFontMetrics(opt.font);
    opt.rect.adjust(leftMargin, 0, -rightMargin, 0);
    // The rectangle already lacks the margins, so the background and selection stay inside them
    // too.
    if (hasClipping())
        painter->setClipRect(opt.rect);

    // Decoration: the item's own, else its left icon.
    QVariant decorationValue = index.data(Qt::DecorationRole);
    if (!decorationValue.isValid())
        decorationValue = index.data(ComboBoxWithButtons::ItemLeftIconRole);
    QPixmap pixmap;
    QRect decorationRect;
    if (decorationValue.isValid()) {
        pixmap = decoration(opt, decorationValue);
        // An icon is measured for the mode and state it is drawn in. Other decorations are
        // measured in logical pixels: a 32 by 32 pixmap with a device pixel ratio of 2 takes 16 by
        // 16.
        if (decorationValue.userType() == QMetaType::QIcon) {
            const QIcon::Mode mode = !(opt.state & QStyle::State_Enabled) ? QIcon::Disabled
                                     : (opt.state & QStyle::State_Selected) ? QIcon::Selected
                                                                            : QIcon::Normal;
            const QIcon::State state = (opt.state & QStyle::State_Open) ? QIcon::On : QIcon::Off;
            decorationRect = QRect(QPoint(0, 0), decorationValue.value<QIcon>().actualSize(opt.decorationSize, mode, state));
        } else {
            decorationRect = QRect(QPoint(0, 0), pixmap.size() / pixmap.devicePixelRatio());
        }
    }

    const QVariant displayValue = index.data(Qt::DisplayRole);
    const bool hasText = displayValue.isValid() && !displayValue.isNull();
    const QString text = hasText ? displayText(displayValue, opt) : QString();
    const QRect textSize = hasText ? rect(opt, index, Qt::DisplayRole) : QRect();

    // Left to right: decoration, spacing, text, room for the item's button.
    const QRect area = opt.rect;
    int textLeft = area.left();
    if (decorationRect.isValid()) {
        // With a row from 0 to 199, margins and spacing of 5 and a 16 wide icon, the decoration
        // covers 5 to 20 and the text starts at 26. The text ends before 190, or before 174 when
        // 16 pixels are kept for a button.
        decorationRect.moveTo(area.left(), area.top() + (area.height() - decorationRect.height()) / 2);
        textLeft = decorationRect.right() + 1 + spacing;
    }
    int textRight = area.right() + 1 - spacing;
    // Uses the same icon width that the default factory gives its button, so text and button do
    // not overlap.
    if (m_fabric && m_combo && index.data(ComboBoxWithButtons::ItemHasButtonRole).toBool())
        textRight -= m_combo->iconSize().width();
    const int textHeight = textSize.height();
    // When no room is left the width becomes 0, the rectangle is invalid and the text is skipped.
    const QRect textRect(textLeft, area.top() + (area.height() - textHeight) / 2, qMax(0, textRight - textLeft),
                         textHeight);

    // The background comes first because it would otherwise cover the decoration and the text.
    drawBackground(painter, opt, index);
    if (decorationRect.isValid())
        drawDecoration(painter, opt, decorationRect, pixmap);
    if (hasText && textRect.isValid()) {
        // Intersecting keeps the earlier clip in force and stops long text from running under the
        // button.
        painter->setClipRect(textRect, Qt::IntersectClip);
        drawDisplay(painter, opt, textRect, text);
    }
}

// ---- Item buttons --------------------------------------------------------------------------

QWidget* ComboBoxItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    // Returning null makes the view open no editor for the item.
    if (!m_fabric || !index.data(ComboBoxWithButtons::ItemHasButtonRole).toBool())
        return nullptr;
    return m_fabric->createButton(parent, option, kNoSize, index, m_combo);
}

void ComboBoxItemDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // The factory that disposes of an editor may be a later one than its maker. With no factory
    // left the delegate deletes the editor itself.
    if (m_fabric)
        m_fabric->destroyButton(editor, index, m_combo);
    else if (editor)
        editor->deleteLater();
}

void ComboBoxItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (m_fabric)
        m_fabric->setButtonData(editor, index, m_combo);
}

void ComboBoxItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // The base class is deliberately not called: it would write the editor's user property, which
    // for a button is its checked state, into the item's edit role.
    if (m_fabric)
        m_fabric->setModelData(editor, model, index, m_combo);
}

void ComboBoxItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                const QModelIndex& index) const
{
    if (m_fabric)
        m_fabric->updateButtonGeometry(editor, option, kNoSize, index, m_combo);
}
