/*
 * Keeps used and total bytes and derives a usage text, a percentage and its text from them. The
 * setters and updateSizes() lead to update(), which is the one place that computes the three and
 * emits their signals. updateSizes() takes the map keys as arguments so that a subclass can read
 * its sizes under other names.
 */
#include "deviceinfo/models/QmlMemoryUsageModel.h"

#include "deviceinfo/models/DeviceInfoKeys.h"
#include "deviceinfo/models/LocalizedStrings.h"
#include "deviceinfo/models/MetricTexts.h"
#include "deviceinfo/models/MetricValues.h"
#include "deviceinfo/models/ModuleRegistration.h"

#include <algorithm>

namespace qml::device_info {

QmlMemoryUsageModel::QmlMemoryUsageModel(QObject* parent)
    : QmlIMetric(parent)
{
    // Not through the virtual table: a subclass is not built yet.
    QmlMemoryUsageModel::update();
}

void QmlMemoryUsageModel::setCapacity(qulonglong value)
{
    if (value == m_capacity)
        return;
    m_capacity = value;
    update();
}

void QmlMemoryUsageModel::setUsed(qulonglong value)
{
    if (value == m_used)
        return;
    m_used = value;
    update();
}

void QmlMemoryUsageModel::setAll(const qulonglong& used, const qulonglong& capacity)
{
    if (used == m_used && capacity == m_capacity)
        return;
    // Both members are set before the one update(): going from 6 of 8 bytes to 12 of 16 never
    // shows 12 of 8.
    m_used = used;
    m_capacity = capacity;
    update();
}

void QmlMemoryUsageModel::update()
{
    // A capacity of 0 means unknown and must not reach the division. Otherwise 4 bytes of 16 give
    // 25.
    if (m_capacity != 0) {
        m_usage = QCoreApplication::translate("app::strings", "%1 used of %2")
                      .arg(memorySizeStr(m_used), memorySizeStr(m_capacity));
        m_percentage = double(static_cast<long double>(m_used) / m_capacity * 100);
        m_percentageStr = QCoreApplication::translate("app::strings", "%1%").arg(roundStr(m_percentage, 2));
    } else {
        m_usage = LocalizedStrings::notAvailable();
        m_percentage = -1;
        m_percentageStr = LocalizedStrings::notAvailable();
    }
    emit usageChanged();
    emit percentageChanged();
    emit percentageStrChanged();
}

void QmlMemoryUsageModel::updateSizes(const QVariantMap& data, UpdateMethod method, const QString& capacityKey,
                                      const QString& usedKey)
{
    const bool merge = method == Merge;
    const auto readCapacity = metric_values::byteCount(data, capacityKey);
    const auto readUsed = metric_values::byteCount(data, usedKey);
    const qulonglong newUsed = readUsed ? *readUsed : (merge ? used() : 0);
    // A missing or too small capacity is raised to the used bytes. With Replace, 8 used bytes and
    // no capacity give 8 of 8, or 100 percent; with Merge, a stored capacity of 4 grows to 6 when
    // 6 used bytes are reported.
    const qulonglong newCapacity = std::max(readCapacity ? *readCapacity : (merge ? capacity() : 0), newUsed);
    setAll(newUsed, newCapacity);
}

void QmlMemoryUsageModel::updateFromMap(const QVariantMap& data, UpdateMethod method)
{
    using namespace performance_metrics_keys;
    updateSizes(data, method, kMemoryCapacity, kMemoryUsed);
}

int QmlMemoryUsageModel::register_type()
{
    return registerDeviceInfoType<QmlMemoryUsageModel>("QmlMemoryUsageModel");
}

} // namespace qml::device_info
