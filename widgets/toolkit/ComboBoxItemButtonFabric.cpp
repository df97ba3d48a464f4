/*
 * Builds the small tool buttons that act as item editors in a combo box popup. An item gets one
 * when it is editable and its button role is true. The icon, enabled state and style come from
 * further item roles, read at creation and again on each refresh. A separate placement step takes
 * the icon size from the combo box and puts the button at the right end of the row. A click leaves
 * through the factory's signal with a persistent index of the item.
 */
#include "widgets/toolkit/ComboBoxItemButtonFabric.h"

#include "widgets/toolkit/ComboBoxWithButtons.h"
#include "widgets/toolkit/GroupedComboBox.h"

#include <QPointer>
#include <QStyleOptionViewItem>
#include <QToolButton>

namespace {

const char* const kTransparentButtonQss = "background-color: #00000000;\n"
                                          "border-style: none;\n"
                                          "border-width: 0px;\n"
                                          "border-color: #00000000;";

// The button is opened as the item's editor, so the editable flag is required besides the role: a
// view opens no editor on an item without it.
bool canHaveButton(const QModelIndex& index)
{
    return index.isValid() && index.model() && index.flags().testFlag(Qt::ItemIsEditable)
           && index.data(ComboBoxWithButtons::ItemHasButtonRole).toBool();
}

// Icon, enabled state and tool-button style from the item's button roles.
void applyButtonRoles(QToolButton* button, const QModelIndex& index)
{
    // A role that is missing or of an unusable type leaves the button as it is, so a refresh does
    // not wipe an icon or state set earlier.
    const QVariant icon = index.data(ComboBoxWithButtons::ItemButtonIconRole);
    if (icon.isValid() && icon.canConvert<QIcon>() && !icon.value<QIcon>().isNull())
        button->setIcon(icon.value<QIcon>());
    const QVariant enabled = index.data(ComboBoxWithButtons::ItemButtonEnabledRole);
    if (enabled.isValid() && enabled.canConvert<bool>())
        button->setEnabled(enabled.toBool());
    const QVariant iconOnly = index.data(ComboBoxWithButtons::ItemButtonIconOnlyRole);
    if (iconOnly.isValid() && iconOnly.canConvert<bool>())
        button->setToolButtonStyle(iconOnly.toBool() ? Qt::ToolButtonIconOnly : Qt::ToolButtonFollowStyle);
    else if (!button->icon().isNull())
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

} // namespace

// ---- Defaults ---------------------------------------------------------------------------

void ComboBoxAbstractItemButtonFabric::setButtonData(QWidget*, const QModelIndex&, QComboBox*) {}

void ComboBoxAbstractItemButtonFabric::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&, QComboBox*) {}

void ComboBoxAbstractItemButtonFabric::updateButtonGeometry(QWidget*, const QStyleOptionViewItem&, const QSize&,
                                                            const QModelIndex&, QComboBox*)
{
}

// Deletion waits for the event loop because click handlers run directly inside the button's own
// signal and may close the editor.
void ComboBoxAbstractItemButtonFabric::destroyButton(QWidget* button, const QModelIndex&, QComboBox*)
{
    if (button)
        button->deleteLater();
}

// ---- Tool buttons ---------------------------------------------------------------------------

QWidget* ComboBoxItemButtonFabric::createButton(QWidget* parent, const QStyleOptionViewItem& option, const QSize&,
                                                const QModelIndex& index, QComboBox*)
{
    if (!canHaveButton(index))
        return nullptr;
    auto* button = new QToolButton(parent);
    const int side = option.rect.height();
    button->setIconSize(QSize(side, side));
    button->setAutoFillBackground(false);
    button->setStyleSheet(QString::fromLatin1(kTransparentButtonQss));
    // The factory can be replaced while its buttons still exist, so the handler checks a guarded
    // pointer. The persistent index follows the item when other rows are inserted or removed above
    // it.
    QPointer<ComboBoxItemButtonFabric> fabric(this);
    const QPersistentModelIndex item(index);
    connect(
        button, &QToolButton::clicked, button,
        [fabric, item] {
            if (fabric)
                emit fabric->buttonActivated(item);
        },
        Qt::DirectConnection);
    applyButtonRoles(button, index);
    return button;
}

void ComboBoxItemButtonFabric::setButtonData(QWidget* button, const QModelIndex& index, QComboBox*)
{
    auto* toolButton = qobject_cast<QToolButton*>(button);
    if (toolButton && index.isValid() && index.model())
        applyButtonRoles(toolButton, index);
}

void ComboBoxItemButtonFabric::updateButtonGeometry(QWidget* button, const QStyleOptionViewItem& option,
                                                    const QSize& size, const QModelIndex& index, QComboBox* combo)
{
    if (!button || !combo || !index.isValid() || !index.model())
        return;
    const QRect row = option.rect;
    const QSize icon = combo->iconSize();
    int width = qMin(icon.width(), row.width());
    int height = qMin(icon.height(), row.height());
    // An invalid size sets no further limit.
    if (size.isValid()) {
        width = qMin(width, size.width());
        height = qMin(height, size.height());
    }
    const auto* grouped = qobject_cast<const GroupedComboBox*>(combo);
    // For a row from 0 to 199, 28 high, a 16 by 16 icon and a right margin of 5, right is 194, the
    // button's left edge is 194 - 16 + 1 = 179 and its top is 6.
    const int right = row.right() - (grouped ? grouped->itemRightMargin() : 0);
    const int top = row.top() + (row.height() - height) / 2;
    if (auto* toolButton = qobject_cast<QToolButton*>(button))
        toolButton->setIconSize(icon);
    button->setGeometry(right - width + 1, top, width, height);
}
