// Every request of the console's QML layer goes through
// ProxyNetworkAccessManager, and with fallback on its front reply buffers
// the body. In one run and side by side this fetches one large GET and many
// small JSON GETs from a loopback origin with
//   - a plain QNetworkAccessManager, direct (the baseline),
//   - our manager with fallback off (its replies are Qt's own),
//   - a plain QNetworkAccessManager through a pass-through proxy (the
//     baseline of the next row),
//   - our manager with fallback on, through that proxy (wrapped replies),
// and prints the throughput ratios and the peak memory a large GET adds.
// The origin and the proxy run in a child process, so that only the
// client's memory is measured.
//
//   bench_qmlnetwork [megabytes=50] [small=1000] [runs=9]

#include "deviceinfo/network/ProxyNetworkAccessManager.h"
#include "testsupport/HttpTestProxy.h"
#include "testsupport/HttpTestServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QProcess>
#include <QSocketNotifier>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <malloc.h>
#include <unistd.h>

using qml::network::ProxyNetworkAccessManager;

namespace {

const QByteArray SMALL_JSON = R"({"id":1234,"name":"device-1234","online":true,"tags":["a","b","c"]})";

void quiet(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type >= QtWarningMsg)
        fprintf(stderr, "%s\n", qPrintable(text));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The best of the runs: on a shared machine the other runs measure the
// neighbours too.
double best(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

// --- the child: origin and proxy ---------------------------------------------

int serve(int megabytes)
{
    const QByteArray big(megabytes * 1024 * 1024, 'x');
    testsupport::HttpTestServer origin;
    origin.setHandler([&big](const testsupport::RecordedRequest& request) {
        testsupport::ScriptedAnswer answer =
            testsupport::ScriptedAnswer::withStatus(200, request.path == "/big" ? big : SMALL_JSON);
        answer.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        return answer;
    });
    testsupport::HttpTestProxy proxy;
    if (!origin.start() || !proxy.start(testsupport::HttpTestProxy::PassThrough))
        return 1;
    printf("%d %d\n", origin.port(), proxy.port());
    fflush(stdout);
    // Ends when the parent closes our input.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [] {
        char c;
        if (::read(STDIN_FILENO, &c, 1) <= 0)
            QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}

// --- the client ----------------------------------------------------------------

// Kilobytes of a "Vm…:" line of /proc/self/status.
qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Starts the peak resident size over from the present one.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

struct Row
{
    Row(const char* rowName, std::function<std::unique_ptr<QNetworkAccessManager>()> maker)
        : name(QString::fromLatin1(rowName))
        , make(std::move(maker))
    {
    }

    QString name;
    std::function<std::unique_ptr<QNetworkAccessManager>()> make;
    std::vector<double> bigSeconds;
    std::vector<double> smallSeconds;
    std::vector<double> peakBytes;
};

// Seconds of one GET read to its end by the consumer; negative on failure.
double fetchBig(QNetworkAccessManager& manager, const QUrl& url, qint64 expected, double* peakBytes)
{
    malloc_trim(0);
    const qint64 before = statusKb("VmRSS:");
    resetPeak();
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray body = reply->readAll();
    const double seconds = clock.nsecsElapsed() / 1e9;
    *peakBytes = double(statusKb("VmHWM:") - before) * 1024;
    if (reply->error() != QNetworkReply::NoError || body.size() != expected) {
        fprintf(stderr, "large GET failed: %s (%d bytes)\n", qPrintable(reply->errorString()), body.size());
        return -1;
    }
    return seconds;
}

// Seconds of `count` small GETs made at once, each read to its end.
double fetchSmall(QNetworkAccessManager& manager, const QUrl& url, int count)
{
    QElapsedTimer clock;
    clock.start();
    int left = count;
    int failed = 0;
    QEventLoop loop;
    for (int i = 0; i < count; ++i) {
        QNetworkReply* reply = manager.get(QNetworkRequest(url));
        QObject::connect(reply, &QNetworkReply::finished, &loop, [&, reply] {
            if (reply->error() != QNetworkReply::NoError || reply->readAll() != SMALL_JSON)
                ++failed;
            reply->deleteLater();
            if (--left == 0)
                loop.quit();
        });
    }
    loop.exec();
    if (failed) {
        fprintf(stderr, "%d small GETs failed\n", failed);
        return -1;
    }
    return clock.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quiet);
    // Large blocks straight from and back to the system, so that the peak
    // resident size shows what a GET really holds.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--serve"))
        return serve(args.value(2).toInt());

    const int megabytes = args.value(1, QStringLiteral("50")).toInt();
    const int small = args.value(2, QStringLiteral("1000")).toInt();
    const int runs = args.value(3, QStringLiteral("9")).toInt();
    const qint64 bigSize = qint64(megabytes) * 1024 * 1024;

    QProcess servers;
    servers.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    servers.start(app.applicationFilePath(), {QStringLiteral("--serve"), QString::number(megabytes)});
    if (!servers.waitForReadyRead(30000)) {
        fprintf(stderr, "the servers did not start\n");
        return 1;
    }
    const QList<QByteArray> ports = servers.readLine().trimmed().split(' ');
    const quint16 originPort = quint16(ports.value(0).toUInt());
    const quint16 proxyPort = quint16(ports.value(1).toUInt());
    const QUrl bigUrl(QStringLiteral("http://127.0.0.1:%1/big").arg(originPort));
    const QUrl smallUrl(QStringLiteral("http://127.0.0.1:%1/small").arg(originPort));
    const QNetworkProxy proxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxyPort);

    std::vector<Row> rows;
    rows.emplace_back("plain QNetworkAccessManager (baseline)", [] {
                        auto manager = std::make_unique<QNetworkAccessManager>();
                        manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
                        return manager;
                    });
    rows.emplace_back("ProxyNetworkAccessManager, fallback off", [] {
                        auto manager = std::make_unique<ProxyNetworkAccessManager>();
                        manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
                        manager->setDirectFallback(false, 0);
                        return std::unique_ptr<QNetworkAccessManager>(std::move(manager));
                    });
    rows.emplace_back("plain QNetworkAccessManager, proxy", [proxy] {
                        auto manager = std::make_unique<QNetworkAccessManager>();
                        manager->setProxy(proxy);
                        return manager;
                    });
    rows.emplace_back("ProxyNetworkAccessManager, wrapped, proxy", [proxy] {
                        auto manager = std::make_unique<ProxyNetworkAccessManager>();
                        manager->setProxy(proxy);
                        manager->setDirectFallback(true, 0);
                        return std::unique_ptr<QNetworkAccessManager>(std::move(manager));
                    });

    // One unmeasured pass first: connections, caches and the servers warm.
    // Each run starts with another row, so that no row always follows the
    // same neighbour.
    for (int run = -1; run < runs; ++run) {
        for (size_t step = 0; step < rows.size(); ++step) {
            Row& row = rows[(step + size_t(std::max(run, 0))) % rows.size()];
            std::unique_ptr<QNetworkAccessManager> manager = row.make();
            double peak = 0;
            const double big = fetchBig(*manager, bigUrl, bigSize, &peak);
            const double many = fetchSmall(*manager, smallUrl, small);
            if (big < 0 || many < 0)
                return 1;
            if (run < 0)
                continue;
            row.bigSeconds.push_back(big);
            row.smallSeconds.push_back(many);
            row.peakBytes.push_back(peak);
        }
    }
    servers.closeWriteChannel();
    servers.waitForFinished(10000);

    printf("%d MB GET and %d small JSON GETs from a loopback origin, best of %d runs (peak: median)\n\n",
           megabytes, small, runs);
    printf("%-44s %10s %9s %7s %10s %10s %9s %7s\n", "manager", "GET s", "MB/s", "ratio", "peak/body",
           "small s", "req/s", "ratio");
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // Each row against the plain manager on the same road.
        const Row& base = rows[i < 2 ? 0 : 2];
        const double big = best(row.bigSeconds);
        const double many = best(row.smallSeconds);
        printf("%-44s %10.3f %9.1f %6.2fx %9.2fx %10.3f %9.0f %6.2fx\n", qPrintable(row.name), big,
               megabytes / big, best(base.bigSeconds) / big, median(row.peakBytes) / double(bigSize), many,
               small / many, best(base.smallSeconds) / many);
    }
    const Row& wrapped = rows[3];
    printf("\nwrapped against the direct baseline: GET %.2fx, small %.2fx\n",
           best(rows[0].bigSeconds) / best(wrapped.bigSeconds),
           best(rows[0].smallSeconds) / best(wrapped.smallSeconds));
    printf("goals: fallback off >= 0.95x, wrapped >= 0.8x, peak <= 2x the body\n");
    return 0;
}
