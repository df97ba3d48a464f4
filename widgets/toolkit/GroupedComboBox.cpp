/*
 * Puts a grouped model behind a combo box and keeps the current item meaningful while rows go.
 * Group calls, sorting and index lookups fetch the box's model anew through one cast and forward
 * to it. Activated rows take the opposite way, from combined row to source index, before they are
 * signalled. Removals are heard through a direct connection, so the current item is moved while
 * the old rows can still be inspected.
 */
#include "widgets/toolkit/GroupedComboBox.h"

#include <QAbstractItemView>

// The base is told not to set itself up, because init() runs the base's part first and then its
// own. With init false there is no grouped model until init() is called.
GroupedComboBox::GroupedComboBox(QWidget* parent, bool init) : ComboBoxWithButtons(parent, false)
{
    if (init)
        this->init();
}

void GroupedComboBox::init()
{
    ComboBoxWithButtons::init();
    m_grouped = new GroupListModel(this);
    setEditable(true);
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &GroupedComboBox::onActivated);
    // The standard combo box treats rows with this description as separators.
    m_grouped->setSeparatorData([](const QAbstractItemModel*, const QVariant&, int role) {
        return role == Qt::AccessibleDescriptionRole ? QVariant(QStringLiteral("separator")) : QVariant();
    });
    setModel(m_grouped);
    // Has to follow setModel(): the connection goes to the model the box holds at this moment.
    setAutoCorrectIndexOnRemove(true);
}

GroupListModel* GroupedComboBox::groupedModel() const
{
    // Asks the box and not m_grouped, so after setModel() with another GroupListModel the calls go
    // to that one.
    return qobject_cast<GroupListModel*>(model());
}

bool GroupedComboBox::insertGroup(int position, QAbstractItemModel* model, const QVariant& id)
{
    GroupListModel* grouped = groupedModel();
    return grouped && grouped->insertGroup(position, model, id);
}

void GroupedComboBox::removeGroup(const QAbstractItemModel* model)
{
    if (GroupListModel* grouped = groupedModel())
        grouped->removeGroup(model);
}

void GroupedComboBox::removeGroup(const QVariant& id)
{
    if (GroupListModel* grouped = groupedModel())
        grouped->removeGroup(id);
}

void GroupedComboBox::removeGroup(int position)
{
    if (GroupListModel* grouped = groupedModel())
        grouped->removeGroup(position);
}

void GroupedComboBox::removeAllGroups()
{
    if (GroupListModel* grouped = groupedModel())
        grouped->removeAllGroups();
}

void GroupedComboBox::setSeparatorHeight(int height)
{
    m_separatorHeight = height;
    emit separatorHeightChanged();
    repaintPopup();
}

void GroupedComboBox::setSeparatorColor(const QColor& color)
{
    m_separatorColor = color;
    emit separatorColorChanged();
    repaintPopup();
}

void GroupedComboBox::setAutoCorrectIndexOnRemove(bool on)
{
    disconnect(m_correction);
    // Clearing the handle makes autoCorrectIndexOnRemove() report false, and dropping the old
    // connection first keeps repeated calls from connecting twice.
    m_correction = QMetaObject::Connection();
    GroupListModel* grouped = groupedModel();
    if (on && grouped)
        m_correction = connect(grouped, &GroupListModel::rowsAboutToBeChanged, this,
                               &GroupedComboBox::rowsAboutToBeChanged, Qt::DirectConnection);
}

void GroupedComboBox::setCurrentIndexByGroupIndex(const QModelIndex& sourceIndex)
{
    GroupListModel* grouped = groupedModel();
    if (!grouped || !sourceIndex.isValid())
        return;
    const QModelIndex row = grouped->mapFromGroup(sourceIndex);
    if (row.isValid())
        setCurrentIndex(row.row());
}

void GroupedComboBox::startSort()
{
    if (GroupListModel* grouped = groupedModel())
        grouped->sort(0, Qt::AscendingOrder);
}

void GroupedComboBox::onActivated(int row)
{
    GroupListModel* grouped = groupedModel();
    if (!grouped)
        return;
    const QModelIndex source = grouped->mapToGroup(grouped->index(row, 0));
    if (source.isValid() && source.model())
        emit activatedGroup(source.model(), source);
}

bool GroupedComboBox::isSeparatorRow(int row) const
{
    const GroupListModel* grouped = groupedModel();
    return grouped && grouped->itemType(row) == GroupListModel::Separator;
}

void GroupedComboBox::rowsAboutToBeChanged(GroupListModel::Operation operation, int first, int last, int)
{
    if (operation != GroupListModel::Remove)
        return;
    const int current = currentIndex();
    if (current < first || current > last)
        return;
    const int rows = model()->rowCount();
    // With rows A0 A1 | B0 B1 as 0 to 4, removing 0 to 1 tries 2, skips that separator and picks
    // 3. Removing 3 to 4 runs past the end, so the search turns back over separator 2 and picks 1.
    int candidate = last + 1;
    while (candidate < rows && isSeparatorRow(candidate))
        ++candidate;
    if (candidate >= rows) {
        candidate = first - 1;
        // Testing first before the row stops the search at the top, where candidate is -1 and the
        // box ends up with no current item.
        while (first > 0 && isSeparatorRow(candidate)) {
            first = candidate;
            candidate = first - 1;
        }
    }
    // Done before the removal, so the current item follows that row through it.
    setCurrentIndex(candidate);
}
