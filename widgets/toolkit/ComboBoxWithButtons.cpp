/*
 * Stores the layout metrics of the popup, installs the delegate that reads them, and gives an
 * index access to its item's button. Button settings live in the model as item data, so the box
 * keeps no list of buttons. A change of metric is stored, announced and then repainted. A click
 * travels from the factory through the delegate to this box's signal by direct connections, within
 * the same call.
 */
#include "widgets/toolkit/ComboBoxWithButtons.h"

#include "widgets/toolkit/ComboBoxItemDelegate.h"

#include <QAbstractItemView>
#include <QStandardItemModel>

// ---- ButtonConstructor ------------------------------------------------------------

bool ComboBoxWithButtons::ButtonConstructor::hasButton() const
{
    if (!model())
        return false;
    // The flags are read as item data, so an item that has none stored reads as 0 and counts as
    // having no button, until setButton stores them.
    const Qt::ItemFlags flags(data(kItemFlagsRole).toInt());
    return flags.testFlag(Qt::ItemIsEditable) && data(ItemHasButtonRole).toBool();
}

QIcon ComboBoxWithButtons::ButtonConstructor::icon() const
{
    return model() ? data(ItemButtonIconRole).value<QIcon>() : QIcon();
}

bool ComboBoxWithButtons::ButtonConstructor::enabled() const
{
    return model() && data(ItemButtonEnabledRole).toBool();
}

bool ComboBoxWithButtons::ButtonConstructor::iconOnly() const
{
    return model() && data(ItemButtonIconOnlyRole).toBool();
}

bool ComboBoxWithButtons::ButtonConstructor::setButton(const QIcon& icon, bool enabled, bool iconOnly)
{
    QAbstractItemModel* target = writableModel();
    if (!target)
        return false;
    bool ok = true;
    // The flags the item has now are kept and only the editable one is added.
    const Qt::ItemFlags editable = flags() | Qt::ItemIsEditable;
    // A standard item takes its flags through its own setter; another model has to accept them as
    // data under the flags role.
    if (auto* standard = qobject_cast<QStandardItemModel*>(target)) {
        QStandardItem* item = standard->itemFromIndex(*this);
        ok = item != nullptr;
        if (item)
            item->setFlags(editable);
    } else {
        ok = target->setData(*this, int(editable), kItemFlagsRole);
    }
    // The write stands before the && so that it runs even after an earlier one failed. Writes that
    // succeeded stay in place when the result is false.
    ok = target->setData(*this, true, ItemHasButtonRole) && ok;
    ok = setIcon(icon) && ok;
    ok = setEnabled(enabled) && ok;
    ok = setIconOnly(iconOnly) && ok;
    return ok;
}

bool ComboBoxWithButtons::ButtonConstructor::setIcon(const QIcon& icon)
{
    // The model must be tested first: an index without a model would give a null pointer here.
    return model() && writableModel()->setData(*this, icon, ItemButtonIconRole);
}

bool ComboBoxWithButtons::ButtonConstructor::setEnabled(bool enabled)
{
    return model() && writableModel()->setData(*this, enabled, ItemButtonEnabledRole);
}

bool ComboBoxWithButtons::ButtonConstructor::setIconOnly(bool iconOnly)
{
    return model() && writableModel()->setData(*this, iconOnly, ItemButtonIconOnlyRole);
}

// ---- ComboBoxWithButtons -----------------------------------------------------------

ComboBoxWithButtons::ComboBoxWithButtons(QWidget* parent, bool init) : QComboBox(parent)
{
    if (init)
        this->init();
}

ComboBoxWithButtons::~ComboBoxWithButtons() = default;

void ComboBoxWithButtons::init()
{
    m_delegate = new ComboBoxItemDelegate(this, this);
    connect(m_delegate, &ComboBoxItemDelegate::buttonActivated, this, &ComboBoxWithButtons::buttonActivated,
            Qt::DirectConnection);
    setItemDelegate(m_delegate);
    // The item that becomes current in the popup opens its editor, its
    // button, and the previous one closes.
    view()->setEditTriggers(QAbstractItemView::AllEditTriggers);
}

void ComboBoxWithButtons::repaintPopup()
{
    // A hidden popup needs no request, since it is painted when it is next shown.
    if (view()->isVisible())
        view()->viewport()->update();
}

// The value is stored before the signal, so a slot that calls the getter sees the new one. The
// signal goes out on each call, even when the value is unchanged.
void ComboBoxWithButtons::setMetric(int& field, int value, void (ComboBoxWithButtons::*changed)())
{
    field = value;
    emit(this->*changed)();
    repaintPopup();
}

void ComboBoxWithButtons::setItemHeight(int value)
{
    setMetric(m_itemHeight, value, &ComboBoxWithButtons::itemHeightChanged);
}

void ComboBoxWithButtons::setItemLeftMargin(int value)
{
    setMetric(m_itemLeftMargin, value, &ComboBoxWithButtons::itemLeftMarginChanged);
}

void ComboBoxWithButtons::setItemRightMargin(int value)
{
    setMetric(m_itemRightMargin, value, &ComboBoxWithButtons::itemRightMarginChanged);
}

void ComboBoxWithButtons::setItemSpacing(int value)
{
    setMetric(m_itemSpacing, value, &ComboBoxWithButtons::itemSpacingChanged);
}
