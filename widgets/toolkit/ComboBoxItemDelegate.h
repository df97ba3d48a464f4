#pragma once

// Paints the popup rows of a ComboBoxWithButtons (margins, left icon, text,
// room for the item button, separator lines) and manages the item buttons,
// which are the items' editors, through its button factory. The metrics come
// from the grouped combo box it serves; for any other box they are 0.

#include <QItemDelegate>
#include <QPersistentModelIndex>

class ComboBoxAbstractItemButtonFabric;
class QComboBox;

class ComboBoxItemDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    ComboBoxItemDelegate(QObject* parent, QComboBox* combo);
    ~ComboBoxItemDelegate() override;

    ComboBoxAbstractItemButtonFabric* itemButtonFabric() const { return m_fabric; }
    // Takes the factory; the previous one is deleted later.
    void setItemButtonFabric(ComboBoxAbstractItemButtonFabric* fabric);

    // The combo box separator convention: the accessible description "separator".
    static bool isSeparator(const QModelIndex& index);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    void buttonActivated(QPersistentModelIndex index);

private:
    void paintSeparator(QPainter* painter, const QStyleOptionViewItem& option) const;
    void paintItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    ComboBoxAbstractItemButtonFabric* m_fabric = nullptr;
    QComboBox* m_combo = nullptr;
};
