// CPU of the viewer window on a remote screen that does not change, against
// a plain libvncclient viewer in Qt Widgets (this program's own) on the same
// libvncserver: each viewer runs in a process of its own, and what the
// process uses (user and system time over all its threads) is read from /proc
// over the measured seconds. Then the same with a terminal corner changing
// every 100 ms, and for both viewers how long a change takes from the server
// to the painted picture (each viewer notes its pictures, PaintStamps.h).
// Usage: bench_viewerstatic [SECONDS] [ROUNDS]   (under xvfb-run for xcb)
//        bench_viewerstatic --quick: one round of one second

#include "LibVncViewer.h"
#include "PaintStamps.h"
#include "StillServer.h"
#include "bench/support/Figures.h"
#include "bench/support/QuickMode.h"
#include "jobs/link/LumovLink.h"
#include "testsupport/IsolatedEnvironment.h"
#include "testsupport/ViewerTraffic.h"
#include "viewer/rfb/RfbHandler.h"
#include "viewer/tests/PipeTransport.h"
#include "viewer/window/FenViewWidget.h"
#include "viewer/window/FenViewerWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

int connectLoopback(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return -1;
    return fd;
}

// Our window, its RFB client reading the server through a plain socket.
int runOurViewer(int argc, char** argv, int port)
{
    // Settings of its own, and nothing the viewer posts leaves this machine.
    testsupport::IsolatedEnvironment isolation;
    QApplication app(argc, argv);
    testsupport::keepViewerTrafficOnLoopback();
    const int fd = connectLoopback(port);
    if (fd < 0)
        return 1;
    FenViewerWindow window;
    QObject::connect(window.screenWidget(), &FenViewWidget::signalFramePainted, [] { notePainted(); });
    window.rfbHandler()->setTransportFactory([fd] { return new PipeTransport(fd); });
    window.setData(LumovLink(QStringLiteral("lumov://0123456789abcdef0123456789abcdef.l@acme.xmpp.example")),
                   settings::XmppOptions());
    window.show();
    return app.exec();
}

// User and system time of a process so far, in seconds.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// Waits `seconds` while reading what the viewer writes, so that its output
// never fills the pipe and holds it up.
void readFor(QProcess& viewer, double seconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < qint64(seconds * 1000) && viewer.state() == QProcess::Running)
        viewer.waitForReadyRead(int(std::max<qint64>(1, qint64(seconds * 1000) - clock.elapsed())));
}

// What one viewer process did over the measured seconds.
struct Round {
    double share = -1;         // of one core, in per cent
    int64_t from = 0, to = 0;  // the measured time (monotonic nanoseconds)
    std::vector<int64_t> paints;
};

// Runs a viewer process and measures it over `seconds`, after it has shown
// the first picture (its first line; a busy machine may take a while) and
// settled for 4 s more.
Round measure(const QString& mode, int port, int seconds)
{
    Round round;
    QProcess viewer;
    viewer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    viewer.start(QCoreApplication::applicationFilePath(), {mode, QString::number(port)});
    if (!viewer.waitForStarted())
        return round;
    QElapsedTimer starting;
    starting.start();
    while (!viewer.canReadLine() && viewer.state() == QProcess::Running && starting.elapsed() < 60000)
        viewer.waitForReadyRead(1000);
    readFor(viewer, 4);
    const qint64 pid = viewer.processId();
    const double before = cpuSeconds(pid);
    QElapsedTimer clock;
    clock.start();
    round.from = monotonicNs();
    readFor(viewer, seconds);
    round.to = monotonicNs();
    const double used = cpuSeconds(pid) - before;
    round.share = before < 0 ? -1 : used / (double(clock.elapsed()) / 1000.0) * 100.0;
    viewer.kill();
    viewer.waitForFinished();
    for (const QByteArray& line : viewer.readAllStandardOutput().split('\n'))
        if (line.startsWith("painted "))
            round.paints.push_back(line.mid(8).toLongLong());
    return round;
}

// Milliseconds from each change of the measured time to the first picture
// painted after it.
std::vector<double> delays(const std::vector<int64_t>& changes, const Round& round)
{
    std::vector<double> found;
    for (const int64_t change : changes) {
        if (change < round.from || change > round.to)
            continue;
        const auto painted = std::lower_bound(round.paints.begin(), round.paints.end(), change);
        if (painted != round.paints.end())
            found.push_back(double(*painted - change) / 1e6);
    }
    return found;
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

void printRow(const char* title, const char* unit, const std::vector<double>& ours, const std::vector<double>& peer,
              double floor)
{
    std::vector<double> ratio;
    for (size_t i = 0; i < ours.size() && i < peer.size(); ++i)
        ratio.push_back(ours[i] / std::max(peer[i], floor)); // a peer at 0 counts as the floor
    const bench::Spread o = bench::spreadOf(ours), p = bench::spreadOf(peer), r = bench::spreadOf(ratio);
    std::printf("%-38s ours %7.2f %s [%.2f-%.2f] | libvncclient viewer %7.2f %s [%.2f-%.2f] | ours/peer %7.2fx "
                "[%.2f-%.2f]\n",
                title, o.median, unit, o.min, o.max, p.median, unit, p.min, p.max, r.median, r.min, r.max);
    std::fflush(stdout);
}

// False when a viewer did not run or painted nothing.
bool compare(const char* title, bool moving, int seconds, int rounds)
{
    bool ran = true;
    StillServer server(moving);
    std::vector<double> ours, peer, oursDelay, peerDelay, oursLate, peerLate;
    for (int round = 0; round < rounds; ++round) {
        const Round o = measure(QStringLiteral("--ours"), server.port(), seconds);
        const Round p = measure(QStringLiteral("--peer"), server.port(), seconds);
        ran = ran && o.share >= 0 && p.share >= 0 && !o.paints.empty() && !p.paints.empty();
        ours.push_back(o.share);
        peer.push_back(p.share);
        if (!moving)
            continue;
        const std::vector<int64_t> changes = server.changes();
        const std::vector<double> od = delays(changes, o), pd = delays(changes, p);
        oursDelay.push_back(bench::median(od));
        peerDelay.push_back(bench::median(pd));
        oursLate.push_back(percentile(od, 0.95));
        peerLate.push_back(percentile(pd, 0.95));
    }
    printRow(title, "% ", ours, peer, 0.01);
    if (moving) {
        printRow("  change to picture, median", "ms", oursDelay, peerDelay, 0.01);
        printRow("  change to picture, 95th percentile", "ms", oursLate, peerLate, 0.01);
    }
    return ran;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--ours") == 0)
        return runOurViewer(argc, argv, std::atoi(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--peer") == 0)
        return runLibVncViewer(argc, argv, std::atoi(argv[2]));
    QCoreApplication app(argc, argv);
    const QStringList given = bench::arguments(app.arguments().mid(1), {QStringLiteral("1"), QStringLiteral("1")});
    const int seconds = std::max(1, given.value(0, QStringLiteral("30")).toInt());
    const int rounds = std::max(1, given.value(1, QStringLiteral("3")).toInt());
    std::printf("share of one core over %d s, median of %d rounds [min-max]; the viewer window at its own size\n",
                seconds, rounds);
    const bool still = compare("static 1920x1080 screen", false, seconds, rounds);
    const bool moving = compare("terminal corner moving (10/s)", true, seconds, rounds);
    if (!still || !moving)
        std::fprintf(stderr, "a viewer did not run or painted nothing\n");
    return still && moving ? 0 : 1;
}
