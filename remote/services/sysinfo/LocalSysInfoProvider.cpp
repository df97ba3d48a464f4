/*
 * Both fetches hand a job and the caller's callback to runOnPool. A metrics job measures memory,
 * then processor, then disks, and returns at the first part that fails, so the later parts are
 * never read.
 */
#include "remote/services/sysinfo/LocalSysInfoProvider.h"

#include "remote/services/PoolCall.h"
#include "remote/services/sysinfo/SystemUsage.h"

#include <QDir>
#include <QHostInfo>

namespace remote::sysinfo {

using services::runOnPool;

namespace {

// The code of a failed part, its text the code's own name.
SystemMetricsResult failedMetrics(const base::Error& error)
{
    // The record is a fresh default one, so parts already measured are discarded with the failure.
    return {SystemMetrics(), base::Error(error.errorCode())};
}

} // namespace

LocalSysInfoProvider::LocalSysInfoProvider(procfs::ProcFs fs)
    : SysInfoProvider(LOCAL)
    , m_fs(std::move(fs))
{
}

void LocalSysInfoProvider::fetchSystemInfo(SystemInfoCallback cb)
{
    runOnPool<SystemInfoResult>(
        [] {
            SystemInfo info;
            info.directorySeparator = QString(QDir::separator());
            info.machineName = QHostInfo::localHostName();
            return SystemInfoResult(info, base::Error());
        },
        std::move(cb));
}

void LocalSysInfoProvider::fetchSystemMetrics(SystemMetricsCallback cb)
{
    // The job holds its own copy of m_fs instead of `this`, so it stays valid when the provider is
    // destroyed first.
    runOnPool<SystemMetricsResult>([fs = m_fs] { return measureSystemMetrics(fs); }, std::move(cb));
}

SystemMetricsResult measureSystemMetrics(const procfs::ProcFs& fs)
{
    SystemMetrics metrics;
    const auto memory = getMemoryUsage(fs);
    if (memory.second.errorCode() != base::OK)
        return failedMetrics(memory.second);
    metrics.memoryUsage = memory.first;
    const auto cpu = getCpuUsage(fs);
    if (cpu.second.errorCode() != base::OK)
        return failedMetrics(cpu.second);
    metrics.cpuUsage = cpu.first;
    auto disks = getDiskUsage(fs);
    if (disks.second.errorCode() != base::OK)
        return failedMetrics(disks.second);
    // Moving hands over the list's nodes instead of copying each volume, which is why `disks` is
    // not const like the other two.
    metrics.diskUsage = std::move(disks.first);
    return {metrics, base::Error()};
}

} // namespace remote::sysinfo
