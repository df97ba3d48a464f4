// bench_relaytransfer [--size N] FOLDER
// Times three rows, each against curl moving the same bytes through the
// same loopback relay in the same run:
//   upload   LocalFileSysProvider::upload (size limit raised) vs curl -F
//   download LocalFileSysProvider::download with check-hash, the digest
//            handed over by transferAdjust, vs curl -o
//   paired   an upload and a download at once through a pipe-mode relay
//            vs two curl processes at once
// Prints one line per row ending with "ratio" curl/ours, then the peak
// resident memory and how much it grew during the rows.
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
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <functional>
#include <memory>

using namespace remote;
using namespace remote::filesys;
using testsupport::LoopbackRelay;

namespace {

struct Timing
{
    double seconds = 0;
    bool ok = false;
};

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

qint64 peakKiB()
{
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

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
        if (file.write(block.constData(), std::min<qint64>(block.size(), size - written)) < 0)
            return false;
    }
    return true;
}

QString address(const LoopbackRelay& relay, const QString& path, const QString& token)
{
    return relay.url(path).toString() + QStringLiteral("?token=") + token + QStringLiteral("&file=")
           + common::toBase64URI(QStringLiteral("bench.bin")) + QStringLiteral("&no-push=1");
}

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
    QElapsedTimer clock;
    clock.start();
    QList<QProcess*> processes;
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
    timing.seconds = clock.elapsed() / 1000.0;
    for (QProcess* process : processes) {
        timing.ok = timing.ok && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        delete process;
    }
    return timing;
}

struct Ours
{
    std::shared_ptr<common::Callback<FileTransferResponseResult>> progress;
    FileTransferResponseResult last;
    bool ended = false;

    Ours()
    {
        progress = common::makeCallback<FileTransferResponseResult>([this](const FileTransferResponseResult& r) {
            last = r;
            ended = true;
        });
    }
    bool ok() const { return ended && last.second.errorCode() == base::OK; }
};

FileTransferRequest requestFor(const QString& path, const QString& url, const QString& token)
{
    FileTransferRequest request;
    request.token = token;
    request.path = path;
    request.url = url;
    return request;
}

void printRow(const char* name, qint64 size, const Timing& ours, const Timing& curl)
{
    const double mb = double(size) / 1e6;
    std::printf("%-9s ours %6.2f s %7.0f MB/s%s  curl %6.2f s %7.0f MB/s%s  ratio %.2f\n", name, ours.seconds,
                mb / ours.seconds, ours.ok ? "" : " (FAILED)", curl.seconds, mb / curl.seconds,
                curl.ok ? "" : " (FAILED)", curl.seconds / ours.seconds);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    qint64 size = qint64(1) << 30;
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--size")) {
        size = arguments.at(1).toLongLong();
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 1 || size <= 0) {
        std::fprintf(stderr, "usage: bench_relaytransfer [--size N] FOLDER\n");
        return 2;
    }
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty()) {
        std::fprintf(stderr, "the curl program is needed\n");
        return 2;
    }
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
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
    const QByteArray digest = Sha256::hashFile(source);

    auto provider = std::make_shared<LocalFileSysProvider>();
    TransferLimits limits;
    limits.maxUploadBytes = size;
    provider->setTransferLimits(limits);

    LoopbackRelay store;
    LoopbackRelay pipe;
    if (!store.start(LoopbackRelay::Store) || !pipe.start(LoopbackRelay::Pipe))
        return 1;
    store.setRecordDigests(false);
    pipe.setRecordDigests(false);
    std::printf("%lld bytes in %s\n", size, qUtf8Printable(folder.absolutePath()));
    const qint64 startKiB = residentKiB();

    // upload
    {
        const Timing viaCurl = timeCurl(curl, {curlUpload(source, size, address(store, "/upload", "curl-up"))});
        Ours ours;
        QElapsedTimer clock;
        clock.start();
        provider->upload(requestFor(source, address(store, "/upload", "ours-up"), "ours-up"), nullptr, ours.progress);
        Timing timing;
        waitFor([&] { return ours.ended; });
        timing.seconds = clock.elapsed() / 1000.0;
        timing.ok = ours.ok() && ours.last.first.hash == digest;
        printRow("upload", size, timing, viaCurl);
    }
    // download, of what the upload row stored
    {
        const QString curlTarget = folder.filePath(QStringLiteral("relaytransfer-curl.bin"));
        const QString ourTarget = folder.filePath(QStringLiteral("relaytransfer-ours.bin"));
        QFile::remove(curlTarget);
        QFile::remove(ourTarget);
        const Timing viaCurl = timeCurl(curl, {curlDownload(curlTarget, address(store, "/download", "ours-up"))});
        Ours ours;
        QElapsedTimer clock;
        clock.start();
        FileTransferRequest request = requestFor(ourTarget, address(store, "/download", "ours-up"), "ours-down");
        request.checkHash = true;
        provider->download(request, nullptr, ours.progress);
        FileTransferResponse uploaded;
        uploaded.token = request.token;
        uploaded.hash = digest;
        provider->transferAdjust(base::make_result(uploaded));
        Timing timing;
        waitFor([&] { return ours.ended; });
        timing.seconds = clock.elapsed() / 1000.0;
        timing.ok = ours.ok();
        printRow("download", size, timing, viaCurl);
        QFile::remove(curlTarget);
        QFile::remove(ourTarget);
    }
    // paired, through the pipe
    {
        const QString curlTarget = folder.filePath(QStringLiteral("relaytransfer-curl.bin"));
        const QString ourTarget = folder.filePath(QStringLiteral("relaytransfer-ours.bin"));
        const Timing viaCurl =
            timeCurl(curl, {curlDownload(curlTarget, address(pipe, "/download", "curl-pair")),
                            curlUpload(source, size, address(pipe, "/upload", "curl-pair"))});
        Ours down;
        Ours up;
        QElapsedTimer clock;
        clock.start();
        FileTransferRequest downRequest = requestFor(ourTarget, address(pipe, "/download", "pair"), "pair-down");
        downRequest.checkHash = true;
        provider->download(downRequest, nullptr, down.progress);
        provider->upload(requestFor(source, address(pipe, "/upload", "pair"), "pair-up"), nullptr, up.progress);
        waitFor([&] { return up.ended; });
        FileTransferResponse uploaded = up.last.first;
        uploaded.token = downRequest.token;
        provider->transferAdjust(base::make_result(uploaded, up.last.second));
        Timing timing;
        waitFor([&] { return down.ended; });
        timing.seconds = clock.elapsed() / 1000.0;
        timing.ok = up.ok() && down.ok();
        printRow("paired", size, timing, viaCurl);
        QFile::remove(curlTarget);
        QFile::remove(ourTarget);
    }
    const qint64 peak = peakKiB();
    std::printf("peak resident memory %.1f MiB, grew by %.1f MiB during the rows\n", peak / 1024.0,
                (peak - startKiB) / 1024.0);
    QFile::remove(source);
    return 0;
}
