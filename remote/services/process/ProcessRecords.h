#pragma once

#include <QString>
#include <QtGlobal>

#include <deque>

namespace remote::process {

// One process of a machine, as a process list reports it. The meaning and
// scale of `category`, `startTime` and the usage values are the measuring
// side's; this machine's provider gives `startTime` in milliseconds since
// the epoch and the usages in percent of the machine.
struct Process
{
    QString name;
    quint32 pid = 0;
    quint32 parentPid = 0;
    qint32 category = 0;
    qint64 startTime = 0;
    QString account;
    bool suspended = false;
    bool killable = true;
    double cpuUsage = 0;
    double memUsage = 0;
    qint64 memBytes = 0;
    double networkUsage = 0;
    double diskUsage = 0;
    // Whether the five values below are measured (and travel).
    bool hasExtendedUsage = false;
    double gpuUsage = 0;
    QString gpuEngine;
    double networkMBps = 0;
    double diskMBps = 0;
    double ioMBps = 0;

    bool operator==(const Process& other) const
    {
        return name == other.name && pid == other.pid && parentPid == other.parentPid && category == other.category
            && startTime == other.startTime && account == other.account && suspended == other.suspended
            && killable == other.killable && cpuUsage == other.cpuUsage && memUsage == other.memUsage
            && memBytes == other.memBytes && networkUsage == other.networkUsage && diskUsage == other.diskUsage
            && hasExtendedUsage == other.hasExtendedUsage && gpuUsage == other.gpuUsage
            && gpuEngine == other.gpuEngine && networkMBps == other.networkMBps && diskMBps == other.diskMBps
            && ioMBps == other.ioMBps;
    }
};

using ProcessList = std::deque<Process>;

} // namespace remote::process
