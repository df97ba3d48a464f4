/*
 * Holds the JSON keys that the record writers and readers share, so both directions use the same
 * spelling. Each record has its own namespace, and SystemMetricsFields names the three objects
 * nested in a metrics record. The strings are what a peer sends and looks up: if one side changes
 * a key, the other finds the member absent and falls back to a default.
 */
#pragma once

#include <QString>

// JSON keys of the system information records.
namespace remote::base {

namespace SystemInfoFields {
inline const QString DIRECTORY_SEPARATOR = QStringLiteral("directorySeparator");
inline const QString MACHINE_NAME = QStringLiteral("machineName");
inline const QString MACHINE_ID = QStringLiteral("machineId");
} // namespace SystemInfoFields

namespace MemoryUsageFields {
inline const QString MEMORY_LOAD = QStringLiteral("memoryLoad");
// Both byte counts are written with json::writeUInt64 and must be read with json::readUInt64,
// unlike the load, which is a plain number.
inline const QString MEMORY_TOTAL_PHYS = QStringLiteral("memoryTotalPhys");
inline const QString MEMORY_AVAIL_PHYS = QStringLiteral("memoryAvailPhys");
} // namespace MemoryUsageFields

namespace CpuUsageFields {
inline const QString KERNEL_LOAD = QStringLiteral("kernelLoad");
inline const QString USER_LOAD = QStringLiteral("userLoad");
inline const QString IDLE = QStringLiteral("idle");
inline const QString USAGE = QStringLiteral("usage");
inline const QString MAX_USAGE = QStringLiteral("maxUsage");
inline const QString PROCESSORS = QStringLiteral("processors");
inline const QString MAX_MHZ = QStringLiteral("maxMhz");
inline const QString CURRENT_MHZ = QStringLiteral("currentMhz");
} // namespace CpuUsageFields

namespace DiskUsageFields {
inline const QString BYTES_TOTAL = QStringLiteral("bytesTotal");
inline const QString BYTES_FREE = QStringLiteral("bytesFree");
inline const QString PATH = QStringLiteral("path");
inline const QString LABEL = QStringLiteral("label");
inline const QString DEVICE = QStringLiteral("device");
inline const QString SYSTEM_TYPE = QStringLiteral("systemType");
inline const QString READ_ONLY = QStringLiteral("readOnly");
// Belongs to the list, not to a volume: it holds the array of volume objects.
inline const QString VOLUMES = QStringLiteral("volumes");
} // namespace DiskUsageFields

namespace SystemMetricsFields {
inline const QString MEMORY_USAGE = QStringLiteral("memoryUsage");
inline const QString CPU_USAGE = QStringLiteral("cpuUsage");
inline const QString DISK_USAGE = QStringLiteral("diskUsage");
} // namespace SystemMetricsFields

} // namespace remote::base
