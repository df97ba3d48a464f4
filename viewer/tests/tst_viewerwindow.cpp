// The viewer window: form, states and notices, status, key sequences,
// clipboard, fitting, action bar, display menu and stopping the RFB thread.
#include "viewer/tests/LoopbackServices.h"
#include "jobs/link/LumovLink.h"
#include "platform/AccessibilityChecker.h"
#include "testsupport/TestMain.h"
#include "viewer/rfb/RfbHandler.h"
#include "viewer/tests/KeyEventSink.h"
#include "viewer/window/CocoaEventFilter.h"
#include "viewer/window/FenViewWidget.h"
#include "viewer/window/FenViewerWindow.h"
#include "widgets/confirm/HalfTransparentNotificationBox.h"
#include "viewer/window/ViewerTelemetry.h"
#include "viewer/window/actionbar/ActionBarWidget.h"
#include "viewer/window/actionbar/ActionsMenu.h"
#include "viewer/window/actionbar/BarShadowEffect.h"
#include "viewer/window/actionbar/MultiScreenMenu.h"
#include "viewer/window/actionbar/PositionController.h"
#include "viewer/window/actionbar/ViewMenu.h"

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMovie>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QUrl>

using namespace FenViewer;
// Lets these types travel in a QVariant, which the expected column of clipboardAsKeys_data()
// needs. The macro has to stand outside any namespace, hence its place before the helpers.
Q_DECLARE_METATYPE(SentKey)
Q_DECLARE_METATYPE(QList<ClipboardKey>)

namespace {
// Percent-encodes each name and value, joins the pairs with &, turns the result into Base64 and
// percent-encodes that again. For example os_type and 04 become os_type=04, then b3NfdHlwZT0wNA==,
// and the link ends in b3NfdHlwZT0wNA%3D%3D.
QString makeLink(const QString& head, const QList<QPair<QString, QString>>& params)
{
    QStringList items;
    for (const auto& p : params)
        items << QString::fromLatin1(QUrl::toPercentEncoding(p.first)) + QLatin1Char('=')
                     + QString::fromLatin1(QUrl::toPercentEncoding(p.second));
    return head + QStringLiteral("?params=")
           + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(items.join('&').toUtf8().toBase64())));
}

// Records what the window emits while the action runs. The connection is cut before returning, so
// later messages are not seen; an action whose effect is queued has to run the event loop itself,
// as clipboardExchange() does.
QList<QByteArray> sentBy(FenViewerWindow& w, const std::function<void()>& action)
{
    QList<QByteArray> sent;
    auto c = QObject::connect(&w, &FenViewerWindow::signalSendMessage, [&](const QByteArray& m) { sent.append(m); });
    action();
    QObject::disconnect(c);
    return sent;
}

// Gives a braced list a type, since the << of a test row cannot take bare braces.
QList<ClipboardKey> keys(std::initializer_list<ClipboardKey> list)
{
    return QList<ClipboardKey>(list);
}

// RFB carries both sizes in 16 bits, so the values have to stay below 65536; 65536 itself would
// become 0. The other fields keep their defaults.
RfbServerSettings remoteScreen(int width, int height)
{
    RfbServerSettings remote;
    remote.width = uint16_t(width);
    remote.height = uint16_t(height);
    return remote;
}

const QString kDeviceLink = QStringLiteral("lumov://0123456789abcdef0123456789abcdef.l@acme.xmpp.example");

// Feeds the window's running RFB client a display list of n displays (the
// handshake first, once).
void setDisplays(FenViewerWindow& w, int n, bool handshake)
{
    RfbHandler* h = w.rfbHandler().data();
    QByteArray bytes;
    // Asked for once per session: a client that is past the handshake would read these bytes as
    // messages.
    if (handshake) {
        bytes = QByteArray("RFB 101.000\n") + QByteArray::fromHex("0101") + QByteArray(4, '\0');
        bytes += QByteArray::fromHex("0040003020180001" "00FF00FF00FF1008" "00000000" "00000001") + "d";
    }
    // The count goes out as eight hex digits, that is four bytes with the highest first: three
    // displays give 00000003. One record per display has to follow, or the client would go on
    // waiting or read what comes next wrongly.
    bytes += QByteArray::fromHex("07000000") + QByteArray::fromHex(QByteArray::number(n, 16).rightJustified(8, '0'));
    for (int i = 0; i < n; ++i)
        bytes += QByteArray::fromHex("0780043800000000");
    // Called by name, so Qt queues the call to the thread the handler lives in. That thread has to
    // be running its event loop, and the result is waited for below.
    QMetaObject::invokeMethod(h, "slotReceiveFromVncServer", Q_ARG(QByteArray, bytes));
    QTRY_COMPARE(int(w.getViewPortState().displaysCount), n);
}

// Counts the events of one type a widget receives.
class EventCounter : public QObject
{
public:
    // Counting starts here, so a counter is created only once the events of setting up have
    // passed.
    EventCounter(QWidget* widget, QEvent::Type type) : mType(type) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == mType)
            ++count;
        // Returning false passes the event on; the widget behaves as if nobody were counting.
        return false;
    }
    int count = 0;

private:
    QEvent::Type mType;
};

// A shown window that does not start its session: nothing but what a test
// does changes it.
void showQuiet(FenViewerWindow& w)
{
    // Has to come before show(), as the first show would otherwise start the connection through
    // this very signal.
    QObject::disconnect(&w, &FenViewerWindow::signalWindowLoaded, &w, &FenViewerWindow::slotActionConnect);
    w.resize(800, 600);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}
} // namespace

class TstViewerWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testviewer::keepViewerTrafficOnLoopback(); }
    // Runs after each case, even one that failed halfway, so an overridden permission answer
    // cannot leak into the next window.
    void cleanup() { common::utility::AccessibilityChecker::clearOverride(); }

    void formAndIdentity()
    {
        FenViewerWindow w;
        QCOMPARE(w.size(), QSize(1024, 839));
        QCOMPARE(w.minimumSize(), QSize(900, 0));
        QCOMPARE(w.objectName(), QStringLiteral("FenViewerWindow"));
        // Counts the window's own actions only; those made inside the action bar and its menus are
        // deeper children.
        QCOMPARE(w.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly).size(), 16);
        QVERIFY(!w.findChild<QAction*>(QStringLiteral("actionStop"))->isEnabled());
        QCOMPARE(w.sessionId().size(), 32);
        QCOMPARE(w.sessionId(), w.sessionId().toUpper());
        QVERIFY(!w.sessionId().contains('-'));
        // The first statistics record: untranslated name and the session id.
        QCOMPARE(w.lastStatisticsRecord().value("eventName").toString(), QStringLiteral("Initializing"));
        QCOMPARE(w.lastStatisticsRecord().value("sessionId").toString(), w.sessionId());
        QCOMPARE(w.statusText(), QStringLiteral("Initializing"));
        QVERIFY(w.rfbHandler());
        QCOMPARE(w.rfbThread()->objectName(), QStringLiteral("rfb_handler_thread"));
        // Building a window starts nothing; the thread runs from the first show or an explicit
        // connect.
        QVERIFY(!w.rfbThread()->isRunning());
        QVERIFY(w.useSpecialKeys());
        QVERIFY(!w.inputMonitoringNotice());
    }

    void inputMonitoringNotice()
    {
        // Set before the window is built, since the notice and the special-key setting are checked
        // straight after construction.
        common::utility::AccessibilityChecker::overrideAnswers(false, true);
        FenViewerWindow w;
        QVERIFY(w.inputMonitoringNotice());
        QVERIFY(!w.useSpecialKeys());
        QVERIFY(!w.specialKeysIsAllowed());
        QVERIFY(w.inputMonitoringNotice()->message().contains(QStringLiteral("Input Monitoring")));
        w.resize(1000, 900);
        QSignalSpy resized(&w, &FenViewerWindow::signalWindowSizeChanged);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* notice = w.inputMonitoringNotice();
        // The notice sits 24 pixels from the left edge and 24 above the status bar. In a window
        // 900 high, with a notice of 100 and a status bar of 22, its top is at 900 - 100 - 22 - 24
        // = 754.
        QCOMPARE(notice->pos(), QPoint(24, w.height() - notice->height() - w.statusBar()->height() - 24));
    }

    void linkHandOver()
    {
        FenViewerWindow w;
        const QSharedPointer<RfbHandler> handler = w.rfbHandler();
        LumovLink mac(makeLink(QStringLiteral("lumov://a.b@c.d.e"), {{"token", "t"}, {"os_type", "4"}}));
        QVERIFY(mac.isValid());
        w.setData(mac, settings::XmppOptions());
        QCOMPARE(w.screenWidget()->remoteOsType(), MacOs);
        QCOMPARE(w.actionBar()->remoteOsType(), MacOs);
        // The agent id is the part of the user name before its first dot, a out of a.b, and the
        // subdomain is the first label of the host, c out of c.d.e.
        QCOMPARE(w.agentId(), QStringLiteral("a"));
        QCOMPARE(w.subdomain(), QStringLiteral("c"));
        QCOMPARE(w.rfbHandler(), handler); // one client for the window's life
        // os_type is compared as text: 4 means MacOs, while 04 does not and falls back to Windows.
        // The second setData() also has to replace what the first one set.
        LumovLink windows(makeLink(QStringLiteral("lumov://x@y.z"), {{"os_type", "04"}}));
        w.setData(windows, settings::XmppOptions());
        QCOMPARE(w.screenWidget()->remoteOsType(), Windows);

        // A link that cannot be read leaves a working window that explains itself, with the view
        // button off because there is nothing to view.
        FenViewerWindow bad;
        bad.setData(LumovLink(QStringLiteral("nonsense")), settings::XmppOptions());
        QVERIFY(bad.form()->statusText->text().contains(QStringLiteral("doesn't support")));
        QVERIFY(!bad.actionBar()->form().viewButton->isEnabled());
    }

    void stateTable_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("policy");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored");
        // An empty message makes the window use its own text for the state; the next row shows
        // that a given message replaces it.
        QTest::newRow("connecting, own text") << int(FenViewer::Connecting) << "" << 0 << "Connecting to device..."
                                              << int(FenViewer::Connecting);
        QTest::newRow("connecting, message") << int(FenViewer::Connecting) << "Establishing connection..." << 0
                                             << "Establishing connection..." << int(FenViewer::Connecting);
        // The same state reads differently by host policy: 2 announces a wait for approval, 4 in
        // the next row does not.
        QTest::newRow("checking, approval") << int(Checking) << "" << 2 << "Waiting for approval..." << int(Checking);
        QTest::newRow("checking") << int(Checking) << "" << 4 << "Checking device connection..." << int(Checking);
        QTest::newRow("busy") << int(Error_Busy) << "" << 0 << "Target busy" << int(Error_Busy);
        QTest::newRow("deny") << int(Error_Deny) << "" << 0 << "Access deny" << int(Error_Deny);
        // This row and the next two must leave the stored state at Idle. Response_Error and
        // numbers beyond 13 do not touch the text either, while UserState puts up its message even
        // when that is empty.
        QTest::newRow("response error changes nothing") << int(Response_Error) << "x" << 0 << "Initializing"
                                                        << int(Idle);
        QTest::newRow("beyond 13") << 14 << "x" << 0 << "Initializing" << int(Idle);
        QTest::newRow("user state, empty") << int(UserState) << "" << 0 << "" << int(Idle);
    }
    void stateTable()
    {
        QFETCH(int, state);
        QFETCH(QString, message);
        QFETCH(int, policy);
        QFETCH(QString, text);
        QFETCH(int, stored);
        FenViewerWindow w;
        // A hundred seconds each, so that no reconnection changes the text or the state while a
        // row is being checked.
        w.setReconnectDelays(100000, 100000, 100000);
        // The policy has to be known before the state arrives, because the text is chosen at that
        // moment.
        w.setHostPolicy(policy);
        w.slotConnectionStateChanged(ConnectionState(state), message);
        QCOMPARE(w.statusText(), text);
        QCOMPARE(int(w.mConnectionState), stored);
    }

    void connectedReportsTypeBeforeStatus()
    {
        FenViewerWindow w;
        QSignalSpy type(&w, &FenViewerWindow::signalConnectionTypeChanged);
        QSignalSpy audit(ViewerTelemetry::instance(), &ViewerTelemetry::sigAudit);
        QSignalSpy stat(&w, &FenViewerWindow::signalSendStatInformation);
        int seenState = -1;
        // Reads the state from inside the signal: whoever listens to signalUpdateStatus must
        // already find the new state in the window.
        connect(&w, &FenViewerWindow::signalUpdateStatus, [&] { seenState = int(w.mConnectionState); });
        w.slotConnectionStateChanged(FenViewer::Connecting, QString());
        w.slotConnectionStateChanged(Connected_P2P, QString());
        QCOMPARE(seenState, int(Connected_P2P));
        QCOMPARE(type.count(), 1);
        QCOMPARE(type.at(0).at(0).value<ViewerConnectionType>(), ViewerConnectionType::P2P);
        const QJsonObject record = audit.last().at(0).toJsonObject();
        QCOMPARE(record.value("actionType").toInt(), 10002);
        // Connecting has no connection type yet, so the change is recorded as going from empty to
        // P2P.
        QCOMPARE(record.value("oldValue").toObject().value("connectionType").toString(), QString());
        QCOMPARE(record.value("newValue").toObject().value("connectionType").toString(), QStringLiteral("P2P"));
        QCOMPARE(stat.last().at(0).toJsonObject().value("eventName").toString(), QStringLiteral("ConnectedPeer"));
        QCOMPARE(w.connectionValueLabel()->text(), QStringLiteral("P2P"));
        QCOMPARE(w.statusValueLabel()->text(), QStringLiteral("Connected"));
        QVERIFY(w.statusValueLabel()->styleSheet().contains(QStringLiteral("rgb(33, 132, 0)")));
    }

    void errorsReconnectAuthDoesNot()
    {
        FenViewerWindow w;
        w.setReconnectDelays(10, 30, 10);
        w.setStopTimeLimit(2000);
        QSignalSpy started(w.rfbThread(), &QThread::started);
        w.slotConnectionStateChanged(Error_Auth, QString());
        // Longer than the longest delay of 30 ms, so no start by now means that none was
        // scheduled: a refused login is not tried again by itself.
        QTest::qWait(100);
        QCOMPARE(started.count(), 0);
        QVERIFY(w.form()->buttonStatus->isChecked());
        w.slotConnectionStateChanged(FenViewer::Error, QString());
        QTRY_COMPARE(started.count(), 1);
        // slotActionStop() must return with the thread ended, as the next line checks without
        // waiting.
        w.slotActionStop();
        QVERIFY(!w.rfbThread()->isRunning());
    }

    void statusTexts()
    {
        // 25 hours and 61 seconds are 90061 seconds: one day, one hour, one minute and one second.
        // Days appear only when there are some, as the next line shows with 3725 seconds.
        QCOMPARE(FenViewerWindow::sessionDurationText(((24 + 1) * 3600 + 61) * 1000LL), QStringLiteral("1.01:01:01"));
        QCOMPARE(FenViewerWindow::sessionDurationText((3600 + 125) * 1000LL), QStringLiteral("01:02:05"));
        // The offset is cut toward zero to whole hours, so three and a half hours west give -3.
        // The sign follows the seconds and not the hours: 1800 gives +0, while exactly 0 has no
        // sign.
        QCOMPARE(FenViewerWindow::timeZoneText(-(3 * 3600 + 1800)), QStringLiteral("-3"));
        QCOMPARE(FenViewerWindow::timeZoneText(0), QStringLiteral("0"));
        QCOMPARE(FenViewerWindow::timeZoneText(3600), QStringLiteral("+1"));
        QCOMPARE(FenViewerWindow::timeZoneText(1800), QStringLiteral("+0"));
        FenViewerWindow w;
        w.slotRemoteHostNameChanged(QStringLiteral("PC-7"));
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("PC-7 - ")));
        QCOMPARE(w.deviceValueLabel()->text(), QStringLiteral("PC-7"));
        const QJsonObject end = w.getSessionData(QStringLiteral("SessionEnd"), 125);
        QCOMPARE(end.value("eventData").toString(), QStringLiteral("125"));
        // A duration of 0 leaves eventData out altogether instead of sending a zero.
        QVERIFY(!w.getSessionData(QStringLiteral("x"), 0).contains("eventData"));
        QCOMPARE(end.value("eventType").toString(), QStringLiteral("SessionInformation"));
    }

    void keySequences()
    {
        FenViewerWindow w;
        // Keys are released in the reverse order of pressing, so the modifiers stay down for the
        // whole time the last key is. The codes are X11 key symbols: left Control, left Alt and
        // Delete.
        const QList<SentKey> ctrlAltDel {{true, 0xFFE3},  {true, 0xFFE9},  {true, 0xFFFF},
                                         {false, 0xFFFF}, {false, 0xFFE9}, {false, 0xFFE3}};
        QCOMPARE(keysOf(sentBy(w, [&] { w.slotActionSendCtrlAltDel(); })), ctrlAltDel);
        const QList<SentKey> winLock {{true, 0xFFEB}, {true, 0x4C}, {false, 0x4C}, {false, 0xFFEB}};
        QCOMPARE(keysOf(sentBy(w, [&] { w.slotActionSendWinLock(); })), winLock);
        const QList<SentKey> ctrlEsc {{true, 0xFFE3}, {true, 0xFF1B}, {false, 0xFF1B}, {false, 0xFFE3}};
        QCOMPARE(keysOf(sentBy(w, [&] { w.slotActionSendCtrlEsc(); })), ctrlEsc);
    }

    // Keys held when the window can no longer see their releases are let go
    // on the server, other keys before modifiers, each as it was pressed;
    // the late releases then send nothing.
    void heldKeysReleased_data()
    {
        QTest::addColumn<QString>("event");
        QTest::newRow("focus leaves") << "focus";
        QTest::newRow("full screen") << "fullScreen";
        QTest::newRow("full screen left by its key") << "exitFullScreen";
        QTest::newRow("session reconnects") << "reconnect";
    }
    void heldKeysReleased()
    {
        QFETCH(QString, event);
        FenViewerWindow w;
        FenViewWidget* screen = w.screenWidget();
        const RfbServerSettings remote = remoteScreen(320, 200);
        // Gives the screen a session; as the reconnect row shows, keys are not sent without one.
        w.slotRfbInitData(remote);
        QList<QByteArray> sent;
        connect(screen, &FenViewWidget::sendMessage, [&](const QByteArray& m) { sent.append(m); });
        // Hands the event straight to the window's key filter, so the case depends on neither
        // focus nor the platform's delivery of keys.
        const auto key = [&](QEvent::Type type, int code, Qt::KeyboardModifiers mods, const QString& text) {
            QKeyEvent e(type, code, mods, text);
            w.keyEventFilter()->eventFilter(screen, &e);
        };
        key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, QString());
        key(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
        // Drops the two presses, so that the list holds nothing but what the chosen event causes.
        sent.clear();
        if (event == QLatin1String("focus")) {
            QFocusEvent out(QEvent::FocusOut);
            QCoreApplication::sendEvent(screen, &out);
        } else if (event == QLatin1String("fullScreen")) {
            w.slotActionFullScreen();
        } else if (event == QLatin1String("exitFullScreen")) {
            w.setWindowState(Qt::WindowFullScreen);
            w.slotExitFullScreen();
        } else {
            // After a stop the held keys can be released nowhere, yet they are not forgotten:
            // focus loss sends nothing, and the releases go out once the next session begins.
            w.slotActionStop();
            QFocusEvent out(QEvent::FocusOut); // nothing can reach the server now
            QCoreApplication::sendEvent(screen, &out);
            QVERIFY(keysOf(sent).isEmpty());
            w.slotRfbInitData(remote);
        }
        // A is let go as 0x41, the capital that was pressed, and before Shift (0xFFE1). Were it
        // released as 0x61, the server would still hold 0x41 down.
        QCOMPARE(keysOf(sent), (QList<SentKey> {{false, 0x41}, {false, 0xFFE1}}));
        // By now the key reads as a small a without Shift. Since nothing is held any more, neither
        // release may add to the two already sent.
        key(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        key(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, QString());
        QCOMPARE(keysOf(sent).size(), 2);
        QVERIFY(screen->pressedKeySyms().isEmpty());
    }

    void clipboardAsKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<ClipboardKey>>("expected");
        // The capital is wrapped in a press and release of Shift (0xFFE1), while the small b needs
        // none: four entries and two, six in all.
        QTest::newRow("Ab") << "Ab" << true
                            << keys({{0xFFE1, true}, {0x41, true}, {0x41, false}, {0xFFE1, false}, {0x62, true},
                                     {0x62, false}});
        QTest::newRow("e acute") << QString(QChar(0xE9)) << true << keys({{0xE9, true}, {0xE9, false}});
        QTest::newRow("E acute is shifted") << QString(QChar(0xC9)) << true
                                            << keys({{0xFFE1, true}, {0xC9, true}, {0xC9, false}, {0xFFE1, false}});
        QTest::newRow("tab and line end") << "a\tb\n" << true
                                          << keys({{0x61, true}, {0x61, false}, {0xFF09, true}, {0xFF09, false},
                                                   {0x62, true}, {0x62, false}, {0xFF0D, true}, {0xFF0D, false}});
        // The two characters of a Windows line end count as one line end; the remote side would
        // otherwise get an empty line after each line.
        QTest::newRow("CRLF is one Return") << "\r\n" << true << keys({{0xFF0D, true}, {0xFF0D, false}});
        // One character that cannot be typed refuses the whole text. Not even the a before it is
        // kept, so half a password is not typed.
        QTest::newRow("CJK refused") << QStringLiteral("a\u4E2D") << false << keys({});
        QTest::newRow("empty") << "" << true << keys({});
    }
    void clipboardAsKeys()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QList<ClipboardKey>, expected);
        FenViewerWindow w;
        QCOMPARE(w.translateCharsToKeys(text), ok);
        QCOMPARE(w.clipboardKeys().toList(), expected);
        // One key message goes out for each translated entry, and none for a refused or empty
        // text.
        QCOMPARE(keysOf(sentBy(w, [&] { w.slotActionSendClipboardAsKeys(); })).size(), expected.size());
    }

    void clipboardExchange()
    {
        FenViewerWindow w;
        // The remote side's text lands on the clipboard and is not sent back.
        QList<QByteArray> sent = sentBy(w, [&] {
            w.slotSetClipboardText(QStringLiteral("hello"));
            // Runs inside the recorded action, so that a clipboard change delivered through the
            // event loop would be caught as an echo.
            QCoreApplication::processEvents();
        });
        QVERIFY(sent.isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hello"));
        // A long local text goes out cut to 65536 units.
        QGuiApplication::clipboard()->setText(QString(70000, QLatin1Char('x')));
        sent = sentBy(w, [&] { w.slotClipboardChanged(); });
        // Where the clipboard names this program as owner of every text, a local text looks the
        // same as one the remote side sent, and the window does not send that back.
        if (QGuiApplication::clipboard()->ownsClipboard())
            QSKIP("this platform's clipboard reports every text as our own");
        QCOMPARE(sent.size(), 1);
        // A clipboard message holds its length in bytes 4 to 7, highest first, after the type and
        // three bytes of padding. 70000 characters are cut to 65536, which is 00010000 in hex.
        QCOMPARE(be32(sent[0], 4), 65536u);
    }

    void fitSizes()
    {
        FenViewerWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        RfbServerSettings remote;
        remote.width = 1920;
        remote.height = 1080;
        w.slotUpdateRfbData(remote);
        // Measured before fitting, as the space the following sizes are held against.
        const QSize area = w.form()->scrollArea->size();
        w.slotActionFitToWidth();
        QSize size = w.screenWidget()->fitSize();
        QVERIFY(size.width() == area.width() || size.width() < area.width());
        // Compares the proportions without dividing. The allowance of 1920 is worth one pixel of
        // height: at width 1000 the exact height is 562.5, and 562 is off by 1080000 - 1079040 =
        // 960.
        QVERIFY(qAbs(size.width() * 1080 - size.height() * 1920) <= 1920);
        w.slotActionScale();
        size = w.screenWidget()->fitSize();
        QVERIFY(size.width() <= area.width() && size.height() <= area.height());
        QCOMPARE(w.screenWidget()->fitType(), FitScale);
        QCOMPARE(w.form()->scrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(w.actionBar()->viewMenu()->scaledAction()->isChecked());
        w.slotActionFitToOrigin();
        QCOMPARE(w.screenWidget()->fitSize(), QSize(1920, 1080));
        // The minimum size keeps the scroll area from squeezing the screen below the remote size;
        // it has to scroll instead, hence the scroll bars as needed.
        QCOMPARE(w.screenWidget()->minimumSize(), QSize(1920, 1080));
        QCOMPARE(w.form()->scrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QVERIFY(w.actionBar()->viewMenu()->originalAction()->isChecked());
    }

    void bestViewMode()
    {
        FenViewerWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        RfbServerSettings small;
        small.width = 320;
        small.height = 200;
        // The window opens at 1024 by 839, so 320 by 200 fits without scaling. The second size
        // exceeds it both ways and has to be scaled down.
        w.chooseBestViewMode(small);
        QCOMPARE(w.screenWidget()->fitType(), FitOrigin);
        RfbServerSettings big;
        big.width = 3840;
        big.height = 2160;
        w.chooseBestViewMode(big);
        QCOMPARE(w.screenWidget()->fitType(), FitScale);
    }

    void fullScreenTogglesBack()
    {
        FenViewerWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const Qt::WindowFlags flags = w.windowFlags();
        w.slotActionFullScreen();
        QVERIFY(w.isFullScreenMode());
        // The bar hides itself only in full screen, so its timer must stop again on the way back.
        QVERIFY(w.actionBar()->hideTimer()->isActive());
        w.slotActionFullScreen();
        QVERIFY(!w.isFullScreenMode());
        QVERIFY(!w.actionBar()->hideTimer()->isActive());
        // Two hints are masked out of both sides and may differ after the round trip; every other
        // flag must return exactly.
        QCOMPARE(w.windowFlags() & ~(Qt::CustomizeWindowHint | Qt::MaximizeUsingFullscreenGeometryHint),
                 flags & ~(Qt::CustomizeWindowHint | Qt::MaximizeUsingFullscreenGeometryHint));
        QVERIFY(w.statusBar()->isVisible());
    }

    // The key the full-screen action names (F11) leaves full screen here;
    // it reaches the remote side only outside full screen.
    void fullScreenLeftWithItsKey()
    {
        FenViewerWindow w; // not shown: no connection of its own comes and goes
        FenViewWidget* screen = w.screenWidget();
        w.slotRfbInitData(remoteScreen(320, 200));
        QList<QByteArray> sent;
        connect(screen, &FenViewWidget::sendMessage, [&](const QByteArray& m) { sent.append(m); });
        // Sends press and release together, because a release that slipped through alone would be
        // just as wrong at the remote side.
        const auto f11 = [&] {
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent e(type, Qt::Key_F11, Qt::NoModifier);
                w.keyEventFilter()->eventFilter(screen, &e);
            }
        };
        w.slotActionFullScreen();
        QVERIFY(w.isFullScreenMode());
        f11();
        // Leaving may take a turn of the event loop, so it is waited for and not expected at once.
        QTRY_VERIFY(!w.isFullScreenMode());
        // isHidden() asks whether the bar itself was hidden. isVisible() would also depend on its
        // parents being on screen, and this window was not shown by the test.
        QVERIFY(!w.statusBar()->isHidden());
        QVERIFY(keysOf(sent).isEmpty());
        f11();
        QCOMPARE(keysOf(sent), (QList<SentKey> {{true, 0xFFC8}, {false, 0xFFC8}}));
        QVERIFY(!w.isFullScreenMode());
    }

    // From the first frame on, a window that starts its connection says so.
    void firstFrameShowsTheConnectionStarting()
    {
        FenViewerWindow w;
        w.setData(LumovLink(kDeviceLink), settings::XmppOptions());
        w.show(); // the first show starts the connection; nothing painted yet
        // No event loop has run since show(), so the label must have been set within that call.
        QCOMPARE(w.statusValueLabel()->text(), QStringLiteral("Connecting"));
        QVERIFY(w.statusValueLabel()->styleSheet().contains(QStringLiteral("rgb(255, 99, 0)")));
        w.close();
    }

    // The device's name stays in the status bar across a reconnection.
    void deviceNameKeptAcrossReconnect()
    {
        FenViewerWindow w;
        w.setReconnectDelays(10, 30, 10);
        w.setStopTimeLimit(2000);
        w.slotRemoteHostNameChanged(QStringLiteral("PC-7"));
        QSignalSpy started(w.rfbThread(), &QThread::started);
        w.slotReConnect();
        QCOMPARE(w.deviceValueLabel()->text(), QStringLiteral("PC-7"));
        QCOMPARE(w.statusInformation().deviceName, QStringLiteral("PC-7"));
        // Waits for the real restart, so that the last check covers the name after a full start
        // and stop and not just after the request.
        QTRY_COMPARE(started.count(), 1);
        w.slotActionStop();
        QCOMPARE(w.deviceValueLabel()->text(), QStringLiteral("PC-7"));
    }

    // The action bar's buttons and menus and the status bar show images of
    // the viewer's own resources; the menus' style names the selection mark.
    void imagesOfTheBarAndMenusAreThere()
    {
        FenViewerWindow w;
        const QList<QToolButton*> buttons = w.actionBar()->findChildren<QToolButton*>();
        QVERIFY(!buttons.isEmpty());
        // An icon made from a missing file need not be null. Asking it for a pixmap makes it load,
        // which reveals a wrong resource path.
        for (QToolButton* button : buttons)
            QVERIFY2(!button->icon().pixmap(32).isNull(), qPrintable(button->objectName()));
        int menuImages = 0;
        for (QMenu* menu : w.findChildren<QMenu*>()) {
            for (QAction* action : menu->actions()) {
                if (action->icon().isNull())
                    continue;
                ++menuImages;
                QVERIFY2(!action->icon().pixmap(32).isNull(), qPrintable(action->text()));
            }
        }
        // Guards the loop above, which would pass without checking anything if no menu action had
        // an icon.
        QVERIFY(menuImages > 0);
        for (const char* image : {":/viewer/action_bar/icon-current-selected.png", ":/viewer/remote_accessible.png",
                                  ":/viewer/remote_not_accessible.png"})
            QVERIFY2(!QPixmap(QLatin1String(image)).isNull(), image);
        // The spinner while a session starts.
        QMovie spinner(QStringLiteral(":/viewer/resources/loading.gif"));
        QVERIFY(spinner.isValid());
        QVERIFY(spinner.frameCount() > 1);
        QVERIFY(!QPixmap(QStringLiteral(":/viewer/loading.gif")).isNull());
    }

    void actionBarCollapsesAndExpands()
    {
        FenViewerWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ActionBarWidget* bar = w.actionBar();
        const auto& ui = bar->form();
        QVERIFY(ui.viewButton->isVisible());
        // Kept to show that the collapsed bar really becomes narrower and does not merely hide its
        // buttons.
        const int fullWidth = bar->width();
        bar->clickCollapse();
        QVERIFY(!ui.collapseButton->isEnabled()); // no second run while one goes
        // Has to be ignored. If it counted, the bar would expand again and the view button would
        // be visible below.
        bar->clickCollapse();
        QTRY_VERIFY(ui.collapseButton->isEnabled());
        QVERIFY(!ui.viewButton->isVisible());
        QVERIFY(!ui.helpButton->isVisible());
        QTRY_VERIFY(bar->width() < fullWidth);
        bar->clickCollapse(); // expands
        QTRY_VERIFY(ui.collapseButton->isEnabled());
        QVERIFY(ui.viewButton->isVisible());
        QVERIFY(!ui.volumeButton->isVisible()); // disabled and hidden stays hidden
        // With the buttons disabled only help collapses.
        bar->enableButtons(false);
        // The view button stays visible here, unlike in the first run, so what collapses depends
        // on whether the buttons are enabled.
        bar->clickCollapse();
        QTRY_VERIFY(ui.collapseButton->isEnabled());
        QVERIFY(ui.viewButton->isVisible());
        QVERIFY(!ui.helpButton->isVisible());
    }

    void actionBarSnaps()
    {
        FenViewerWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ActionBarWidget* bar = w.actionBar();
        PositionController* place = bar->positionController();
        QCOMPARE(place->alignment(), PositionController::Center);
        // The bar starts with equal space on both sides: a window 1000 wide and a bar of 400 give
        // 500 - 200 = 300.
        QCOMPARE(bar->x(), w.width() / 2 - bar->width() / 2);
        // A press on a button starts no drag.
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, bar->form().fullScreenButton->geometry().center());
        QVERIFY(!place->isDragging());
        const QPoint grip = bar->form().leftSide->geometry().center();
        // Moves the bar by dx from where it is. The grip lies on the bar's left side and on no
        // button, since a press on a button starts no drag.
        const auto drag = [&](int dx) {
            place->dragBegin(grip);
            place->dragTo(grip + QPoint(dx, 0));
            place->dragEnd();
        };
        drag(-bar->x() + 15); // left edge within 20 px
        QCOMPARE(place->alignment(), PositionController::Left);
        QCOMPARE(bar->x(), 0);
        // A snapped bar keeps to its edge when the window grows, rather than staying at an old
        // coordinate.
        w.resize(w.width() + 100, w.height());
        QCOMPARE(bar->x(), 0);
        drag(w.width() - bar->width() - 10); // near the right edge
        QCOMPARE(place->alignment(), PositionController::Right);
        QCOMPARE(bar->x(), w.width() - bar->width());
        // The bar stands at the right edge, so half the free space back plus 60 puts it 60 pixels
        // right of the centre. That is too far from the centre and from both edges to snap.
        drag(-(w.width() - bar->width()) / 2 + 60); // between: free
        QCOMPARE(place->alignment(), PositionController::Free);
        const int centre = w.width() / 2 - bar->width() / 2;
        // Lands 12 pixels beside the centre, near enough to be pulled onto it.
        drag(centre - bar->x() + 12);
        QCOMPARE(place->alignment(), PositionController::Center);
        QCOMPARE(bar->x(), centre);
    }

    void displayMenuListsMonitors()
    {
        FenViewerWindow w;
        w.setData(LumovLink(kDeviceLink), settings::XmppOptions());
        w.slotActionConnect();
        // setDisplays() queues its bytes to this thread, so the thread must be up first.
        QTRY_VERIFY(w.rfbThread()->isRunning());
        setDisplays(w, 3, true);
        MultiScreenMenu* menu = w.actionBar()->multiScreenMenu();
        menu->buildDisplaysItems();
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text().trimmed());
        QCOMPARE(texts, (QStringList {"Switch Screen", "-", "All monitors", "Monitor 1", "Monitor 2", "Monitor 3"}));
        QVERIFY(menu->displayActions().at(0)->isChecked());
        QVERIFY(w.actionBar()->form().multiScreenButton->isEnabled());
        QSignalSpy display(menu, &MultiScreenMenu::signalSetViewPortToDisplay);
        QSignalSpy next(menu, &MultiScreenMenu::sigSwitchScreen);
        menu->displayActions().at(1)->trigger();
        menu->displayActions().at(0)->trigger();
        menu->switchScreenAction()->trigger();
        // The number sent is the entry's place in the list: 0 stands for all monitors and 1 for
        // the first one. Switching to the next screen has a signal of its own and must not add to
        // this count.
        QCOMPARE(display.count(), 2);
        QCOMPARE(display.at(0).at(0).toInt(), 1);
        QCOMPARE(display.at(1).at(0).toInt(), 0);
        QCOMPARE(next.count(), 1);
        setDisplays(w, 2, false);
        menu->buildDisplaysItems();
        // One entry per monitor and one for all of them, so two monitors make three. With a single
        // monitor there is nothing to choose and the button goes off.
        QCOMPARE(menu->displayActions().size(), 3);
        setDisplays(w, 1, false);
        menu->buildDisplaysItems();
        QVERIFY(!w.actionBar()->form().multiScreenButton->isEnabled());
    }

    void menusAndTelemetry()
    {
        FenViewerWindow w;
        ActionsMenu* actions = w.actionBar()->actionsMenu();
        QStringList texts;
        // A separator is written as a dash, so the comparison also covers where it stands.
        for (QAction* a : actions->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text().trimmed());
        QCOMPARE(texts,
                 (QStringList {"Send Ctrl+Alt+Del", "Lock Session", "Send Clipboard As Keys", "-", "Send Special Keys"}));
        w.actionBar()->setRemoteOsType(MacOs);
        // Ctrl+Alt+Del is not offered for MacOs. The remaining four include the separator, and
        // Lock Session moves up to index 0, which the trigger below relies on.
        QCOMPARE(actions->actions().size(), 4);
        QSignalSpy ui(ViewerTelemetry::instance(), &ViewerTelemetry::sigInfo);
        QSignalSpy lock(w.actionBar(), &ActionBarWidget::sigWinLock);
        actions->actions().at(0)->trigger();
        QCOMPARE(lock.count(), 1);
        QCOMPARE(ui.last().at(0).toJsonObject().value("name").toString(), QStringLiteral("Lock Session"));
        QCOMPARE(ui.last().at(0).toJsonObject().value("rule_hit_count").toInt(), 1);
        QSignalSpy full(w.actionBar(), &ActionBarWidget::sigFullScreen);
        w.actionBar()->viewMenu()->triggerFullScreenActionState();
        QCOMPARE(full.count(), 1);
        QCOMPARE(ui.last().at(0).toJsonObject().value("type").toString(), QStringLiteral("check"));
    }

    // The session clock's tick repaints its own label: not the remote
    // screen, and no layout of the status bar.
    void sessionClockRepaintsItsLabelOnly()
    {
        FenViewerWindow w;
        showQuiet(w);
        const QString start = w.durationLabel()->text();
        w.slotRfbInitData(remoteScreen(64, 48)); // the clock starts
        // Lets the first tick pass, along with the painting and layout that come with a starting
        // session, before anything is counted.
        QTRY_VERIFY_WITH_TIMEOUT(w.durationLabel()->text() != start, 5000);
        QTRY_VERIFY(w.screenWidget()->isVisible());
        EventCounter screen(w.screenWidget(), QEvent::Paint);
        EventCounter label(w.durationLabel(), QEvent::Paint);
        EventCounter layout(w.statusBar(), QEvent::LayoutRequest);
        const QString first = w.durationLabel()->text();
        // Waits for one more tick with the counters in place, so the zeros below cover a change
        // that did happen.
        QTRY_VERIFY_WITH_TIMEOUT(w.durationLabel()->text() != first, 5000);
        QTRY_VERIFY(label.count > 0);
        QCOMPARE(screen.count, 0);
        QCOMPARE(layout.count, 0);
    }

    // The bar's shadow is blurred once for its size and drawn again from
    // what was kept as the window repaints under it.
    void actionBarShadowIsKept()
    {
        FenViewerWindow w;
        showQuiet(w);
        ActionBarWidget* bar = w.actionBar();
        auto* shadow = dynamic_cast<BarShadowEffect*>(bar->graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->blurRadius(), 3.8);
        QCOMPARE(shadow->color(), QColor(0, 0, 0, 160));
        QCOMPARE(shadow->offset(), QPointF(0, 0.6));
        // The blur is made when the bar is first painted, which takes a turn of the event loop.
        QTRY_VERIFY(shadow->blurs() > 0);
        const int blurs = shadow->blurs();
        // Each pass draws the whole window at once, and the bar with it, so three passes without a
        // new blur mean that the kept picture was used.
        for (int i = 0; i < 3; ++i)
            w.repaint();
        QCOMPARE(shadow->blurs(), blurs);
        bar->clickCollapse(); // another size: another shadow
        QTRY_VERIFY(bar->form().collapseButton->isEnabled());
        w.repaint();
        QVERIFY(shadow->blurs() > blurs);
    }

    // The kept shadow looks as the toolkit's own drop shadow does.
    void keptShadowLooksAsTheToolkitsOwn()
    {
        // Draws the same bar on the same ground with either effect, so any difference comes from
        // the shadow alone. setGraphicsEffect() takes ownership, which is why callers pass a new
        // object.
        const auto picture = [](QGraphicsDropShadowEffect* shadow) {
            QWidget ground;
            ground.setStyleSheet(QStringLiteral("background: white"));
            ground.resize(120, 60);
            auto* bar = new QWidget(&ground);
            bar->setStyleSheet(QStringLiteral("background: rgb(97, 104, 112)"));
            bar->setAttribute(Qt::WA_StyledBackground);
            bar->setGeometry(20, 10, 80, 32);
            shadow->setBlurRadius(3.8);
            shadow->setColor(QColor(0, 0, 0, 160));
            shadow->setOffset(0, 0.6);
            bar->setGraphicsEffect(shadow);
            return ground.grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QImage kept = picture(new BarShadowEffect);
        const QImage own = picture(new QGraphicsDropShadowEffect);
        // The bar covers rows 10 to 41, so row 42 is the first below it and 60 is its middle
        // column. Without this check two pictures lacking any shadow would pass as equal.
        QVERIFY(qGray(kept.pixel(60, 42)) < 200); // a shadow along the bar's lower edge
        int worst = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x)
                worst = std::max(worst, std::abs(qGray(kept.pixel(x, y)) - qGray(own.pixel(x, y))));
        // Compares the largest difference and not the average, so one badly drawn spot cannot hide
        // among many good ones.
        QVERIFY2(worst <= 8, qPrintable(QString::number(worst)));
    }

    void closeReasons()
    {
        {
            FenViewerWindow w;
            QSignalSpy reason(&w, &FenViewerWindow::signalAboutToClose);
            w.show();
            w.close();
            // Closing the window and ending the session through slotClose() report different
            // reasons; the first one sent is what counts in both halves.
            QCOMPARE(reason.at(0).at(0).value<remote::ipc::IPCCommands::ViewerTerminationReason>(),
                     remote::ipc::IPCCommands::TERMINATION_WINDOW_CLOSED);
        }
        FenViewerWindow w;
        QSignalSpy reason(&w, &FenViewerWindow::signalAboutToClose);
        // The telemetry object is shared by all windows. The spy is made after the first window is
        // gone, so the record seen belongs to the second.
        QSignalSpy end(ViewerTelemetry::instance(), &ViewerTelemetry::sigRmm);
        w.show();
        w.slotClose();
        QCOMPARE(reason.at(0).at(0).value<remote::ipc::IPCCommands::ViewerTerminationReason>(),
                 remote::ipc::IPCCommands::TERMINATION_SESSION_CLOSED);
        QCOMPARE(end.last().at(0).toJsonObject().value("eventName").toString(), QStringLiteral("SessionEnd"));
    }

    // A reconnection the client asked for just before the close does not
    // start the session again behind the closed window.
    void noReconnectOnceClosing()
    {
        FenViewerWindow w;
        w.setReconnectDelays(10, 30, 10);
        w.setStopTimeLimit(5000);
        QSignalSpy started(w.rfbThread(), &QThread::started);
        w.show();
        // Running from start(), but its start is told from the thread itself.
        QTRY_COMPARE(started.count(), 1);
        started.clear();
        // Queued on purpose: the call is still waiting when close() runs and is delivered only
        // afterwards, by the event loop within qWait().
        QMetaObject::invokeMethod(&w, &FenViewerWindow::slotReConnect, Qt::QueuedConnection);
        w.close();
        QVERIFY(!w.rfbThread()->isRunning());
        // Well beyond the longest delay of 30 ms, so a reconnection that had been scheduled would
        // have shown itself.
        QTest::qWait(200);
        QCOMPARE(started.count(), 0);
        QVERIFY(!w.rfbThread()->isRunning());
        // Nor does a reconnecting error state reported late.
        w.slotConnectionStateChanged(FenViewer::Error, QString());
        QTest::qWait(200);
        QCOMPARE(started.count(), 0);
    }

    void stopWhileClientWaitsOnTheWindow()
    {
        FenViewerWindow w;
        w.setStopTimeLimit(5000);
        w.slotActionConnect();
        QTRY_VERIFY(w.rfbThread()->isRunning());
        QTest::qWait(50); // the client has reported its start; the window wired it
        RfbHandler* handler = w.rfbHandler().data();
        QSignalSpy paused(handler, &RfbHandler::signalPauseDisplaying);
        RfbServerSettings size;
        size.width = 10;
        size.height = 10;
        // The client blocks in a notification of the window just as the
        // window starts waiting for the client's thread.
        QMetaObject::invokeMethod(handler, [handler, size] {
            emit handler->signalPauseDisplaying(true);
            emit handler->signalUpdateRfbData(size);
            emit handler->signalPauseDisplaying(false);
        });
        // Sleeps without running the event loop. The client gets time to enter its notification,
        // while this thread cannot answer it before the stop begins.
        QThread::msleep(20);
        QElapsedTimer elapsed;
        elapsed.start();
        w.slotActionStop();
        QVERIFY(!w.rfbThread()->isRunning());
        // Below the stop limit of 5000 ms: the thread must have ended because the window let the
        // client go on, and not because the limit ran out.
        QVERIFY(elapsed.elapsed() < 4000);
    }
};

KV_TEST_MAIN(TstViewerWindow)
#include "tst_viewerwindow.moc"
