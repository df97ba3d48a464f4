// End to end: a libvncserver peer serves a known framebuffer to the viewer
// window, over a byte pipe that stands in for the data channel and over the
// real road (prosody, the WebRTC plug-in, the agent's proxy); the window
// goes Checking, Connecting, Connected (P2P), shows the framebuffer, and its
// pointer and key events reach the peer.
#include "viewer/tests/LoopbackServices.h"
#include "jobs/link/LumovLink.h"
#include "testsupport/FreePort.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/TestMain.h"
#include "viewer/tests/PluginCopies.h"
#include "viewer/tests/PluginTransport.h"
#include "viewer/webrtc/WebRtcHelper.h"
#include "viewer/xmpp/RtcExtension.h"
#include "viewer/xmpp/XmppClient.h"
#include "viewer/xmpp/XmppRfbTransport.h"
#include "viewer/rfb/RfbHandler.h"
#include "viewer/window/FenViewWidget.h"
#include "viewer/window/FenViewerWindow.h"
#include "viewer/tests/PipeTransport.h"
#include "viewer/tests/VncPeer.h"

#include <QDir>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QXmppClient.h>
#include <QXmppConfiguration.h>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using namespace FenViewer;

namespace {

// Samples every seventh pixel in both directions, starting at (3, 2), instead of the whole
// picture, which keeps repeated polling cheap. The grab must be at least kWidth by kHeight, or
// pixel() would read outside it. The count starts again from zero on each call, so after a timeout
// it belongs to the last grab.
bool pictureMatches(const QImage& grab, int* mismatches)
{
    *mismatches = 0;
    for (int y = 2; y < kHeight; y += 7)
        for (int x = 3; x < kWidth; x += 7) {
            const QRgb got = grab.pixel(x, y);
            const uint32_t want = servedPixel(x, y);
            // servedPixel() packs red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. Each
            // channel may be off by 8: a wanted 0x40 accepts 0x48, while 0x49 counts the pixel as
            // a mismatch, once however many channels differ.
            if (qAbs(qRed(got) - int(want >> 16)) > 8 || qAbs(qGreen(got) - int((want >> 8) & 0xFF)) > 8
                || qAbs(qBlue(got) - int(want & 0xFF)) > 8)
                ++*mismatches;
        }
    return *mismatches == 0;
}

// Shows the window and checks the road to Connected (P2P), the served
// picture, and pointer and key events at the peer.
void driveSession(FenViewerWindow& window, VncPeer& peer, int connectTimeout)
{
    QList<int> states;
    // Connected before show(), because the first show starts the session and its early states
    // would be missed. A signal that repeats the last state adds nothing, so the list holds
    // changes only.
    QObject::connect(&window, &FenViewerWindow::signalUpdateStatus, [&] {
        if (states.isEmpty() || states.last() != int(window.mConnectionState))
            states.append(int(window.mConnectionState));
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(window.isRfbActive(), connectTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(int(window.mConnectionState), int(Connected_P2P), 5000);
    const QList<int> road {int(Checking), int(FenViewer::Connecting), int(Connected_P2P)};
    // States before Checking and after the third entry are allowed. If Checking never came, no
    // slice can equal the road, since the road begins with it.
    QVERIFY2(states.mid(states.indexOf(int(Checking)), 3) == road,
             qPrintable(QStringLiteral("states %1").arg([&] {
                 QStringList s;
                 for (int v : states)
                     s << QString::number(v);
                 return s.join(',');
             }())));
    QCOMPARE(window.remoteSize(), QSize(kWidth, kHeight));

    FenViewWidget* screen = window.screenWidget();
    int mismatches = 0;
    // Frames arrive piece by piece, so the grab is repeated until the whole sample matches.
    QTRY_VERIFY_WITH_TIMEOUT(pictureMatches(screen->grab().toImage(), &mismatches), 10000);

    // Pointer at one remote pixel per screen pixel.
    peer.take();
    // The peer's record was emptied just before, so the first event seen is this press.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 20), QPointF(10, 20), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(screen, &press);
    std::vector<PeerEvent> seen;
    // Takes what reached the peer (of one kind, or all with -1); the count so far.
    const auto collect = [&](int kind) {
        // QTRY_VERIFY calls this again and again, and seen keeps growing between calls, so events
        // that arrive in separate batches are counted together. Events of another kind are dropped
        // for good.
        for (const PeerEvent& e : peer.take())
            if (kind < 0 || e.kind == kind)
                seen.push_back(e);
        return seen.size();
    };
    QTRY_VERIFY_WITH_TIMEOUT(collect(-1) > 0, 5000);
    // A pointer event has kind 0, with the buttons in a (1 is the left one) and the position in b
    // and c. The view is unscaled here, so (10, 20) must arrive unchanged.
    QCOMPARE(seen.front().kind, 0);
    QCOMPARE(seen.front().a, 1);
    QCOMPARE(seen.front().b, 10);
    QCOMPARE(seen.front().c, 20);

    // A scaled view maps back to remote pixels.
    window.slotActionScale();
    QCoreApplication::processEvents();
    const QSize shown = screen->size();
    // Were the scaled view still the remote size, mapping would change nothing and the next check
    // would prove nothing.
    QVERIFY(shown != QSize(kWidth, kHeight));
    const QPointF middle(shown.width() / 2.0, shown.height() / 2.0);
    // The middle of the view is the middle of the remote screen at any scale, so the expected
    // position needs no knowledge of the scale itself. One pixel of rounding is allowed.
    QMouseEvent move(QEvent::MouseMove, middle, middle, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    seen.clear();
    QCoreApplication::sendEvent(screen, &move);
    QTRY_VERIFY_WITH_TIMEOUT(collect(-1) > 0, 5000);
    QVERIFY2(qAbs(seen.back().b - kWidth / 2) <= 1 && qAbs(seen.back().c - kHeight / 2) <= 1,
             qPrintable(QStringLiteral("%1,%2 in %3x%4")
                            .arg(seen.back().b)
                            .arg(seen.back().c)
                            .arg(shown.width())
                            .arg(shown.height())));

    // Keys: a letter and a Latin-1 letter.
    seen.clear();
    // For Latin-1 characters the RFB key code equals the character's own code, so a gives 0x61 and
    // U+00E9 gives 0xE9.
    for (const auto& key : {qMakePair(int(Qt::Key_A), QStringLiteral("a")),
                            qMakePair(int(Qt::Key_Eacute), QStringLiteral("\u00E9"))}) {
        QKeyEvent down(QEvent::KeyPress, key.first, Qt::NoModifier, key.second);
        QKeyEvent up(QEvent::KeyRelease, key.first, Qt::NoModifier, key.second);
        QCoreApplication::sendEvent(screen, &down);
        QCoreApplication::sendEvent(screen, &up);
    }
    // Collects kind 1 alone, so a late pointer event cannot shift the indices below. Four events
    // are due: down and up of the first key, then of the second, with a set to 1 for down and 0
    // for up.
    QTRY_VERIFY_WITH_TIMEOUT(collect(1) >= 4, 5000);
    QCOMPARE(seen[0].b, 0x61);
    QCOMPARE(seen[0].a, 1);
    QCOMPARE(seen[1].a, 0);
    QCOMPARE(seen[2].b, 0xE9);
    QCOMPARE(seen[3].b, 0xE9);

    window.close();
    // Checked without waiting: close() has to return with the RFB thread already ended.
    QVERIFY(!window.rfbThread()->isRunning());
}

} // namespace

class TstViewerEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testviewer::keepViewerTrafficOnLoopback(); }
    void servedScreenAndInput()
    {
        // Declared before the window and therefore destroyed after it, so the peer is still there
        // while the window is torn down.
        VncPeer peer;
        FenViewerWindow window;
        const int fd = peer.viewerFd;
        // Must be set before driveSession() shows the window, as that starts the session. Every
        // call of the factory wraps the same descriptor.
        window.rfbHandler()->setTransportFactory([fd] { return new PipeTransport(fd); });
        window.setData(LumovLink(QStringLiteral("lumov://0123456789abcdef0123456789abcdef.l@acme.xmpp.example")),
                       settings::XmppOptions());
        driveSession(window, peer, 10000);
    }

    // The real road: the window's XMPP client and an agent-role endpoint on a
    // prosody server, the data channel over the WebRTC plug-in, and the
    // agent's proxy to the peer's RFB port.
    void servedScreenOverWebRtc()
    {
        if (!testsupport::ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        testsupport::ProsodyServer server;
        QVERIFY2(server.start(), qPrintable(server.lastError()));
        const QString token = QStringLiteral("0123456789abcdef0123456789abcdef");
        // The window is given a password but no account name, so it has to derive this one from
        // its link: the prefix, the token, then the subdomain acme. The agent's account is the
        // same without the prefix.
        const QString viewerNode = QStringLiteral("lumoviewer-") + token + QStringLiteral(".acme");
        const QString agentNode = token + QStringLiteral(".acme");
        QVERIFY(server.addAccount(viewerNode, QStringLiteral("viewer-pw")));
        QVERIFY(server.addAccount(agentNode, QStringLiteral("agent-pw")));
        const quint16 rfbPort = testsupport::freeLoopbackPort();
        VncPeer peer(rfbPort);
        // The port number was picked before the peer opened it, so the session may start only once
        // something listens there.
        QVERIFY(testsupport::waitForListening(rfbPort, 5000));

        testwebrtc::PluginFolder agentFolder;
        const QString previous = QDir::currentPath();
        // The helper is built while the current folder is the agent's own plug-in folder, which is
        // put back right after, so that the window below does not work from the agent's copy.
        QDir::setCurrent(agentFolder.path());
        auto* agentDriver = new WebRtcHelper;
        auto* agentExtension = new WebRtcExtention(WebRtcLoggingData{}, agentDriver);
        QDir::setCurrent(previous);
        QXmppClient agent;
        // The QXmpp client takes ownership of the extension, which is why it is not deleted here.
        agent.addExtension(agentExtension);
        QXmppConfiguration agentConfig;
        agentConfig.setHost(server.host());
        agentConfig.setPort(server.port());
        agentConfig.setDomain(server.domain());
        agentConfig.setUser(agentNode);
        agentConfig.setPassword(QStringLiteral("agent-pw"));
        agentConfig.setResource(QStringLiteral("windows"));
        agentConfig.setStreamSecurityMode(QXmppConfiguration::TLSDisabled);
        // The spy exists before the connection is asked for, so a quick sign-in cannot slip past
        // it.
        QSignalSpy agentUp(&agent, &QXmppClient::connected);
        agent.connectToServer(agentConfig);
        QVERIFY(agentUp.wait(10000));
        agentDriver->setChannelMode(2);
        agentDriver->setStarPause(0);
        agentDriver->setUser(agentConfig.jid());
        // The agent addresses the viewer by full JID, so the resource has to match the one the
        // window signs in with; QXmpp is that library's default.
        agentDriver->setPeer(server.jid(viewerNode) + QStringLiteral("/QXmpp"));

        testwebrtc::PluginFolder viewerFolder;
        FenViewerWindow window;
        window.rfbHandler()->setPeerRfbPort(rfbPort);
        window.rfbHandler()->setTransportFactory(testwebrtc::pluginTransportFactory(viewerFolder.path()));
        settings::XmppOptions options;
        options.host = server.host();
        options.port = server.port();
        options.password = QStringLiteral("viewer-pw");
        options.tlsMode = int(QXmppConfiguration::TLSDisabled);
        // The session token travels in the link's parameters.
        const QByteArray params = QUrl::toPercentEncoding(QString::fromLatin1(("token=" + token).toLatin1().toBase64()));
        // The parameters are Base64 inside a query, so they are percent-encoded as well. Here the
        // token text is 38 bytes, which gives 52 Base64 characters ending in one equals sign, sent
        // as %3D. The host part starts with acme to match both accounts.
        window.setData(LumovLink(QStringLiteral("lumov://") + token + QStringLiteral(".l@acme.") + server.domain()
                                 + QStringLiteral("?params=") + QString::fromLatin1(params)),
                       options);
        // Sign-in, negotiation and the proxy all come before the first frame, hence four times the
        // limit of the pipe case.
        driveSession(window, peer, 40000);
        agent.disconnectFromServer();
    }
};

KV_TEST_MAIN(TstViewerEndToEnd)
#include "tst_viewere2e.moc"
