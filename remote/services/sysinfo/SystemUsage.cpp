/*
 * Measures memory and processor usage from the kernel's text files. Memory needs one reading, but
 * processor load is the growth of tick counters between two, so getCpuUsage keeps the last reading
 * of each stat file in a locked, process-wide map. It starts from that reading, or sleeps and
 * reads again, and stores the newer one for the next call. setLoads then turns the growth into
 * fractions, and setClocks adds the clock rates.
 */
#include "remote/services/sysinfo/SystemUsage.h"

#include "foundation/common/Synchronized.h"
#include "remote/services/platform/ProcParsers.h"

#include <QtDebug>

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <thread>

#include <unistd.h>

namespace remote::sysinfo {

using procfs::CpuTimes;
using Clock = std::chrono::steady_clock;

namespace {

const QByteArray kMemInfo = QByteArrayLiteral("meminfo");
const QByteArray kStat = QByteArrayLiteral("stat");
const QByteArray kCpuInfo = QByteArrayLiteral("cpuinfo");
constexpr auto kMinInterval = std::chrono::milliseconds(100);
// Above any machine's count; keeps a broken stat file from a long walk.
constexpr int kMaxFrequencyFiles = 4096;

template <typename Record>
std::pair<Record, base::Error> failed(const char* utility, const char* what, const QString& path)
{
    qDebug("%s: cannot %s %s", utility, what, qPrintable(path));
    return {Record(), base::Error(base::FAIL)};
}

// The time is on the steady clock, so a change of the wall clock cannot distort a reading's age.
struct Reading
{
    CpuTimes times;
    Clock::time_point at;
};

// The last reading of each stat file, for the next call's interval.
common::folly::Synchronized<std::map<QByteArray, Reading>>& lastReadings()
{
    static common::folly::Synchronized<std::map<QByteArray, Reading>> readings;
    return readings;
}

// A plain unsigned subtraction would wrap to a huge number when `now` is the smaller one.
quint64 grown(quint64 now, quint64 before)
{
    // A counter that went back (a processor taken offline) adds nothing.
    return now > before ? now - before : 0;
}

void setLoads(const CpuTimes& before, const CpuTimes& now, CpuUsage& cpu)
{
    const quint64 user = grown(now.user, before.user) + grown(now.nice, before.nice);
    const quint64 kernel =
        grown(now.system, before.system) + grown(now.irq, before.irq) + grown(now.softirq, before.softirq);
    // Waiting for input or output counts as idle, so a processor stalled on a disk does not show
    // as busy.
    const quint64 idle = grown(now.idle, before.idle) + grown(now.iowait, before.iowait);
    // Steal has no field of its own but belongs to the total, so usage can exceed user plus
    // kernel: growths of 30 user, 10 kernel, 50 idle and 10 steal give 0.3, 0.1 and 0.5, and a
    // usage of 0.5.
    const quint64 total = user + kernel + idle + grown(now.steal, before.steal);
    // Set before the early return, since consumers treat 0 specially.
    cpu.maxUsage = 1;
    if (total == 0) {
        // No tick has passed: nothing was busy.
        cpu.idle = 1;
        return;
    }
    cpu.userLoad = float(double(user) / double(total));
    cpu.kernelLoad = float(double(kernel) / double(total));
    cpu.idle = float(double(idle) / double(total));
    cpu.usage = 1.0f - cpu.idle;
}

// The cpufreq files of the first `processors` processors, in kHz; false
// when none of them is there.
bool readFrequencies(const procfs::ProcFs& fs, int processors, const char* file, quint64& largest, quint64& mean)
{
    quint64 sum = 0;
    int count = 0;
    largest = 0;
    QByteArray text;
    for (int cpu = 0; cpu < std::min(processors, kMaxFrequencyFiles); ++cpu) {
        quint64 khz = 0;
        // A processor without a readable number is skipped and not counted, so it does not pull
        // the mean down.
        if (!fs.readCpu("cpu" + QByteArray::number(cpu) + "/cpufreq/" + file, text) || !procfs::parseNumber(text, khz))
            continue;
        largest = std::max(largest, khz);
        sum += khz;
        ++count;
    }
    mean = count > 0 ? sum / quint64(count) : 0;
    return count > 0;
}

void setClocks(const procfs::ProcFs& fs, const QByteArray& cpuInfo, CpuUsage& cpu)
{
    const procfs::CpuClock clock = procfs::parseCpuInfo(cpuInfo);
    cpu.currentMhz = clock.currentMhz;
    cpu.maxMhz = clock.maxMhz;
    // A machine without cpufreq has none for its first processor either.
    if (::access((fs.cpuRoot() + "cpu0/cpufreq").constData(), F_OK) != 0)
        return;
    quint64 largest = 0;
    quint64 mean = 0;
    if (readFrequencies(fs, cpu.processors, "cpuinfo_max_freq", largest, mean))
        cpu.maxMhz = int(std::min<quint64>(largest / 1000, std::numeric_limits<int>::max()));
    // The maximum is the largest value, the current rate the mean: 2000000 and 3000000 kHz give
    // 2500 MHz. When no file can be read, the cpuinfo value stays.
    if (readFrequencies(fs, cpu.processors, "scaling_cur_freq", largest, mean))
        cpu.currentMhz = int(std::min<quint64>(mean / 1000, std::numeric_limits<int>::max()));
}

} // namespace

std::pair<MemoryUsage, base::Error> getMemoryUsage(const procfs::ProcFs& fs)
{
    QByteArray text;
    if (!fs.read(kMemInfo, text))
        return failed<MemoryUsage>("getMemoryUsage", "read", fs.procPath(kMemInfo));
    procfs::MemInfo info;
    // A total of 0 would be divided by below, and one above 2^64 / 1024 would overflow when turned
    // into bytes.
    if (!procfs::parseMemInfo(text, info) || info.totalKb == 0 || info.totalKb > (~quint64(0) >> 10))
        return failed<MemoryUsage>("getMemoryUsage", "parse", fs.procPath(kMemInfo));
    MemoryUsage memory;
    memory.memoryTotalPhys = info.totalKb * 1024;
    // The clamp keeps the subtraction below from wrapping. A total of 8000 kB with 2000 kB
    // available gives a load of 75.
    memory.memoryAvailPhys = std::min(info.availableKb, info.totalKb) * 1024;
    memory.memoryLoad =
        float(100.0 * double(memory.memoryTotalPhys - memory.memoryAvailPhys) / double(memory.memoryTotalPhys));
    return {memory, base::Error()};
}

std::pair<CpuUsage, base::Error> getCpuUsage(const procfs::ProcFs& fs)
{
    const QString statPath = fs.procPath(kStat);
    const auto readStat = [&fs](procfs::CpuStat& stat, bool& readable) {
        QByteArray text;
        readable = fs.read(kStat, text);
        return readable && procfs::parseCpuStat(text, stat);
    };
    procfs::CpuStat now;
    bool readable = false;
    if (!readStat(now, readable))
        return failed<CpuUsage>("getCpuUsage", readable ? "parse" : "read", statPath);
    Clock::time_point nowAt = Clock::now();

    // The root is part of the key, so readings below different roots are never compared.
    const QByteArray key = fs.procRoot() + kStat;
    Reading before;
    // True when the stored reading is at least 100 ms old. If another thread stored one after
    // nowAt was taken, the difference is negative and counts as too young. The lock covers only
    // the copy, so the sleep below holds up no other caller.
    const bool recent = lastReadings().withLock([&](std::map<QByteArray, Reading>& readings) {
        const auto found = readings.find(key);
        if (found == readings.end() || nowAt - found->second.at < kMinInterval)
            return false;
        before = found->second;
        return true;
    });
    if (!recent) {
        before = Reading{now.times, nowAt};
        std::this_thread::sleep_for(kMinInterval);
        if (!readStat(now, readable))
            return failed<CpuUsage>("getCpuUsage", readable ? "parse" : "read", statPath);
        nowAt = Clock::now();
    }
    // Stored before cpuinfo is read, so a failure there still leaves the next call a starting
    // point.
    lastReadings().withLock([&](std::map<QByteArray, Reading>& readings) { readings[key] = Reading{now.times, nowAt}; });

    QByteArray cpuInfo;
    if (!fs.read(kCpuInfo, cpuInfo))
        return failed<CpuUsage>("getCpuUsage", "read", fs.procPath(kCpuInfo));
    CpuUsage cpu;
    setLoads(before.times, now.times, cpu);
    // Must come before setClocks, which uses this count to choose the cpufreq files.
    cpu.processors = quint16(std::min(now.processors, 0xFFFF));
    setClocks(fs, cpuInfo, cpu);
    return {cpu, base::Error()};
}

} // namespace remote::sysinfo
