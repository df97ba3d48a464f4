// Times what a host does for "proc-list" and "sysinfo-metrics" on this
// machine, with N idle children forked for the purpose (named with
// PR_SET_NAME, sleeping in pause(), killed and reaped at the end):
// - fetchProcessList from call to callback against the bare loop:
//   opendir/readdir over /proc, open/read/close of each stat file and one
//   fstatat, no Qt;
// - writing the list into the answer against a bare QJsonArray of the same
//   values, then its text, deflate and Base64 with their sizes;
// - fetchSystemMetrics against bare reads of meminfo, stat and statvfs of
//   each mount;
// - the longest gap of a 5 ms timer on the calling thread during 20 lists;
// - the session road: 20 "proc-list" and 200 "sysinfo-metrics" from the
//   console's RemotingClient over loopback prosody to the host program on a
//   thread of this process, against the bare loop plus a FakeHost answering a body of
//   the same size, p50/p99, with the longest gap of a 1 ms timer on the
//   host's thread during the run and on this, the console's, during the
//   host's calls.
// Each pair is taken turn about in the same run; medians of R runs.
// Usage: bench_sysservices [--children N] [--runs R]   (defaults 5000, 15)
//        bench_sysservices --quick: 20 children, one run, 2 and 5 calls on the road
#include "bench/support/QuickMode.h"
#include "remote/handler/DataMessages.h"
#include "remote/proto/BodyCodec.h"
#include "remote/services/PoolCall.h"
#include "remote/services/process/LocalProcessInfoProvider.h"
#include "remote/services/process/ProcessCommands.h"
#include "remote/services/process/ProcessJson.h"
#include "remote/services/sysinfo/LocalSysInfoProvider.h"
#include "GapWatch.h"
#include "SessionRoad.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace remote;
using namespace remote::process;

namespace {

// Qt numbers debug messages 0, warnings 1 and info messages 4, so this comparison drops debug
// messages alone. The rest goes to stderr and leaves stdout to the figures.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type >= QtWarningMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

double median(std::vector<double> values)
{
    // The vector is a copy, so the caller's samples keep their order. An even count gives the
    // upper of the two middle values: 1, 2, 3, 4 gives index 2, which is 3.
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double msSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Nearest rank: p50 and p99 of a few samples.
double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Ranks count from 1. With 20 samples p50 is rank 10 and p99 is ceil(19.8) = 20, the slowest
    // one; with 200 samples p99 is rank 198. The clamp keeps the index inside the vector for
    // shares of 0 or above 1.
    const size_t rank = size_t(std::ceil(share * double(values.size())));
    return values[std::min(values.size(), std::max<size_t>(rank, 1)) - 1];
}

// Lets the event loop run for a while, as a console's poll interval does.
void idleFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// ---- the children -----------------------------------------------------------

std::vector<pid_t> forkChildren(int count)
{
    static const char* const kinds[] = {"worker", "indexer", "sync-agent", "render", "cache", "kv-idle"};
    std::vector<pid_t> children;
    // Each child writes one byte here once it has its name, so the parent can wait until the names
    // are set before anything lists the processes.
    int ready[2];
    if (::pipe(ready) != 0)
        return children;
    for (int i = 0; i < count; ++i) {
        // PR_SET_NAME keeps 16 bytes with the terminator. The longest name at the default count
        // just fits: "sync-agent-4994" has 15 characters.
        char name[16];
        std::snprintf(name, sizeof name, "%s-%d", kinds[i % 6], i);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ready[0]);
            ::prctl(PR_SET_NAME, name, 0, 0, 0);
            ::signal(SIGTERM, SIG_DFL);
            // A child leaves through _exit(), which does not flush the stdio buffers copied from
            // the parent or run its destructors.
            const char byte = 'y';
            if (::write(ready[1], &byte, 1) != 1)
                ::_exit(1);
            for (;;)
                ::pause();
        }
        // When the system refuses another process, the benchmark goes on with the children made so
        // far, and the wait below counts those.
        if (pid < 0)
            break;
        children.push_back(pid);
    }
    ::close(ready[1]);
    // One read can collect the bytes of many children, so `got` grows by the number read. The
    // sleeping children keep the write end open, so it is this count that normally ends the loop,
    // not an end of file.
    for (size_t got = 0; got < children.size();) {
        char bytes[256];
        const ssize_t n = ::read(ready[0], bytes, sizeof bytes);
        if (n <= 0)
            break;
        got += size_t(n);
    }
    ::close(ready[0]);
    return children;
}

void reap(const std::vector<pid_t>& children)
{
    // All are killed before the first wait, so they die side by side. Until it is waited for, a
    // dead child keeps its pid, so a later kill() in this loop cannot hit a new process that took
    // the number over.
    for (const pid_t pid : children)
        ::kill(pid, SIGKILL);
    for (const pid_t pid : children)
        ::waitpid(pid, nullptr, 0);
}

// ---- baselines ----------------------------------------------------------------

// The floor of a process list: every stat file read once, one fstatat each.
double bareProcessLoop(int& counted)
{
    QElapsedTimer timer;
    timer.start();
    counted = 0;
    // The descriptor serves as the base for openat() and fstatat(), which spares resolving "/proc"
    // for each process. closedir() closes the descriptor its stream was opened on, so the stream
    // gets a duplicate.
    const int proc = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* folder = ::fdopendir(::dup(proc));
    char buffer[4096];
    char path[300];
    unsigned long sum = 0;
    while (const dirent* entry = ::readdir(folder)) {
        // In /proc the entries that start with a digit are the processes; the rest are skipped.
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
            continue;
        std::snprintf(path, sizeof path, "%s/stat", entry->d_name);
        const int fd = ::openat(proc, path, O_RDONLY | O_CLOEXEC);
        // A process may end between readdir() and this open, or before the read and fstatat()
        // below. It is passed over then, and `counted` holds those read in full.
        if (fd < 0)
            continue;
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        ::close(fd);
        struct stat owner = {};
        if (got <= 0 || ::fstatat(proc, entry->d_name, &owner, 0) != 0)
            continue;
        // The sum takes something from each result and is tested after the clock is read, so the
        // work has a visible use. got / 2 lies inside the bytes read because `got` is above 0
        // here.
        sum += owner.st_uid + buffer[got / 2];
        ++counted;
    }
    ::closedir(folder);
    ::close(proc);
    const double ms = msSince(timer);
    if (sum == 1)
        std::printf(" ");
    return ms;
}

// The floor of a metrics snapshot; with cpuinfo too, which the clock rates
// need where the machine has no cpufreq.
double bareMetrics(bool withCpuInfo)
{
    QElapsedTimer timer;
    timer.start();
    char buffer[65536];
    unsigned long sum = 0;
    for (const char* file : {"/proc/meminfo", "/proc/stat", "/proc/cpuinfo", "/proc/self/mounts"}) {
        if (!withCpuInfo && std::strcmp(file, "/proc/cpuinfo") == 0)
            continue;
        const int fd = ::open(file, O_RDONLY | O_CLOEXEC);
        ssize_t got = 0;
        // Reads until the end of the file or a full buffer, since one read() of a /proc file may
        // return a part. `n` starts at 1 to enter the loop, and an error becomes 0 and ends it. At
        // most 65535 bytes are taken, which leaves room for the terminator. A file that did not
        // open counts as empty.
        for (ssize_t n = 1; fd >= 0 && n > 0 && got < ssize_t(sizeof buffer - 1); got += n)
            n = std::max<ssize_t>(0, ::read(fd, buffer + got, sizeof buffer - 1 - size_t(got)));
        if (fd >= 0)
            ::close(fd);
        buffer[got] = 0;
        sum += size_t(got);
        if (std::strcmp(file, "/proc/self/mounts") != 0)
            continue;
        // The second field of a line is the mount point: "tmpfs /run tmpfs rw" gives "/run".
        // Cutting the line there does not disturb strtok(), which has already stored where the
        // next line begins.
        for (char* line = std::strtok(buffer, "\n"); line; line = std::strtok(nullptr, "\n")) {
            char* point = std::strchr(line, ' ');
            char* end = point ? std::strchr(point + 1, ' ') : nullptr;
            if (!end)
                continue;
            *end = 0;
            struct statvfs sizes = {};
            if (::statvfs(point + 1, &sizes) == 0)
                sum += sizes.f_blocks;
        }
    }
    const double ms = msSince(timer);
    if (sum == 1)
        std::printf(" ");
    return ms;
}

// The same values as the record's writer, straight into a bare array, with
// keys made once as the writer's are.
QJsonArray bareArray(const ProcessList& list)
{
    // The indices below pair these keys with the fields, so the two have to be reordered together.
    // The strings are made in the first call and fall into the first run's time; the median evens
    // that out over several runs.
    static const QString keys[] = {"name",     "pid",      "parentPid", "category",  "startTime",
                                   "cpuUsage", "memUsage", "memBytes",  "account",   "suspended",
                                   "killable", "networkUsage", "diskUsage"};
    QJsonArray array;
    for (const Process& p : list) {
        array.append(QJsonObject{{keys[0], p.name},
                                 {keys[1], qint64(p.pid)},
                                 {keys[2], qint64(p.parentPid)},
                                 {keys[3], p.category},
                                 {keys[4], p.startTime},
                                 {keys[5], p.cpuUsage},
                                 {keys[6], p.memUsage},
                                 {keys[7], p.memBytes},
                                 {keys[8], p.account},
                                 {keys[9], p.suspended},
                                 {keys[10], p.killable},
                                 {keys[11], p.networkUsage},
                                 {keys[12], p.diskUsage}});
    }
    return array;
}

// ---- the code under test ------------------------------------------------------

template <typename Result, typename Call>
Result waitForCallback(Call call, double& ms)
{
    // The callback has to come through the event loop: a quit() before exec() has no effect, and
    // there is no time limit here. It writes to locals of this function, which stay alive because
    // exec() runs until the callback quits it. The clock is read after the result is copied, so
    // the copy is part of `ms`.
    QEventLoop loop;
    Result result;
    QElapsedTimer timer;
    timer.start();
    call(common::makeCallback<Result>([&](const Result& r) {
        result = r;
        ms = msSince(timer);
        loop.quit();
    }));
    loop.exec();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    int childCount = bench::quick() ? 20 : 5000;
    int runs = bench::rounds(15);
    const int roadLists = bench::quick() ? 2 : 20;
    const int roadSnapshots = bench::quick() ? 5 : 200;
    // Options are taken as pairs of name and value, so a single argument never enters the loop.
    // Text that is no number reads as 0: for --runs that becomes 1, which gives each series below
    // a sample, and for --children it forks none.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--children"))
            childCount = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--runs"))
            runs = std::max(1, std::atoi(argv[i + 1]));
    }

    QElapsedTimer forking;
    forking.start();
    const std::vector<pid_t> children = forkChildren(childCount);
    std::printf("forked %zu idle children in %.0f ms\n", children.size(), msSince(forking));

    // ---- the list ----
    auto provider = std::make_shared<LocalProcessInfoProvider>(ProcessKillPolicy({"kv-idle-5"}));
    // Both series get one entry in each pass, so a load on the machine that changes over time
    // falls on both alike.
    std::vector<double> bare;
    std::vector<double> listed;
    int counted = 0;
    ProcessListResult last;
    for (int run = 0; run < runs; ++run) {
        bare.push_back(bareProcessLoop(counted));
        double ms = 0;
        last = waitForCallback<ProcessListResult>([&](auto cb) { provider->fetchProcessList(cb); }, ms);
        listed.push_back(ms);
    }
    // A reference into `last`, which must stay as it is from here on: the answer is written from
    // this list and the echo device later sends the same one.
    const ProcessList& list = last.first;
    std::printf("\n%-46s %10s %10s %7s\n", "measure (median)", "ours ms", "bare ms", "ratio");
    std::printf("%-46s %10.1f %10.1f %6.2fx   (%zu / %d processes)\n", "fetchProcessList, call to callback",
                median(listed), median(bare), median(listed) / median(bare), list.size(), counted);

    // ---- writing the answer ----
    std::vector<double> written;
    std::vector<double> bareWritten;
    QJsonObject answer;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        // The bare array lives until the end of the pass, so freeing it falls into neither of the
        // two times.
        const QJsonArray plain = bareArray(list);
        bareWritten.push_back(msSince(timer));
        timer.restart();
        answer = handler::resultAnswer(
            QJsonObject{{handler::CMD_OPT_PROC_LIST, base::serialize<QJsonArray>(list).first}}, last.second);
        written.push_back(msSince(timer));
        if (plain.size() != int(list.size()))
            std::printf(" ");
    }
    std::printf("%-46s %10.1f %10.1f %6.2fx\n", "records into the answer vs a bare QJsonArray", median(written),
                median(bareWritten), median(written) / median(bareWritten));

    // Each step works on the output of the one before, with the clock restarted between them, so
    // the three times can be added up. Base64 makes 4 characters of 3 bytes: 300 KB of deflated
    // data become 400 KB.
    std::vector<double> text, deflate, base64;
    QByteArray json, packed, encoded;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        json = QJsonDocument(answer).toJson(QJsonDocument::Compact);
        text.push_back(msSince(timer));
        timer.restart();
        packed = qCompress(json);
        deflate.push_back(msSince(timer));
        timer.restart();
        encoded = packed.toBase64();
        base64.push_back(msSince(timer));
    }
    // Encodes the same answer once through the codec, untimed, to set the size of the real body
    // beside the sizes of the single steps.
    const auto [body, bodyError] = proto::encodeBody(answer, QStringLiteral("json-deflate"), QStringLiteral("base64"));
    std::printf("%-46s %10.1f %10s %7s   %.0f KB\n", "  compact text", median(text), "", "", json.size() / 1024.0);
    std::printf("%-46s %10.1f %10s %7s   %.0f KB\n", "  deflate", median(deflate), "", "", packed.size() / 1024.0);
    std::printf("%-46s %10.1f %10s %7s   %.0f KB (body as sent: %.0f KB%s)\n", "  Base64", median(base64), "", "",
                encoded.size() / 1024.0, body.size() / 1024.0, bodyError.errorCode() == base::OK ? "" : ", failed");

    // ---- metrics, 150 ms apart so the kept processor reading serves ----
    auto info = std::make_shared<sysinfo::LocalSysInfoProvider>();
    std::vector<double> metrics;
    std::vector<double> bareSnapshots;
    std::vector<double> bareWithCpuInfo;
    std::vector<double> poolHops;
    double first = 0;
    // Timed apart from the runs below because the first call has no earlier processor reading to
    // build on; mixed in, it would distort a short series.
    sysinfo::SystemMetricsResult snapshot =
        waitForCallback<sysinfo::SystemMetricsResult>([&](auto cb) { info->fetchSystemMetrics(cb); }, first);
    for (int run = 0; run < runs; ++run) {
        QThread::msleep(150);
        bareSnapshots.push_back(bareMetrics(false));
        bareWithCpuInfo.push_back(bareMetrics(true));
        double ms = 0;
        snapshot = waitForCallback<sysinfo::SystemMetricsResult>([&](auto cb) { info->fetchSystemMetrics(cb); }, ms);
        metrics.push_back(ms);
        // Shows how much of a call is just the way to a pool thread and back. `ms` is overwritten
        // here, so the metrics time has to be stored first.
        waitForCallback<int>([](auto cb) { services::runOnPool<int>([] { return 0; }, cb); }, ms);
        poolHops.push_back(ms);
    }
    std::printf("%-46s %10.2f %10.2f %6.2fx   (%zu volumes, %s)\n", "fetchSystemMetrics, call to callback",
                median(metrics), median(bareSnapshots), median(metrics) / median(bareSnapshots),
                snapshot.first.diskUsage.size(), qPrintable(snapshot.second.text()));
    std::printf("%-46s %10.2f %10.2f %6.2fx\n", "  against bare reads with cpuinfo", median(metrics),
                median(bareWithCpuInfo), median(metrics) / median(bareWithCpuInfo));
    std::printf("%-46s %10.2f\n", "  a pool call doing nothing, call to callback", median(poolHops));
    std::printf("%-46s %10.1f\n", "  the first call (two readings 100 ms apart)", first);

    // ---- the calling thread while lists run ----
    const auto longestGap = [](const std::function<void(QEventLoop&)>& work) {
        // The gap is taken at ticks alone, so the stretch from the last tick to the end is left
        // out. An undisturbed thread shows about 5 ms, the timer's own interval. `work` is called
        // before the loop runs and has to arrange for a later event to quit it.
        QEventLoop loop;
        QTimer ticker;
        QElapsedTimer since;
        double gap = 0;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            gap = std::max(gap, msSince(since));
            since.restart();
        });
        ticker.start(5);
        since.start();
        work(loop);
        loop.exec();
        return gap;
    };
    double listsMs = 0;
    int remaining = 20;
    QElapsedTimer listing;
    std::function<void()> next;
    const double busyGap = longestGap([&](QEventLoop& loop) {
        listing.start();
        // Each callback starts the next list, so one runs at a time. `remaining` is 20 at the
        // first call and 0 at the twenty-first, which stops the clock after 20 lists. The function
        // object is declared outside because the callbacks use it after the outer lambda has
        // returned.
        next = [&] {
            if (remaining-- == 0) {
                listsMs = msSince(listing);
                loop.quit();
                return;
            }
            provider->fetchProcessList(
                common::makeCallback<ProcessListResult>([&next](const ProcessListResult&) { next(); }));
        };
        next();
    });
    // Idles for as long as the lists took, in whole milliseconds, so that a chance delay is as
    // likely to show up in this figure as in the busy one.
    const double idleGap = longestGap([&](QEventLoop& loop) { QTimer::singleShot(int(listsMs), &loop, &QEventLoop::quit); });
    std::printf("%-46s %10.1f %10.1f          (%.0f ms of lists)\n", "longest gap of a 5 ms timer, 20 lists / idle",
                busyGap, idleGap, listsMs);

    // ---- the session road ----
    int failures = 0;
    {
        // The block destroys the road, and with it the host thread and the server, before the
        // children are reaped and main() returns.
        SessionRoad road;
        QString error;
        // The children sleep in pause() and would outlive this program, so they are reaped on this
        // way out too.
        if (!road.start(error)) {
            std::fprintf(stderr, "session road: %s\n", qPrintable(error));
            reap(children);
            return 1;
        }
        // Has to come before the first echo call, as the FakeHost would otherwise answer with an
        // empty object.
        road.setEchoAnswers(list, snapshot.first);
        GapWatch consoleGap;
        std::vector<double> hostLists, baseLists, hostSnapshots, baseSnapshots;
        size_t entries = 0;
        // A failed call is counted and left out of the figures. `error` is shared by all calls, so
        // sample() has to follow the call that set it before another one is made.
        const auto sample = [&](double ms, std::vector<double>& into) {
            if (ms < 0) {
                std::fprintf(stderr, "session road: %s\n", qPrintable(error));
                ++failures;
            } else {
                into.push_back(ms);
            }
        };
        // This watch stays on through both loops, the echo calls and the idle times included,
        // until hostGap() stops it.
        road.watchHost();
        for (int run = 0; run < roadLists; ++run) {
            // Resumed for the host's call alone: the bare loop further down blocks this thread and
            // would otherwise show up as a gap of the console.
            consoleGap.resume();
            const double host = road.hostList(error, &entries);
            consoleGap.pause();
            sample(host, hostLists);
            int unused = 0;
            const double bareMs = bareProcessLoop(unused);
            const double echo = road.echoList(error);
            // The base is the bare work plus the bare road: 30 ms of loop and 12 ms of echo give
            // 42. A failed echo is passed on as it is, since 30 - 1 = 29 would look like a good
            // sample.
            sample(echo < 0 ? echo : bareMs + echo, baseLists);
        }
        for (int run = 0; run < roadSnapshots; ++run) {
            // Unlike the msleep() above, this keeps the event loop running, which the console's
            // connection on this thread needs in order to be served.
            idleFor(110); // past the shortest interval between two processor readings
            consoleGap.resume();
            const double host = road.hostMetrics(error);
            consoleGap.pause();
            sample(host, hostSnapshots);
            const double bareMs = bareMetrics(false);
            const double echo = road.echoMetrics(error);
            sample(echo < 0 ? echo : bareMs + echo, baseSnapshots);
        }
        // Taken while the road still exists, because the watch lives on the host's thread.
        const double hostGap = road.hostGap();
        std::printf("\n%-46s %10s %10s %10s %10s %7s\n", "session road, RemotingClient over prosody", "host p50",
                    "host p99", "base p50", "base p99", "p50 x");
        // The last figure divides the two medians. A series in which every call failed has a
        // percentile of 0, so the ratio may print as inf or nan.
        const auto row = [](const char* name, const std::vector<double>& host, const std::vector<double>& base,
                            const char* note) {
            std::printf("%-46s %10.1f %10.1f %10.1f %10.1f %6.2fx   %s\n", name, percentile(host, 0.5),
                        percentile(host, 0.99), percentile(base, 0.5), percentile(base, 0.99),
                        percentile(host, 0.5) / percentile(base, 0.5), note);
        };
        // `entries` is the count from the last list that succeeded. The notes are kept in named
        // byte arrays because row() is handed bare pointers into them.
        const QByteArray listNote = QByteArray::number(qulonglong(entries)) + " processes, p99 x "
            + QByteArray::number(percentile(hostLists, 0.99) / percentile(baseLists, 0.99), 'f', 2);
        const QByteArray metricsNote =
            "p99 x " + QByteArray::number(percentile(hostSnapshots, 0.99) / percentile(baseSnapshots, 0.99), 'f', 2);
        row(qPrintable(QStringLiteral("%1 proc-list (base: bare loop + FakeHost echo)").arg(roadLists)), hostLists,
            baseLists, listNote.constData());
        row(qPrintable(QStringLiteral("%1 sysinfo-metrics (base: bare + FakeHost)").arg(roadSnapshots)), hostSnapshots,
            baseSnapshots, metricsNote.constData());
        std::printf("%-46s %10.1f ms\n", "longest gap of a 1 ms timer, host thread", hostGap);
        std::printf("%-46s %10.1f ms\n", "  console thread, during the host's calls", consoleGap.longest());
    }

    reap(children);
    // Failed calls on the road turn the exit status to 1 even though the table has been printed.
    return failures == 0 ? 0 : 1;
}
