#pragma once

// A combo box whose popup list can show a small tool button at the right end
// of an item (the item's editor, made by a replaceable button factory) and an
// icon at its left end. A click on an item button is reported as
// buttonActivated with the item's index. GUI thread only.

#include "widgets/toolkit/GroupListModel.h"
#include "widgets/toolkit/RowIterator.h"

#include <QComboBox>
#include <QIcon>
#include <QPersistentModelIndex>

class ComboBoxItemDelegate;

class ComboBoxWithButtons : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight NOTIFY itemHeightChanged)
    Q_PROPERTY(int itemLeftMargin READ itemLeftMargin WRITE setItemLeftMargin NOTIFY itemLeftMarginChanged)
    Q_PROPERTY(int itemRightMargin READ itemRightMargin WRITE setItemRightMargin NOTIFY itemRightMarginChanged)
    Q_PROPERTY(int itemSpacing READ itemSpacing WRITE setItemSpacing NOTIFY itemSpacingChanged)
public:
    // Item roles; the numbers are shared with the models that feed the box.
    enum CustomRoles {
        ItemHasButtonRole = GroupListModel::CustomServiceRoles, // 20456
        ItemButtonIconRole,                                     // 20457
        ItemButtonEnabledRole,                                  // 20458
        ItemButtonIconOnlyRole,                                 // 20459
        ItemLeftIconRole,                                       // 20460
        CustomServiceRoles = ItemHasButtonRole + 100,           // 20556
    };
    // The flags of a standard item, kept as item data under this role.
    static constexpr int kItemFlagsRole = Qt::UserRole - 1;

    // An index of the box's model with the accessors of the item's button.
    class ButtonConstructor : public QModelIndex
    {
    public:
        ButtonConstructor(const QModelIndex& index) : QModelIndex(index) {}

        bool hasButton() const;
        QIcon icon() const;
        bool enabled() const;
        bool iconOnly() const;
        // Makes the item editable and gives it a button; true only when every
        // write succeeded.
        bool setButton(const QIcon& icon, bool enabled, bool iconOnly);
        bool setIcon(const QIcon& icon);
        bool setEnabled(bool enabled);
        bool setIconOnly(bool iconOnly);

    private:
        QAbstractItemModel* writableModel() const { return const_cast<QAbstractItemModel*>(model()); }
    };

    explicit ComboBoxWithButtons(QWidget* parent = nullptr, bool init = true);
    ~ComboBoxWithButtons() override;

    int itemHeight() const { return m_itemHeight; }
    int itemLeftMargin() const { return m_itemLeftMargin; }
    int itemRightMargin() const { return m_itemRightMargin; }
    int itemSpacing() const { return m_itemSpacing; }
    void setItemHeight(int value);
    void setItemLeftMargin(int value);
    void setItemRightMargin(int value);
    void setItemSpacing(int value);

    ComboBoxItemDelegate* itemDelegate() const { return m_delegate; }

    RowIterator begin() const { return RowIterator::begin(model()); }
    RowIterator end() const { return RowIterator::end(model()); }

signals:
    void itemHeightChanged();
    void itemLeftMarginChanged();
    void itemRightMarginChanged();
    void itemSpacingChanged();
    void buttonActivated(QPersistentModelIndex index);

protected:
    // Installs the item delegate; a derived class that passed init false calls
    // it from its own initialisation.
    void init();
    void repaintPopup();

private:
    void setMetric(int& field, int value, void (ComboBoxWithButtons::*changed)());

    int m_itemHeight = 28;
    int m_itemLeftMargin = 5;
    int m_itemRightMargin = 5;
    int m_itemSpacing = 5;
    ComboBoxItemDelegate* m_delegate = nullptr;
};
