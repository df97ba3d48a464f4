/*
 * Presents the rows of the device list model filtered by mode, device group, company and name, and
 * puts online devices first when sorted. Each source row has a slot in the order (m_slotOfRow) and
 * a shown state (m_shown), while m_slots turns the slots of shown rows into proxy rows and back.
 * Filter passes and source layout changes go through refresh, which hides, reorders and then
 * shows. Data changes, insertions and removals start from the rows they name. m_shown and
 * m_slotOfRow must keep one entry per source row, so they are adjusted on each insertion, removal
 * and reset of the source.
 */
#include "signalling/devices/FilterProxyModel.h"

#include "signalling/devices/CaseFolding.h"
#include "signalling/devices/DeviceJsonParser.h"

#include <QDebug>

#include <algorithm>

namespace {

// Every status except Offline counts as online, the same split that kOfflineSortBit makes in the
// sort words.
bool isOnline(const DeviceInfo& device)
{
    return device.status != DeviceInfoStatus::Offline;
}

} // namespace

FilterProxyModel::FilterProxyModel(DevicesListModel& source, QObject* parent)
    : QAbstractProxyModel(parent)
    , m_source(source)
{
    setSourceModel(&source);
    connect(&source, &QAbstractItemModel::dataChanged, this, &FilterProxyModel::onSourceDataChanged);
    connect(&source, &QAbstractItemModel::rowsAboutToBeRemoved, this, &FilterProxyModel::onSourceRowsAboutToBeRemoved);
    connect(&source, &QAbstractItemModel::rowsRemoved, this, &FilterProxyModel::onSourceRowsRemoved);
    connect(&source, &QAbstractItemModel::rowsInserted, this, &FilterProxyModel::onSourceRowsInserted);
    connect(&source, &QAbstractItemModel::layoutChanged, this, &FilterProxyModel::onSourceLayoutChanged);
    connect(&source, &QAbstractItemModel::modelAboutToBeReset, this, &FilterProxyModel::onSourceAboutToBeReset);
    connect(&source, &QAbstractItemModel::modelReset, this, &FilterProxyModel::onSourceReset);
    connect(&source, &DevicesListModel::sigDevicesWereInsertedOrRemoved, this,
            &FilterProxyModel::sigDevicesWereInsertedOrRemoved);
    connect(&source, &DevicesListModel::sigDevicesWereInserted, this, &FilterProxyModel::sigDevicesWereInserted);
    connect(&source, &DevicesListModel::sigDevicesWereRemoved, this, &FilterProxyModel::sigDevicesWereRemoved);
    // The source may already hold rows whose insertion was announced before these connections
    // existed, so they are taken over here.
    takeSourceRows();
}

// ---- forwarding --------------------------------------------------------------

void FilterProxyModel::addDevice(QString deviceJsonStr)
{
    m_source.addDevice(deviceJsonStr);
}

void FilterProxyModel::setListData(QString unit, int statusCode)
{
    m_source.setListData(unit, statusCode);
}

void FilterProxyModel::updateListData(QString responseJsonStr)
{
    m_source.updateListData(responseJsonStr);
}

QObject* FilterProxyModel::readPage(const QString& text)
{
    return m_source.readPage(text);
}

void FilterProxyModel::loadPage(QObject* page, bool replace)
{
    m_source.loadPage(page, replace);
}

void FilterProxyModel::retainOnly(const QStringList& tokens)
{
    m_source.retainOnly(tokens);
}

void FilterProxyModel::updateSessionStatus(QString token, int toolType, int status)
{
    m_source.updateSessionStatus(token, toolType, status);
}

void FilterProxyModel::onReload()
{
    m_source.onRefresh();
}

QString FilterProxyModel::getSelectedDevice() const
{
    return m_source.getSelectedDevice();
}

void FilterProxyModel::setSelectedDevice(QString token)
{
    // Selecting the same token again stays silent, so sig_selectedDeviceChanged tells of real
    // changes only.
    if (token == m_source.getSelectedDevice())
        return;
    m_source.setSelectedDevice(token);
    emit sig_selectedDeviceChanged();
}

// ---- filters -----------------------------------------------------------------

void FilterProxyModel::setNameFilter(QString name, bool needFiltration, bool needSort)
{
    m_nameFilter = name;
    // Folded once here, because every row of a pass is compared with it and the row keys hold
    // folded text already.
    m_foldedNameFilter = caseFolded(name);
    applyFilterTail(needFiltration, needSort);
}

void FilterProxyModel::setDeviceGroupFilter(QString deviceGroupJson, bool needFiltration, bool needSort)
{
    // An empty text switches the group filter off. A text that yields no tokens leaves it on, and
    // then no row passes.
    m_groupFilterActive = !deviceGroupJson.isEmpty();
    m_groupTokens = m_groupFilterActive ? DeviceJsonParser::parseDeviceGroup(deviceGroupJson) : QStringList();
    m_groupTokenSet = QSet<QString>(m_groupTokens.cbegin(), m_groupTokens.cend());
    applyFilterTail(needFiltration, needSort);
}

void FilterProxyModel::setCompanyFilter(QString companyId, bool needFiltration, bool needSort)
{
    m_companyFilter = companyId;
    // A company id's decimal text is canonical: " 12", "012" or "+12" name no company.
    bool ok = false;
    m_companyFilterId = companyId.toInt(&ok);
    m_companyFilterMatchable = ok && QString::number(m_companyFilterId) == companyId;
    applyFilterTail(needFiltration, needSort);
}

void FilterProxyModel::setFilterMode(int mode)
{
    m_filterMode = mode;
    // Filtering comes before sorting, so rows the new mode rejects are gone before any reordering.
    refilter();
    sort(0, m_sortOrder);
}

void FilterProxyModel::setSortOrder(bool checked)
{
    m_sortOrder = checked ? Qt::AscendingOrder : Qt::DescendingOrder;
    sort(0, m_sortOrder);
}

void FilterProxyModel::sort()
{
    sort(0, m_sortOrder);
}

void FilterProxyModel::filter()
{
    refilter();
}

void FilterProxyModel::sort(int column, Qt::SortOrder order)
{
    qDebug() << "call FilterProxyModel::sort";
    // Gathered changes have to arrive while m_shownOrder still describes the slots in m_slots.
    // Flushed after the assignment below, changeRow would compute slots for the new order and mix
    // them with slots of the old one.
    m_source.flushPendingChanges();
    // There is a single column, so any column from 0 up sorts by the name order, and a negative
    // one returns to the source's row order.
    const int sortColumn = column < 0 ? -1 : 0;
    // Without sorting the direction has no effect on the slots, so a different order alone does
    // not count as a change.
    const bool same = sortColumn == m_sortColumn && (!sorted() || order == m_shownOrder);
    m_sortColumn = sortColumn;
    m_shownOrder = order;
    // Kept sorted all along: the same order again only takes new ranks.
    syncSlots(!same);
}

void FilterProxyModel::invalidate()
{
    // Pending row changes are handled one by one first, then the full pass compares against an
    // up-to-date m_shown.
    m_source.flushPendingChanges();
    refresh(true);
}

void FilterProxyModel::applyFilterTail(bool needFiltration, bool needSort)
{
    if (needFiltration)
        refilter();
    if (needSort)
        sort(0, m_sortOrder);
}

void FilterProxyModel::refilter()
{
    m_source.flushPendingChanges();
    refresh(false);
}

bool FilterProxyModel::modeAccepts(bool online) const
{
    switch (m_filterMode) {
    case AllDevices: return true;
    case OnlineDevices: return online;
    case OfflineDevices: return !online;
    // A mode outside the three known ones accepts nothing and leaves the list empty.
    default: return false;
    }
}

bool FilterProxyModel::groupAccepts(const QString& token) const
{
    return !m_groupFilterActive || m_groupTokenSet.contains(token);
}

bool FilterProxyModel::companyAccepts(qint32 companyId) const
{
    // An empty filter lets every company pass. A text that is no canonical number matches no row,
    // rather than falling back to whatever number was parsed from it.
    return m_companyFilter.isEmpty() || (m_companyFilterMatchable && companyId == m_companyFilterId);
}

bool FilterProxyModel::userMatches(bool online, const QString& foldedUser) const
{
    // The user name counts only while the device is online: an offline device can still be found
    // by its display name in filterAcceptsRow, but not by its user.
    return online && foldedUser.contains(m_foldedNameFilter);
}

bool FilterProxyModel::acceptByOnline(int row, const QModelIndex& parent, const DeviceInfo& device) const
{
    Q_UNUSED(row)
    Q_UNUSED(parent)
    return modeAccepts(isOnline(device));
}

bool FilterProxyModel::acceptByGroup(const DeviceInfo& device) const
{
    return groupAccepts(device.mdmToken);
}

bool FilterProxyModel::acceptByCompany(const DeviceInfo& device) const
{
    return companyAccepts(device.companyId);
}

bool FilterProxyModel::acceptByLoggedInUser(const DeviceInfo& device) const
{
    return m_nameFilter.isEmpty() || userMatches(isOnline(device), caseFolded(device.loggedInUser));
}

// Reads the row key rather than the record: a pass over every row then walks
// one array in order.
bool FilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sourceParent.isValid() || sourceRow < 0 || sourceRow >= m_source.rowCount())
        return false;
    const DeviceRowKey& key = m_source.rowKey(sourceRow);
    if (!key.known || !modeAccepts(key.online))
        return false;
    // The token is not read from the row key, so the record is fetched, and only while a group
    // filter is set. Otherwise the pass stays within the key array.
    if (m_groupFilterActive && !groupAccepts(m_source.getDeviceInfoByRow(sourceRow)->mdmToken))
        return false;
    if (!companyAccepts(key.companyId))
        return false;
    if (m_nameFilter.isEmpty() || userMatches(key.online, key.foldedLoggedInUser))
        return true;
    // The fixed-string match on the display name.
    return key.foldedDisplayName.contains(m_foldedNameFilter);
}

// The counts ignore the filters set here. The total is the source's row count, while the online
// and offline counts cover all records, including hidden ones without a row. Any mode other than
// all or offline gives the online count.
int FilterProxyModel::getFilterModeCount(int mode)
{
    if (mode == AllDevices)
        return m_source.rowCount();
    const int online = m_source.onlineRecordCount();
    return mode == OfflineDevices ? m_source.recordCount() - online : online;
}

// ---- the order -----------------------------------------------------------------
//
// Sorted, a row's slot is its rank in the list model's name order, counted
// from the start (ascending) or the end (descending), with the Offline rows
// in a second half of the slots: online devices first either way.

int FilterProxyModel::slotCount() const
{
    // Sorted, there are two halves of rankLimit slots each, so most slots may be empty. Unsorted,
    // there is exactly one slot per source row.
    return sorted() ? 2 * int(m_source.rankLimit()) : m_source.rowCount();
}

int FilterProxyModel::slotOf(int sourceRow) const
{
    if (!sorted())
        return sourceRow;
    const quint32 word = m_source.sortWord(sourceRow);
    const int limit = int(m_source.rankLimit());
    const int rank = int(word & ~DevicesListModel::kOfflineSortBit);
    // With a rank limit of 8, rank 2 gets place 2 ascending and 8 - 1 - 2 = 5 descending. An
    // Offline device with that rank gets slot 10 or 13, behind every online slot in both
    // directions.
    const int place = m_shownOrder == Qt::AscendingOrder ? rank : limit - 1 - rank;
    return (word & DevicesListModel::kOfflineSortBit) ? limit + place : place;
}

std::vector<int> FilterProxyModel::freshSlots() const
{
    // Sized by m_shown, so m_shown must already match the source's rows when this is called.
    std::vector<int> fresh(m_shown.size());
    for (size_t row = 0; row < fresh.size(); ++row)
        fresh[row] = slotOf(int(row));
    return fresh;
}

int FilterProxyModel::sourceRowAt(int proxyRow) const
{
    // Proxy rows below m_slots.count() are in slot order. Those after it are the tail, which
    // showRows and hideRows fill only while they move scattered rows.
    if (proxyRow < m_slots.count())
        return m_slots.rowAt(m_slots.slotAt(proxyRow));
    return m_tail[size_t(proxyRow - m_slots.count())];
}

int FilterProxyModel::proxyRowOf(int sourceRow) const
{
    // The shown state is 0 for a hidden row, 1 for a row placed in m_slots and 2 for a row in
    // m_tail. Hidden rows and rows out of range give -1.
    if (sourceRow < 0 || size_t(sourceRow) >= m_shown.size() || !m_shown[size_t(sourceRow)])
        return -1;
    if (m_shown[size_t(sourceRow)] == 1)
        return m_slots.positionOf(m_slotOfRow[size_t(sourceRow)]);
    const auto at = std::find(m_tail.begin(), m_tail.end(), sourceRow);
    return m_slots.count() + int(at - m_tail.begin());
}

void FilterProxyModel::assignSlots(std::vector<int> fresh)
{
    m_slotOfRow = std::move(fresh);
    // Slots start empty at -1 and only rows in state 1 are entered. Hidden rows still keep their
    // slot in m_slotOfRow, which showRows needs later.
    std::vector<int> rowOfSlot(size_t(slotCount()), -1);
    for (size_t row = 0; row < m_slotOfRow.size(); ++row) {
        if (m_shown[row] == 1)
            rowOfSlot[size_t(m_slotOfRow[row])] = int(row);
    }
    m_slots.assign(std::move(rowOfSlot));
    // Remembered together with the slots, so that syncSlots can tell whether they are still
    // current. The source's order must be settled before this call, or the slots would belong to
    // older ranks.
    m_generation = m_source.orderGeneration();
    m_rankChanges = m_source.rankChanges();
}

void FilterProxyModel::syncSlots(bool force, int keepFirst, int keepLast)
{
    // Ranks are settled before any are read: the generation, the rank count and the sort words
    // below then all describe the same order.
    m_source.settleOrder();
    if (!force && !sorted())
        return;
    // Within one generation the moved ranks can be taken over in place. After a renumbering old
    // and new slots do not compare, so all of them are computed afresh.
    if (!force && m_generation == m_source.orderGeneration() && takeNewRanks(keepFirst, keepLast))
        return;
    std::vector<int> fresh = freshSlots();
    // New ranks keep the order of the rows that stay: then nothing moves.
    bool moved = false;
    int last = -1;
    for (int slot = 0; slot < m_slots.size() && !moved; ++slot) {
        const int row = m_slots.rowAt(slot);
        if (row < 0)
            continue;
        // Walks the shown rows in their present order and expects growing new slots. Rows at slots
        // 3 and 7 that get 10 and 40 stay in order; 40 and 10 would mean a move and need a layout
        // change.
        moved = fresh[size_t(row)] <= last;
        last = fresh[size_t(row)];
    }
    if (!moved) {
        assignSlots(std::move(fresh));
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // Source indexes are collected before assignSlots, because mapToSource answers from the
    // current slots and afterwards the old proxy rows would lead to other devices.
    const QModelIndexList sources = persistentSources();
    assignSlots(std::move(fresh));
    restorePersistent(before, sources);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Devices ranked anew in the same rank space keep their order (unless one
// was placed anew, which its change or a layout change tells): their rows
// move to their new slots without a word to the views. Rows keepFirst to
// keepLast are left to the caller. False when the order of the rows shown
// would change.
bool FilterProxyModel::takeNewRanks(int keepFirst, int keepLast)
{
    if (m_rankChanges == m_source.rankChanges())
        return true;
    struct Move {
        int row;
        int from;
        int position;
    };
    std::vector<Move> moves;
    for (size_t row = 0; row < m_slotOfRow.size(); ++row) {
        if (int(row) >= keepFirst && int(row) <= keepLast)
            continue;
        const int fresh = slotOf(int(row));
        if (fresh == m_slotOfRow[row])
            continue;
        // The position is noted before any slot is touched, as the place the views know. Hidden
        // rows have no position, so for them only the remembered slot changes.
        if (m_shown[row] == 1)
            moves.push_back({int(row), m_slotOfRow[row], m_slots.positionOf(m_slotOfRow[row])});
        m_slotOfRow[row] = fresh;
    }
    // All old slots are emptied before any new one is filled, since one row's new slot may be
    // another's old one: if a row goes from slot 4 to 5 and another from 5 to 6, filling at once
    // would clash.
    for (const Move& move : moves)
        m_slots.hide(move.from);
    for (const Move& move : moves)
        m_slots.show(m_slotOfRow[size_t(move.row)], move.row);
    const bool kept = std::all_of(moves.begin(), moves.end(), [this](const Move& move) {
        return m_slots.positionOf(m_slotOfRow[size_t(move.row)]) == move.position;
    });
    if (kept) {
        // Taken over only on success. On failure the old count stays until assignSlots records the
        // new one.
        m_rankChanges = m_source.rankChanges();
        return true;
    }
    // Back to the slots the views know, for the caller's layout change.
    for (const Move& move : moves)
        m_slots.hide(m_slotOfRow[size_t(move.row)]);
    for (const Move& move : moves) {
        m_slots.show(move.from, move.row);
        m_slotOfRow[size_t(move.row)] = move.from;
    }
    return false;
}

void FilterProxyModel::refresh(bool freshOrder)
{
    std::vector<int> hide;
    std::vector<int> show;
    for (size_t row = 0; row < m_shown.size(); ++row) {
        const bool accepted = filterAcceptsRow(int(row), QModelIndex());
        // Only rows whose acceptance changed are collected, so a pass that changes nothing sends
        // no insertions or removals.
        if (accepted != bool(m_shown[row]))
            (accepted ? show : hide).push_back(int(row));
    }
    // Hiding uses the old slots and showing the new ones, so the reordering sits between them.
    // Rows that leave are then not reordered, and rows that arrive go straight to their final
    // place.
    hideRows(std::move(hide));
    syncSlots(freshOrder);
    showRows(std::move(show));
}

QModelIndexList FilterProxyModel::persistentSources() const
{
    // Keeps the order of persistentIndexList, because restorePersistent pairs old and new indexes
    // by position in the two lists.
    QModelIndexList sources;
    for (const QModelIndex& index : persistentIndexList())
        sources << mapToSource(index);
    return sources;
}

void FilterProxyModel::restorePersistent(const QModelIndexList& before, const QModelIndexList& sources)
{
    QModelIndexList after;
    after.reserve(sources.size());
    // A source row that is no longer shown maps to an invalid index, and its persistent index
    // becomes invalid with it.
    for (const QModelIndex& source : sources)
        after << mapFromSource(source);
    changePersistentIndexList(before, after);
}

namespace {

// Splits ascending positions into runs of consecutive ones: [first, count).
std::vector<std::pair<int, int>> runsOf(const std::vector<int>& positions)
{
    // For example, 2, 3, 4, 8 gives (2, 3) and (8, 1): three positions from 2 on and one at 8.
    std::vector<std::pair<int, int>> runs;
    for (size_t i = 0; i < positions.size(); ++i) {
        if (!runs.empty() && runs.back().first + runs.back().second == positions[i])
            ++runs.back().second;
        else
            runs.emplace_back(positions[i], 1);
    }
    return runs;
}

} // namespace

// Takes source rows that are hidden and have a current slot in m_slotOfRow. Few runs are announced
// as separate insertions; more than kIncrementalFilterLimit become one insertion at the end and
// one layout change.
void FilterProxyModel::showRows(std::vector<int> rows)
{
    if (rows.empty())
        return;
    std::sort(rows.begin(), rows.end(),
              [this](int a, int b) { return m_slotOfRow[size_t(a)] < m_slotOfRow[size_t(b)]; });
    // Each row's place once all are shown: the shown rows before its slot
    // and the new rows before it.
    std::vector<int> places(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        places[i] = m_slots.positionOf(m_slotOfRow[size_t(rows[i])]) + int(i);
    const auto runs = runsOf(places);
    if (runs.size() <= size_t(kIncrementalFilterLimit)) {
        size_t next = 0;
        // Runs go in from the first on: all rows before a run's final place are then already
        // there, so the place is right at the time of its insertion.
        for (const auto& [first, count] : runs) {
            beginInsertRows({}, first, first + count - 1);
            for (int i = 0; i < count; ++i, ++next) {
                const int row = rows[next];
                m_shown[size_t(row)] = 1;
                m_slots.show(m_slotOfRow[size_t(row)], row);
            }
            endInsertRows();
        }
        return;
    }
    // Scattered rows: one block at the end, then each to its place.
    const int end = rowCount();
    beginInsertRows({}, end, end + int(rows.size()) - 1);
    m_tail = std::move(rows);
    for (const int row : m_tail)
        m_shown[size_t(row)] = 2;
    endInsertRows();
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    const QModelIndexList sources = persistentSources();
    // The rows leave the tail for their slots while the layout change is open. The tail is cleared
    // before the persistent indexes are restored, so that mapFromSource finds the final places.
    for (const int row : m_tail) {
        m_shown[size_t(row)] = 1;
        m_slots.show(m_slotOfRow[size_t(row)], row);
    }
    m_tail.clear();
    restorePersistent(before, sources);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Takes source rows that are shown in m_slots, and still needs the slots under which they were
// shown. A caller that changes m_slotOfRow must do so afterwards.
void FilterProxyModel::hideRows(std::vector<int> rows)
{
    if (rows.empty())
        return;
    std::vector<int> places(rows.size());
    // Slot order is also proxy row order, so the places come out ascending, as runsOf requires.
    std::sort(rows.begin(), rows.end(),
              [this](int a, int b) { return m_slotOfRow[size_t(a)] < m_slotOfRow[size_t(b)]; });
    for (size_t i = 0; i < rows.size(); ++i)
        places[i] = proxyRowOf(rows[i]);
    const auto runs = runsOf(places);
    if (runs.size() <= size_t(kIncrementalFilterLimit)) {
        // From the last run on, so that the places before stay.
        size_t next = rows.size();
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            beginRemoveRows({}, run->first, run->first + run->second - 1);
            for (int i = 0; i < run->second; ++i) {
                const int row = rows[--next];
                m_shown[size_t(row)] = 0;
                m_slots.hide(m_slotOfRow[size_t(row)]);
            }
            endRemoveRows();
        }
        return;
    }
    // Scattered rows: moved to the end in one layout change, then removed.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    const QModelIndexList sources = persistentSources();
    for (const int row : rows) {
        m_shown[size_t(row)] = 2;
        m_slots.hide(m_slotOfRow[size_t(row)]);
    }
    // Set before the persistent indexes are restored: the rows are out of m_slots by now, and
    // proxyRowOf finds them through the tail until the removal below drops them.
    m_tail = std::move(rows);
    restorePersistent(before, sources);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    const int first = m_slots.count();
    beginRemoveRows({}, first, first + int(m_tail.size()) - 1);
    for (const int row : m_tail)
        m_shown[size_t(row)] = 0;
    m_tail.clear();
    endRemoveRows();
}

// ---- the list model's changes -------------------------------------------------------

void FilterProxyModel::onSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                           const QVector<int>& roles)
{
    if (topLeft.parent().isValid())
        return;
    // Other rows take their new ranks first, so that each changed row is placed among neighbours
    // in current slots. The changed rows are left out because changeRow may have to announce a
    // move for them.
    syncSlots(false, topLeft.row(), bottomRight.row());
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        changeRow(row);
    // A second loop, because moving a later row can shift the proxy rows of earlier ones. The
    // places are final only after all rows are handled.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const int shownAt = proxyRowOf(row);
        if (shownAt < 0)
            continue;
        const QModelIndex changed = index(shownAt, 0);
        emit dataChanged(changed, changed, roles);
    }
}

// A changed row moves to its new place in O(log n): one move, removal or
// insertion, told as such.
void FilterProxyModel::changeRow(int sourceRow)
{
    const size_t row = size_t(sourceRow);
    const bool accepted = filterAcceptsRow(sourceRow, QModelIndex());
    const int oldSlot = m_slotOfRow[row];
    const int newSlot = slotOf(sourceRow);
    if (!m_shown[row]) {
        m_slotOfRow[row] = newSlot;
        if (accepted)
            showRows({sourceRow});
        return;
    }
    if (!accepted) {
        hideRows({sourceRow});
        // Only after hideRows, which looks the row up by its old slot.
        m_slotOfRow[row] = newSlot;
        return;
    }
    if (newSlot == oldSlot)
        return;
    const int from = m_slots.positionOf(oldSlot);
    // positionOf(newSlot) still counts the row itself when it moves down, hence the 1 taken off.
    // From place 2 with 6 rows before the new slot, it ends at 5.
    const int to = m_slots.positionOf(newSlot) - (oldSlot < newSlot ? 1 : 0);
    const bool moves = from != to;
    // Qt wants the destination as a row number before the move, so a move down names the row after
    // the target: place 5 is given as 6. A move onto its own place is not allowed, so it goes
    // unannounced.
    if (moves)
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    m_slots.hide(oldSlot);
    m_slotOfRow[row] = newSlot;
    m_slots.show(newSlot, sourceRow);
    if (moves)
        endMoveRows();
}

void FilterProxyModel::onSourceRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    std::vector<int> rows;
    for (int row = first; row <= last; ++row) {
        if (m_shown[size_t(row)])
            rows.push_back(row);
    }
    // Hidden while the source still has the rows, so views can read them during the removal and
    // persistent indexes still map. The arrays shrink only in onSourceRowsRemoved.
    hideRows(std::move(rows));
}

void FilterProxyModel::onSourceRowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    m_slotOfRow.erase(m_slotOfRow.begin() + first, m_slotOfRow.begin() + last + 1);
    m_shown.erase(m_shown.begin() + first, m_shown.begin() + last + 1);
    // Rows behind the gap move up in m_slots as well. Removing rows 3 to 5 calls shiftRows(6, -3),
    // and row 6 becomes row 3.
    m_slots.shiftRows(last + 1, first - last - 1);
    // Ranks stay when rows go; unsorted, the slots are the rows.
    if (!sorted())
        syncSlots(true);
}

void FilterProxyModel::onSourceRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    const int count = last - first + 1;
    const bool appended = size_t(first) == m_shown.size();
    // New rows start hidden and with slot -1, so nothing can look for them in m_slots until their
    // real slot is known.
    m_slotOfRow.insert(m_slotOfRow.begin() + first, size_t(count), -1);
    m_shown.insert(m_shown.begin() + first, size_t(count), 0);
    // Rows appended at the end have none behind them to renumber.
    if (!appended)
        m_slots.shiftRows(first, count);
    // Sorted, the new rows take free ranks: only they and a crowded stretch
    // around them are ranked anew. Unsorted, the slots are the rows.
    syncSlots(!sorted(), first, last);
    // In the sorted case syncSlots may have skipped the new rows, so their slots are filled in
    // here, before showRows sorts by them.
    for (int row = first; row <= last; ++row)
        m_slotOfRow[size_t(row)] = slotOf(row);
    std::vector<int> rows;
    for (int row = first; row <= last; ++row) {
        if (filterAcceptsRow(row, QModelIndex()))
            rows.push_back(row);
    }
    showRows(std::move(rows));
}

void FilterProxyModel::onSourceLayoutChanged()
{
    // A layout change names no rows, so each one is filtered again and gets a fresh slot. The
    // entries are kept by source row number, which relies on the source leaving its rows at their
    // numbers.
    refresh(true);
}

void FilterProxyModel::onSourceAboutToBeReset()
{
    beginResetModel();
}

void FilterProxyModel::onSourceReset()
{
    takeSourceRows();
    endResetModel();
}

// Rebuilds everything without telling the views, so it fits only the constructor and an open
// reset. The shown states come first, as assignSlots enters just the rows they mark.
void FilterProxyModel::takeSourceRows()
{
    m_tail.clear();
    m_shown.assign(size_t(m_source.rowCount()), 0);
    for (size_t row = 0; row < m_shown.size(); ++row)
        m_shown[row] = filterAcceptsRow(int(row), QModelIndex()) ? 1 : 0;
    m_source.settleOrder();
    assignSlots(freshSlots());
}

// ---- item model ------------------------------------------------------------------

QModelIndex FilterProxyModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column != 0)
        return {};
    return createIndex(row, column);
}

QModelIndex FilterProxyModel::parent(const QModelIndex&) const
{
    return {};
}

int FilterProxyModel::rowCount(const QModelIndex& parent) const
{
    // The tail is included, so the count matches what the views were told while scattered rows are
    // on their way in or out.
    return parent.isValid() ? 0 : m_slots.count() + int(m_tail.size());
}

bool FilterProxyModel::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && rowCount() > 0;
}

int FilterProxyModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QModelIndex FilterProxyModel::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.model() != this || proxyIndex.row() >= rowCount())
        return {};
    return m_source.index(sourceRowAt(proxyIndex.row()), 0);
}

QModelIndex FilterProxyModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    // An index of another model or column gives an invalid index, as does a row the filters hide.
    if (!sourceIndex.isValid() || sourceIndex.model() != &m_source || sourceIndex.column() != 0)
        return {};
    const int shownAt = proxyRowOf(sourceIndex.row());
    return shownAt < 0 ? QModelIndex() : createIndex(shownAt, 0);
}
