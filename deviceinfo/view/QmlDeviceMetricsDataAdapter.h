#pragma once

#include "remote/services/sysinfo/SysInfoRecords.h"

#include <QVariantMap>

namespace qml::device_info {

// Turns a host's metrics into the data map of the performance panel: CPU
// clock (MHz), load and gauge maximum in percent (100 when the host gives
// no maximum), memory capacity and used bytes, and "discList" (always
// there) with one map per volume in the host's order. Used sizes are the
// reported total minus the free bytes, 0 when the free bytes exceed it.
class QmlDeviceMetricsDataAdapter
{
public:
    explicit QmlDeviceMetricsDataAdapter(const remote::sysinfo::SystemMetrics& metrics);

    QVariantMap devicePerformanceMetricsRepresentation() const;

private:
    const remote::sysinfo::SystemMetrics& m_metrics;
};

} // namespace qml::device_info
