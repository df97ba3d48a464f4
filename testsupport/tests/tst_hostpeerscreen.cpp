// The host program's screen against the viewer over a real prosody and the
// demo's real Xvnc desktop:
// - the viewer's network floor: a viewer that carries the device's job token
//   opens the data channel to kv_hostpeer --screen, its "star" reaches the
//   VNC server, and the first full frame it reads through the channel is the
//   X display as xwd dumps it; a viewer with another token is turned away;
// - the viewer window: it goes Checking, Connecting, Connected, shows the
//   desktop, and a line typed into it reaches the terminal's file; the same
//   through coturn alone when the host program offers relayed candidates
//   only, and the window then says it is connected through the relay.

#include "signalling/jid/XmppClientTypes.h"
#include "testsupport/PictureBlocks.h"
#include "testsupport/ProcessSockets.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/TestMain.h"
#include "testsupport/TurnServer.h"
#include "testsupport/VncPassword.h"
#include "testsupport/XwdDump.h"
#include "testsupport/demo/DemoScreen.h"
#include "testsupport/tests/HostPeerRun.h"
#include "jobs/link/LumovLink.h"
#include "viewer/rfb/RfbHandler.h"
#include "viewer/tests/PluginCopies.h"
#include "viewer/tests/PluginTransport.h"
#include "viewer/webrtc/WebRtcHelper.h"
#include "viewer/window/FenViewWidget.h"
#include "viewer/window/FenViewerWindow.h"
#include "viewer/xmpp/XmppClient.h"

#include <QImage>
#include <QKeyEvent>
#include <QUrl>
#include <QXmppConfiguration.h>
#include <QtEndian>

namespace {

constexpr int WAIT_MS = 60000;
const QString JOB_TOKEN = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString OTHER_TOKEN = QStringLiteral("fedcba9876543210fedcba9876543210");
const QString DEVICE = QStringLiteral("0a1b2c3d4e5f60718293a4b5c6d7e8f9");

// An RFB 3.8 client reading from the bytes the channel brings: no security,
// 32-bit true colour, raw rectangles.
class ChannelRfbClient
{
public:
    explicit ChannelRfbClient(XmppClient& viewer)
        : m_viewer(viewer)
    {
        QObject::connect(&viewer, &XmppClient::channelPayloadReceivedRfbData, &viewer,
                         [this](const QByteArray& bytes) { m_in += bytes; });
    }

    // The handshake up to the server's init; false with a reason.
    bool handshake(QString& why)
    {
        if (!take(12) || !m_taken.startsWith("RFB 003.")) {
            why = "no RFB greeting: " + QString::fromLatin1(m_taken.toHex());
            return false;
        }
        send("RFB 003.008\n");
        if (!take(1) || !take(quint8(m_taken.at(0))) || !m_taken.contains(char(1))) {
            why = "no security type None";
            return false;
        }
        send(QByteArray(1, char(1)));
        if (!take(4) || qFromBigEndian<quint32>(m_taken.constData()) != 0) {
            why = "security refused";
            return false;
        }
        send(QByteArray(1, char(1))); // shared
        if (!take(24)) {
            why = "no server init";
            return false;
        }
        m_width = qFromBigEndian<quint16>(m_taken.constData());
        m_height = qFromBigEndian<quint16>(m_taken.constData() + 2);
        if (!take(qFromBigEndian<quint32>(m_taken.constData() + 20))) {
            why = "no desktop name";
            return false;
        }
        // SetPixelFormat: 32 bpp, depth 24, little endian, true colour, 0xRRGGBB.
        QByteArray format(20, '\0');
        format[4] = 32;
        format[5] = 24;
        format[7] = 1;
        qToBigEndian<quint16>(255, format.data() + 8);
        qToBigEndian<quint16>(255, format.data() + 10);
        qToBigEndian<quint16>(255, format.data() + 12);
        format[14] = 16;
        format[15] = 8;
        format[16] = 0;
        send(format);
        // SetEncodings: raw only.
        send(QByteArray::fromHex("02000001") + QByteArray(4, '\0'));
        return true;
    }

    // The reason of a server that refuses the connection at once; empty
    // when it does not.
    QString refusal()
    {
        if (!take(12) || !m_taken.startsWith("RFB 003."))
            return {};
        send("RFB 003.008\n");
        if (!take(1) || m_taken.at(0) != 0 || !take(4) || !take(qFromBigEndian<quint32>(m_taken.constData())))
            return {};
        return QString::fromUtf8(m_taken);
    }

    // Asks for the whole screen and reads updates until every pixel came.
    QImage firstFullFrame(QString& why)
    {
        QImage frame(m_width, m_height, QImage::Format_RGB32);
        frame.fill(Qt::magenta);
        QByteArray request = QByteArray::fromHex("0300") + QByteArray(4, '\0');
        request.resize(10);
        qToBigEndian<quint16>(m_width, request.data() + 6);
        qToBigEndian<quint16>(m_height, request.data() + 8);
        send(request);
        qint64 painted = 0;
        while (painted < qint64(m_width) * m_height) {
            if (!take(4) || m_taken.at(0) != 0) {
                why = "no framebuffer update";
                return {};
            }
            const int rectangles = qFromBigEndian<quint16>(m_taken.constData() + 2);
            for (int r = 0; r < rectangles; ++r) {
                if (!take(12) || qFromBigEndian<qint32>(m_taken.constData() + 8) != 0) {
                    why = "a rectangle that is not raw";
                    return {};
                }
                const int x = qFromBigEndian<quint16>(m_taken.constData());
                const int y = qFromBigEndian<quint16>(m_taken.constData() + 2);
                const int w = qFromBigEndian<quint16>(m_taken.constData() + 4);
                const int h = qFromBigEndian<quint16>(m_taken.constData() + 6);
                if (!take(w * h * 4)) {
                    why = "a short rectangle";
                    return {};
                }
                for (int row = 0; row < h; ++row)
                    memcpy(frame.scanLine(y + row) + x * 4, m_taken.constData() + row * w * 4, size_t(w) * 4);
                painted += qint64(w) * h;
            }
        }
        return frame;
    }

private:
    bool take(int size)
    {
        if (!QTest::qWaitFor([&] { return m_in.size() >= size; }, WAIT_MS))
            return false;
        m_taken = m_in.left(size);
        m_in.remove(0, size);
        return true;
    }
    void send(const QByteArray& bytes) { m_viewer.sendChannelPayload(bytes, DataSourceType::Rfb); }

    XmppClient& m_viewer;
    QByteArray m_in;
    QByteArray m_taken;
    int m_width = 0;
    int m_height = 0;
};

// The viewer's XMPP endpoint with the plug-in driver, signed in as a
// viewer of a link with `token`.
struct Viewer
{
    Viewer(const testsupport::ProsodyServer& server, const QString& token, const testwebrtc::PluginFolder& folder)
    {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        client = std::make_unique<XmppClient>(new WebRtcHelper);
        QDir::setCurrent(previous);
        info.user = QLatin1String(XMPP_VIEWER_PREFIX) + token;
        info.company = QStringLiteral("acme");
        info.domain = server.domain();
        info.host = server.host();
        info.port = server.port();
        info.password = QStringLiteral("viewer-pw");
        info.streamSecurityMode = 1;
    }
    bool connect()
    {
        QSignalSpy connected(client.get(), &XmppClient::xmppConnected);
        client->connectToServer(info);
        return connected.wait(WAIT_MS);
    }
    XmppPingCheckResult check(const QString& agent)
    {
        QSignalSpy checked(client.get(), &XmppClient::peerCheckSuccess);
        client->startVerification(agent);
        if (!checked.wait(WAIT_MS))
            return XmppPingCheckResult(-1);
        return checked.at(0).at(1).value<XmppPingCheckResult>();
    }

    ServerInfo info;
    std::unique_ptr<XmppClient> client;
};

// The host program's arguments for the screen: its VNC server and password file.
QStringList screenArguments(const testsupport::demo::DemoScreen& screen)
{
    return {"--screen", QStringLiteral("127.0.0.1:%1").arg(screen.port()), "--screen-password-file",
            screen.passwordFile()};
}

void type(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        const int key = c.isLetter() ? Qt::Key_A + (c.toLower().unicode() - 'a') : c.unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &press);
        QCoreApplication::sendEvent(target, &release);
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

} // namespace

class TestHostPeerScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        if (!testsupport::ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        const QStringList missing = testsupport::demo::DemoScreen::missingPrograms();
        if (!missing.isEmpty() || QStandardPaths::findExecutable("xwd").isEmpty())
            QSKIP(qPrintable("needs Xvnc, xterm, xclock and xwd; missing " + missing.join(' ')));
        QVERIFY(m_dir.isValid());
    }

    void theViewerReadsTheDesktopThroughTheChannel()
    {
        testsupport::ProsodyServer server;
        QVERIFY(server.addAccount("device.acme", "device-pw"));
        QVERIFY(server.addAccount(QLatin1String(XMPP_VIEWER_PREFIX) + JOB_TOKEN + ".acme", "viewer-pw"));
        QVERIFY(server.addAccount(QLatin1String(XMPP_VIEWER_PREFIX) + OTHER_TOKEN + ".acme", "viewer-pw"));
        QVERIFY2(server.start(), qPrintable(server.lastError()));
        testsupport::demo::DemoScreen screen;
        QVERIFY2(screen.start(m_dir.filePath("typed.txt"), m_dir.filePath("screen.log"), m_dir.path()),
                 qPrintable(screen.error()));
        HostPeerRun peer(server, "device-pw", JOB_TOKEN);
        QVERIFY(peer.start(screenArguments(screen), WAIT_MS));
        const QString agent = server.jid("device.acme") + "/windows";

        // Each viewer has a plug-in instance of its own.
        testwebrtc::PluginFolder strangerFolder;
        testwebrtc::PluginFolder folder;
        // A viewer of someone else's link is refused at the check.
        Viewer stranger(server, OTHER_TOKEN, strangerFolder);
        QVERIFY(stranger.connect());
        QVERIFY(stranger.check(agent) != PingOk);

        Viewer viewer(server, JOB_TOKEN, folder);
        QVERIFY(viewer.connect());
        QCOMPARE(viewer.check(agent), PingOk);
        QSignalSpy opened(viewer.client.get(), &XmppClient::channelConnected);
        QVERIFY(viewer.client->startChannelConnection(agent));
        QVERIFY2(opened.wait(WAIT_MS), peer.child().process().readAllStandardError().right(20000).constData());
        ChannelRfbClient rfb(*viewer.client);
        // The viewer names its own default port; the host program's screen
        // goes to its VNC server all the same.
        viewer.client->startClientOnPeer(QHostAddress(QHostAddress::LocalHost), 5910);
        QString why;
        QVERIFY2(rfb.handshake(why), qPrintable(why));
        const QImage frame = rfb.firstFullFrame(why);
        QVERIFY2(!frame.isNull(), qPrintable(why));
        QCOMPARE(frame.size(), QSize(testsupport::demo::DemoScreen::WIDTH, testsupport::demo::DemoScreen::HEIGHT));

        // The terminal's corner of the screen, as the X server has it; the
        // clock may have moved on since.
        const QImage dump = testsupport::dumpDisplay(screen.display(), WAIT_MS, screen.authorityFile());
        QCOMPARE(dump.size(), frame.size());
        const QRect terminal(0, 0, 480, 300);
        const QImage seen = frame.copy(terminal);
        const QImage expected = dump.copy(terminal);
        if (seen != expected) {
            seen.save(m_dir.filePath("seen.png"));
            expected.save(m_dir.filePath("expected.png"));
            QFAIL(qPrintable("the frame differs from the display; see " + m_dir.path()));
        }
        // Not a blank screen: the terminal shows its text.
        QSet<QRgb> colours;
        for (int y = 0; y < seen.height(); ++y) {
            for (int x = 0; x < seen.width(); ++x)
                colours.insert(seen.pixel(x, y));
        }
        QVERIFY(colours.size() > 1);

        // The host program reaches the password-protected server through a
        // relay of its own, on a port it listens on and is connected to;
        // the relay lets in the host program's connections alone, not
        // this process's.
        const QHash<QByteArray, testsupport::InetSocket> sockets = testsupport::inetSockets();
        QSet<quint16> listening;
        QSet<quint16> reached;
        for (const QByteArray& inode : testsupport::socketInodes(pid_t(peer.child().process().processId()))) {
            const auto found = sockets.constFind(inode);
            if (found != sockets.constEnd() && found->table == "tcp")
                (found->listening ? listening : reached).insert(found->listening ? found->port : found->remotePort);
        }
        const QSet<quint16> relays = listening & reached;
        QCOMPARE(relays.size(), 1);
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, *relays.begin());
        QVERIFY(probe.waitForConnected(WAIT_MS));
        QTRY_COMPARE_WITH_TIMEOUT(probe.state(), QAbstractSocket::UnconnectedState, WAIT_MS);
        QCOMPARE(probe.readAll(), QByteArray());

        viewer.client->disconnectFromServer();
        stranger.client->disconnectFromServer();
    }

    // A password the VNC server refuses is the viewer's refusal, with the
    // reason.
    void aWrongPasswordIsTheViewersRefusal()
    {
        testsupport::ProsodyServer server;
        QVERIFY(server.addAccount("device.acme", "device-pw"));
        QVERIFY(server.addAccount(QLatin1String(XMPP_VIEWER_PREFIX) + JOB_TOKEN + ".acme", "viewer-pw"));
        QVERIFY2(server.start(), qPrintable(server.lastError()));
        testsupport::demo::DemoScreen screen;
        QVERIFY2(screen.start(m_dir.filePath("typed-wrong.txt"), m_dir.filePath("screen.log"), m_dir.path()),
                 qPrintable(screen.error()));
        QFile wrong(m_dir.filePath("wrong.passwd"));
        QVERIFY(wrong.open(QIODevice::WriteOnly));
        wrong.write(testsupport::vnc::passwordFileBytes("not-it"));
        wrong.close();
        HostPeerRun peer(server, "device-pw", JOB_TOKEN);
        QVERIFY(peer.start({"--screen", QStringLiteral("127.0.0.1:%1").arg(screen.port()), "--screen-password-file",
                            wrong.fileName()},
                           WAIT_MS));
        const QString agent = server.jid("device.acme") + "/windows";
        testwebrtc::PluginFolder folder;
        Viewer viewer(server, JOB_TOKEN, folder);
        QVERIFY(viewer.connect());
        QCOMPARE(viewer.check(agent), PingOk);
        QSignalSpy opened(viewer.client.get(), &XmppClient::channelConnected);
        QVERIFY(viewer.client->startChannelConnection(agent));
        QVERIFY(opened.wait(WAIT_MS));
        ChannelRfbClient rfb(*viewer.client);
        viewer.client->startClientOnPeer(QHostAddress(QHostAddress::LocalHost), 5910);
        const QString reason = rfb.refusal();
        QVERIFY2(reason.contains("refused the host program"),
                 qPrintable(reason + peer.child().process().readAllStandardError().right(5000)));
        viewer.client->disconnectFromServer();
    }

    // Directly, and with the host program offering relayed candidates alone:
    // the session then goes through coturn and the window says so.
    void theWindowShowsTheDesktopAndTypesIntoIt_data()
    {
        QTest::addColumn<bool>("relayOnly");
        QTest::newRow("direct") << false;
        QTest::newRow("through the relay") << true;
    }

    void theWindowShowsTheDesktopAndTypesIntoIt()
    {
        QFETCH(bool, relayOnly);
        testsupport::TurnServer turn;
        QStringList relayArguments;
        QString linkParams = "token=" + JOB_TOKEN;
        if (relayOnly) {
            if (!testsupport::TurnServer::isAvailable())
                QSKIP("coturn is not installed");
            QVERIFY2(turn.start(), qPrintable(turn.logText()));
            relayArguments << "--screen-relay-only";
            linkParams += QStringLiteral("&turnParams=turn:127.0.0.1:%1+[%2|%3]")
                              .arg(turn.port())
                              .arg(turn.user(), turn.password());
        }
        testsupport::ProsodyServer server;
        const QString viewerNode = QLatin1String(XMPP_VIEWER_PREFIX) + JOB_TOKEN + ".acme";
        QVERIFY(server.addAccount(viewerNode, "viewer-pw"));
        QVERIFY(server.addAccount(DEVICE + ".acme", "device-pw"));
        QVERIFY2(server.start(), qPrintable(server.lastError()));
        testsupport::demo::DemoScreen screen;
        const QString typed = m_dir.filePath(QStringLiteral("typed-%1.txt").arg(relayOnly));
        QVERIFY2(screen.start(typed, m_dir.filePath("screen.log"), m_dir.path()), qPrintable(screen.error()));
        HostPeerRun peer(server, "device-pw", JOB_TOKEN);
        // The device's own account, as the demo signs it in.
        QVERIFY(peer.startAs(server.jid(DEVICE + ".acme") + "/osx-client", screenArguments(screen) + relayArguments,
                             WAIT_MS));

        testwebrtc::PluginFolder plugins;
        FenViewerWindow window;
        window.rfbHandler()->setTransportFactory(testwebrtc::pluginTransportFactory(plugins.path()));
        settings::XmppOptions options;
        options.host = server.host();
        options.port = server.port();
        options.password = "viewer-pw";
        options.tlsMode = int(QXmppConfiguration::TLSDisabled);
        const QByteArray params = QUrl::toPercentEncoding(QString::fromLatin1(linkParams.toLatin1().toBase64()));
        window.setData(LumovLink("lumov://" + DEVICE + ".acme@acme." + server.domain() + "?params="
                                 + QString::fromLatin1(params)),
                       options);
        QList<int> states;
        connect(&window, &FenViewerWindow::signalUpdateStatus, this, [&] {
            if (states.isEmpty() || states.last() != int(window.mConnectionState))
                states.append(int(window.mConnectionState));
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(window.isRfbActive(), WAIT_MS);
        const int connected = int(relayOnly ? FenViewer::Connected_Relay : FenViewer::Connected_P2P);
        QTRY_COMPARE_WITH_TIMEOUT(int(window.mConnectionState), connected, WAIT_MS);
        const QList<int> road{int(FenViewer::Checking), int(FenViewer::Connecting), connected};
        QCOMPARE(states.mid(states.indexOf(int(FenViewer::Checking)), 3), road);
        const QSize size(testsupport::demo::DemoScreen::WIDTH, testsupport::demo::DemoScreen::HEIGHT);
        QTRY_COMPARE_WITH_TIMEOUT(window.remoteSize(), size, WAIT_MS);

        // The first full frame is the display, the terminal's corner of it
        // at least (the clock may have moved on), as the window scales it.
        const QRect terminal(0, 0, 480, 300);
        const QImage dump = testsupport::dumpDisplay(screen.display(), WAIT_MS, screen.authorityFile());
        QCOMPARE(dump.size(), size);
        FenViewWidget* view = window.screenWidget();
        const auto shown = [&] {
            const QImage image = view->image().convertToFormat(QImage::Format_RGB32);
            const double scale = double(image.width()) / size.width();
            return image.copy(QRect(terminal.topLeft(), terminal.size() * scale));
        };
        const auto expected = [&](const QSize& scaled) {
            return dump.copy(terminal).scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        if (!QTest::qWaitFor(
                [&] {
                    const QImage seen = shown();
                    return !seen.isNull() && testsupport::differingBlocks(seen, expected(seen.size())) == 0;
                },
                WAIT_MS)) {
            const QImage seen = shown();
            seen.save(m_dir.filePath("shown.png"));
            expected(seen.size()).save(m_dir.filePath("expected.png"));
            QFAIL(qPrintable(QStringLiteral("%1 blocks differ from the display")
                                 .arg(testsupport::differingBlocks(seen, expected(seen.size())))));
        }

        // A line typed into the window lands in the terminal's file.
        type(view, "hello demo");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(typed).size() > 0, WAIT_MS);
        QFile file(typed);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("hello demo\n"));
        window.close();
    }
};

KV_TEST_MAIN(TestHostPeerScreen)
#include "tst_hostpeerscreen.moc"
