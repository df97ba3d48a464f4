#pragma once

// Makes, fills, places and destroys the item buttons of a ComboBoxWithButtons
// (each button is its item's editor in the popup list). Replace the factory
// through the box's item delegate to give items other buttons.

#include <QObject>
#include <QPersistentModelIndex>
#include <QSize>

class QAbstractItemModel;
class QStyleOptionViewItem;
class QComboBox;
class QWidget;

class ComboBoxAbstractItemButtonFabric : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The button widget of an item, or null.
    virtual QWidget* createButton(QWidget* parent, const QStyleOptionViewItem& option, const QSize& size,
                                  const QModelIndex& index, QComboBox* combo) = 0;
    virtual void setButtonData(QWidget* button, const QModelIndex& index, QComboBox* combo);
    virtual void setModelData(QWidget* button, QAbstractItemModel* model, const QModelIndex& index, QComboBox* combo);
    virtual void updateButtonGeometry(QWidget* button, const QStyleOptionViewItem& option, const QSize& size,
                                      const QModelIndex& index, QComboBox* combo);
    // Deferred delete; a null button is ignored.
    virtual void destroyButton(QWidget* button, const QModelIndex& index, QComboBox* combo);

signals:
    void buttonActivated(QPersistentModelIndex index);
};

// Transparent tool buttons with the item's button icon, enabled state and
// icon-only style, placed flush right in the row.
class ComboBoxItemButtonFabric : public ComboBoxAbstractItemButtonFabric
{
    Q_OBJECT
public:
    using ComboBoxAbstractItemButtonFabric::ComboBoxAbstractItemButtonFabric;

    QWidget* createButton(QWidget* parent, const QStyleOptionViewItem& option, const QSize& size,
                          const QModelIndex& index, QComboBox* combo) override;
    void setButtonData(QWidget* button, const QModelIndex& index, QComboBox* combo) override;
    void updateButtonGeometry(QWidget* button, const QStyleOptionViewItem& option, const QSize& size,
                              const QModelIndex& index, QComboBox* combo) override;
};
