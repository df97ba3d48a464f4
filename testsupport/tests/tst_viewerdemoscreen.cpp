// The viewer window against the demo device's screen: the window signs in
// with a viewer link of the device, goes Checking, Connecting, Connected
// over the WebRTC plug-in to kv_hostpeer --screen, decodes the real Xvnc
// desktop (the terminal's corner equal to xwd's dump of the display), and a
// line typed into the window reaches the terminal's file.

#include "jobs/link/LumovLink.h"
#include "signalling/jid/XmppClientTypes.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/TestMain.h"
#include "testsupport/demo/DemoScreen.h"
#include "testsupport/tests/HostPeerRun.h"
#include "testsupport/XwdDump.h"
#include "viewer/rfb/RfbHandler.h"
#include "viewer/tests/PluginCopies.h"
#include "viewer/webrtc/WebRtcHelper.h"
#include "viewer/window/FenViewWidget.h"
#include "viewer/window/FenViewerWindow.h"
#include "viewer/xmpp/XmppClient.h"
#include "viewer/xmpp/XmppRfbTransport.h"

#include <QKeyEvent>
#include <QUrl>
#include <QXmppConfiguration.h>

#include <array>

using namespace FenViewer;

namespace {

constexpr int WAIT_MS = 60000;
// Used in three places that have to agree: the name of the viewer's account, the token given to
// the host peer and the parameters of the viewer link.
const QString TOKEN = QStringLiteral("0123456789abcdef0123456789abcdef");
const QString DEVICE = QStringLiteral("fedcba9876543210fedcba9876543210");

// Blocks of `seen` whose mean colour is off `expected`'s: the window shows
// the remote screen scaled to fit (and may take lossy rectangles), so the
// two are compared block by block, not pixel by pixel.
int differingBlocks(const QImage& seen, const QImage& expected)
{
    // Only whole blocks of 8 by 8 pixels count: an image of 240 by 150 gives 30 columns and 18
    // rows, and its last 6 pixel rows are left out. Both images are read at the same coordinates,
    // so `seen` must be at least as large as `expected`.
    constexpr int BLOCK = 8;
    constexpr int TOLERANCE = 12;
    const auto mean = [](const QImage& image, int x0, int y0) {
        int r = 0, g = 0, b = 0;
        for (int y = y0; y < y0 + BLOCK; ++y) {
            for (int x = x0; x < x0 + BLOCK; ++x) {
                const QRgb p = image.pixel(x, y);
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
        }
        return std::array<int, 3>{r / (BLOCK * BLOCK), g / (BLOCK * BLOCK), b / (BLOCK * BLOCK)};
    };
    int count = 0;
    for (int y = 0; y + BLOCK <= expected.height(); y += BLOCK) {
        for (int x = 0; x + BLOCK <= expected.width(); x += BLOCK) {
            const auto a = mean(seen, x, y);
            const auto b = mean(expected, x, y);
            // One colour channel is enough to make a block differ; a difference of exactly 12
            // still passes.
            if (qAbs(a[0] - b[0]) > TOLERANCE || qAbs(a[1] - b[1]) > TOLERANCE || qAbs(a[2] - b[2]) > TOLERANCE)
                ++count;
        }
    }
    return count;
}

// Sends the events straight to the widget, so the text doesn't depend on which window has the
// keyboard focus, and ends the line with Return.
void type(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        // Letters must be a to z: 'h' gives Key_A + 7, which is Key_H. Other characters use their
        // own code, which for the space is also Qt's key value.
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

class TestViewerDemoScreen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // A QSKIP in initTestCase() skips the tests of the class as well, so a machine without
        // these programs reports a skip instead of a failure.
        if (!testsupport::ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        const QStringList missing = testsupport::demo::DemoScreen::missingPrograms();
        if (!missing.isEmpty() || QStandardPaths::findExecutable("xwd").isEmpty())
            QSKIP(qPrintable("needs Xvnc, xterm, xclock and xwd; missing " + missing.join(' ')));
        QVERIFY(m_dir.isValid());
    }

    // The parts are started in the order they need each other: the peer is given the port of the
    // screen and an account on the server, and the window reaches the peer through that same
    // server. As locals they are destroyed in reverse, the window before the peer and the peer
    // before the screen.
    void theWindowShowsTheDesktopAndTypesIntoIt()
    {
        testsupport::ProsodyServer server;
        const QString viewerNode = QLatin1String(XMPP_VIEWER_PREFIX) + TOKEN + ".acme";
        QVERIFY(server.addAccount(viewerNode, "viewer-pw"));
        QVERIFY(server.addAccount(DEVICE + ".acme", "device-pw"));
        QVERIFY2(server.start(), qPrintable(server.lastError()));
        testsupport::demo::DemoScreen screen;
        const QString typed = m_dir.filePath("typed.txt");
        QVERIFY2(screen.start(typed, m_dir.filePath("screen.log")), qPrintable(screen.error()));
        HostPeerRun peer(server, "device-pw", TOKEN);
        // The device's own account, as the demo signs it in.
        QVERIFY(peer.startAs(server.jid(DEVICE + ".acme") + "/osx-client",
                             {"--screen", QStringLiteral("127.0.0.1:%1").arg(screen.port())}, WAIT_MS));

        testwebrtc::PluginFolder plugins;
        const QString pluginPath = plugins.path();
        FenViewerWindow window;
        // The current directory is the plug-in folder only while the transport is built, so
        // relative paths resolved during construction are looked up there. It is put back before
        // returning, because it is shared by the whole process.
        window.rfbHandler()->setTransportFactory([pluginPath] {
            const QString here = QDir::currentPath();
            QDir::setCurrent(pluginPath);
            auto* transport = new XmppRfbTransport(new XmppClient(new WebRtcHelper));
            QDir::setCurrent(here);
            return transport;
        });
        settings::XmppOptions options;
        options.host = server.host();
        options.port = server.port();
        options.password = "viewer-pw";
        options.tlsMode = int(QXmppConfiguration::TLSDisabled);
        // The token parameter is 38 bytes long, which base64 turns into 52 characters ending in
        // one '='. Percent-encoding makes that %3D, so the padding can't be taken for part of the
        // query's own syntax.
        const QByteArray params = QUrl::toPercentEncoding(QString::fromLatin1(("token=" + TOKEN).toLatin1().toBase64()));
        window.setData(LumovLink("lumov://" + DEVICE + ".acme@acme." + server.domain() + "?params="
                                 + QString::fromLatin1(params)),
                       options);
        QList<int> states;
        // Connected before show() and the waits below, and it records a state only when it differs
        // from the last one, so repeated updates don't lengthen the list.
        connect(&window, &FenViewerWindow::signalUpdateStatus, this, [&] {
            if (states.isEmpty() || states.last() != int(window.mConnectionState))
                states.append(int(window.mConnectionState));
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(window.isRfbActive(), WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(int(window.mConnectionState), int(Connected_P2P), WAIT_MS);
        const QList<int> road{int(Checking), int(FenViewer::Connecting), int(Connected_P2P)};
        // States ahead of Checking are ignored, but from there on the three must follow each other
        // with nothing in between.
        QCOMPARE(states.mid(states.indexOf(int(Checking)), 3), road);
        const QSize size(testsupport::demo::DemoScreen::WIDTH, testsupport::demo::DemoScreen::HEIGHT);
        QTRY_COMPARE_WITH_TIMEOUT(window.remoteSize(), size, WAIT_MS);

        // The first full frame is the display, the terminal's corner of it
        // at least (the clock may have moved on), as the window scales it.
        const QRect terminal(0, 0, 480, 300);
        const QImage dump = testsupport::dumpDisplay(screen.display(), WAIT_MS);
        QCOMPARE(dump.size(), size);
        FenViewWidget* view = window.screenWidget();
        // Cuts out the terminal's corner at the window's scale: at half size, 480 by 300 becomes
        // 240 by 150.
        const auto shown = [&] {
            const QImage image = view->image().convertToFormat(QImage::Format_RGB32);
            const double scale = double(image.width()) / size.width();
            return image.copy(QRect(terminal.topLeft(), terminal.size() * scale));
        };
        // Scaled to the exact size of the piece cut from the window, so both images have the same
        // blocks even where the scale was rounded.
        const auto expected = [&](const QSize& scaled) {
            return dump.copy(terminal).scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        if (!QTest::qWaitFor(
                [&] {
                    const QImage seen = shown();
                    // The null check has to come first: an empty image has no blocks, so it would
                    // count as having no differences.
                    return !seen.isNull() && differingBlocks(seen, expected(seen.size())) == 0;
                },
                WAIT_MS)) {
            const QImage seen = shown();
            seen.save(m_dir.filePath("shown.png"));
            expected(seen.size()).save(m_dir.filePath("expected.png"));
            QFAIL(qPrintable(QStringLiteral("%1 blocks differ from the display")
                                 .arg(differingBlocks(seen, expected(seen.size())))));
        }

        // A line typed into the window lands in the terminal's file.
        type(view, "hello demo");
        // A new QFileInfo is made at each poll, since one that was kept would go on giving its
        // cached size.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(typed).size() > 0, WAIT_MS);
        QFile file(typed);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Return was typed as a carriage return, and the terminal's line arrives in the file with
        // a newline.
        QCOMPARE(file.readAll(), QByteArray("hello demo\n"));
        window.close();
    }
};

KV_TEST_MAIN(TestViewerDemoScreen)
#include "tst_viewerdemoscreen.moc"
