#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <vector>

// Parsers of the kernel's text files. Pure functions of the bytes: any input
// gives either a result or false, never a crash.
namespace remote::procfs {

// "MemTotal" and "MemAvailable" of meminfo, in kB; both must be there.
struct MemInfo
{
    quint64 totalKb = 0;
    quint64 availableKb = 0;
};
bool parseMemInfo(const QByteArray& text, MemInfo& info);

// Jiffies of the "cpu" line of stat (fields past "steal" are counted in
// "user" and "nice" by the kernel and left out).
struct CpuTimes
{
    quint64 user = 0;
    quint64 nice = 0;
    quint64 system = 0;
    quint64 idle = 0;
    quint64 iowait = 0;
    quint64 irq = 0;
    quint64 softirq = 0;
    quint64 steal = 0;
};

struct CpuStat
{
    CpuTimes times;
    int processors = 0;   // the "cpuN" lines
    quint64 bootTime = 0; // "btime", seconds since the epoch; 0 when missing
};
// Needs a "cpu" line with at least its first four numbers.
bool parseCpuStat(const QByteArray& text, CpuStat& stat);

// The "cpu MHz" lines of cpuinfo: their mean and largest value, 0 without any.
struct CpuClock
{
    int currentMhz = 0;
    int maxMhz = 0;
};
CpuClock parseCpuInfo(const QByteArray& text);

// A lone decimal number such as a cpufreq file holds; false otherwise.
bool parseNumber(const QByteArray& text, quint64& number);

// One line of /proc/self/mounts, its octal escapes (\040 ...) decoded.
struct MountEntry
{
    QByteArray device;
    QByteArray mountPoint;
    QByteArray type;
    QByteArray options;
};
// Lines with fewer than four fields are skipped.
std::vector<MountEntry> parseMounts(const QByteArray& text);

// A process's stat line. The command name is what lies between the first
// "(" and the last ")", so a name holding ") (" still parses.
struct ProcessStat
{
    QByteArray name;
    char state = 0;
    quint64 parentPid = 0;
    quint64 flags = 0;
    quint64 userTicks = 0;
    quint64 systemTicks = 0;
    quint64 startTicks = 0; // since boot
    quint64 rssPages = 0;
};
bool parseProcessStat(const char* text, int size, ProcessStat& stat);

} // namespace remote::procfs
