/*
 * Builds a process list by walking the numbered folders of /proc and turning each stat line into a
 * record. The machine-wide files are read first, because boot time, processor count and total
 * memory scale the records. CPU shares need two readings, so each list leaves its tick counts and
 * its time behind for the next one; that state and the user name cache are used under the mutex.
 * Looking up a single process shares the per-process reading but touches none of this state.
 */
#include "remote/services/process/ProcessTable.h"

#include "remote/services/platform/ProcParsers.h"

#include <QtDebug>

#include <algorithm>
#include <ctime>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace remote::process {

namespace {

constexpr quint64 kKernelThreadFlag = 0x00200000; // PF_KTHREAD
constexpr int kStatBytes = 4096;

const QByteArray kStat = QByteArrayLiteral("stat");
const QByteArray kMemInfo = QByteArrayLiteral("meminfo");

// The decimal id of a /proc entry; false for every other name.
bool processId(const char* name, quint32& pid)
{
    quint64 value = 0;
    if (!*name)
        return false;
    for (const char* at = name; *at; ++at) {
        if (*at < '0' || *at > '9')
            return false;
        value = value * 10 + quint64(*at - '0');
        // Checked after each digit, so the value before a multiplication is at most 4294967295 and
        // the 64-bit arithmetic cannot wrap, however long the name is.
        if (value > 0xFFFFFFFFull)
            return false;
    }
    pid = quint32(value);
    return true;
}

// Clock ticks since boot, the unit of a stat file's times.
quint64 ticksSinceBoot(long ticksPerSecond)
{
    timespec now = {};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    // The divisor is the nanoseconds in one tick: at 100 ticks per second it is 10000000, so 3.25
    // s since boot gives 300 + 25 = 325 ticks.
    return quint64(now.tv_sec) * quint64(ticksPerSecond)
        + quint64(now.tv_nsec) / (1000000000ull / quint64(ticksPerSecond));
}

// The stat line and owner of one process below an open /proc.
bool readProcess(int proc, const char* pid, procfs::ProcessStat& stat, uid_t& owner)
{
    char path[32];
    std::snprintf(path, sizeof path, "%s/stat", pid);
    char buffer[kStatBytes];
    const long got = procfs::ProcFs::readAt(proc, path, buffer, sizeof buffer);
    if (got <= 0 || !procfs::parseProcessStat(buffer, int(got), stat))
        return false;
    struct stat folder = {};
    // The folder's owner is taken as the process's owner. A process that ended after its stat file
    // was read fails here and is skipped like one that was never there.
    if (::fstatat(proc, pid, &folder, 0) != 0)
        return false;
    owner = folder.st_uid;
    return true;
}

double percentOf(double part, double whole)
{
    // Clamping keeps rounding and slightly mismatched readings from showing more than 100; a zero
    // whole, as with two lists within one tick, gives 0 instead of a division by zero.
    return whole > 0 ? std::clamp(100.0 * part / whole, 0.0, 100.0) : 0.0;
}

} // namespace

ProcessTable::ProcessTable(procfs::ProcFs fs)
    : m_fs(std::move(fs))
{
}

QString ProcessTable::userName(uid_t uid)
{
    // Called from list() with the mutex held, which is what protects the cache.
    const auto known = m_users.constFind(uid);
    if (known != m_users.cend())
        return known.value();
    passwd entry = {};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    // A user without an account entry is shown by number. That fallback is cached too, so an
    // account added or renamed later does not show up in this table.
    QString name = ::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found
        ? QString::fromLocal8Bit(found->pw_name)
        : QString::number(uid);
    m_users.insert(uid, name);
    return name;
}

ProcessListResult ProcessTable::list(const ProcessKillPolicy& policy)
{
    QByteArray text;
    procfs::CpuStat machine;
    if (!m_fs.read(kStat, text) || !procfs::parseCpuStat(text, machine)) {
        qDebug("fetchProcessList: cannot read %s", qPrintable(m_fs.procPath(kStat)));
        return {ProcessList(), base::Error(base::FAIL)};
    }
    procfs::MemInfo memory;
    if (!m_fs.read(kMemInfo, text) || !procfs::parseMemInfo(text, memory)) {
        qDebug("fetchProcessList: cannot read %s", qPrintable(m_fs.procPath(kMemInfo)));
        return {ProcessList(), base::Error(base::FAIL)};
    }
    const int proc = ::open(m_fs.procRoot().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // closedir() closes the descriptor it was given, so the stream gets a duplicate and `proc`
    // stays open for the relative reads in the loop.
    DIR* folder = proc >= 0 ? ::fdopendir(::dup(proc)) : nullptr;
    if (!folder) {
        qDebug("fetchProcessList: cannot list %s", m_fs.procRoot().constData());
        if (proc >= 0)
            ::close(proc);
        return {ProcessList(), base::Error(base::FAIL)};
    }

    const long ticksPerSecond = std::max(1L, ::sysconf(_SC_CLK_TCK));
    const double pageBytes = double(::sysconf(_SC_PAGESIZE));
    const double memoryBytes = double(memory.totalKb) * 1024.0;
    const double processors = std::max(1, machine.processors);

    std::lock_guard<std::mutex> lock(m_mutex);
    const quint64 now = ticksSinceBoot(ticksPerSecond);
    // Filled afresh for each list, so ids that have vanished drop out when it replaces the
    // previous samples.
    std::unordered_map<quint32, Sample> samples;
    samples.reserve(m_previous.size() + 64);
    ProcessList processes;
    procfs::ProcessStat stat;
    while (const dirent* entry = ::readdir(folder)) {
        quint32 pid = 0;
        uid_t owner = 0;
        if (!processId(entry->d_name, pid) || !readProcess(proc, entry->d_name, stat, owner))
            continue;
        Process process;
        process.name = QString::fromUtf8(stat.name);
        process.pid = pid;
        process.parentPid = quint32(std::min<quint64>(stat.parentPid, 0xFFFFFFFFull));
        // Boot time is in seconds and the start in ticks after boot: at 100 ticks per second,
        // 12345 ticks add 123450 ms.
        process.startTime = qint64(machine.bootTime) * 1000 + qint64(stat.startTicks * 1000 / quint64(ticksPerSecond));
        process.account = userName(owner);
        process.suspended = stat.state == 'T' || stat.state == 't';
        process.killable = policy.accepts(ProcessIdentity{pid, process.name, owner, (stat.flags & kKernelThreadFlag) != 0});
        // The cap lies just below the largest qint64 (about 9.22e18), beyond which converting the
        // double would be undefined.
        process.memBytes = qint64(std::min(double(stat.rssPages) * pageBytes, 9.0e18));
        process.memUsage = percentOf(double(process.memBytes), memoryBytes);

        // Since the previous list when it saw this very process, else since
        // the process started.
        const quint64 ticks = stat.userTicks + stat.systemTicks;
        const auto before = m_previous.find(pid);
        // An id can be reused between two lists. Equal start ticks show that it is still the same
        // process; otherwise the old count belongs to another one and must not be subtracted.
        const bool seen = m_previousAt != 0 && before != m_previous.end() && before->second.startTicks == stat.startTicks;
        const quint64 from = seen ? m_previousAt : stat.startTicks;
        const quint64 used = seen ? (ticks > before->second.ticks ? ticks - before->second.ticks : 0) : ticks;
        // With 4 processors and 200 ticks between lists, 800 ticks were available, so a process
        // that used 200 of them shows 25 percent.
        process.cpuUsage = percentOf(double(used), double(now > from ? now - from : 0) * processors);
        samples.emplace(pid, Sample{stat.startTicks, ticks});
        processes.push_back(std::move(process));
    }
    ::closedir(folder);
    ::close(proc);
    // Samples and time are replaced together, because the next list divides the tick difference by
    // the time since this one.
    m_previous = std::move(samples);
    m_previousAt = now;
    return {std::move(processes), base::Error()};
}

bool ProcessTable::identify(const procfs::ProcFs& fs, quint32 pid, ProcessIdentity& identity)
{
    const int proc = ::open(fs.procRoot().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (proc < 0)
        return false;
    procfs::ProcessStat stat;
    uid_t owner = 0;
    const bool found = readProcess(proc, QByteArray::number(pid).constData(), stat, owner);
    ::close(proc);
    // Zombie and dead entries still have a stat file but nothing left to end, so they count as
    // gone.
    if (!found || stat.state == 'Z' || stat.state == 'X')
        return false;
    identity = ProcessIdentity{pid, QString::fromUtf8(stat.name), owner, (stat.flags & kKernelThreadFlag) != 0};
    return true;
}

} // namespace remote::process
