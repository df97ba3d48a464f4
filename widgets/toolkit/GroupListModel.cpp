/*
 * Joins several source models into one flat list, group after group, without copying their data.
 * The map does the row arithmetic and the group table holds the sources and ids; both must list
 * the groups in the same order. Reads go from a flat row to its group and then to the source's own
 * index. Changes go the other way: a source's signal is translated into flat rows and repeated as
 * this model's signal, with the map updated between the begin and end calls. A source that is
 * being destroyed is marked as not alive and is no longer called.
 */
#include "widgets/toolkit/GroupListModel.h"

#include <algorithm>

GroupListModel::GroupListModel(QObject* parent) : QAbstractItemModel(parent) {}

GroupListModel::~GroupListModel()
{
    // The sources are disconnected, not deleted; they do not belong to this model.
    removeAllGroups();
}

// ---- Groups -------------------------------------------------------------------

bool GroupListModel::insertGroup(int position, QAbstractItemModel* model, const QVariant& id)
{
    // A position equal to the number of groups appends. A source may appear once only, because
    // groups are looked up by its pointer and a second entry could not be told apart.
    if (position < 0 || position > groupCounter() || !model || model == this || groupIndex(model) >= 0)
        return false;
    // Both tables change in step, so a view that asks during the insertion
    // finds every group it can see.
    m_map.addGroup(position, model);
    // The source pointer is stored twice: as a model for calls, and as a plain object for
    // comparing with a signal's sender, which still works once the model part is destroyed.
    m_groups.insert(m_groups.begin() + position, GroupData{model, model, id, true});
    bind(model);
    // The new group starts empty in the map, and the rows the source already has are announced as
    // an insertion. An empty source adds a group but sends no row signal.
    const int count = model->rowCount();
    if (count > 0)
        announceInsertion(model, 0, count - 1);
    return true;
}

void GroupListModel::announceInsertion(const QAbstractItemModel* model, int first, int last)
{
    // The range is computed before the map changes and serves both calls. The map grows only after
    // the begin call, so a view still sees the old row count while it is told what is coming.
    const GroupMap::Range range = m_map.aboutToInsert(model, first, last);
    beginChange(Insert, range);
    m_map.insert(model, first, last);
    endChange(Insert, range);
}

void GroupListModel::removeGroup(const QAbstractItemModel* model)
{
    removeGroupAt(groupIndex(model));
}

void GroupListModel::removeGroup(const QVariant& id)
{
    removeGroupAt(groupIndex(id));
}

// An int argument picks this overload, so a group with an integer id has to be removed by passing
// a QVariant.
void GroupListModel::removeGroup(int position)
{
    removeGroupAt(position);
}

void GroupListModel::removeGroupAt(int position)
{
    if (position < 0 || position >= groupCounter())
        return;
    GroupData& group = m_groups[size_t(position)];
    // Copied out of the group because the reference is dead after the erase below, while the
    // pointer is still compared.
    const QAbstractItemModel* model = group.model;
    if (group.alive)
        unbind(group.model);
    // A destroyed source is never asked: its rows go by the count last seen.
    const GroupMap::Range range = m_map.aboutToClearGroup(model);
    // The begin call must come while the rows are still in the map. For a group without a valid
    // range no signals are sent, but the group is erased all the same.
    beginChange(Remove, range);
    m_map.clearGroup(model);
    m_map.eraseGroup(position);
    m_groups.erase(m_groups.begin() + position);
    endChange(Remove, range);
    // A layout change begun by this source can no longer finish. An entry left behind could be
    // taken for that of a later source at the same address.
    m_layoutStores.erase(std::remove_if(m_layoutStores.begin(), m_layoutStores.end(),
                                        [model](const LayoutStore& s) { return s.model == model; }),
                         m_layoutStores.end());
}

void GroupListModel::removeAllGroups()
{
    // One reset replaces a removal per group. Without rows nothing visible changes, so no reset is
    // announced.
    const bool hadRows = m_map.itemCount() > 0;
    if (hadRows)
        beginResetModel();
    for (const GroupData& group : m_groups) {
        if (group.alive)
            unbind(group.model);
    }
    m_groups.clear();
    m_map.clear();
    m_layoutStores.clear();
    // A move begun by a source that is now disconnected will not be completed.
    m_pendingMove = PendingMove();
    if (hadRows)
        endResetModel();
}

QAbstractItemModel* GroupListModel::getGroup(int position) const
{
    // A source under destruction is treated as absent, so callers never receive a pointer to it.
    if (position < 0 || position >= groupCounter() || !m_groups[size_t(position)].alive)
        return nullptr;
    return m_groups[size_t(position)].model;
}

QAbstractItemModel* GroupListModel::getGroup(const QVariant& id) const
{
    return getGroup(groupIndex(id));
}

int GroupListModel::groupIndex(const QAbstractItemModel* model) const
{
    if (!model)
        return -1;
    const auto it = std::find_if(m_groups.begin(), m_groups.end(),
                                 [model](const GroupData& g) { return g.model == model; });
    return it == m_groups.end() ? -1 : int(it - m_groups.begin());
}

int GroupListModel::groupIndex(const QVariant& id) const
{
    // When groups share an id, the first one is found.
    const auto it = std::find_if(m_groups.begin(), m_groups.end(), [&id](const GroupData& g) { return g.id == id; });
    return it == m_groups.end() ? -1 : int(it - m_groups.begin());
}

QVariant GroupListModel::groupId(int position) const
{
    if (position < 0 || position >= groupCounter())
        return QVariant();
    return m_groups[size_t(position)].id;
}

void GroupListModel::setDataMaper(DataMaper* mapper)
{
    // This model owns the mapper; the previous one is destroyed here, and null returns to asking
    // the sources directly.
    m_dataMaper.reset(mapper);
}

// ---- Binding to the sources -------------------------------------------------------

void GroupListModel::bind(QAbstractItemModel* model)
{
    // Direct connections are essential: each handler has to run inside the source's signal, while
    // the source is in exactly the state that signal describes. A queued call would find rows
    // already changed.
    connect(model, &QObject::destroyed, this, &GroupListModel::onModelDestroyed, Qt::DirectConnection);
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, &GroupListModel::onRowsAboutToBeInserted,
            Qt::DirectConnection);
    connect(model, &QAbstractItemModel::rowsInserted, this, &GroupListModel::onRowsInserted, Qt::DirectConnection);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &GroupListModel::onRowsAboutToBeRemoved,
            Qt::DirectConnection);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &GroupListModel::onRowsRemoved, Qt::DirectConnection);
    connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, &GroupListModel::onRowsAboutToBeMoved,
            Qt::DirectConnection);
    connect(model, &QAbstractItemModel::rowsMoved, this, &GroupListModel::onRowsMoved, Qt::DirectConnection);
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, &GroupListModel::onLayoutAboutToBeChanged,
            Qt::DirectConnection);
    connect(model, &QAbstractItemModel::layoutChanged, this, &GroupListModel::onLayoutChanged, Qt::DirectConnection);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &GroupListModel::onModelAboutToBeReset,
            Qt::DirectConnection);
    connect(model, &QAbstractItemModel::modelReset, this, &GroupListModel::onModelReset, Qt::DirectConnection);
    connect(model, &QAbstractItemModel::dataChanged, this, &GroupListModel::onDataChanged, Qt::DirectConnection);
    // Column changes of a source are this model's column changes.
    const QModelIndex root;
    connect(model, &QAbstractItemModel::columnsAboutToBeInserted, this,
            [this, root](const QModelIndex&, int first, int last) { beginInsertColumns(root, first, last); });
    connect(model, &QAbstractItemModel::columnsInserted, this, [this] { endInsertColumns(); });
    connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, this,
            [this, root](const QModelIndex&, int first, int last) { beginRemoveColumns(root, first, last); });
    connect(model, &QAbstractItemModel::columnsRemoved, this, [this] { endRemoveColumns(); });
    connect(model, &QAbstractItemModel::columnsAboutToBeMoved, this,
            [this, root](const QModelIndex&, int first, int last, const QModelIndex&, int destination) {
                beginMoveColumns(root, first, last, root, destination);
            });
    connect(model, &QAbstractItemModel::columnsMoved, this, [this] { endMoveColumns(); });
}

void GroupListModel::unbind(QAbstractItemModel* model)
{
    // The lambdas for column changes are removed as well, because they were connected with this
    // object as their context.
    disconnect(model, nullptr, this, nullptr);
}

int GroupListModel::senderGroup() const
{
    // The sender is known only inside a slot called by a signal, so this must not be used from
    // ordinary methods.
    const QObject* source = sender();
    for (size_t i = 0; i < m_groups.size(); ++i) {
        if (m_groups[i].object == source)
            return m_groups[i].alive ? int(i) : -1;
    }
    return -1;
}

// ---- Source signals -------------------------------------------------------------------

void GroupListModel::onModelDestroyed(QObject* object)
{
    // Only the object pointer is compared, since the model part of the sender no longer exists.
    // The loop ends right after the removal, which changes the table it walks through.
    for (size_t i = 0; i < m_groups.size(); ++i) {
        if (m_groups[i].object == object) {
            // Half destroyed already: from here on nothing asks it anything.
            m_groups[i].alive = false;
            removeGroupAt(int(i));
            return;
        }
    }
}

void GroupListModel::beginChange(Operation operation, const GroupMap::Range& range)
{
    // An invalid range means that nothing visible changes. Each begun change needs an end with an
    // equally valid range, or Qt's begin and end calls no longer pair up.
    if (!range.isValid())
        return;
    emit rowsAboutToBeChanged(operation, range.first, range.last, -1);
    if (operation == Insert)
        beginInsertRows(QModelIndex(), range.first, range.last);
    else
        beginRemoveRows(QModelIndex(), range.first, range.last);
}

void GroupListModel::endChange(Operation operation, const GroupMap::Range& range)
{
    if (!range.isValid())
        return;
    if (operation == Insert)
        endInsertRows();
    else
        endRemoveRows();
    // The model's own signals enclose Qt's: rowsAboutToBeChanged comes before the begin call and
    // rowsChanged after the end call, when the views are up to date.
    emit rowsChanged(operation, range.first, range.last, -1);
}

const QAbstractItemModel* GroupListModel::flatSender(const QModelIndex& parent) const
{
    const int group = senderGroup();
    // Rows below another item of a source have no place in a flat list, so their changes are
    // ignored.
    return group < 0 || parent.isValid() ? nullptr : m_groups[size_t(group)].model;
}

void GroupListModel::onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last)
{
    if (const QAbstractItemModel* model = flatSender(parent))
        beginChange(Insert, m_map.aboutToInsert(model, first, last));
}

void GroupListModel::onRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (const QAbstractItemModel* model = flatSender(parent))
        endChange(Insert, m_map.insert(model, first, last));
}

void GroupListModel::onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (const QAbstractItemModel* model = flatSender(parent))
        beginChange(Remove, m_map.aboutToRemove(model, first, last));
}

void GroupListModel::onRowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (const QAbstractItemModel* model = flatSender(parent))
        endChange(Remove, m_map.remove(model, first, last));
}

void GroupListModel::onRowsAboutToBeMoved(const QModelIndex& sourceParent, int sourceStart, int sourceEnd,
                                          const QModelIndex& destinationParent, int destinationRow)
{
    const QAbstractItemModel* model = flatSender(sourceParent);
    if (!model || destinationParent.isValid())
        return;
    // A move within one source leaves the size of its group unchanged, so the map needs no update,
    // only translation.
    const GroupMap::Range range{m_map.mapFromGroup(model, sourceStart), m_map.mapFromGroup(model, sourceEnd)};
    const int destination = m_map.mapFromGroup(model, destinationRow);
    if (!range.isValid() || destination < 0)
        return;
    emit rowsAboutToBeChanged(Move, range.first, range.last, destination);
    // Qt refuses a move whose destination lies inside the moved rows or directly behind them. The
    // pending move is stored only when it was accepted, so that the end call is not made without a
    // begin.
    if (beginMoveRows(QModelIndex(), range.first, range.last, QModelIndex(), destination))
        m_pendingMove = PendingMove{model, range, destination};
}

void GroupListModel::onRowsMoved(const QModelIndex& sourceParent, int, int, const QModelIndex& destinationParent,
                                 int)
{
    const QAbstractItemModel* model = flatSender(sourceParent);
    if (!model || destinationParent.isValid() || m_pendingMove.model != model)
        return;
    // The pending move is copied and cleared before any signal, so a slot that starts another move
    // finds the field free.
    const PendingMove move = m_pendingMove;
    m_pendingMove = PendingMove();
    endMoveRows();
    emit rowsChanged(Move, move.range.first, move.range.last, move.destination);
}

void GroupListModel::onLayoutAboutToBeChanged(const QList<QPersistentModelIndex>&,
                                              QAbstractItemModel::LayoutChangeHint hint)
{
    const QAbstractItemModel* model = flatSender(QModelIndex());
    if (!model)
        return;
    // Sent before the rows are recorded, so that listeners can save their own persistent indexes.
    // The single invalid index in the list stands for the root.
    emit layoutAboutToBeChanged({QPersistentModelIndex()}, hint);
    LayoutStore store{model, {}};
    const int rows = model->rowCount();
    store.rows.reserve(size_t(qMax(0, rows)));
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0);
        // Each row is kept twice: the plain index remembers the old row, while the source updates
        // the persistent one to the new row.
        store.rows.emplace_back(index, QPersistentModelIndex(index));
    }
    m_layoutStores.push_back(std::move(store));
}

void GroupListModel::onLayoutChanged(const QList<QPersistentModelIndex>&, QAbstractItemModel::LayoutChangeHint hint)
{
    const QAbstractItemModel* model = flatSender(QModelIndex());
    if (!model)
        return;
    const auto it = std::find_if(m_layoutStores.begin(), m_layoutStores.end(),
                                 [model](const LayoutStore& s) { return s.model == model; });
    if (it == m_layoutStores.end())
        return;
    QModelIndexList from;
    QModelIndexList to;
    for (const auto& pair : it->rows) {
        // Rows that vanished or stayed where they were need no update.
        if (!pair.second.isValid() || pair.second.row() == pair.first.row())
            continue;
        // If a group starts at flat row 4 and its first row moves to local row 1, the index for
        // row 4 is changed to row 5. The map serves both lookups because a new order leaves the
        // group's size unchanged.
        const int oldRow = m_map.mapFromGroup(model, pair.first.row());
        const int newRow = m_map.mapFromGroup(model, pair.second.row());
        if (oldRow < 0 || newRow < 0)
            continue;
        from.append(createIndex(oldRow, 0));
        to.append(createIndex(newRow, 0));
    }
    // Must precede layoutChanged, as listeners read their persistent indexes in response to that
    // signal.
    changePersistentIndexList(from, to);
    m_layoutStores.erase(it);
    emit layoutChanged({QPersistentModelIndex()}, hint);
}

void GroupListModel::onModelAboutToBeReset()
{
    if (const QAbstractItemModel* model = flatSender(QModelIndex()))
        beginChange(Remove, m_map.aboutToClearGroup(model));
}

void GroupListModel::onModelReset()
{
    const QAbstractItemModel* model = flatSender(QModelIndex());
    if (!model)
        return;
    endChange(Remove, m_map.clearGroup(model));
    // The rows the source holds after its reset are shown at once: held back
    // until its next insertion, that insertion would announce a range that
    // does not match the rows views know.
    const int count = model->rowCount();
    if (count > 0)
        announceInsertion(model, 0, count - 1);
}

void GroupListModel::onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                   const QVector<int>& roles)
{
    if (!flatSender(QModelIndex()))
        return;
    // Both corners belong to the same source, whose rows are contiguous here, so translating the
    // two is enough.
    const QModelIndex top = mapFromGroup(topLeft);
    const QModelIndex bottom = mapFromGroup(bottomRight);
    if (!top.isValid() || !bottom.isValid())
        return;
    emit rowsAboutToBeChanged(Change, top.row(), bottom.row(), -1);
    emit dataChanged(top, bottom, roles);
    emit rowsChanged(Change, top.row(), bottom.row(), -1);
}

// ---- Mapping --------------------------------------------------------------------------

const GroupListModel::GroupData* GroupListModel::groupOfRow(int row, int* localRow) const
{
    // The map fills in the source and returns the row within it. The result points into the group
    // table and is valid only until a group is added or removed.
    const QAbstractItemModel* model = nullptr;
    *localRow = m_map.mapToGroup(model, row);
    if (!model || *localRow < 0)
        return nullptr;
    const int position = groupIndex(model);
    if (position < 0 || !m_groups[size_t(position)].alive)
        return nullptr;
    return &m_groups[size_t(position)];
}

QModelIndex GroupListModel::mapToGroup(const QModelIndex& index) const
{
    // Separators have no counterpart in a source, so they give an invalid index. Flags and both
    // writing methods depend on this.
    if (!index.isValid() || index.model() != this || itemType(index.row()) != Item)
        return QModelIndex();
    int local = -1;
    const GroupData* group = groupOfRow(index.row(), &local);
    return group ? group->model->index(local, index.column()) : QModelIndex();
}

QModelIndex GroupListModel::mapFromGroup(const QModelIndex& sourceIndex) const
{
    if (!sourceIndex.isValid())
        return QModelIndex();
    const int position = groupIndex(sourceIndex.model());
    // An index of an unknown or dying source is refused, since its rows cannot be placed.
    if (position < 0 || !m_groups[size_t(position)].alive)
        return QModelIndex();
    const int row = m_map.mapFromGroup(sourceIndex.model(), sourceIndex.row());
    if (row < 0)
        return QModelIndex();
    return createIndex(row, sourceIndex.column());
}

GroupListModel::ItemType GroupListModel::itemType(int row) const
{
    switch (m_map.getType(row)) {
    case GroupMap::Element::Rows:
        return Item;
    case GroupMap::Element::Separator:
        return Separator;
    case GroupMap::Element::None:
        break;
    }
    return Unknown;
}

GroupListModel::ItemType GroupListModel::itemType(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return Unknown;
    return itemType(index.row());
}

// ---- Item model -------------------------------------------------------------------------

QModelIndex GroupListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return QModelIndex();
    // Row and column say everything about a cell of a flat list, so the index carries no internal
    // pointer.
    return createIndex(row, column);
}

QModelIndex GroupListModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

QModelIndex GroupListModel::sibling(int row, int column, const QModelIndex&) const
{
    // The list has no levels, so the starting index does not matter.
    return index(row, column);
}

int GroupListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_map.itemCount();
}

int GroupListModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // The widest source decides. With sources of 1 and 3 columns the model has 3, and the extra
    // cells of the narrow source return no data.
    int columns = 0;
    for (const GroupData& group : m_groups) {
        if (group.alive)
            columns = qMax(columns, group.model->columnCount());
    }
    return columns;
}

QVariant GroupListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    int local = -1;
    const GroupData* group = groupOfRow(index.row(), &local);
    if (!group)
        return QVariant();
    const ItemType type = itemType(index.row());
    // These roles are answered before the source is asked, so they work for separators too and
    // hide equal role numbers of a source.
    switch (role) {
    case ItemTypeRole:
        return int(type);
    case GroupNumberRole:
        return groupIndex(group->model);
    case GroupIdRole:
        return group->id;
    default:
        break;
    }
    // A separator's values come from a callback that knows its group; without one it has no data.
    if (type == Separator)
        return m_separatorData ? m_separatorData(group->model, group->id, role) : QVariant();
    const QModelIndex source = group->model->index(local, index.column());
    if (!source.isValid())
        return QVariant();
    const auto ask = [&](int asked) {
        // The mapper receives this model's index, not the source's, and has to translate it itself
        // if it needs the source row.
        return m_dataMaper ? m_dataMaper->data(group->model, index, asked) : group->model->data(source, asked);
    };
    // The edit line of a combo box may show another text than the list.
    if (role == Qt::EditRole) {
        // An invalid answer means there is no special edit text, and the ordinary edit value is
        // used.
        const QVariant custom = ask(CustomEditRole);
        return custom.isValid() ? custom : ask(Qt::EditRole);
    }
    return ask(role);
}

bool GroupListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const QModelIndex source = mapToGroup(index);
    // No signal is sent here: the source reports the change itself, and that report is translated
    // by onDataChanged.
    return source.isValid() && const_cast<QAbstractItemModel*>(source.model())->setData(source, value, role);
}

QMap<int, QVariant> GroupListModel::itemData(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    int local = -1;
    const GroupData* group = groupOfRow(index.row(), &local);
    if (!group)
        return {};
    QMap<int, QVariant> values;
    const ItemType type = itemType(index.row());
    if (type == Item) {
        const QModelIndex source = group->model->index(local, index.column());
        values = m_dataMaper ? m_dataMaper->itemData(group->model, index) : group->model->itemData(source);
    } else if (m_separatorItemData) {
        values = m_separatorItemData(group->model, group->id);
    }
    // Inserted last, so that the group's own values replace entries a source has under the same
    // numbers.
    values.insert(ItemTypeRole, int(type));
    values.insert(GroupIdRole, group->id);
    values.insert(GroupNumberRole, groupIndex(group->model));
    return values;
}

bool GroupListModel::setItemData(const QModelIndex& index, const QMap<int, QVariant>& roles)
{
    const QModelIndex source = mapToGroup(index);
    return source.isValid() && const_cast<QAbstractItemModel*>(source.model())->setItemData(source, roles);
}

bool GroupListModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid())
        return false;
    int local = -1;
    const GroupData* group = groupOfRow(row, &local);
    // The new rows go into the source that owns this flat row, at its local position. The source's
    // own signals then update the map and the views.
    return group && group->model->insertRows(local, count);
}

bool GroupListModel::insertColumns(int column, int count, const QModelIndex& parent)
{
    if (parent.isValid())
        return false;
    for (const GroupData& group : m_groups) {
        if (group.alive)
            group.model->insertColumns(column, count);
    }
    return true;
}

bool GroupListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid())
        return false;
    int local = -1;
    const GroupData* group = groupOfRow(row, &local);
    // The count goes unchanged to the one source that owns the first row; rows of the following
    // groups are not touched.
    return group && group->model->removeRows(local, count);
}

bool GroupListModel::moveRows(const QModelIndex&, int, int, const QModelIndex&, int)
{
    // Rows cannot be moved through this model; moves made by a source itself are still shown.
    return false;
}

Qt::ItemFlags GroupListModel::flags(const QModelIndex& index) const
{
    const QModelIndex source = mapToGroup(index);
    // A separator has no source index and so no flags, which keeps it from being selected or
    // edited.
    return source.isValid() ? source.flags() : Qt::NoItemFlags;
}

void GroupListModel::sort(int column, Qt::SortOrder order)
{
    // Each source sorts itself; the groups keep their order.
    for (const GroupData& group : m_groups) {
        if (group.alive)
            group.model->sort(column, order);
    }
}

QModelIndexList GroupListModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                      Qt::MatchFlags flags) const
{
    QModelIndexList found;
    if (!start.isValid() || start.model() != this)
        return found;
    int local = -1;
    const GroupData* first = groupOfRow(start.row(), &local);
    if (!first)
        return found;
    // The search runs from the group of the start row to the last one; earlier groups are not
    // visited.
    for (int position = groupIndex(first->model); position < groupCounter(); ++position) {
        const GroupData& group = m_groups[size_t(position)];
        if (!group.alive)
            continue;
        // Only the first group starts at the given row; the others are searched from their first
        // row.
        const int from = &group == first ? local : 0;
        // Skips empty sources, for which row 0 would give an invalid start index.
        if (from >= group.model->rowCount())
            continue;
        const QModelIndexList hitsOfGroup =
            group.model->match(group.model->index(from, start.column()), role, value, hits, flags);
        for (const QModelIndex& hit : hitsOfGroup) {
            const QModelIndex mapped = mapFromGroup(hit);
            if (mapped.isValid())
                found.append(mapped);
        }
    }
    return found;
}

QHash<int, QByteArray> GroupListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (const GroupData& group : m_groups) {
        if (!group.alive)
            continue;
        const QHash<int, QByteArray> own = group.model->roleNames();
        // When two sources name the same role number differently, the later group's name wins.
        for (auto it = own.begin(); it != own.end(); ++it)
            names.insert(it.key(), it.value());
    }
    return names;
}
