/*
 * Converts one metrics record into the nested map the performance panel reads, scaling CPU
 * fractions to percent and deriving used sizes from total and free ones.
 */
#include "deviceinfo/view/QmlDeviceMetricsDataAdapter.h"

#include "deviceinfo/models/DeviceInfoKeys.h"

#include <QVariantList>

#include <algorithm>

namespace qml::device_info {

namespace {
// 500 total and 120 free give 380. With 100 total and 120 free the unsigned subtraction would wrap
// to a huge number, so the result is 0.
quint64 usedBytes(quint64 total, quint64 free)
{
    return total > free ? total - free : 0;
}
} // namespace

// Only a reference is kept, so the record has to outlive the adapter; a temporary must not be
// passed.
QmlDeviceMetricsDataAdapter::QmlDeviceMetricsDataAdapter(const remote::sysinfo::SystemMetrics& metrics)
    : m_metrics(metrics)
{
}

QVariantMap QmlDeviceMetricsDataAdapter::devicePerformanceMetricsRepresentation() const
{
    using namespace performance_metrics_keys;
    const auto& cpu = m_metrics.cpuUsage;
    const auto& memory = m_metrics.memoryUsage;
    QVariantList disks;
    for (const remote::sysinfo::DiskUsage& disk : m_metrics.diskUsage) {
        disks.append(QVariantMap{{kDiscId, disk.path},
                                 {kDiscLable, disk.label},
                                 {kDiscCapacity, QVariant::fromValue<quint64>(disk.bytesTotal)},
                                 {kDiscUsed, QVariant::fromValue<quint64>(usedBytes(disk.bytesTotal, disk.bytesFree))}});
    }
    // CPU values arrive as fractions: a usage of 0.25 becomes 25 and a maximum of 0.8 becomes 80,
    // while a maximum of 0 becomes 100.
    return {
        // A negative clock is no clock.
        {kCpuFrequency, QVariant::fromValue<quint32>(quint32(std::max(cpu.currentMhz, 0)))},
        {kCpuMaxPercentage, cpu.maxUsage == 0 ? 100.0f : cpu.maxUsage * 100},
        {kCpuPercentage, cpu.usage * 100},
        {kMemoryCapacity, QVariant::fromValue<quint64>(memory.memoryTotalPhys)},
        {kMemoryUsed, QVariant::fromValue<quint64>(usedBytes(memory.memoryTotalPhys, memory.memoryAvailPhys))},
        {kDiskList, disks},
    };
}

} // namespace qml::device_info
