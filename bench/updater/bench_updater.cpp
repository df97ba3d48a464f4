// The installer path at the size it moves: a package downloaded from a
// loopback TLS feed in the downloader's file mode and then hashed, each
// side by side in the same run with its baseline program (curl of the same
// address, sha256sum of the same file), and the longest gap of a 1 ms timer
// on the GUI thread while the package is hashed.
//
//   bench_updater [megabytes=100] [runs=5]
//   bench_updater --quick: one run of 1 MB

#include "bench/support/QuickMode.h"
#include "console/updater/FileChecksum.h"
#include "console/updater/HttpDownloader.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/TestCertificates.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void quiet(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type >= QtWarningMsg)
        fprintf(stderr, "%s\n", qPrintable(text));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Wall seconds of a program run to its end; negative when it failed.
double runProgram(const QString& program, const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        fprintf(stderr, "%s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
        return -1;
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (output)
        *output = process.readAllStandardOutput();
    return seconds;
}

// Wall seconds of one file-mode download; negative when it failed.
double downloadOnce(const QString& url, const QString& path)
{
    HttpDownloader downloader;
    QEventLoop loop;
    bool ok = false;
    QObject::connect(&downloader, &HttpDownloader::finished, &loop, [&] {
        ok = true;
        loop.quit();
    });
    QObject::connect(&downloader, &HttpDownloader::error, &loop, &QEventLoop::quit);
    QObject::connect(&downloader, &HttpDownloader::cancelled, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    downloader.download(url, path, nullptr);
    loop.exec();
    return ok ? clock.nsecsElapsed() / 1e9 : -1;
}

struct HashRun
{
    double seconds = -1;
    qint64 longestGapMs = 0;
    QString checksum;
};

// Hashes as the updater does, while a 1 ms timer on this thread notes the
// longest time between its ticks.
HashRun hashOnce(const QString& path)
{
    HashRun run;
    QEventLoop loop;
    QObject context;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QElapsedTimer sinceTick;
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        run.longestGapMs = std::max(run.longestGapMs, sinceTick.restart());
    });
    QElapsedTimer clock;
    clock.start();
    sinceTick.start();
    ticker.start(1);
    updater::sha256OfFileAsync(path, &context, [&](const QString& checksum) {
        run.seconds = clock.nsecsElapsed() / 1e9;
        run.checksum = checksum;
        loop.quit();
    });
    loop.exec();
    run.longestGapMs = std::max(run.longestGapMs, sinceTick.elapsed());
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    const QStringList args = bench::arguments(app.arguments().mid(1), {QStringLiteral("1"), QStringLiteral("1")});
    const int megabytes = args.value(0, QStringLiteral("100")).toInt();
    const int runs = std::max(1, args.value(1, QStringLiteral("5")).toInt());

    if (!testsupport::TestCertificates::trustByDefault()) {
        fprintf(stderr, "no test certificates: %s\n", qPrintable(testsupport::TestCertificates::instance().error));
        return 1;
    }
    QTemporaryDir dir;
    const QString caFile = dir.filePath(QStringLiteral("ca.pem"));
    {
        QFile ca(caFile);
        ca.open(QIODevice::WriteOnly);
        ca.write(testsupport::TestCertificates::instance().caCertificate.toPem());
    }

    // The feed answers on a thread of its own, as a real server would.
    QByteArray package(megabytes * 1024 * 1024, Qt::Uninitialized);
    char* bytes = package.data();
    for (int i = 0; i < package.size(); ++i)
        bytes[i] = char((unsigned(i) * 2654435761u) >> 24);
    QThread serverThread;
    serverThread.start();
    auto* feed = new testsupport::HttpTestServer;
    feed->moveToThread(&serverThread);
    quint16 port = 0;
    QMetaObject::invokeMethod(
        feed,
        [&] {
            feed->setDefaultAnswer(testsupport::ScriptedAnswer::withStatus(200, package));
            feed->start(true);
            port = feed->port();
        },
        Qt::BlockingQueuedConnection);
    const QString url = QStringLiteral("https://127.0.0.1:%1/orvane-download/OrvaneRemoteControl.pkg").arg(port);
    const QString ours = dir.filePath(QStringLiteral("downloader.pkg"));
    const QString theirs = dir.filePath(QStringLiteral("curl.pkg"));

    std::vector<double> downloads, curls, hashes, sums;
    qint64 longestGap = 0;
    bool same = true;
    downloadOnce(url, ours); // warm-up of both sides
    runProgram(QStringLiteral("curl"), {"--cacert", caFile, "-sS", "-o", theirs, url});
    for (int run = 0; run < runs; ++run) {
        downloads.push_back(downloadOnce(url, ours));
        curls.push_back(runProgram(QStringLiteral("curl"), {"--cacert", caFile, "-sS", "-o", theirs, url}));
        const HashRun hashed = hashOnce(ours);
        hashes.push_back(hashed.seconds);
        longestGap = std::max(longestGap, hashed.longestGapMs);
        QByteArray sumOutput;
        sums.push_back(runProgram(QStringLiteral("sha256sum"), {ours}, &sumOutput));
        same = same && sumOutput.startsWith(hashed.checksum.toLatin1()) && QFile(ours).size() == package.size()
               && QFile(theirs).size() == package.size();
    }

    QMetaObject::invokeMethod(feed, [feed] { delete feed; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();

    const double mb = package.size() / (1024.0 * 1024.0);
    const double download = median(downloads), curl = median(curls), hash = median(hashes), sum = median(sums);
    printf("package %.0f MiB, %d runs, medians (wall seconds)\n", mb, runs);
    printf("%-28s %9s %10s\n", "", "seconds", "MiB/s");
    printf("%-28s %9.3f %10.0f\n", "download (file mode)", download, mb / download);
    printf("%-28s %9.3f %10.0f\n", "curl --cacert", curl, mb / curl);
    printf("%-28s %9.3f %10.0f\n", "hash on the worker", hash, mb / hash);
    printf("%-28s %9.3f %10.0f\n", "sha256sum", sum, mb / sum);
    printf("download / curl speed      %6.2f  (goal >= 0.80)\n", curl / download);
    printf("hash / sha256sum speed     %6.2f  (goal >= 0.90)\n", sum / hash);
    printf("longest 1 ms timer gap while hashing: %lld ms  (goal < 50)\n", static_cast<long long>(longestGap));
    printf("results agree: %s\n", same ? "yes" : "NO");
    const bool failed = std::any_of(downloads.begin(), downloads.end(), [](double s) { return s < 0; })
                        || std::any_of(curls.begin(), curls.end(), [](double s) { return s < 0; });
    return same && !failed ? 0 : 1;
}
