/*
 * Keeps device records in a map by token and shows those that have a row as a list model. m_rows,
 * m_rowKeys and m_sortWords run in parallel, and an Entry knows its own row, negative while it has
 * none. A change is stored first, then m_nameOrder settles its ranks into the sort words, and only
 * then are signals sent, so that a proxy compares current values. Small changes gather in
 * m_pending behind a timer; insertRecords and removeDevice flush them before rows shift. Portal
 * pages enter through setList, which replaces the list, or updateList, which merges into it.
 */
#include "signalling/devices/DevicesListModel.h"

#include "signalling/devices/BackgroundRelease.h"
#include "signalling/devices/CaseFolding.h"
#include "signalling/devices/DeviceJsonKeys.h"
#include "signalling/devices/DeviceJsonParser.h"
#include "signalling/devices/DevicePage.h"

#include <QDebug>
#include <QJsonArray>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace {

// What a presence or session change alters in a row: the status, and with it
// the tool flags and the users summary.
const QVector<int> kStatusRoles = {
    DevicesListModel::DisplayNameRole,
    DevicesListModel::DeviceStatusRole,
    DevicesListModel::TakeoverToolInfoRole,
    DevicesListModel::RemoteFileToolInfoRole,
    DevicesListModel::RemoteDeviceInfoToolInfoRole,
    DevicesListModel::UsersSummaryRole,
};

// A tool without an entry yields an empty map, not an invalid QVariant, so a QML binding can look
// up a field in it without an error.
QVariant toolInfoVariant(const DeviceInfo& device, RemoteToolType tool)
{
    const DeviceInfo::ToolInfoPtr info = device.toolInfos.value(tool);
    return info ? QVariant(info->toVariant()) : QVariant(QVariantMap());
}

} // namespace

DevicesListModel::DevicesListModel(QObject* parent)
    : QAbstractListModel(parent)
    , m_notFound(std::make_shared<DeviceInfo>())
    , m_notFoundRow(std::make_shared<DeviceInfo>())
{
    // A queued connection can carry this type only once it is registered.
    qRegisterMetaType<ChangedDeviceInfoListPtr>("ChangedDeviceInfoListPtr");
    m_gatheringTimer.setSingleShot(true);
    m_gatheringTimer.setInterval(kChangeGatheringMs);
    connect(&m_gatheringTimer, &QTimer::timeout, this, &DevicesListModel::flushPendingChanges);
    // Pages come one after another: one reader keeps them in order.
    m_readers.setMaxThreadCount(1);
    m_deviceMap.max_load_factor(1.0f);
    m_roles = {
        {DisplayNameRole, "display_name"},
        {NameRole, "name"},
        {DeviceInfoJsonRole, "device_info_json"},
        {IdRole, "id"},
        {OsVersionRole, "os_version"},
        {MdmTokenRole, "mdm_token"},
        {FriendlyNameRole, "friendly_name"},
        {OsTypeRole, "os_type"},
        {CompanyNameRole, "company_name"},
        {CompanyIdRole, "company_id"},
        {CompanyEmailRole, "company_email"},
        {CompanySubdomainRole, "company_subdomain"},
        {RmmHostRole, "rmm_host"},
        {OwnerIdRole, "owner_id"},
        {OwnerUsernameRole, "owner_username"},
        {OwnerEmailRole, "owner_email"},
        {AgentVersionRole, "agent_version"},
        {DeviceStatusRole, "device_status"},
        {TakeoverToolInfoRole, "takeover_tool_info"},
        {RemoteFileToolInfoRole, "remotefile_tool_info"},
        {UsersSummaryRole, "users_summary"},
    };
    // RemoteDeviceInfoToolInfoRole has no QML name and so is missing from m_roles, yet data()
    // answers it. It is added here so that a whole-record change announces it too. The sort gives
    // a fixed order, which the keys of a QHash lack.
    m_allRoles = m_roles.keys().toVector();
    m_allRoles.append(RemoteDeviceInfoToolInfoRole);
    std::sort(m_allRoles.begin(), m_allRoles.end());
}

// Members go before the QObject base, and the pool's destructor waits for its tasks, so a page
// reader still running can post to this object until it is done.
DevicesListModel::~DevicesListModel() = default;

// ---- records ---------------------------------------------------------------

DevicesListModel::Entry* DevicesListModel::findEntry(const QString& token)
{
    // m_rows, m_pending and m_nameOrder hold plain pointers to the entries found here, so the map
    // must keep an entry at its address until it is erased, even while others are added.
    const auto it = m_deviceMap.find(token);
    if (it == m_deviceMap.end())
        return nullptr;
    if (!it->second.info) {
        qWarning() << "Invalid pointer in deviceMap";
        return nullptr;
    }
    return &it->second;
}

const DevicesListModel::Entry* DevicesListModel::findEntry(const QString& token) const
{
    return const_cast<DevicesListModel*>(this)->findEntry(token);
}

// Puts a record into its entry and brings everything derived from it up to date: folded name,
// online count and, for an entry with a row, name order, row key and sort word. The new rank comes
// only with settleNameOrder(), which the caller has to reach before it signals.
void DevicesListModel::store(Entry& entry, const DeviceInfo& device)
{
    const QString foldedName = caseFolded(device.displayName());
    // Must be worked out before the record is overwritten below. A rename from "Lab" to "LAB"
    // folds to the same name and so causes no new placing.
    const bool moves = !entry.info || foldedName != entry.foldedDisplayName
        || device.companyName != entry.info->companyName || device.id != entry.info->id;
    // Later updates are assigned into the same object, so pointers handed out by getDeviceInfo()
    // see them. The device may also be the entry's own record, as when forEach calls; then there
    // is nothing to copy.
    if (!entry.info)
        entry.info = std::make_shared<DeviceInfo>(device);
    else if (entry.info.get() != &device)
        *entry.info = device;
    entry.foldedDisplayName = foldedName;
    recount(entry);
    // Without a row there is no key or sort word to index; insertRecords makes them when the entry
    // gets one.
    if (entry.row < 0)
        return;
    if (moves)
        m_nameOrder.place(&entry);
    m_rowKeys[size_t(entry.row)] = DeviceRowKey::fromDevice(*entry.info, foldedName);
    refreshSortWord(entry);
}

// Counts by difference: countedOnline remembers what this entry last added to m_onlineRecords. A
// device going online adds 1, a second call with the same status adds nothing, and going offline
// takes the 1 back. Hidden records count as well.
void DevicesListModel::recount(Entry& entry)
{
    const bool online = entry.info->status != DeviceInfoStatus::Offline;
    if (online == entry.countedOnline)
        return;
    entry.countedOnline = online;
    m_onlineRecords += online ? 1 : -1;
}

// Needed after each insertion or removal in m_rows, since entries find their key and sort word
// through their own row number. The cost grows with the number of rows behind the given one.
void DevicesListModel::renumberRowsFrom(int row)
{
    for (size_t i = size_t(std::max(row, 0)); i < m_rows.size(); ++i)
        m_rows[i]->row = int(i);
}

// Packs both sort criteria into one number: an online device with rank 40 gets 40, an offline one
// 40 with kOfflineSortBit set. This orders rows properly only while ranks stay below that bit. It
// reads the online flag from the row key, so the key has to be updated first.
void DevicesListModel::refreshSortWord(const Entry& entry)
{
    const size_t row = size_t(entry.row);
    m_sortWords[row] = entry.nameRank | (m_rowKeys[row].online ? 0u : kOfflineSortBit);
}

void DevicesListModel::settleNameOrder()
{
    // The cast holds because only entries of this model are ever placed in m_nameOrder. Placing
    // one device can shift the ranks of its neighbours, so their sort words are rewritten here as
    // well.
    m_nameOrder.settle([this](NameRankedDevice* device) {
        refreshSortWord(*static_cast<Entry*>(device));
        ++m_rankChanges;
    });
}

// Never null for an unknown token: the caller gets the shared m_notFound record, which callers
// here recognise by its id of -1. A hidden device is found like a visible one.
std::shared_ptr<DeviceInfo> DevicesListModel::getDeviceInfo(const QString& token) const
{
    const Entry* entry = findEntry(token);
    return entry ? entry->info : m_notFound;
}

// Returns a reference to spare a reference count per call. It points into the entry, so copy the
// pointer to keep it beyond a removal of the row.
const std::shared_ptr<DeviceInfo>& DevicesListModel::getDeviceInfoByRow(int row) const
{
    if (row < 0 || size_t(row) >= m_rows.size())
        return m_notFoundRow;
    return m_rows[size_t(row)]->info;
}

// For an unknown token the result is false and out keeps its old value.
bool DevicesListModel::getDeviceInfoStatus(const QString& token, DeviceInfoStatus& out) const
{
    const Entry* entry = findEntry(token);
    if (!entry)
        return false;
    out = entry->info->status;
    return true;
}

bool DevicesListModel::getDeviceXmppStatus(const QString& token, XmppStatus& out) const
{
    const Entry* entry = findEntry(token);
    if (!entry)
        return false;
    out = entry->info->xmppStatus;
    return true;
}

bool DevicesListModel::setDeviceJid(const QString& token, const QString& jid)
{
    Entry* entry = findEntry(token);
    if (!entry)
        return false;
    entry->info->jid = jid;
    return true;
}

void DevicesListModel::setSelectedDevice(QString token)
{
    m_selectedDevice = std::move(token);
}

QString DevicesListModel::getSelectedDevice() const
{
    return m_selectedDevice;
}

// Visits hidden records too. No dataChanged is sent, only the derived data and the ranks are
// brought up to date. fn must not add or remove devices, because the loop is walking the map.
void DevicesListModel::forEach(const std::function<void(DeviceInfo&)>& fn)
{
    for (auto& item : m_deviceMap) {
        Entry& entry = item.second;
        if (!entry.info)
            continue;
        // store() is handed the entry's own record below, so it would compare company and id with
        // themselves and see no move. The old values are kept here to detect it. A new name is
        // still noticed there, through the folded copy in the entry.
        const QString companyName = entry.info->companyName;
        const qint32 id = entry.info->id;
        fn(*entry.info);
        // fn may rename the device, move it to another company or change its user.
        if (entry.row >= 0 && (entry.info->companyName != companyName || entry.info->id != id))
            m_nameOrder.place(&entry);
        store(entry, *entry.info);
    }
    settleNameOrder();
}

void DevicesListModel::forEach(const std::function<void(const DeviceInfo&)>& fn) const
{
    for (const auto& item : m_deviceMap)
        if (item.second.info)
            fn(*item.second.info);
}

// Asks for a row, not for a record: a device removed without erase is not contained, though
// getDeviceInfo() still finds it.
bool DevicesListModel::contains(QString token) const
{
    const Entry* entry = findEntry(token);
    return entry && entry->row >= 0;
}

QStringList DevicesListModel::getTokensList() const
{
    QStringList tokens;
    tokens.reserve(int(m_rows.size()));
    for (const Entry* entry : m_rows)
        tokens.append(entry->info->mdmToken);
    return tokens;
}

// ---- change announcements ----------------------------------------------------

const QVector<int>& DevicesListModel::changedRoles(ChangeScope scope) const
{
    return scope == StatusOnly ? kStatusRoles : m_allRoles;
}

void DevicesListModel::markChanged(Entry& entry, ChangeScope scope)
{
    if (entry.row < 0)
        return;
    // The wider scope wins: a status change followed by a whole-record change is announced once,
    // with all roles, in either order.
    entry.wholeRecordPending |= scope == WholeRecord;
    if (entry.changePending)
        return;
    entry.changePending = true;
    m_pending.push_back(&entry);
    // A running timer is not started again, so a steady stream of changes cannot keep putting off
    // the announcement.
    if (!m_gatheringTimer.isActive())
        m_gatheringTimer.start();
}

void DevicesListModel::flushPendingChanges()
{
    m_gatheringTimer.stop();
    settleNameOrder();
    if (m_pending.empty())
        return;
    std::vector<Entry*> pending;
    // The list is taken over and the flags are reset before any signal goes out. A slot that
    // changes a device in response then queues it anew instead of altering the list being walked.
    pending.swap(m_pending);
    std::vector<ChangeScope> scopes;
    scopes.reserve(pending.size());
    for (Entry* entry : pending) {
        scopes.push_back(entry->wholeRecordPending ? WholeRecord : StatusOnly);
        entry->changePending = false;
        entry->wholeRecordPending = false;
    }

    // Exactly kRowByRowChangeLimit changes still go row by row; one more switches to the layout
    // signals.
    if (pending.size() > size_t(kRowByRowChangeLimit)) {
        // The proxy re-sorts everything once instead of moving row by row.
        emit layoutAboutToBeChanged();
        // Rows have not moved in this model, so persistent indexes stay correct and need no update
        // between the two signals.
        emit layoutChanged();
        return;
    }
    for (size_t i = 0; i < pending.size(); ++i) {
        if (pending[i]->row < 0)
            continue;
        const QModelIndex changed = index(pending[i]->row, 0);
        emit dataChanged(changed, changed, changedRoles(scopes[i]));
    }
}

void DevicesListModel::signalChanged(const Entry& entry, ChangeScope scope)
{
    if (entry.row < 0)
        return;
    // The proxy may compare the row as soon as the signal arrives, so its rank must be final by
    // then.
    settleNameOrder();
    const QModelIndex changed = index(entry.row, 0);
    emit dataChanged(changed, changed, changedRoles(scope));
}

// ---- structure ---------------------------------------------------------------

void DevicesListModel::insertDevice(int row, const DeviceInfo& device)
{
    std::vector<DeviceInfo> devices{device};
    insertRecords(row, devices);
}

void DevicesListModel::insertDevice(int row, const std::list<DeviceInfo>& devices)
{
    std::vector<DeviceInfo> copies(devices.begin(), devices.end());
    insertRecords(row, copies);
}

// Gives a row to each device that has none and only updates those already visible. The devices are
// left moved from where their record was new. A row out of range, such as -1, means the end.
void DevicesListModel::insertRecords(int row, std::vector<DeviceInfo>& devices)
{
    if (devices.empty())
        return;
    // Waiting changes are announced while the row numbers still match what views and proxies know.
    flushPendingChanges();

    const int count = int(m_rows.size());
    if (row < 0 || row > count)
        row = count;

    // Every device that gets a row lands at `row`, so the block ends up in
    // reverse list order.
    std::vector<Entry*> block;
    for (DeviceInfo& device : devices) {
        if (device.mdmToken.isEmpty()) {
            qWarning() << "Device without token ignored, id:" << device.id;
            continue;
        }
        // The map copies the token as its key before the device is moved from on the next lines.
        const auto [it, created] = m_deviceMap.try_emplace(device.mdmToken);
        // A new record takes the device over rather than copying it.
        if (created)
            it->second.info = std::make_shared<DeviceInfo>(std::move(device));
        Entry& entry = it->second;
        store(entry, created ? *entry.info : device);
        // If a token comes twice in one batch, the second finds kRowComing: it overwrites the
        // record but adds no second row.
        if (entry.row != kNoRow)
            continue; // visible, or already in this block
        entry.row = kRowComing;
        entry.info->hidden = false;
        block.push_back(&entry);
    }
    if (block.empty())
        return;

    // Devices A, B, C inserted at row 0 end up as C, B, A. The block and its keys are complete
    // before beginInsertRows, which must be told the exact number of new rows.
    std::reverse(block.begin(), block.end());
    std::vector<DeviceRowKey> keys;
    keys.reserve(block.size());
    for (Entry* entry : block) {
        keys.push_back(DeviceRowKey::fromDevice(*entry->info, entry->foldedDisplayName));
        m_nameOrder.place(entry);
    }

    // The last row is inclusive: three devices at row 2 announce rows 2 to 4.
    beginInsertRows(QModelIndex(), row, row + int(block.size()) - 1);
    m_rows.insert(m_rows.begin() + row, block.begin(), block.end());
    m_rowKeys.insert(m_rowKeys.begin() + row, std::make_move_iterator(keys.begin()),
                     std::make_move_iterator(keys.end()));
    // Zeros only hold the places. Settling fills in the words through each entry's row, so
    // renumbering has to come first, and both must finish before endInsertRows lets the proxy
    // compare.
    m_sortWords.insert(m_sortWords.begin() + row, block.size(), 0u);
    renumberRowsFrom(row);
    settleNameOrder();
    endInsertRows();
}

// Takes the row away. With erase the record goes too; without it the record stays hidden, keeps
// its states and counts, and can get a row again through insertRecords. A token without a row is
// ignored.
void DevicesListModel::removeDevice(const QString& token, bool erase)
{
    Entry* entry = findEntry(token);
    if (!entry || entry->row < 0)
        return;
    // Empties m_pending as well, which could otherwise keep a pointer to the entry erased below.
    flushPendingChanges();

    const int row = entry->row;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(m_rows.begin() + row);
    m_rowKeys.erase(m_rowKeys.begin() + row);
    m_sortWords.erase(m_sortWords.begin() + row);
    // The order holds a plain pointer, so the entry must leave it before the map frees the entry.
    m_nameOrder.remove(entry);
    renumberRowsFrom(row);
    if (erase) {
        // recount() will not see this entry again, so its share of the online count is taken back
        // here.
        if (entry->countedOnline)
            --m_onlineRecords;
        m_deviceMap.erase(token);
    } else {
        entry->row = kNoRow;
        entry->info->hidden = true;
    }
    endRemoveRows();
}

void DevicesListModel::removeDevice(const QStringList& tokens, bool erase)
{
    for (const QString& token : tokens)
        removeDevice(token, erase);
}

void DevicesListModel::removeDevice(const std::list<DeviceInfo>& devices, bool erase)
{
    for (const DeviceInfo& device : devices)
        removeDevice(device.mdmToken, erase);
}

// Small sets are freed at once; from kBackgroundReleaseMinimum records or keys on, they are handed
// over so that the caller does not wait. In that case the arguments are left moved from, and the
// caller has to reset them.
void DevicesListModel::releaseRecords(DeviceMap&& records, std::vector<DeviceRowKey>&& keys)
{
    if (std::max(records.size(), keys.size()) < size_t(kBackgroundReleaseMinimum)) {
        records.clear();
        keys.clear();
        return;
    }
    releaseInBackground(std::make_pair(std::move(records), std::move(keys)));
}

void DevicesListModel::clearDevices()
{
    m_selectedDevice.clear();
    // Pending pointers lead into the map that is about to go, so these changes are dropped, not
    // announced.
    m_pending.clear();
    m_gatheringTimer.stop();
    if (m_rows.empty())
        return;
    m_onlineRecords = 0;
    beginRemoveRows(QModelIndex(), 0, int(m_rows.size()) - 1);
    m_rows.clear();
    m_sortWords.clear();
    // Rows and name order point into the map, so they are emptied before it is released.
    m_nameOrder.clear();
    releaseRecords(std::move(m_deviceMap), std::move(m_rowKeys));
    // After a move the map's content is unspecified, so a new one is assigned and its load factor
    // set again.
    m_deviceMap = DeviceMap();
    m_deviceMap.max_load_factor(1.0f);
    m_rowKeys.clear();
    endRemoveRows();
}

void DevicesListModel::addDevice(const QJsonObject& device)
{
    insertDevice(-1, DeviceJsonParser::parseDeviceInfo(device));
}

void DevicesListModel::addDevice(QString deviceJsonStr)
{
    addDevice(DeviceJsonParser::strToQJsonObject(deviceJsonStr));
}

// ---- updates -----------------------------------------------------------------

void DevicesListModel::updateDeviceItem(const DeviceInfo& device)
{
    updateItemInPlace(device, WholeRecord);
}

void DevicesListModel::updateItemInPlace(const DeviceInfo& device, ChangeScope scope)
{
    Entry* entry = findEntry(device.mdmToken);
    if (!entry) {
        qWarning().noquote() << "Unexpected update operation. Device not found. token: " + device.mdmToken;
        return;
    }
    store(*entry, device);
    signalChanged(*entry, scope);
}

// Brings the devices to the top: their rows are taken away while the records stay, then they get
// rows again from 0 in reverse list order. Devices not known before are simply added.
void DevicesListModel::updateDeviceItemFast(const std::list<DeviceInfo>& devices)
{
    removeDevice(devices, false);
    insertDevice(0, devices);
}

void DevicesListModel::slUpdateDeviceInfoImmediately(ScopeOfDevciesInfo& devices)
{
    updateImmediately(devices, WholeRecord);
}

// Alters the caller's list: the selected device is removed from it once handled, so that it is not
// stored and announced a second time.
void DevicesListModel::updateImmediately(ScopeOfDevciesInfo& devices, ChangeScope scope)
{
    // The selected row keeps its place and selection: it changes in place
    // and is announced at once.
    if (!m_selectedDevice.isEmpty()) {
        const auto selected = std::find_if(devices.begin(), devices.end(), [this](const DeviceInfo& d) {
            return d.mdmToken == m_selectedDevice;
        });
        if (selected != devices.end()) {
            updateItemInPlace(*selected, scope);
            devices.erase(selected);
        }
    }

    // Rows that have a place change in place too (the proxy re-filters and
    // re-sorts them from the change); unknown or hidden devices get a row.
    std::vector<DeviceInfo> toInsert;
    for (const DeviceInfo& device : devices) {
        Entry* entry = device.mdmToken.isEmpty() ? nullptr : findEntry(device.mdmToken);
        if (!entry || entry->row < 0) {
            toInsert.push_back(device);
            continue;
        }
        store(*entry, device);
        markChanged(*entry, scope);
    }
    // In-place changes go out now instead of waiting for the timer, and before the insertion at 0
    // shifts their rows.
    flushPendingChanges();
    insertRecords(0, toInsert);
}

void DevicesListModel::updateDeviceInfo(const QString& token, const DeviceInfo& device)
{
    // The record's own mdmToken decides which device changes.
    Q_UNUSED(token)
    ScopeOfDevciesInfo devices{device};
    slUpdateDeviceInfoImmediately(devices);
}

void DevicesListModel::updateDeviceInfo(QString token, QString deviceJsonString)
{
    updateDeviceInfo(token, DeviceJsonParser::parseDeviceInfo(DeviceJsonParser::strToQJsonObject(deviceJsonString)));
}

bool DevicesListModel::setDeviceXmppStatus(const QString& token, XmppStatus status)
{
    Entry* entry = findEntry(token);
    if (!entry)
        return false;

    DeviceInfo& device = *entry->info;
    const bool changed = device.xmppStatus != status;
    if (changed) {
        device.xmppStatus = status;
        device.recalculateStatuses();
        recount(*entry);
    }

    // A hidden device gets a row at the top even if its status did not change. insertDevice works
    // on a copy, so passing the entry's own record is fine.
    if (entry->row < 0) {
        insertDevice(0, device);
        return true;
    }
    // Only the status can differ here, so the key is patched rather than rebuilt. The sort word
    // follows because it reads the key's online flag.
    m_rowKeys[size_t(entry->row)].setStatus(device.status);
    refreshSortWord(*entry);
    if (token == m_selectedDevice)
        signalChanged(*entry, StatusOnly);
    else if (changed)
        markChanged(*entry, StatusOnly);
    return true;
}

bool DevicesListModel::setDeviceSessionStatus(const QString& token, RemoteToolType type, RemoteToolStatus status)
{
    // Changes a copy and sends it through the usual update path, so keys, counts and signals
    // follow, and a hidden device gets a row. An id of -1 also covers an unknown token.
    DeviceInfo copy = *getDeviceInfo(token);
    if (copy.id == -1)
        return false;
    if (copy.toolStatuses.value(type) != status) {
        copy.toolStatuses.insert(type, status);
        copy.recalculateStatuses();
    }
    ScopeOfDevciesInfo devices{copy};
    updateImmediately(devices, StatusOnly);
    return true;
}

void DevicesListModel::updateSessionStatus(QString token, int type, int status)
{
    // Numbers from QML are checked before the casts. This relies on the first and last enumerators
    // named here enclosing the others; a value added outside them would be refused.
    if (type < int(RemoteToolType::Takeover) || type > int(RemoteToolType::RemoteDeviceInfo)
        || status < int(RemoteToolStatus::Ready) || status > int(RemoteToolStatus::Disconnected)) {
        qWarning() << "Session status ignored, unknown tool" << type << "or state" << status;
        return;
    }
    setDeviceSessionStatus(token, static_cast<RemoteToolType>(type), static_cast<RemoteToolStatus>(status));
}

void DevicesListModel::onRefresh()
{
    qDebug() << "refresh data";
    emit sigRefresh();
}

// ---- portal feeds ------------------------------------------------------------

void DevicesListModel::setListData(QString unit, int statusCode)
{
    const QByteArray body = unit.toUtf8();
    setList(DevicePage::devicesOf(body, DeviceJsonParser::utf8ToQJsonObject(body)), statusCode);
}

// Replaces the whole list but carries the states of devices that stay over to their new records.
// The statusCode is only logged.
void DevicesListModel::setList(std::vector<DeviceInfo> data, int statusCode)
{
    DeviceMap oldMap;
    // The old records move aside first, so clearDevices() below removes the rows without releasing
    // the records that are still needed. The online count is reset here because clearDevices() is
    // skipped when there are no rows.
    oldMap.swap(m_deviceMap);
    m_deviceMap.max_load_factor(1.0f);
    m_onlineRecords = 0;
    if (!m_rows.empty())
        clearDevices();
    m_pending.clear();

    m_deviceMap.reserve(size_t(data.size()));
    for (DeviceInfo& device : data) {
        const auto old = oldMap.find(device.mdmToken);
        if (old != oldMap.end() && old->second.info) {
            device.applyStatesFromDevice(*old->second.info);
            qDebug().noquote() << "device " + device.mdmToken + " status restored to "
                    + QString::number(int(device.status));
            // What is left in oldMap afterwards are the devices missing from the new list; the
            // loop below closes their running sessions.
            oldMap.erase(old);
        }
    }

    insertRecords(0, data);

    for (const auto& item : oldMap) {
        if (item.second.info && item.second.info->hasSessionInProgress()) {
            qDebug().noquote() << "Device " + item.first
                    + " removed while being at session state, closing session to removed device.";
            emit sigClosingSession(item.first);
        }
    }

    releaseRecords(std::move(oldMap), {});

    qDebug() << "setListData called with statusCode: " << statusCode;
    emit sigDataPresent();
    qDebug() << "DevicesListModel::setListData END";
}

void DevicesListModel::updateListData(QString responseJsonStr)
{
    // Not the body itself: a page of thousands of devices is megabytes.
    qDebug() << "updateListData called with" << responseJsonStr.size() << "characters";
    const QByteArray body = responseJsonStr.toUtf8();
    const QJsonObject response = DeviceJsonParser::utf8ToQJsonObject(body);
    updateList(DevicePage::devicesOf(body, response), response.value(devicejson::Info).toArray());
}

// Returns at once with a page that is still unread; loadPage() accepts it after its read signal.
QObject* DevicesListModel::readPage(const QString& text)
{
    return DevicePage::readLater(text, m_readers, *this);
}

void DevicesListModel::loadPage(QObject* page, bool replace)
{
    auto* read = qobject_cast<DevicePage*>(page);
    if (!read) {
        qWarning() << "loadPage: not a device page";
        return;
    }
    std::vector<DeviceInfo> devices;
    QJsonArray info;
    // take() hands the records out once, so loading the same page again is refused instead of
    // emptying the list.
    if (!read->take(devices, info)) {
        qWarning() << "loadPage: the page is not read, no page, or was loaded before";
        return;
    }
    if (replace)
        setList(std::move(devices), 0);
    else
        updateList(std::move(devices), info);
}

// Merges a page into the list by sorting its devices into new, changed and equal ones; equal ones
// are skipped. With info holding A and B and a page listing only A, B is removed.
void DevicesListModel::updateList(std::vector<DeviceInfo> devices, const QJsonArray& info)
{
    auto report = std::make_shared<ChangedDeviceInfoList>();
    report->reserve(int(devices.size()));
    std::vector<DeviceInfo> newDevices;
    ScopeOfDevciesInfo updatedDevices;
    QStringList removedTokens;
    // The tokens in info go unless the page lists them: without info the
    // page's tokens need no set.
    const bool mayRemove = !info.isEmpty();
    QSet<QString> seen;

    for (DeviceInfo& device : devices) {
        if (device.mdmToken.isEmpty()) {
            qWarning() << "Device without token ignored, id:" << device.id;
            continue;
        }
        if (mayRemove)
            seen.insert(device.mdmToken);
        const std::shared_ptr<DeviceInfo> stored = getDeviceInfo(device.mdmToken);
        if (stored->id == -1) {
            device.xmppStatus = XmppStatusNone;
            // The report copies token and jid before the device is moved away on the next line.
            report->append({device.mdmToken, device.jid, ChangedDeviceInfo::Added});
            newDevices.push_back(std::move(device));
        } else if (stored->isEqualData(device)) {
            qDebug().noquote() << "Skip updates. " + stored->mdmToken + " " + stored->displayName();
        } else {
            device.applyStatesFromDevice(*stored);
            if (stored->jid != device.jid && device.xmppStatus != XmppStatusNone) {
                // The presence belonged to the old JID.
                device.xmppStatus = XmppStatusNone;
                device.recalculateStatuses();
            }
            qDebug().noquote() << "device " + device.mdmToken + " updated ";
            report->append({device.mdmToken, device.jid, ChangedDeviceInfo::Updated});
            updatedDevices.push_back(std::move(device));
        }
    }

    for (const QJsonValue& value : info) {
        const QString token = value.toString();
        if (!seen.contains(token))
            removedTokens.append(token);
    }

    // Removals come first, then updates in place, then new devices at the end. The report is sent
    // last, so its listeners find the finished list.
    removeGoneDevices(removedTokens, *report);
    slUpdateDeviceInfoImmediately(updatedDevices);
    insertRecords(-1, newDevices);
    emit sigDataUpdated(report);
}

// Looks only at devices with a row. Tokens are gathered first because removing changes m_rows, and
// nothing is sent when all of them stay.
void DevicesListModel::retainOnly(const QStringList& tokens)
{
    const QSet<QString> kept(tokens.cbegin(), tokens.cend());
    QStringList gone;
    for (const Entry* entry : m_rows) {
        if (!kept.contains(entry->info->mdmToken))
            gone.append(entry->info->mdmToken);
    }
    if (gone.isEmpty())
        return;
    auto report = std::make_shared<ChangedDeviceInfoList>();
    removeGoneDevices(gone, *report);
    emit sigDataUpdated(report);
}

// Works in two passes: sessions are closed and the report is written while the records are still
// there for listeners to look up, and only then are the rows removed.
void DevicesListModel::removeGoneDevices(const QStringList& tokens, ChangedDeviceInfoList& report)
{
    QStringList removed;
    for (const QString& token : tokens) {
        const Entry* entry = findEntry(token);
        if (!entry)
            continue;
        if (entry->info->hasSessionInProgress()) {
            qDebug().noquote() << "Closing session to removed device: " + token;
            emit sigClosingSession(token);
        }
        removed.append(token);
        report.append({token, entry->info->jid, ChangedDeviceInfo::Removed});
        qDebug().noquote() << "Device removed: " + token;
    }
    for (const QString& token : qAsConst(removed))
        removeDevice(token, true);
}

// ---- item model --------------------------------------------------------------

QModelIndex DevicesListModel::index(int row, int column, const QModelIndex& parent) const
{
    // The proxy asks for an index at every comparison while it sorts.
    if (row < 0 || size_t(row) >= m_rows.size() || column != 0 || parent.isValid())
        return {};
    return createIndex(row, column);
}

int DevicesListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QHash<int, QByteArray> DevicesListModel::roleNames() const
{
    return m_roles;
}

// An index may be older than the last removal, so its row is checked against the current rows
// again.
QVariant DevicesListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || size_t(index.row()) >= m_rows.size())
        return {};
    const DeviceInfo& device = *m_rows[size_t(index.row())]->info;
    if (device.mdmToken.isEmpty())
        return {};

    switch (role) {
    case DisplayNameRole: return device.displayName();
    case NameRole: return device.name;
    case DeviceInfoJsonRole: return device.deviceJson();
    case IdRole: return device.id;
    case MdmTokenRole: return device.mdmToken;
    case FriendlyNameRole: return device.friendlyName;
    case OsTypeRole: return device.osType;
    case CompanyNameRole: return device.companyName;
    case CompanyIdRole: return device.companyId;
    case CompanyEmailRole: return device.companyEmail;
    case CompanySubdomainRole: return device.companySubdomain;
    case RmmHostRole: return device.rmmHost;
    case OwnerIdRole: return device.ownerId;
    case OwnerUsernameRole: return device.ownerUsername;
    case OwnerEmailRole: return device.ownerEmail;
    case AgentVersionRole: return device.agentVersion;
    case DeviceStatusRole: return int(device.status);
    case TakeoverToolInfoRole: return toolInfoVariant(device, RemoteToolType::Takeover);
    case RemoteFileToolInfoRole: return toolInfoVariant(device, RemoteToolType::RemoteFile);
    case RemoteDeviceInfoToolInfoRole: return toolInfoVariant(device, RemoteToolType::RemoteDeviceInfo);
    case UsersSummaryRole: return device.usersSummary();
    default:
        // Qt's own item roles (size hint, font, colours...) stay unset so that
        // views read their defaults; os_version and every other role is empty.
        if (role < Qt::UserRole)
            return {};
        return QString();
    }
}

// A row out of range still gives a map with every role name, each with an invalid value, since
// data() answers an invalid index that way.
QVariantMap DevicesListModel::get(int row) const
{
    QVariantMap result;
    const QModelIndex at = index(row, 0);
    for (auto it = m_roles.cbegin(); it != m_roles.cend(); ++it)
        result.insert(QString::fromUtf8(it.value()), data(at, it.key()));
    return result;
}
