/*
 * Keeps the item widgets of one dialog area in mItems, sorted by order key, apart from the Qt
 * layout. Adding and taking change the list and at most remove a widget from the layout;
 * putAllInPlace then rebuilds the layout from the list, so call it after changes. Ownership is not
 * stored but read from the widget's parent at the moment of removal.
 */
#include "widgets/confirm/ConfirmDlgContent.h"

#include "ui_ConfirmDlgContent.h"

#include <QLayout>

ConfirmDlgContent::ConfirmDlgContent(QWidget* parent)
    : QFrame(parent)
    , ui(std::make_unique<Ui::ConfirmDlgContent>())
{
    ui->setupUi(this);
}

ConfirmDlgContent::~ConfirmDlgContent() = default;

void ConfirmDlgContent::addItem(QWidget* widget, int order, bool takeOwnership)
{
    if (!widget)
        return;
    // Adding a widget that is already listed moves it to its new order instead of listing it
    // twice.
    takeItem(widget);
    if (takeOwnership && widget->parent() != this)
        widget->setParent(this);
    _insertItem(widget, order);
}

void ConfirmDlgContent::takeItem(QWidget* widget)
{
    const auto end = std::remove_if(mItems.begin(), mItems.end(),
                                    [widget](const Item& entry) { return entry.widget == widget; });
    if (end == mItems.end())
        return;
    mItems.erase(end, mItems.end());
    _detachWidget(widget);
}

void ConfirmDlgContent::removeItem(QWidget* widget)
{
    // The frame can have child widgets that are not items; without this test they would pass the
    // ownership check and be deleted.
    if (indexOf(widget) < 0)
        return;
    takeItem(widget);
    _deleteOwnWidget(widget);
}

std::vector<QWidget*> ConfirmDlgContent::clearAll()
{
    std::vector<QWidget*> foreign;
    for (const Item& entry : mItems) {
        _detachWidget(entry.widget);
        if (!_deleteOwnWidget(entry.widget))
            foreign.push_back(entry.widget);
    }
    mItems.clear();
    return foreign;
}

std::vector<QWidget*> ConfirmDlgContent::takeAll()
{
    // Parents stay unchanged: a widget that was a child of this frame is still destroyed with it
    // unless the caller gives it a new parent.
    std::vector<QWidget*> all = getAll();
    for (QWidget* widget : all)
        _detachWidget(widget);
    mItems.clear();
    return all;
}

std::vector<QWidget*> ConfirmDlgContent::getAll() const
{
    std::vector<QWidget*> all;
    all.reserve(mItems.size());
    for (const Item& entry : mItems)
        all.push_back(entry.widget);
    return all;
}

int ConfirmDlgContent::orderOf(const QWidget* widget) const
{
    const int index = indexOf(widget);
    // An unknown widget also gives 0, which is a valid key; indexOf tells the two apart.
    return index < 0 ? 0 : mItems[size_t(index)].order;
}

int ConfirmDlgContent::indexOf(const QWidget* widget) const
{
    for (size_t i = 0; i < mItems.size(); ++i)
        if (mItems[i].widget == widget)
            return int(i);
    return -1;
}

bool ConfirmDlgContent::isOwnedByThis(const QWidget* widget) const
{
    return widget && widget->parent() == this;
}

void ConfirmDlgContent::putAllInPlace()
{
    QLayout* box = layout();
    if (!box)
        return;
    _clearLayout();
    for (const Item& entry : mItems) {
        box->addWidget(entry.widget);
        // An item that was taken out and put in again was hidden on the way.
        entry.widget->show();
    }
}

void ConfirmDlgContent::_insertItem(QWidget* widget, int order)
{
    // upper_bound finds the place behind equal keys: with keys 0, 200, 200 a new 200 goes to index
    // 3 and a 100 to index 1.
    const auto place = std::upper_bound(mItems.begin(), mItems.end(), order,
                                        [](int key, const Item& entry) { return key < entry.order; });
    mItems.insert(place, Item{order, widget});
}

void ConfirmDlgContent::_clearLayout()
{
    QLayout* box = layout();
    if (!box)
        return;
    // takeAt hands over the layout item, which must be deleted here; the widget it stands for
    // lives on.
    while (QLayoutItem* item = box->takeAt(0))
        delete item;
}

void ConfirmDlgContent::_detachWidget(QWidget* widget)
{
    // Out of the layout the widget may still be a child of this frame and would otherwise keep
    // showing at its old place.
    widget->hide();
    if (QLayout* box = layout())
        box->removeWidget(widget);
}

bool ConfirmDlgContent::_deleteOwnWidget(QWidget* widget)
{
    if (!isOwnedByThis(widget))
        return false;
    // Deferred, so an item can be removed from within one of its own signal handlers.
    widget->deleteLater();
    return true;
}
