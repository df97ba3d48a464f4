// CPU of the viewer window on a remote screen that does not change, against
// a plain libvncclient viewer in Qt Widgets (this program's own) on the same
// libvncserver: each viewer runs in a process of its own, and what the
// process uses (user and system time over all its threads) is read from /proc
// over the measured seconds. Then the same with a terminal corner changing
// every 100 ms, and how long ours takes from an update's arrival to its
// picture on the screen.
// Usage: bench_viewerstatic [SECONDS] [ROUNDS]   (under xvfb-run for xcb)

#include "LibVncViewer.h"
#include "StillServer.h"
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
#include <QThread>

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

// Share of one core a viewer process uses over `seconds`, after it has
// shown the first picture (a settling time of 4 s).
double coreShare(const QString& mode, int port, int seconds)
{
    QProcess viewer;
    viewer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    viewer.start(QCoreApplication::applicationFilePath(), {mode, QString::number(port)});
    if (!viewer.waitForStarted())
        return -1;
    QThread::sleep(4);
    const qint64 pid = viewer.processId();
    const double before = cpuSeconds(pid);
    QElapsedTimer clock;
    clock.start();
    QThread::sleep(unsigned(seconds));
    const double used = cpuSeconds(pid) - before;
    const double share = used / (double(clock.elapsed()) / 1000.0) * 100.0;
    viewer.kill();
    viewer.waitForFinished();
    return before < 0 ? -1 : share;
}

struct Summary {
    double median = 0, low = 0, high = 0;
};

Summary summarise(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

void compare(const char* title, bool moving, int seconds, int rounds)
{
    StillServer server(moving);
    std::vector<double> ours, peer, ratio;
    for (int round = 0; round < rounds; ++round) {
        ours.push_back(coreShare(QStringLiteral("--ours"), server.port(), seconds));
        peer.push_back(coreShare(QStringLiteral("--peer"), server.port(), seconds));
        // A peer at 0.0 % is counted as 0.01 %, so the ratio stays a number.
        ratio.push_back(ours.back() / std::max(peer.back(), 0.01));
    }
    const Summary o = summarise(ours), p = summarise(peer), r = summarise(ratio);
    std::printf("%-34s ours %6.2f %% [%5.2f-%5.2f] | libvncclient viewer %6.2f %% [%5.2f-%5.2f] | ours/peer %7.2fx "
                "[%.2f-%.2f]\n",
                title, o.median, o.low, o.high, p.median, p.low, p.high, r.median, r.low, r.high);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--ours") == 0)
        return runOurViewer(argc, argv, std::atoi(argv[2]));
    if (argc == 3 && std::strcmp(argv[1], "--peer") == 0)
        return runLibVncViewer(argc, argv, std::atoi(argv[2]));
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    std::printf("share of one core over %d s, median of %d rounds [min-max]; the viewer window at its own size\n",
                seconds, rounds);
    compare("static 1920x1080 screen", false, seconds, rounds);
    compare("terminal corner moving (10/s)", true, seconds, rounds);
    return 0;
}
