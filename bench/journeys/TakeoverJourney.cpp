#include "bench/journeys/TakeoverJourney.h"

#include "bench/support/Figures.h"
#include "bench/support/WaitFor.h"
#include "bench/webrtc/BareWebRtcBin.h"
#include "testsupport/demo/DemoScreen.h"
#include "viewer/rfb/RfbHandler.h"
#include "viewer/rfb/RfbPixelBuffer.h"
#include "viewer/tests/DriverPair.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace bench::journeys {

namespace {

constexpr int LIMIT_MS = 30000;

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
    // The demo device's own screen, the VNC server its takeovers reach.
    QTemporaryDir dir;
    testsupport::demo::DemoScreen screen;
    if (!screen.start(dir.filePath(QStringLiteral("typed.txt")), dir.filePath(QStringLiteral("screen.log")))) {
        fprintf(stderr, "the demo screen did not start: %s\n", qPrintable(screen.error()));
        return false;
    }
    // Time for the desktop's windows to map and paint.
    QElapsedTimer settle;
    settle.start();
    bench::waitFor([&settle] { return settle.elapsed() > 1500; }, LIMIT_MS);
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
    printf("Takeover to first frame, the bare parts (the demo device's Xvnc screen %s; loopback)\nmedian of %d "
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
