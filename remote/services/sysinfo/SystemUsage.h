#pragma once

#include "remote/base/Error.h"
#include "remote/services/platform/ProcFs.h"
#include "remote/services/sysinfo/SysInfoRecords.h"

#include <utility>

// This machine's memory, processor and volume usage, read from the kernel's
// files. Any thread; each may block briefly (the processor reading up to
// 100 ms, see getCpuUsage). An unreadable or unparsable file gives FAIL, the
// default record and a debug line naming the file.
namespace remote::sysinfo {

// MemTotal and MemAvailable in bytes; `memoryLoad` the used share in percent.
std::pair<MemoryUsage, base::Error> getMemoryUsage(const procfs::ProcFs& fs = procfs::ProcFs());

// The "cpu" line of stat as fractions of the time since the previous reading
// of the same file, which is kept process-wide. Without one, or with one
// younger than 100 ms, the file is read twice 100 ms apart. `usage` is
// 1 - idle, `maxUsage` 1, `processors` the "cpuN" lines; clock rates come
// from cpuinfo, and from cpufreq where the machine has it.
std::pair<CpuUsage, base::Error> getCpuUsage(const procfs::ProcFs& fs = procfs::ProcFs());

// The mounted volumes that hold files, in mount order: not the kernel's
// interfaces (below /dev, /proc, /sys, /var/run, /var/lock, "rootfs"), not
// network file systems (a stalled server would block the caller), not empty
// ones other than "/", and only those statvfs can measure.
std::pair<DiskUsageList, base::Error> getDiskUsage(const procfs::ProcFs& fs = procfs::ProcFs());

} // namespace remote::sysinfo
