#pragma once

// An editable combo box with item buttons whose list is a GroupListModel:
// several source models one after another with separator rows between them.
// Activations are reported as source model and source index, and when the
// rows holding the current item go, the current item moves to the nearest
// item that stays. GUI thread only.

#include "widgets/toolkit/ComboBoxWithButtons.h"
#include "widgets/toolkit/GroupListModel.h"

#include <QColor>

class GroupedComboBox : public ComboBoxWithButtons
{
    Q_OBJECT
    Q_PROPERTY(int separatorHeight READ separatorHeight WRITE setSeparatorHeight NOTIFY separatorHeightChanged)
    Q_PROPERTY(QColor separatorColor READ separatorColor WRITE setSeparatorColor NOTIFY separatorColorChanged)
public:
    explicit GroupedComboBox(QWidget* parent = nullptr, bool init = true);

    // Forwarded to the box's model while it is a GroupListModel; otherwise
    // insertGroup gives false and the others do nothing.
    bool insertGroup(int position, QAbstractItemModel* model, const QVariant& id);
    void removeGroup(const QAbstractItemModel* model);
    void removeGroup(const QVariant& id);
    void removeGroup(int position);
    void removeAllGroups();

    int separatorHeight() const { return m_separatorHeight; }
    void setSeparatorHeight(int height);
    QColor separatorColor() const { return m_separatorColor; }
    void setSeparatorColor(const QColor& color);

    void setAutoCorrectIndexOnRemove(bool on);
    bool autoCorrectIndexOnRemove() const { return bool(m_correction); }
    void setCurrentIndexByGroupIndex(const QModelIndex& sourceIndex);

signals:
    void separatorHeightChanged();
    void separatorColorChanged();
    void activatedGroup(const QAbstractItemModel* group, QModelIndex index);

public slots:
    void startSort();
    virtual void onActivated(int row);
    // Before a removal that takes the current item, moves it to the nearest
    // item row after the removed rows, or else before them, or to -1.
    virtual void rowsAboutToBeChanged(GroupListModel::Operation operation, int first, int last, int destination);

protected:
    void init();

private:
    GroupListModel* groupedModel() const;
    bool isSeparatorRow(int row) const;

    GroupListModel* m_grouped = nullptr;
    QMetaObject::Connection m_correction;
    int m_separatorHeight = 10;
    QColor m_separatorColor;
};
