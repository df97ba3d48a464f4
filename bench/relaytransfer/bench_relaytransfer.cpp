// bench_relaytransfer [--size N] [--rounds R] [--rows NAME,...] FOLDER
// bench_relaytransfer --quick: one round of 1 MiB, in a temporary folder
// Times three rows (or those named), each against curl moving the same bytes
// through the same loopback relay in the same run, in R rounds (default 5)
// whose order alternates (ours first in even rounds, curl first in odd ones):
//   upload   LocalFileSysProvider::upload (size limit raised) vs curl -F
//   download LocalFileSysProvider::download with check-hash, the digest
//            handed over by transferAdjust, vs curl -o
//   paired   an upload and a download at once through a pipe-mode relay
//            vs two curl processes at once
// Prints one line per row: the medians of the rounds (with min-max) of our
// and curl's speed, the ratio ours/curl of speed (above 1: ours is faster)
// and of CPU time (this process less the relay's thread, against curl's),
// then the speed of reading and hashing the source with SHA-256 on one
// thread in each round (what an upload, which reports the digest, can reach
// at most), and the peak resident memory and how much it grew during the rows.
#include "bench/support/Figures.h"
#include "bench/support/QuickMode.h"
#include "foundation/common/Identifiers.h"
#include "foundation/common/NetworkForms.h"
#include "remote/filesys/LocalFileSysProvider.h"
#include "remote/filesys/transfer/Sha256.h"
#include "testsupport/LoopbackRelay.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace remote;
using namespace remote::filesys;
using testsupport::LoopbackRelay;

namespace {

// Both sides of a row fill the same three fields, so printRow can divide one by the other. `ok`
// starts false and must be earned, while the seconds hold whatever was measured even when the
// transfer failed.
struct Timing
{
    double seconds = 0;
    double cpuSeconds = 0;
    bool ok = false;
};

// Joins whole seconds and microseconds: 3 s and 250000 us give 3.25.
double seconds(const struct timeval& time)
{
    return time.tv_sec + time.tv_usec / 1e6;
}

// User plus system time, summed since the start, so only the difference of two readings means
// anything. With RUSAGE_CHILDREN the kernel counts a child only once it has ended and been waited
// for.
double cpuOf(int who)
{
    struct rusage usage = {};
    getrusage(who, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// CPU of this process's threads named `name` (the relay's), which is not ours.
double threadCpu(const QByteArray& name)
{
    double total = 0;
    // The stat file counts CPU in clock ticks, this many to the second: at 100 per second, 250
    // ticks are 2.5 s.
    const long ticks = sysconf(_SC_CLK_TCK);
    // Only live threads are listed here, while RUSAGE_SELF keeps the time of ended ones. The
    // relays must therefore live through both readings of a measurement, or their time would
    // suddenly count as ours.
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        // A thread may end between the listing and this open, and is then skipped. The kernel ends
        // the name with a newline, which has to go before the comparison.
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != name)
            continue;
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        total += double(fields.value(11).toLongLong() + fields.value(12).toLongLong()) / ticks;
    }
    return total;
}

double ourCpu()
{
    return cpuOf(RUSAGE_SELF) - threadCpu("loopback_relay");
}

// Memory resident at this moment, which can fall again, unlike the high-water mark of peakKiB.
// Gives 0 when the value cannot be read.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The line reads like "VmRSS:   1234 kB": past the six characters of the label and the
        // padding, the first word is the number.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

qint64 peakKiB()
{
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in KiB, as the highest value since the process started; it never goes down.
    return usage.ru_maxrss;
}

// Fills the file from a generator with a fixed seed, so the same size gives the same bytes in
// every run. An existing file is overwritten.
bool makeSource(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    QRandomGenerator generator(39);
    generator.fillRange(reinterpret_cast<quint32*>(block.data()), size_t(block.size() / 4));
    for (qint64 written = 0; written < size; written += block.size()) {
        block[0] = char(written >> 20); // no two blocks alike
        // The last block is cut to what is left: for 1500000 bytes the first write is 1048576 and
        // the second 451424.
        if (file.write(block.constData(), std::min<qint64>(block.size(), size - written)) < 0)
            return false;
    }
    return true;
}

// The token in the address is what ties transfers together on the relay: a download names the
// token its upload was sent under. It is separate from the token of a FileTransferRequest, which
// can differ.
QString address(const LoopbackRelay& relay, const QString& path, const QString& token)
{
    return relay.url(path).toString() + QStringLiteral("?token=") + token + QStringLiteral("&file=")
           + common::toBase64URI(QStringLiteral("bench.bin")) + QStringLiteral("&no-push=1");
}

// Runs the event loop in slices of 2 ms and tests `done` between them, so callbacks and process
// states can change while it waits. Both sides are timed through it and share the same lag of
// about one slice. Gives up after ten minutes by default and returns false.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 600000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// The multipart body is longer than the file because of its framing, so the bare file size goes in
// a header of its own. With the Expect header curl holds the body back for the server's go-ahead,
// or until its own short wait runs out.
QStringList curlUpload(const QString& source, qint64 size, const QString& url)
{
    return {"-s", "-o", "/dev/null", "-H", QStringLiteral("X-FILE-SIZE: %1").arg(size), "-H", "Expect: 100-continue",
            "-F", QStringLiteral("transfer_binary=@%1;type=application/octet-stream").arg(source), url};
}

QStringList curlDownload(const QString& target, const QString& url)
{
    return {"-s", "-o", target, url};
}

// Runs the curl processes at once; seconds until the last one ended.
Timing timeCurl(const QString& curl, const QList<QStringList>& runs)
{
    // This counter covers every child that has ended so far, earlier rounds included, so the value
    // from before the start is taken off at the end.
    const double cpuBefore = cpuOf(RUSAGE_CHILDREN);
    QElapsedTimer clock;
    clock.start();
    QList<QProcess*> processes;
    // All processes are started before any is waited for; the paired row needs its download and
    // upload alive together.
    for (const QStringList& arguments : runs) {
        auto* process = new QProcess;
        process->start(curl, arguments);
        processes.append(process);
    }
    Timing timing;
    timing.ok = waitFor([&] {
        for (QProcess* process : processes) {
            if (process->state() != QProcess::NotRunning)
                return false;
        }
        return true;
    });
    // Read before the exit codes are looked at and the objects deleted, so that neither counts as
    // transfer time.
    timing.seconds = clock.elapsed() / 1000.0;
    for (QProcess* process : processes) {
        // One bad exit fails the whole run, as does a timeout above. Deleting a QProcess that
        // still runs kills it and waits for it.
        timing.ok = timing.ok && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        delete process;
    }
    // Only now have all the children been waited for, so their CPU time is in the counter.
    timing.cpuSeconds = cpuOf(RUSAGE_CHILDREN) - cpuBefore;
    return timing;
}

// The outcome of one of our transfers, filled in by the callback handed to the provider. The
// callback holds the address of this object, so it must stay where it is, neither copied nor
// destroyed, until the transfer has reported.
struct Ours
{
    std::shared_ptr<common::Callback<FileTransferResponseResult>> progress;
    FileTransferResponseResult last;
    bool ended = false;

    Ours()
    {
        progress = common::makeCallback<FileTransferResponseResult>([this](const FileTransferResponseResult& r) {
            last = r;
            // Any report counts as the end of the transfer, and waitFor polls this flag.
            ended = true;
        });
    }
    // `last` is a default-made result until the callback ran, so its error code means something
    // only together with `ended`.
    bool ok() const { return ended && last.second.errorCode() == base::OK; }
};

// The token given here is the one transferAdjust later uses to find a waiting download. Callers
// that want the hash checked set checkHash themselves.
FileTransferRequest requestFor(const QString& path, const QString& url, const QString& token)
{
    FileTransferRequest request;
    request.token = token;
    request.path = path;
    request.url = url;
    return request;
}

struct Round
{
    Timing ours;
    Timing curl;
};

struct Spread
{
    double median = 0;
    double low = 0;
    double high = 0;
};

// `values` must not be empty, since the iterators are read unchecked; the callers pass at least
// one round.
Spread spreadOf(const std::vector<double>& values)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return {bench::median(values), *low, *high};
}

// Ratios are taken within each round and only then reduced to a median, so the printed ratio need
// not equal that of the printed medians. With ours at 100, 200, 300 MB/s and curl at 100, 100,
// 300, the rounds give 1, 2, 1 and a median of 1, though the medians are 200 and 100.
void printRow(const char* name, qint64 size, const std::vector<Round>& rounds)
{
    const double mb = double(size) / 1e6;
    std::vector<double> ours, curl, speed, cpu;
    bool ok = true;
    for (const Round& round : rounds) {
        ours.push_back(mb / round.ours.seconds);
        curl.push_back(mb / round.curl.seconds);
        // The size cancels out, which leaves the times upside down: curl at 2 s and ours at 1.6 s
        // give 1.25. The CPU ratio is ours over curl, so there a value below 1 is the better one.
        speed.push_back(round.curl.seconds / round.ours.seconds);
        cpu.push_back(bench::ratio(round.ours.cpuSeconds, round.curl.cpuSeconds));
        ok = ok && round.ours.ok && round.curl.ok;
    }
    const Spread o = spreadOf(ours), c = spreadOf(curl), r = spreadOf(speed), u = spreadOf(cpu);
    std::printf("%-9s ours %6.0f MB/s (%.0f-%.0f)  curl %6.0f MB/s (%.0f-%.0f)  speed ours/curl %.2f (%.2f-%.2f)  "
                "cpu ours/curl %.2f (%.2f-%.2f)  %zu rounds%s\n",
                name, o.median, o.low, o.high, c.median, c.low, c.high, r.median, r.low, r.high, u.median, u.low,
                u.high, rounds.size(), ok ? "" : "  FAILED");
    // Shows each row at once even when the output goes to a pipe or a file, where stdout is
    // buffered in blocks.
    std::fflush(stdout);
}

// Times `transfer` (which starts our side and runs it to its end) with the
// CPU this process spent meanwhile, less the relay's thread.
Timing timeOurs(const std::function<bool()>& transfer)
{
    // The walk through /proc is done before the clock starts and again after it is read, so it
    // does not add to the seconds.
    const double cpuBefore = ourCpu();
    QElapsedTimer clock;
    clock.start();
    Timing timing;
    timing.ok = transfer();
    timing.seconds = clock.elapsed() / 1000.0;
    timing.cpuSeconds = ourCpu() - cpuBefore;
    return timing;
}

// Runs both sides of one round, in the order the round asks for.
Round runRound(int round, const std::function<Timing()>& ours, const std::function<Timing()>& curl)
{
    Round result;
    // Each side writes to its own field, so the result does not depend on which ran first.
    // Alternating keeps one side from always meeting the caches the other has warmed.
    bench::inTurn(round, [&] { result.ours = ours(); }, [&] { result.curl = curl(); });
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Null outside quick mode. Otherwise the folder lives until main returns and is then removed
    // with all it holds.
    const std::unique_ptr<QTemporaryDir> scratch(bench::quick() ? new QTemporaryDir : nullptr);
    QStringList arguments =
        bench::arguments(app.arguments().mid(1), {QStringLiteral("--size"), QStringLiteral("1048576"),
                                                  QStringLiteral("--rounds"), QStringLiteral("1"),
                                                  scratch ? scratch->path() : QString()});
    qint64 size = qint64(1) << 30;
    int roundCount = 5;
    QStringList picked{QStringLiteral("upload"), QStringLiteral("download"), QStringLiteral("paired")};
    // Options come as pairs of name and value ahead of the folder. A size that is no number
    // becomes 0 and ends in the usage message below, while a bad round count becomes 1.
    while (arguments.size() >= 2 && arguments.first().startsWith(QLatin1String("--"))) {
        const QString option = arguments.takeFirst();
        const QString value = arguments.takeFirst();
        if (option == QLatin1String("--size"))
            size = value.toLongLong();
        else if (option == QLatin1String("--rounds"))
            roundCount = std::max(1, value.toInt());
        else if (option == QLatin1String("--rows"))
            picked = value.split(QLatin1Char(','));
    }
    if (arguments.size() != 1 || size <= 0) {
        std::fprintf(stderr, "usage: bench_relaytransfer [--size N] [--rounds R] [--rows NAME,...] FOLDER\n");
        return 2;
    }
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty()) {
        std::fprintf(stderr, "the curl program is needed\n");
        return 2;
    }
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        // Tested by name because QtInfoMsg is numbered above the warnings, so a simple "at least
        // warning" would let it through.
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    });
    QDir folder(arguments.first());
    folder.mkpath(QStringLiteral("."));
    const QString source = folder.filePath(QStringLiteral("relaytransfer-source.bin"));
    if (!makeSource(source, size)) {
        std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(source));
        return 1;
    }
    // The reference for the whole run: our upload must report it, the download row is checked
    // against it, and every round's timed hashing must reproduce it.
    const QByteArray digest = Sha256::hashFile(source);
    const QString curlTarget = folder.filePath(QStringLiteral("relaytransfer-curl.bin"));
    const QString ourTarget = folder.filePath(QStringLiteral("relaytransfer-ours.bin"));

    auto provider = std::make_shared<LocalFileSysProvider>();
    TransferLimits limits;
    limits.maxUploadBytes = size;
    provider->setTransferLimits(limits);

    std::printf("%lld bytes in %s, %d rounds\n", size, qUtf8Printable(folder.absolutePath()), roundCount);
    // Taken after the source was written and hashed, so the growth printed at the end is measured
    // from just before the first round.
    const qint64 startKiB = residentKiB();
    std::vector<Round> uploads, downloads, pairs;
    std::vector<double> hashing;
    for (int r = 0; r < roundCount; ++r) {
        // Fresh relays each round: a store spools every upload to disk.
        LoopbackRelay store;
        LoopbackRelay pipe;
        // Both relays are started in every round, whichever rows were picked.
        if (!store.start(LoopbackRelay::Store) || !pipe.start(LoopbackRelay::Pipe))
            return 1;
        // The relay's own digests are not used here; the hash our upload reports is compared with
        // `digest` instead.
        store.setRecordDigests(false);
        pipe.setRecordDigests(false);
        // Ends every token of the round, as in "ours-up0" and "curl-up0", so the two sides never
        // share an upload.
        const QString tag = QString::number(r);

        QElapsedTimer hashClock;
        hashClock.start();
        if (Sha256::hashFile(source) != digest)
            return 1;
        // In units of a million bytes, like the rows: 1 GiB in 0.5 s is 1073.7 / 0.5, about 2147
        // MB/s.
        hashing.push_back(double(size) / 1e6 / (hashClock.nsecsElapsed() / 1e9));

        // The download row fetches what the upload row stored.
        if (picked.contains(QLatin1String("upload")) || picked.contains(QLatin1String("download")))
            uploads.push_back(runRound(
            r,
            [&] {
                return timeOurs([&] {
                    Ours ours;
                    provider->upload(
                        requestFor(source, address(store, "/upload", "ours-up" + tag), "ours-up" + tag), nullptr,
                        ours.progress);
                    waitFor([&] { return ours.ended; });
                    // Success alone is not enough: the reported hash must also be that of the
                    // source.
                    return ours.ok() && ours.last.first.hash == digest;
                });
            },
            [&] { return timeCurl(curl, {curlUpload(source, size, address(store, "/upload", "curl-up" + tag))}); }));

        if (picked.contains(QLatin1String("download")))
            downloads.push_back(runRound(
            r,
            [&] {
                // Files are removed outside the timed part, here and in the other download steps,
                // so each transfer creates its target anew and the deletion costs neither side
                // anything.
                QFile::remove(ourTarget);
                const Timing timing = timeOurs([&] {
                    Ours ours;
                    FileTransferRequest request =
                        requestFor(ourTarget, address(store, "/download", "ours-up" + tag), "ours-down" + tag);
                    request.checkHash = true;
                    provider->download(request, nullptr, ours.progress);
                    FileTransferResponse uploaded;
                    uploaded.token = request.token;
                    uploaded.hash = digest;
                    // The digest is known beforehand here, so it is handed over as soon as the
                    // download has been started. Its token must be that of the download request,
                    // not the one in the address.
                    provider->transferAdjust(base::make_result(uploaded));
                    waitFor([&] { return ours.ended; });
                    return ours.ok();
                });
                QFile::remove(ourTarget);
                return timing;
            },
            [&] {
                QFile::remove(curlTarget);
                const Timing timing =
                    timeCurl(curl, {curlDownload(curlTarget, address(store, "/download", "ours-up" + tag))});
                QFile::remove(curlTarget);
                return timing;
            }));

        if (picked.contains(QLatin1String("paired")))
            pairs.push_back(runRound(
            r,
            [&] {
                QFile::remove(ourTarget);
                const Timing timing = timeOurs([&] {
                    Ours down;
                    Ours up;
                    FileTransferRequest downRequest =
                        requestFor(ourTarget, address(pipe, "/download", "pair" + tag), "pair-down" + tag);
                    downRequest.checkHash = true;
                    // The download is started first and the upload joins it under the same address
                    // token, "pair" and the round. Their request tokens differ, which keeps the
                    // two transfers apart inside the one provider.
                    provider->download(downRequest, nullptr, down.progress);
                    provider->upload(requestFor(source, address(pipe, "/upload", "pair" + tag), "pair-up" + tag),
                                     nullptr, up.progress);
                    // The digest comes from the upload's final report, so the download cannot be
                    // given it any earlier.
                    waitFor([&] { return up.ended; });
                    FileTransferResponse uploaded = up.last.first;
                    // The upload's response is passed on whole except for the token, which has to
                    // name the waiting download. Its error goes along too, so a failed upload
                    // reaches the download as a failure and not as a digest.
                    uploaded.token = downRequest.token;
                    provider->transferAdjust(base::make_result(uploaded, up.last.second));
                    waitFor([&] { return down.ended; });
                    return up.ok() && down.ok();
                });
                QFile::remove(ourTarget);
                return timing;
            },
            [&] {
                QFile::remove(curlTarget);
                const Timing timing =
                    timeCurl(curl, {curlDownload(curlTarget, address(pipe, "/download", "curl-pair" + tag)),
                                    curlUpload(source, size, address(pipe, "/upload", "curl-pair" + tag))});
                QFile::remove(curlTarget);
                return timing;
            }));
    }
    // Also printed for "--rows download" alone, since the uploads had to run to give that row
    // something to fetch.
    if (!uploads.empty())
        printRow("upload", size, uploads);
    if (!downloads.empty())
        printRow("download", size, downloads);
    if (!pairs.empty())
        printRow("paired", size, pairs);
    // Never empty: there is at least one round, and each one that gets this far has added its
    // value.
    const Spread hashed = spreadOf(hashing);
    std::printf("sha-256   %6.0f MB/s (%.0f-%.0f) reading and hashing the source on one thread\n", hashed.median,
                hashed.low, hashed.high);
    const qint64 peak = peakKiB();
    std::printf("peak resident memory %.1f MiB, grew by %.1f MiB during the rows\n", peak / 1024.0,
                (peak - startKiB) / 1024.0);
    QFile::remove(source);
    return 0;
}
