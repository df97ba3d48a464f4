#include "signalling/devices/FilterProxyModel.h"

#include "signalling/devices/CaseFolding.h"
#include "signalling/devices/DeviceJsonParser.h"

#include <QDebug>

namespace {

bool isOnline(const DeviceInfo& device)
{
    return device.status != DeviceInfoStatus::Offline;
}

} // namespace

FilterProxyModel::FilterProxyModel(DevicesListModel& source, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_source(source)
{
    setSourceModel(&source);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    connect(&source, &DevicesListModel::sigDevicesWereInsertedOrRemoved, this,
            &FilterProxyModel::sigDevicesWereInsertedOrRemoved);
    connect(&source, &DevicesListModel::sigDevicesWereInserted, this, &FilterProxyModel::sigDevicesWereInserted);
    connect(&source, &DevicesListModel::sigDevicesWereRemoved, this, &FilterProxyModel::sigDevicesWereRemoved);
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

QObject* FilterProxyModel::readPage(const QString& text) const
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
    if (token == m_source.getSelectedDevice())
        return;
    m_source.setSelectedDevice(token);
    emit sig_selectedDeviceChanged();
}

// ---- filters -----------------------------------------------------------------

void FilterProxyModel::setNameFilter(QString name, bool needFiltration, bool needSort)
{
    m_nameFilter = name;
    m_foldedNameFilter = caseFolded(name);
    applyFilterTail(needFiltration, needSort);
}

void FilterProxyModel::setDeviceGroupFilter(QString deviceGroupJson, bool needFiltration, bool needSort)
{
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
    m_source.flushPendingChanges();
    QSortFilterProxyModel::sort(column, order);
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

    // Moving rows in and out one by one costs a pass over the whole mapping
    // for each run of rows; past a few runs one rebuild is cheaper.
    const int rows = m_source.rowCount();
    int changes = 0;
    for (int row = 0; row < rows && changes <= kIncrementalFilterLimit; ++row) {
        const bool shown = mapFromSource(m_source.index(row, 0)).isValid();
        if (shown != filterAcceptsRow(row, QModelIndex()))
            ++changes;
    }
    if (changes > kIncrementalFilterLimit)
        invalidate();
    else if (changes > 0)
        invalidateFilter();
}

bool FilterProxyModel::modeAccepts(bool online) const
{
    switch (m_filterMode) {
    case AllDevices: return true;
    case OnlineDevices: return online;
    case OfflineDevices: return !online;
    default: return false;
    }
}

bool FilterProxyModel::groupAccepts(const QString& token) const
{
    return !m_groupFilterActive || m_groupTokenSet.contains(token);
}

bool FilterProxyModel::companyAccepts(qint32 companyId) const
{
    return m_companyFilter.isEmpty() || (m_companyFilterMatchable && companyId == m_companyFilterId);
}

bool FilterProxyModel::userMatches(bool online, const QString& foldedUser) const
{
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
    if (m_groupFilterActive && !groupAccepts(m_source.getDeviceInfoByRow(sourceRow)->mdmToken))
        return false;
    if (!companyAccepts(key.companyId))
        return false;
    if (m_nameFilter.isEmpty() || userMatches(key.online, key.foldedLoggedInUser))
        return true;
    // The fixed-string match on the display name.
    return key.foldedDisplayName.contains(m_foldedNameFilter);
}

bool FilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int leftRow = left.row();
    const int rightRow = right.row();
    const int rows = m_source.rowCount();
    if (leftRow < 0 || rightRow < 0 || leftRow >= rows || rightRow >= rows)
        return leftRow < rightRow;

    // The sort words hold each row's rank in the name order (display name
    // case-insensitively, company name, id, token) and its Offline bit.
    const quint32 a = m_source.sortWord(leftRow);
    const quint32 b = m_source.sortWord(rightRow);
    const bool aOnline = (a & DevicesListModel::kOfflineSortBit) == 0;
    const bool bOnline = (b & DevicesListModel::kOfflineSortBit) == 0;
    if (aOnline != bOnline)
        // Online devices come first in either order.
        return sortOrder() == Qt::AscendingOrder ? aOnline : !aOnline;
    return a < b;
}

int FilterProxyModel::getFilterModeCount(int mode)
{
    if (mode == AllDevices)
        return m_source.rowCount();
    const bool countOnline = mode != OfflineDevices;
    int count = 0;
    qAsConst(m_source).forEach([&count, countOnline](const DeviceInfo& device) {
        if (isOnline(device) == countOnline)
            ++count;
    });
    return count;
}
