#include "bench/journeys/TakeoverJourney.h"

#include "bench/journeys/VistrelTakeover.h"
#include "bench/support/Figures.h"
#include "bench/support/WaitFor.h"
#include "bench/webrtc/BareWebRtcBin.h"
#include "testsupport/VncPassword.h"
#include "testsupport/hostpeer/ScreenRelay.h"
#include "viewer/rfb/RfbHandler.h"
#include "viewer/rfb/RfbPixelBuffer.h"
#include "viewer/tests/DriverPair.h"
#include "viewer/tests/PluginCopies.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QTcpSocket>

#include <cstdio>
#include <functional>
#include <string>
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

// The viewer's RFB client on a socket of the host program's screen relay
// (`port`), which answers the VNC server's password as it does for a takeover.
RfbFigures rfbThroughRelay(quint16 port)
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

// A takeover's stages as one line, ms from the link handed to the window.
std::string stagesText(const VistrelStages& stages)
{
    char text[200];
    snprintf(text, sizeof text,
             "signed in %.1f, checked %.1f, channel open %.1f, server init %.1f, update %.1f, painted %.1f",
             stages.signedIn, stages.checked, stages.channelOpen, stages.serverInit, stages.firstUpdate,
             stages.painted);
    return text;
}

// The machine's load averages over 1, 5 and 15 minutes.
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

} // namespace

bool runTakeover(const QJsonObject& description, int rounds)
{
    qRegisterMetaType<RtcIq>("RtcIq");
    TakeoverStart start;
    QString error;
    if (!demoTakeoverStart(description, start, error)) {
        fprintf(stderr, "no takeover of the demo device: %s\n", qPrintable(error));
        return false;
    }
    // The demo device's own screen, the VNC server its takeovers reach: it
    // asks for a password, which the viewer's client does not answer; the
    // host program's relay answers it in a takeover and here alike.
    const QJsonObject screen = description.value("screen").toObject();
    QByteArray password;
    if (!testsupport::vnc::readPasswordFile(screen.value("passwordFile").toString(), password, error)) {
        fprintf(stderr, "no password of the demo screen: %s\n", qPrintable(error));
        return false;
    }
    testsupport::hostpeer::ScreenRelay relay(QStringLiteral("127.0.0.1:%1").arg(screen.value("port").toInt()),
                                             password);
    if (!relay.listen(error)) {
        fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    const auto port = quint16(relay.target().section(QLatin1Char(':'), -1).toUInt());
    // Vistrel's plug-in copy, apart from those of the bare pairs.
    const testwebrtc::PluginFolder vistrelPlugin;
    // Time for the desktop's windows to map and paint.
    QElapsedTimer settle;
    settle.start();
    bench::waitFor([&settle] { return settle.elapsed() > 1500; }, LIMIT_MS);
    const QString loadBefore = loadAverage();
    std::vector<double> bare, plugin, handshake, update, sumBare, sumPlugin;
    std::vector<double> total, signedIn, checked, channelOpen, serverInit, firstUpdate, painted, ratios;
    QString size;
    // The first takeover before anything else here uses GStreamer: cold, as
    // in every new Vistrel, which is a process per takeover. Then one of each
    // bare part, not counted.
    const VistrelStages first = takeoverInVistrel(start, vistrelPlugin.path(), LIMIT_MS);
    if (!first.complete()) {
        fprintf(stderr, "the first takeover failed: %s\n", stagesText(first).c_str());
        return false;
    }
    bareWebRtcBinOpenMs();
    pluginChannelOpenMs();
    rfbThroughRelay(port);
    for (int r = 0; r < rounds; ++r) {
        // The bare parts first in every round: a takeover begun at once
        // after the last one closed is ended by the device's stop of the
        // closed session.
        const double bareMs = bareWebRtcBinOpenMs();
        const double pluginMs = pluginChannelOpenMs();
        const RfbFigures rfb = rfbThroughRelay(port);
        const VistrelStages vistrel = takeoverInVistrel(start, vistrelPlugin.path(), LIMIT_MS);
        if (bareMs < 0 || pluginMs < 0 || rfb.firstUpdateMs < 0 || !vistrel.complete()) {
            fprintf(stderr, "a takeover part failed: bare %.1f, plug-in %.1f, RFB %.1f; in Vistrel: %s\n", bareMs,
                    pluginMs, rfb.firstUpdateMs, stagesText(vistrel).c_str());
            return false;
        }
        bare.push_back(bareMs);
        plugin.push_back(pluginMs);
        handshake.push_back(rfb.handshakeMs);
        update.push_back(rfb.firstUpdateMs);
        sumBare.push_back(bareMs + rfb.handshakeMs + rfb.firstUpdateMs);
        sumPlugin.push_back(pluginMs + rfb.handshakeMs + rfb.firstUpdateMs);
        signedIn.push_back(vistrel.signedIn);
        checked.push_back(vistrel.checked - vistrel.signedIn);
        channelOpen.push_back(vistrel.channelOpen - vistrel.checked);
        serverInit.push_back(vistrel.serverInit - vistrel.channelOpen);
        firstUpdate.push_back(vistrel.firstUpdate - vistrel.serverInit);
        painted.push_back(vistrel.painted - vistrel.firstUpdate);
        total.push_back(vistrel.painted);
        ratios.push_back(ratio(vistrel.painted, sumBare.back()));
        size = rfb.size;
        fprintf(stderr, "takeover: round %d of %d done\n", r + 1, rounds);
    }
    printf("Takeover to first frame (the demo device's Xvnc screen %s; loopback; load %s before, %s after)\n"
           "median [min-max] of %d rounds, ms\n\n",
           qPrintable(size), qPrintable(loadBefore), qPrintable(loadAverage()), rounds);
    const auto row = [](const char* name, const std::vector<double>& values) {
        printf("%-58s  %s\n", name, shown(spreadOf(values)).c_str());
    };
    printf("the bare parts\n");
    row("  bare webrtcbin data channel open", bare);
    row("  data channel open over the plug-in (both roles)", plugin);
    row("  RFB handshake, through the host program's screen relay", handshake);
    row("  first full update decoded, through that relay", update);
    printf("(a) in Vistrel, from the link handed to its window, stage by stage\n");
    row("  XMPP sign-in on prosody", signedIn);
    row("  the device's check over prosody", checked);
    row("  offer/answer over prosody, ICE, DTLS, channel open", channelOpen);
    row("  RFB handshake through the channel", serverInit);
    row("  first full update decoded through the channel", firstUpdate);
    row("  first paint of the screen after it", painted);
    printf("\n");
    row("(a) takeover request to first frame in Vistrel", total);
    row("baseline: bare webrtcbin + handshake + update", sumBare);
    row("baseline over the plug-in + handshake + update", sumPlugin);
    printf("%-58s  %s  (goal <= 1.5)\n", "ratio (a) / baseline of each round", shown(spreadOf(ratios), 2).c_str());
    printf("\n(b) the first takeover of this process, GStreamer cold as in every new Vistrel; one sample, ms\n"
           "  %s\n",
           stagesText(first).c_str());
    return true;
}

} // namespace bench::journeys
