// End to end: a libvncserver peer serves a known framebuffer to the viewer
// window over a byte pipe that stands in for the data channel; the window
// goes Checking, Connecting, Connected (P2P), shows the framebuffer, and its
// pointer and key events reach the peer.
#include "jobs/link/LumovLink.h"
#include "testsupport/TestMain.h"
#include "viewer/rfb/RfbHandler.h"
#include "viewer/window/FenViewWidget.h"
#include "viewer/window/FenViewerWindow.h"

#include <rfb/rfb.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using namespace FenViewer;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;

uint32_t servedPixel(int x, int y)
{
    static const uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00,
                                       0x00FFFF, 0xFF00FF, 0xFFFFFF, 0x202020};
    return colours[((x / 40) + (y / 50) * 3) % 8];
}

struct PeerEvent {
    int kind; // 0 pointer, 1 key
    int a;    // mask or down
    int b;    // x or keysym
    int c;    // y
};

// The remote side: a libvncserver screen on one end of a socket pair.
class VncPeer
{
public:
    VncPeer()
    {
        int sv[2];
        ::socketpair(AF_UNIX, SOCK_STREAM, 0, sv);
        viewerFd = sv[1];
        rfbLogEnable(0);
        int noArgs = 0;
        screen = rfbGetScreen(&noArgs, nullptr, kWidth, kHeight, 8, 3, 4);
        screen->serverFormat.redShift = 16;
        screen->serverFormat.greenShift = 8;
        screen->serverFormat.blueShift = 0;
        framebuffer.resize(size_t(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                framebuffer[size_t(y) * kWidth + x] = servedPixel(x, y);
        screen->frameBuffer = reinterpret_cast<char*>(framebuffer.data());
        static char shape[] = " ", mask[] = " ";
        screen->cursor = rfbMakeXCursor(1, 1, shape, mask);
        screen->inetdSock = sv[0];
        screen->deferUpdateTime = 0;
        screen->alwaysShared = TRUE;
        screen->screenData = this;
        screen->ptrAddEvent = [](int buttons, int x, int y, rfbClientPtr client) {
            static_cast<VncPeer*>(client->screen->screenData)->record({0, buttons, x, y});
        };
        screen->kbdAddEvent = [](rfbBool down, rfbKeySym key, rfbClientPtr client) {
            static_cast<VncPeer*>(client->screen->screenData)->record({1, down ? 1 : 0, int(key), 0});
        };
        rfbInitServer(screen);
        loop = std::thread([this] {
            while (!stop)
                rfbProcessEvents(screen, 5000);
        });
    }
    ~VncPeer()
    {
        stop = true;
        loop.join();
        rfbShutdownServer(screen, TRUE);
        rfbScreenCleanup(screen);
        ::close(viewerFd);
    }
    void record(const PeerEvent& e)
    {
        std::lock_guard<std::mutex> g(lock);
        events.push_back(e);
    }
    std::vector<PeerEvent> take()
    {
        std::lock_guard<std::mutex> g(lock);
        return std::exchange(events, {});
    }

    int viewerFd = -1;

private:
    rfbScreenInfoPtr screen = nullptr;
    std::vector<uint32_t> framebuffer;
    std::thread loop;
    std::atomic_bool stop {false};
    std::mutex lock;
    std::vector<PeerEvent> events;
};

// The data channel: the pipe to the peer. Sign-in, peer check and channel
// set-up answer at once; the statistics name a direct host pair.
class PipeTransport : public RfbTransport
{
public:
    explicit PipeTransport(int fd) : mFd(fd) {}
    bool isConnected() const override { return mConnected; }
    void disconnectFromServer() override { mConnected = false; }
    void setTurnCredential(const QString&) override {}
    bool connectToServer(const ServerInfo&) override
    {
        mConnected = true;
        QTimer::singleShot(0, this, [this] { emit xmppConnected(); });
        return true;
    }
    void startVerification(const QString& jid) override
    {
        QTimer::singleShot(0, this, [this, jid] { emit peerCheckSuccess(jid, PingOk); });
    }
    bool isChannelConnected() const override { return mChannel; }
    void startChannelConnection(const QString&) override
    {
        mChannel = true;
        QTimer::singleShot(0, this, [this] { emit channelConnected(); });
    }
    void getStats() override
    {
        const QJsonObject pair {{"googActiveConnection", true},
                                {"googReadable", true},
                                {"googWritable", true},
                                {"googLocalCandidateType", "host"},
                                {"googRemoteCandidateType", "host"}};
        QTimer::singleShot(0, this, [this, pair] { emit statsNotify(QJsonObject {{"googCandidatePair", pair}}); });
    }
    void startClientOnPeer(const QHostAddress&, quint16) override
    {
        mNotifier = new QSocketNotifier(mFd, QSocketNotifier::Read, this);
        connect(mNotifier, &QSocketNotifier::activated, this, [this] {
            char chunk[65536];
            const ssize_t n = ::read(mFd, chunk, sizeof chunk);
            if (n > 0)
                emit channelPayloadReceivedRfbData(QByteArray(chunk, int(n)));
            else
                mNotifier->setEnabled(false);
        });
    }
    void sendChannelPayload(const QByteArray& bytes, DataSourceType) override
    {
        for (int at = 0; at < bytes.size();) {
            const ssize_t n = ::write(mFd, bytes.constData() + at, size_t(bytes.size() - at));
            if (n <= 0)
                return;
            at += int(n);
        }
    }
    void stopChannelConnection() override { mChannel = false; }
    void slotVeskUserNameChanged(const QString&) override {}

private:
    int mFd;
    bool mConnected = false;
    bool mChannel = false;
    QSocketNotifier* mNotifier = nullptr;
};

bool pictureMatches(const QImage& grab, int* mismatches)
{
    *mismatches = 0;
    for (int y = 2; y < kHeight; y += 7)
        for (int x = 3; x < kWidth; x += 7) {
            const QRgb got = grab.pixel(x, y);
            const uint32_t want = servedPixel(x, y);
            if (qAbs(qRed(got) - int(want >> 16)) > 8 || qAbs(qGreen(got) - int((want >> 8) & 0xFF)) > 8
                || qAbs(qBlue(got) - int(want & 0xFF)) > 8)
                ++*mismatches;
        }
    return *mismatches == 0;
}

} // namespace

class TstViewerEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void servedScreenAndInput()
    {
        VncPeer peer;
        FenViewerWindow window;
        const int fd = peer.viewerFd;
        window.rfbHandler()->setTransportFactory([fd] { return new PipeTransport(fd); });
        window.setData(LumovLink(QStringLiteral("lumov://0123456789abcdef0123456789abcdef.l@acme.xmpp.example")),
                       settings::XmppOptions());
        QList<int> states;
        connect(&window, &FenViewerWindow::signalUpdateStatus, [&] {
            if (states.isEmpty() || states.last() != int(window.mConnectionState))
                states.append(int(window.mConnectionState));
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(window.isRfbActive(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(int(window.mConnectionState), int(Connected_P2P), 5000);
        const QList<int> road {int(Checking), int(FenViewer::Connecting), int(Connected_P2P)};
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
        QTRY_VERIFY_WITH_TIMEOUT(pictureMatches(screen->grab().toImage(), &mismatches), 10000);

        // Pointer at one remote pixel per screen pixel.
        peer.take();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 20), QPointF(10, 20), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(screen, &press);
        std::vector<PeerEvent> seen;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const PeerEvent& e : peer.take())
                    seen.push_back(e);
                return !seen.empty();
            }(),
            5000);
        QCOMPARE(seen.front().kind, 0);
        QCOMPARE(seen.front().a, 1);
        QCOMPARE(seen.front().b, 10);
        QCOMPARE(seen.front().c, 20);

        // A scaled view maps back to remote pixels.
        window.slotActionScale();
        QCoreApplication::processEvents();
        const QSize shown = screen->size();
        QVERIFY(shown != QSize(kWidth, kHeight));
        const QPointF middle(shown.width() / 2.0, shown.height() / 2.0);
        QMouseEvent move(QEvent::MouseMove, middle, middle, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        seen.clear();
        QCoreApplication::sendEvent(screen, &move);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const PeerEvent& e : peer.take())
                    seen.push_back(e);
                return !seen.empty();
            }(),
            5000);
        QVERIFY2(qAbs(seen.back().b - kWidth / 2) <= 1 && qAbs(seen.back().c - kHeight / 2) <= 1,
                 qPrintable(QStringLiteral("%1,%2 in %3x%4")
                                .arg(seen.back().b)
                                .arg(seen.back().c)
                                .arg(shown.width())
                                .arg(shown.height())));

        // Keys: a letter and a Latin-1 letter.
        seen.clear();
        for (const auto& key : {qMakePair(int(Qt::Key_A), QStringLiteral("a")),
                                qMakePair(int(Qt::Key_Eacute), QStringLiteral("\u00E9"))}) {
            QKeyEvent down(QEvent::KeyPress, key.first, Qt::NoModifier, key.second);
            QKeyEvent up(QEvent::KeyRelease, key.first, Qt::NoModifier, key.second);
            QCoreApplication::sendEvent(screen, &down);
            QCoreApplication::sendEvent(screen, &up);
        }
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const PeerEvent& e : peer.take())
                    if (e.kind == 1)
                        seen.push_back(e);
                return seen.size() >= 4;
            }(),
            5000);
        QCOMPARE(seen[0].b, 0x61);
        QCOMPARE(seen[0].a, 1);
        QCOMPARE(seen[1].a, 0);
        QCOMPARE(seen[2].b, 0xE9);
        QCOMPARE(seen[3].b, 0xE9);

        window.close();
        QVERIFY(!window.rfbThread()->isRunning());
    }
};

KV_TEST_MAIN(TstViewerEndToEnd)
#include "tst_viewere2e.moc"
