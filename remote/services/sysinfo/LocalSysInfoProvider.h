#pragma once

#include "remote/services/platform/ProcFs.h"
#include "remote/services/sysinfo/SysInfoProvider.h"

namespace remote::sysinfo {

// This machine's system information. The work runs on the global thread
// pool; the callback runs once, after the call has returned, on the calling
// thread (which runs an event loop). A call without a callback does nothing.
// Metrics are all three parts or the default record with the first failing
// part's error code. The provider holds no state; calls in flight outlive it.
class LocalSysInfoProvider : public SysInfoProvider
{
public:
    // Reads the kernel's files below the roots of `fs` (the system's by default).
    explicit LocalSysInfoProvider(procfs::ProcFs fs = procfs::ProcFs());

    // The host name, the native separator and no machine id; always OK.
    void fetchSystemInfo(SystemInfoCallback cb) override;
    void fetchSystemMetrics(SystemMetricsCallback cb) override;

private:
    procfs::ProcFs m_fs;
};

// The metrics work itself, on the calling thread.
SystemMetricsResult measureSystemMetrics(const procfs::ProcFs& fs);

} // namespace remote::sysinfo
