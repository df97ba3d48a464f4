/*
 * Feeds one metrics map to the CPU and memory gauges and brings the disk list in line with the
 * map's disks. Disks live in two parallel containers: row i of m_diskUsage holds a plain pointer
 * to the object that m_disks[i] keeps, so insertions and removals must touch both at the same
 * index. m_disks is meant to be sorted by identifier, since update() and binary_search_disk() rely
 * on it. update() first removes vanished disks, then walks the sorted report, refreshing known
 * disks and inserting new ones.
 */
#include "deviceinfo/models/QmlPerformanceMetricsModel.h"

#include "deviceinfo/models/DeviceInfoKeys.h"
#include "deviceinfo/models/ModuleRegistration.h"

#include <QDebug>

#include <algorithm>
#include <functional>

namespace qml::device_info {

namespace {

using namespace performance_metrics_keys;

// The disk entries of a list that name a disk, sorted by identifier.
std::vector<QVariantMap> usableDisks(const QVariantList& list)
{
    std::vector<QVariantMap> disks;
    for (const QVariant& entry : list) {
        if (!entry.canConvert<QVariantMap>())
            continue;
        const QVariantMap disk = entry.toMap();
        const auto id = disk.constFind(kDiscId);
        // The identifier is the sort key and the only way to recognise a disk in the next report,
        // so an entry without one is dropped.
        if (id == disk.constEnd() || !id->canConvert<QString>() || id->toString().isEmpty())
            continue;
        disks.push_back(disk);
    }
    std::stable_sort(disks.begin(), disks.end(), [](const QVariantMap& a, const QVariantMap& b) {
        return a.value(kDiscId).toString() < b.value(kDiscId).toString();
    });
    return disks;
}

bool containsId(const std::vector<QVariantMap>& sorted, const QString& id)
{
    // Needs the same order as the sort in usableDisks(); lower_bound gives the first identifier
    // not below `id`, which may be a different one, hence the comparison after it.
    const auto found = std::lower_bound(sorted.begin(), sorted.end(), id, [](const QVariantMap& disk, const QString& key) {
        return disk.value(kDiscId).toString() < key;
    });
    return found != sorted.end() && found->value(kDiscId).toString() == id;
}

} // namespace

QmlPerformanceMetricsModel::QmlPerformanceMetricsModel(QObject* parent)
    : QmlSummaryMapModel(parent)
    , m_memoryUsage(new QmlMemoryUsageModel)
    , m_cpuUsage(new QmlCpuUsageModel)
    , m_diskUsage(new qml::QmlSimpleListModel)
{
}

QmlPerformanceMetricsModel::~QmlPerformanceMetricsModel() = default;

void QmlPerformanceMetricsModel::update(const QVariantMap& data)
{
    // Merge keeps the last figure where the map lacks one. The disk list differs: without a list
    // in the map, all disks go.
    m_cpuUsage->updateFromMap(data, QmlIMetric::Merge);
    m_memoryUsage->updateFromMap(data, QmlIMetric::Merge);

    const auto list = data.constFind(kDiskList);
    if (list == data.constEnd() || !list->canConvert<QVariantList>()) {
        clear_disks();
        return;
    }
    qDebug() << "QmlPerformanceMetricsModel" << "update()";
    const std::vector<QVariantMap> reported = usableDisks(list->toList());

    // Vanished disks (and rows that hold no disk) go first, so that what is
    // left is a sorted subsequence of the reported list.
    std::vector<int> vanished;
    // Rows are only collected here and removed together afterwards, as removing one now would
    // shift the rows still to be visited.
    for (int row = 0; row < m_diskUsage->count(); ++row) {
        auto* disk = qobject_cast<QmlDiscUsageModel*>(m_diskUsage->getProperty(row, kDiskUsageModelEntry).value<QObject*>());
        if (!disk || !containsId(reported, disk->diskId()))
            vanished.push_back(row);
    }
    remove_disk(std::move(vanished));

    // Both sorted: a disk that does not match position i is a new one that
    // sorts before the disk there.
    std::size_t position = 0;
    for (const QVariantMap& entry : reported) {
        const QString id = entry.value(kDiscId).toString();
        // With C: and E: shown and C:, D:, E: reported, C: matches at 0, D: meets E: at 1 and is
        // inserted before it, and E: then matches at 2.
        if (position < m_disks.size() && m_disks[position]->diskId() == id) {
            m_disks[position]->updateFromMap(entry, QmlIMetric::Merge);
            m_diskUsage->update(int(position));
        } else {
            qml::QmlSmartPointer<QmlDiscUsageModel> disk(new QmlDiscUsageModel);
            // Filled before it is inserted, so the row appears with its identifier and figures in
            // place.
            disk->updateFromMap(entry, QmlIMetric::Merge);
            insert_disk(int(position), disk);
        }
        ++position;
    }
    m_diskUsage->shrink();
}

void QmlPerformanceMetricsModel::insert_disk(int index, const qml::QmlSmartPointer<QmlDiscUsageModel>& disk)
{
    // An index equal to the size appends. The caller must choose a position that keeps the
    // identifiers in order.
    if (!disk || index < 0 || std::size_t(index) > m_disks.size())
        return;
    m_diskUsage->insert(index, QVariantMap{{kDiskUsageModelEntry, QVariant::fromValue<QObject*>(disk.get())}});
    m_disks.insert(m_disks.begin() + index, disk);
}

void QmlPerformanceMetricsModel::append_disk(const qml::QmlSmartPointer<QmlDiscUsageModel>& disk)
{
    insert_disk(int(m_disks.size()), disk);
}

void QmlPerformanceMetricsModel::remove_disk(int index)
{
    if (index < 0 || std::size_t(index) >= m_disks.size())
        return;
    m_diskUsage->remove(index);
    m_disks.erase(m_disks.begin() + index);
}

void QmlPerformanceMetricsModel::remove_disk(std::vector<int> rows)
{
    // From the last row down, so that each index still names its row.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    // unique() drops only neighbours, so it needs the sort above; a repeated index would erase a
    // second disk. With four disks, 1, 3, 1, 9 ends as 3, 1.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [this](int row) { return row < 0 || std::size_t(row) >= m_disks.size(); }),
               rows.end());
    if (rows.empty())
        return;
    // The rows go before the disks, so that no row is left pointing to a disk that m_disks has let
    // go.
    m_diskUsage->remove(QList<int>(rows.begin(), rows.end()));
    for (const int row : rows)
        m_disks.erase(m_disks.begin() + row);
}

void QmlPerformanceMetricsModel::clear_disks()
{
    m_diskUsage->clear();
    m_disks.clear();
    m_diskUsage->shrink();
}

bool QmlPerformanceMetricsModel::binary_search_disk(const QString& id) const
{
    // Finds a disk in logarithmic time, provided that callers of insert_disk() and append_disk()
    // have kept the order.
    const auto found = std::lower_bound(
        m_disks.begin(), m_disks.end(), id,
        [](const qml::QmlSmartPointer<QmlDiscUsageModel>& disk, const QString& key) { return disk->diskId() < key; });
    return found != m_disks.end() && (*found)->diskId() == id;
}

int QmlPerformanceMetricsModel::register_type()
{
    return registerDeviceInfoType<QmlPerformanceMetricsModel>("QmlPerformanceMetricsModel");
}

} // namespace qml::device_info
