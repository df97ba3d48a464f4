// Every request of the console's QML layer goes through
// ProxyNetworkAccessManager, and with fallback on its front reply buffers
// the body. In one run and side by side this fetches one large GET and many
// small JSON GETs from a loopback origin with
//   - a plain QNetworkAccessManager, direct (the baseline),
//   - our manager with fallback off (its replies are Qt's own),
//   - a plain QNetworkAccessManager through a pass-through proxy (the
//     baseline of the next row),
//   - our manager with fallback on, through that proxy (wrapped replies),
// and prints for each row its time and the peer's (the plain manager on the
// same road) as the median of the rounds with their range, the ratio round
// by round, the processor time of the small GETs, and the peak memory a
// large GET adds.
// The origin and the proxy run in a child process, so that only the
// client's memory is measured.
//
//   bench_qmlnetwork [megabytes=50] [small=1000] [runs=9]
//   bench_qmlnetwork --quick: one run of 1 MB and 20 small GETs

#include "bench/support/QuickMode.h"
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
#include <sys/resource.h>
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

// "median (min-max)" of the rounds.
QByteArray spread(const std::vector<double>& values, const char* format)
{
    if (values.empty())
        return "-";
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return QString::asprintf(format, median(values)).toLatin1() + " ("
        + QString::asprintf(format, *low).toLatin1() + "-" + QString::asprintf(format, *high).toLatin1() + ")";
}

// Round by round, the peer's seconds over ours: above 1 we are faster. A
// round runs every row once, so its rows met the same machine.
std::vector<double> ratios(const std::vector<double>& peer, const std::vector<double>& ours)
{
    std::vector<double> out;
    for (size_t i = 0; i < std::min(peer.size(), ours.size()); ++i)
        out.push_back(peer[i] / ours[i]);
    return out;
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

// Seconds of processor time this process used so far, all its threads
// (Qt's HTTP thread among them). Under load it moves far less than the
// time on the clock.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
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
    std::vector<double> smallCpuSeconds;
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

// Seconds of `count` small GETs made at once, each read to its end, and
// the processor seconds they took in `cpu`.
double fetchSmall(QNetworkAccessManager& manager, const QUrl& url, int count, double* cpu)
{
    const double cpuBefore = cpuSeconds();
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
    const double seconds = clock.nsecsElapsed() / 1e9;
    *cpu = cpuSeconds() - cpuBefore;
    if (failed) {
        fprintf(stderr, "%d small GETs failed\n", failed);
        return -1;
    }
    return seconds;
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

    const QStringList given =
        bench::arguments(args.mid(1), {QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("1")});
    const int megabytes = given.value(0, QStringLiteral("50")).toInt();
    const int small = given.value(1, QStringLiteral("1000")).toInt();
    const int runs = given.value(2, QStringLiteral("9")).toInt();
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
            double manyCpu = 0;
            const double many = fetchSmall(*manager, smallUrl, small, &manyCpu);
            if (big < 0 || many < 0)
                return 1;
            if (run < 0)
                continue;
            row.bigSeconds.push_back(big);
            row.smallSeconds.push_back(many);
            row.smallCpuSeconds.push_back(manyCpu);
            row.peakBytes.push_back(peak);
        }
    }
    servers.closeWriteChannel();
    servers.waitForFinished(10000);

    printf("%d MB GET and %d small JSON GETs from a loopback origin, %d rounds: median (min-max); "
           "a ratio is the peer's time over ours, round by round\n\n",
           megabytes, small, runs);
    // Each row against the plain manager on the same road: rows 0 and 1
    // direct, 2 and 3 through the proxy.
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const Row& peer = rows[i < 2 ? 0 : 2];
        printf("%s\n", qPrintable(row.name));
        if (&peer != &row) {
            printf("  %-10s ours %-26s peer %-26s ratio %s\n", "GET s", spread(row.bigSeconds, "%.3f").constData(),
                   spread(peer.bigSeconds, "%.3f").constData(),
                   spread(ratios(peer.bigSeconds, row.bigSeconds), "%.2fx").constData());
            printf("  %-10s ours %-26s peer %-26s ratio %s\n", "small s", spread(row.smallSeconds, "%.3f").constData(),
                   spread(peer.smallSeconds, "%.3f").constData(),
                   spread(ratios(peer.smallSeconds, row.smallSeconds), "%.2fx").constData());
            printf("  %-10s ours %-26s peer %-26s ratio %s\n", "small cpu",
                   spread(row.smallCpuSeconds, "%.3f").constData(), spread(peer.smallCpuSeconds, "%.3f").constData(),
                   spread(ratios(peer.smallCpuSeconds, row.smallCpuSeconds), "%.2fx").constData());
        } else {
            printf("  %-10s %s\n", "GET s", spread(row.bigSeconds, "%.3f").constData());
            printf("  %-10s %s\n", "small s", spread(row.smallSeconds, "%.3f").constData());
            printf("  %-10s %s\n", "small cpu", spread(row.smallCpuSeconds, "%.3f").constData());
        }
        std::vector<double> peaks;
        for (double bytes : row.peakBytes)
            peaks.push_back(bytes / double(bigSize));
        printf("  %-10s %s of the body\n", "peak", spread(peaks, "%.2fx").constData());
    }
    const Row& wrapped = rows[3];
    printf("\nwrapped against the direct baseline: GET %s, small %s\n",
           spread(ratios(rows[0].bigSeconds, wrapped.bigSeconds), "%.2fx").constData(),
           spread(ratios(rows[0].smallSeconds, wrapped.smallSeconds), "%.2fx").constData());
    printf("goals: fallback off >= 0.95x, wrapped >= 0.8x, peak <= 2x the body\n");
    return 0;
}
