#pragma once

#include <QFrame>

#include <algorithm>
#include <memory>
#include <vector>

namespace Ui {
class ConfirmDlgContent;
}

// One area of the confirmation dialog: a frame that keeps its item widgets in
// a list sorted by an order key (equal keys keep the order of adding) and lays
// them out in that order when putAllInPlace is called.
// The container owns an item exactly when it is the item's Qt parent; owned
// items that leave through the deleting operations are deleted later, the
// others are handed back. The layout comes from the owner's form; without one
// the layout steps do nothing. GUI thread only.
class ConfirmDlgContent : public QFrame
{
    Q_OBJECT

public:
    struct Item
    {
        int order;
        QWidget* widget;
    };

    explicit ConfirmDlgContent(QWidget* parent = nullptr);
    ~ConfirmDlgContent() override;

    void addItem(QWidget* widget, int order, bool takeOwnership);
    void takeItem(QWidget* widget);
    void removeItem(QWidget* widget);
    // Returns the widgets the container did not own.
    std::vector<QWidget*> clearAll();
    std::vector<QWidget*> takeAll();
    std::vector<QWidget*> getAll() const;
    int orderOf(const QWidget* widget) const;
    int indexOf(const QWidget* widget) const;
    bool isOwnedByThis(const QWidget* widget) const;
    void putAllInPlace();

    // Puts in item as the one item of class T: earlier T items leave (owned
    // ones are deleted later); returns the foreign ones.
    template <class T>
    std::vector<T*> addUniqueItem(T* item, int order, bool takeOwnership)
    {
        std::vector<T*> foreign;
        std::vector<Item> taken;
        auto firstTaken = std::stable_partition(mItems.begin(), mItems.end(),
                                                [](const Item& entry) { return !qobject_cast<T*>(entry.widget); });
        taken.assign(firstTaken, mItems.end());
        mItems.erase(firstTaken, mItems.end());
        for (const Item& entry : taken) {
            _detachWidget(entry.widget);
            if (entry.widget == item)
                continue;
            if (!_deleteOwnWidget(entry.widget))
                foreign.push_back(static_cast<T*>(entry.widget));
        }
        addItem(item, order, takeOwnership);
        return foreign;
    }

    template <class T>
    std::vector<T*> getItemsOfType() const
    {
        std::vector<T*> found;
        for (const Item& entry : mItems)
            if (T* item = qobject_cast<T*>(entry.widget))
                found.push_back(item);
        return found;
    }

private:
    void _insertItem(QWidget* widget, int order);
    void _clearLayout();
    void _detachWidget(QWidget* widget);
    bool _deleteOwnWidget(QWidget* widget);

    std::vector<Item> mItems;
    std::unique_ptr<Ui::ConfirmDlgContent> ui;
};
