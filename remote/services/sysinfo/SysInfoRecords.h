#pragma once

#include <QString>
#include <QtGlobal>

#include <list>

// What the system information service reports of a machine: its identity,
// and a snapshot of its memory, processor and volume usage. Plain values; a
// default record (all zero, empty, no volumes) is what a failed measurement
// delivers.
namespace remote::sysinfo {

struct SystemInfo
{
    QString directorySeparator; // one character
    QString machineName;
    QString machineId; // may be empty

    bool operator==(const SystemInfo& other) const
    {
        return directorySeparator == other.directorySeparator && machineName == other.machineName
            && machineId == other.machineId;
    }
};

// Physical memory in bytes; `memoryLoad` is the used share in percent.
struct MemoryUsage
{
    float memoryLoad = 0;
    quint64 memoryTotalPhys = 0;
    quint64 memoryAvailPhys = 0;

    bool operator==(const MemoryUsage& other) const
    {
        return memoryLoad == other.memoryLoad && memoryTotalPhys == other.memoryTotalPhys
            && memoryAvailPhys == other.memoryAvailPhys;
    }
};

// Processor load as fractions of 1 over the last measuring interval.
struct CpuUsage
{
    float kernelLoad = 0;
    float userLoad = 0;
    float idle = 0;
    float usage = 0;
    float maxUsage = 0; // consumers show 100 percent when it is 0
    quint16 processors = 0;
    qint32 maxMhz = 0;
    qint32 currentMhz = 0;

    bool operator==(const CpuUsage& other) const
    {
        return kernelLoad == other.kernelLoad && userLoad == other.userLoad && idle == other.idle
            && usage == other.usage && maxUsage == other.maxUsage && processors == other.processors
            && maxMhz == other.maxMhz && currentMhz == other.currentMhz;
    }
};

// One mounted volume.
struct DiskUsage
{
    quint64 bytesTotal = 0;
    quint64 bytesFree = 0;
    QString path; // root path, or a drive such as "C:"
    QString label;
    QString device;
    QString systemType;
    bool readOnly = false;

    bool operator==(const DiskUsage& other) const
    {
        return bytesTotal == other.bytesTotal && bytesFree == other.bytesFree && path == other.path
            && label == other.label && device == other.device && systemType == other.systemType
            && readOnly == other.readOnly;
    }
};

// In the order the volumes were found.
using DiskUsageList = std::list<DiskUsage>;

struct SystemMetrics
{
    MemoryUsage memoryUsage;
    CpuUsage cpuUsage;
    DiskUsageList diskUsage;

    bool operator==(const SystemMetrics& other) const
    {
        return memoryUsage == other.memoryUsage && cpuUsage == other.cpuUsage && diskUsage == other.diskUsage;
    }
};

} // namespace remote::sysinfo
