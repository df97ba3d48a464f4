#pragma once

#include "remote/services/sysinfo/SysInfoProvider.h"

namespace remote::sysinfo {

// The system information of the device at the other end of a session: every
// call goes to the session's transmitter. Once the session's handler is gone
// every call is dropped without an answer, which ends a caller's polling.
class RemoteSysInfoProvider : public SysInfoProvider
{
public:
    RemoteSysInfoProvider() : SysInfoProvider(REMOTE) {}

    void fetchSystemInfo(SystemInfoCallback cb) override;
    void fetchSystemMetrics(SystemMetricsCallback cb) override;
};

} // namespace remote::sysinfo
