#include "bench/journeys/TakeoverJourney.h"

#include "bench/support/Figures.h"
#include "bench/support/WaitFor.h"
#include "bench/webrtc/BareWebRtcBin.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/FreePort.h"
#include "viewer/rfb/RfbHandler.h"
#include "viewer/rfb/RfbPixelBuffer.h"
#include "viewer/tests/DriverPair.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace bench::journeys {

namespace {

constexpr int LIMIT_MS = 30000;
const QString GEOMETRY = QStringLiteral("1280x800");

// A private X display with its own VNC server on a loopback port (Xvnc, a
// separate program), showing an xterm and a clock.
class PrivateScreen
{
public:
    ~PrivateScreen()
    {
        for (QProcess* client : {&m_clock, &m_terminal})
            testsupport::endProcess(*client);
        testsupport::endProcess(m_server);
    }

    bool start()
    {
        m_port = testsupport::freeLoopbackPort();
        // The display number comes back on standard output.
        m_server.start(QStringLiteral("Xvnc"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-rfbport"),
                        QString::number(m_port), QStringLiteral("-localhost"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-SecurityTypes"), QStringLiteral("None"),
                        QStringLiteral("-geometry"), GEOMETRY, QStringLiteral("-depth"), QStringLiteral("24"),
                        QStringLiteral("-AlwaysShared")});
        if (!m_server.waitForStarted(10000))
            return false;
        QByteArray display;
        while (!display.contains('\n') && m_server.waitForReadyRead(20000))
            display += m_server.readAllStandardOutput();
        if (display.trimmed().isEmpty() || !testsupport::waitForListening(m_port, 20000))
            return false;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(display.trimmed()));
        for (QProcess* client : {&m_terminal, &m_clock})
            client->setProcessEnvironment(environment);
        m_terminal.start(QStringLiteral("xterm"), {QStringLiteral("-geometry"), QStringLiteral("100x30+40+40")});
        m_clock.start(QStringLiteral("xclock"), {QStringLiteral("-geometry"), QStringLiteral("200x200+900+60")});
        // Time for both windows to map and paint.
        QElapsedTimer settle;
        settle.start();
        bench::waitFor([&settle] { return settle.elapsed() > 1500; }, LIMIT_MS);
        return m_terminal.state() == QProcess::Running;
    }

    quint16 port() const { return m_port; }

private:
    QProcess m_server;
    QProcess m_terminal;
    QProcess m_clock;
    quint16 m_port = 0;
};

struct RfbFigures
{
    double handshakeMs = -1;   // connect to the server's init
    double firstUpdateMs = -1; // the server's init to the first update decoded
    QString size;
};

// The viewer's RFB client straight on the VNC server's socket.
RfbFigures rfbDirect(quint16 port)
{
    RfbFigures figures;
    FenViewer::RfbPixelBuffer buffer;
    FenViewer::RfbHandler handler(&buffer);
    QTcpSocket socket;
    QElapsedTimer clock;
    QObject::connect(&socket, &QTcpSocket::readyRead, &handler,
                     [&] { handler.slotReceiveFromVncServer(socket.readAll()); });
    QObject::connect(&handler, &FenViewer::RfbHandler::signalSendRfbData, &socket,
                     [&](const QByteArray& message) { socket.write(message); });
    QObject::connect(&handler, &FenViewer::RfbHandler::signalSendRfbInitData, &socket,
                     [&](const FenViewer::RfbServerSettings& server) {
                         figures.handshakeMs = clock.nsecsElapsed() / 1e6;
                         figures.size = QStringLiteral("%1x%2").arg(server.width).arg(server.height);
                     });
    bool failed = false;
    QObject::connect(&handler, &FenViewer::RfbHandler::signalProtocolError, &socket, [&](const QString& text) {
        fprintf(stderr, "RFB: %s\n", qPrintable(text));
        failed = true;
    });
    QObject::connect(&handler, &FenViewer::RfbHandler::signalUpdateCompleted, &socket, [&] {
        if (figures.firstUpdateMs < 0)
            figures.firstUpdateMs = clock.nsecsElapsed() / 1e6 - figures.handshakeMs;
    });
    clock.start();
    socket.connectToHost(QHostAddress::LocalHost, port);
    bench::waitFor([&] { return failed || figures.firstUpdateMs >= 0; }, LIMIT_MS, 1);
    socket.abort();
    return figures;
}

// The viewer-role and agent-role drivers over the real plug-in, signalled
// directly, up to the viewer's channel being open.
double pluginChannelOpenMs()
{
    QElapsedTimer clock;
    clock.start();
    testwebrtc::DriverPair pair{ProtocolVersion::Packets};
    bool open = false;
    QObject sink;
    QObject::connect(pair.viewer.get(), &WebRtcHelper::channelConnected, &sink, [&open] { open = true; },
                     Qt::QueuedConnection);
    pair.viewer->startChannelConnection();
    if (!bench::waitFor([&open] { return open; }, LIMIT_MS, 1))
        return -1;
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

bool runTakeover(int rounds)
{
    qRegisterMetaType<RtcIq>("RtcIq");
    PrivateScreen screen;
    if (!screen.start()) {
        fprintf(stderr, "the private VNC screen did not start (Xvnc, xterm, xclock)\n");
        return false;
    }
    std::vector<double> bare, plugin, handshake, update, sumBare, sumPlugin;
    QString size;
    // One of each first, not counted.
    bareWebRtcBinOpenMs();
    pluginChannelOpenMs();
    rfbDirect(screen.port());
    for (int r = 0; r < rounds; ++r) {
        const double bareMs = bareWebRtcBinOpenMs();
        const double pluginMs = pluginChannelOpenMs();
        const RfbFigures rfb = rfbDirect(screen.port());
        if (bareMs < 0 || pluginMs < 0 || rfb.firstUpdateMs < 0) {
            fprintf(stderr, "a takeover part failed: bare %.1f, plug-in %.1f, RFB %.1f\n", bareMs, pluginMs,
                    rfb.firstUpdateMs);
            return false;
        }
        bare.push_back(bareMs);
        plugin.push_back(pluginMs);
        handshake.push_back(rfb.handshakeMs);
        update.push_back(rfb.firstUpdateMs);
        sumBare.push_back(bareMs + rfb.handshakeMs + rfb.firstUpdateMs);
        sumPlugin.push_back(pluginMs + rfb.handshakeMs + rfb.firstUpdateMs);
        size = rfb.size;
        fprintf(stderr, "takeover: round %d of %d done\n", r + 1, rounds);
    }
    printf("Takeover to first frame, the bare parts (Xvnc %s, an xterm and a clock; loopback)\nmedian of %d "
           "rounds, ms\n\n",
           qPrintable(size), rounds);
    printf("%-52s  %10.1f\n", "bare webrtcbin data channel open", median(bare));
    printf("%-52s  %10.1f\n", "data channel open over the plug-in (both roles)", median(plugin));
    printf("%-52s  %10.1f\n", "RFB handshake, direct TCP", median(handshake));
    printf("%-52s  %10.1f\n", "first full update decoded, direct TCP", median(update));
    printf("%-52s  %10.1f\n", "baseline: bare webrtcbin + handshake + update", median(sumBare));
    printf("%-52s  %10.1f\n", "baseline over the plug-in + handshake + update", median(sumPlugin));
    printf("%-52s  %10s\n", "(a) takeover request to first frame in Vistrel", "not measured");
    return true;
}

} // namespace bench::journeys
