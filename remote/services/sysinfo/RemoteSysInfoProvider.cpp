/*
 * Passes each call and its callback on to whatever delegate() returns at that moment; on null it
 * does nothing with them.
 */
#include "remote/services/sysinfo/RemoteSysInfoProvider.h"

namespace remote::sysinfo {

void RemoteSysInfoProvider::fetchSystemInfo(SystemInfoCallback cb)
{
    if (const auto target = delegate())
        target->fetchSystemInfo(std::move(cb));
}

void RemoteSysInfoProvider::fetchSystemMetrics(SystemMetricsCallback cb)
{
    if (const auto target = delegate())
        target->fetchSystemMetrics(std::move(cb));
}

} // namespace remote::sysinfo
