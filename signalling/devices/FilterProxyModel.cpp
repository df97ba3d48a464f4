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
    // The console shell emits modelChanged() after a burst of presence changes.
    connect(this, &FilterProxyModel::modelChanged, &source, &DevicesListModel::flushPendingChanges);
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

bool FilterProxyModel::acceptByOnline(int row, const QModelIndex& parent, const DeviceInfo& device) const
{
    Q_UNUSED(row)
    Q_UNUSED(parent)
    switch (m_filterMode) {
    case AllDevices: return true;
    case OnlineDevices: return isOnline(device);
    case OfflineDevices: return !isOnline(device);
    default: return false;
    }
}

bool FilterProxyModel::acceptByGroup(const DeviceInfo& device) const
{
    return !m_groupFilterActive || m_groupTokenSet.contains(device.mdmToken);
}

bool FilterProxyModel::acceptByCompany(const DeviceInfo& device) const
{
    return m_companyFilter.isEmpty() || (m_companyFilterMatchable && device.companyId == m_companyFilterId);
}

bool FilterProxyModel::acceptByLoggedInUser(const DeviceInfo& device) const
{
    return m_nameFilter.isEmpty()
        || (isOnline(device) && caseFolded(device.loggedInUser).contains(m_foldedNameFilter));
}

bool FilterProxyModel::acceptByName(int sourceRow, const DeviceInfo& device) const
{
    if (m_nameFilter.isEmpty())
        return true;
    if (isOnline(device) && m_source.foldedLoggedInUserByRow(sourceRow).contains(m_foldedNameFilter))
        return true;
    // The fixed-string match on the display name.
    return m_source.foldedDisplayNameByRow(sourceRow).contains(m_foldedNameFilter);
}

bool FilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sourceParent.isValid())
        return false;
    const DeviceInfo& device = *m_source.getDeviceInfoByRow(sourceRow);
    if (device.id == -1)
        return false;
    return acceptByOnline(sourceRow, sourceParent, device) && acceptByGroup(device) && acceptByCompany(device)
        && acceptByName(sourceRow, device);
}

bool FilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int leftRow = left.row();
    const int rightRow = right.row();
    const DeviceInfo& a = *m_source.getDeviceInfoByRow(leftRow);
    const DeviceInfo& b = *m_source.getDeviceInfoByRow(rightRow);

    const bool aOnline = isOnline(a);
    if (aOnline != isOnline(b))
        // Online devices come first in either order.
        return sortOrder() == Qt::AscendingOrder ? aOnline : !aOnline;

    if (leftRow >= 0 && rightRow >= 0) {
        const int byName = m_source.foldedDisplayNameByRow(leftRow).compare(m_source.foldedDisplayNameByRow(rightRow));
        if (byName != 0)
            return byName < 0;
    }
    const int byCompany = a.companyName.compare(b.companyName);
    if (byCompany != 0)
        return byCompany < 0;
    if (a.id != b.id)
        return a.id < b.id;
    return a.mdmToken.compare(b.mdmToken) < 0;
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
