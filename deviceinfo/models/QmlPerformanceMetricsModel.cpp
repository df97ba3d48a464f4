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
    m_cpuUsage->updateFromMap(data, QmlIMetric::Merge);
    m_memoryUsage->updateFromMap(data, QmlIMetric::Merge);

    const auto list = data.constFind(kDiskList);
    if (list == data.constEnd() || !list->canConvert<QVariantList>()) {
        clearDisks();
        return;
    }
    qDebug() << "QmlPerformanceMetricsModel" << "update()";
    const std::vector<QVariantMap> reported = usableDisks(list->toList());

    // Vanished disks (and rows that hold no disk) go first, so that what is
    // left is a sorted subsequence of the reported list.
    std::vector<int> vanished;
    for (int row = 0; row < m_diskUsage->count(); ++row) {
        auto* disk = qobject_cast<QmlDiscUsageModel*>(m_diskUsage->getProperty(row, kDiskUsageModelEntry).value<QObject*>());
        if (!disk || !containsId(reported, disk->diskId()))
            vanished.push_back(row);
    }
    removeDisks(std::move(vanished));

    // Both sorted: a disk that does not match position i is a new one that
    // sorts before the disk there.
    std::size_t position = 0;
    for (const QVariantMap& entry : reported) {
        const QString id = entry.value(kDiscId).toString();
        if (position < m_disks.size() && m_disks[position]->diskId() == id) {
            m_disks[position]->updateFromMap(entry, QmlIMetric::Merge);
            m_diskUsage->update(int(position));
        } else {
            qml::QmlSmartPointer<QmlDiscUsageModel> disk(new QmlDiscUsageModel);
            disk->updateFromMap(entry, QmlIMetric::Merge);
            insertDisk(int(position), disk);
        }
        ++position;
    }
    m_diskUsage->shrink();
}

void QmlPerformanceMetricsModel::insertDisk(int index, const qml::QmlSmartPointer<QmlDiscUsageModel>& disk)
{
    m_diskUsage->insert(index, QVariantMap{{kDiskUsageModelEntry, QVariant::fromValue<QObject*>(disk.get())}});
    m_disks.insert(m_disks.begin() + index, disk);
}

void QmlPerformanceMetricsModel::removeDisks(std::vector<int> rows)
{
    if (rows.empty())
        return;
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    m_diskUsage->remove(QList<int>(rows.begin(), rows.end()));
    for (const int row : rows) {
        if (row >= 0 && std::size_t(row) < m_disks.size())
            m_disks.erase(m_disks.begin() + row);
    }
}

void QmlPerformanceMetricsModel::clearDisks()
{
    m_diskUsage->clear();
    m_disks.clear();
    m_diskUsage->shrink();
}

int QmlPerformanceMetricsModel::register_type()
{
    return registerDeviceInfoType<QmlPerformanceMetricsModel>("QmlPerformanceMetricsModel");
}

} // namespace qml::device_info
