// The user's journeys through the local demo service: the service's own
// program starts its parts and the real console after "--", exactly as the
// run command does, on this test's virtual X server. The test then uses the
// console as a user would, with keys and clicks from xdotool into its window,
// and saves a picture of the screen at each step. The functions run in order,
// each a journey that starts where the one before left the console.

#include "signalling/discovery/QadXmppHuxControlsObserver.h"
#include "signalling/hostcommands/QadXmppHostCommandSenderHandler.h"
#include "signalling/jid/XmppClientTypes.h"
#include "tests/journeys/FileManagerWindow.h"
#include "tests/journeys/Journey.h"
#include "tests/journeys/Screen.h"
#include "tests/journeys/Steps.h"
#include "testsupport/TestMain.h"
#include "testsupport/demo/ProcessGroup.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace journeys;
using testsupport::demo::answersOnLoopback;
using testsupport::demo::membersOfGroup;

namespace {

// The test's own resource on the company's console account.
const QString FINDER_RESOURCE = QStringLiteral("journeys");
// What the device's host program logs when a session's end reaches it.
const QByteArray SESSION_END_HEARD = "SESSION_TERMINATE received";

} // namespace

class TestJourneys : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    Journey m_journey;
    std::unique_ptr<QadXmppHuxControlsObserver> m_finder;

    // Another member of the demo company on the demo's prosody: a console
    // finder (as the agent's side has one) signed in with the company's
    // console account, as the portal's configuration gives it.
    bool connectFinder()
    {
        const QJsonObject xmpp = m_journey.portalFixture().value(QStringLiteral("xmpp")).toObject();
        QadXmppClientPointInfo point;
        point.id = QLatin1String(XMPP_COMPANY_OBSERVER_USER);
        point.company = company();
        point.domain = xmpp.value(QStringLiteral("domain")).toString();
        point.host = xmpp.value(QStringLiteral("host")).toString();
        point.port = quint16(xmpp.value(QStringLiteral("port")).toInt());
        point.password = xmpp.value(QStringLiteral("password")).toString();
        point.resource = FINDER_RESOURCE;
        point.clientType = XmppClientDiscoveryObserver;
        point.tlsMode = xmpp.value(QStringLiteral("tlsMode")).toInt();
        m_finder = std::make_unique<QadXmppHuxControlsObserver>();
        QSignalSpy up(m_finder.get(), &QadXmppClientBase::xmppConnected);
        m_finder->connectToServer(point);
        return up.wait(WAIT_MS) || m_finder->isConnected();
    }

    // One part of what the demo service printed ("account", "xmpp", …).
    QJsonObject described(const char* part) const
    {
        return m_journey.description().value(QLatin1String(part)).toObject();
    }
    quint16 describedPort(const char* part, const char* name = "port") const
    {
        return quint16(described(part).value(QLatin1String(name)).toInt());
    }
    QString company() const { return described("account").value(QStringLiteral("company")).toString(); }

    // The full JID of the signed-in console, as its answer to a sonar ping
    // names it; empty when no console answers. The finder is on line.
    QString findConsole()
    {
        const QJsonObject xmpp = m_journey.portalFixture().value(QStringLiteral("xmpp")).toObject();
        m_finder->setPingTarget(QLatin1String(XMPP_COMPANY_OBSERVER_USER) + QLatin1Char('.') + company()
                                + QLatin1Char('@') + xmpp.value(QStringLiteral("domain")).toString());
        QString console;
        const bool found = QTest::qWaitFor(
            [&] {
                m_finder->sonarPing();
                QTest::qWait(1000);
                const QadXmppHuxControlsObserver::HuxControlItemsPtr items = m_finder->getDiscoveredHuxControls();
                for (const auto& item : *items) {
                    if (!item.jid.endsWith(QLatin1Char('/') + FINDER_RESOURCE))
                        console = item.jid;
                }
                return !console.isEmpty();
            },
            WAIT_MS);
        return found ? console : QString();
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (the test runs on one of its own)");
        for (const char* program : {"prosody", "xdotool", "xwd"}) {
            if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("needs %1").arg(QLatin1String(program))));
        }
        if (QStandardPaths::findExecutable(QStringLiteral("turnserver"), {"/usr/bin", "/usr/sbin"}).isEmpty())
            QSKIP("needs coturn");
        qRegisterMetaType<QadCommandResponseStatus>("QadCommandResponseStatus");
        QVERIFY(m_dir.isValid());
        QDir(QStringLiteral(KV_E2E_SCREENSHOTS)).removeRecursively();
        QDir(QStringLiteral(KV_E2E_README)).removeRecursively();
        QString error;
        QVERIFY2(m_journey.start(m_dir.filePath(QStringLiteral("demo")), &error), qPrintable(error));
    }

    void cleanupTestCase()
    {
        m_finder.reset();
        m_journey.stop();
    }

    // The portal form, then the verification code: the cover goes, the
    // main window shows the user, and the console's company observer is on
    // line for the other members of the company.
    void signInWithTheDemoAccount()
    {
        QString failed;
        QVERIFY2(m_journey.signIn(&failed), qPrintable(failed));
    }

    // The device list searched for the demo device: its row comes first,
    // on line. The steps after this one start from that row.
    void deviceListShowsTheDemoDeviceOnline()
    {
        QVERIFY(m_journey.searchDevices(QStringLiteral("Demo desktop")));
        QVERIFY(Journey::waitForScreen([&](const QImage& screen) { return m_journey.firstRowOnline(screen); },
                                       WAIT_MS));
        QVERIFY(m_journey.shoot(QStringLiteral("demo-device-online")));
        QVERIFY(Journey::keepForReadme(m_journey.mainWindow(), QStringLiteral("main-window-device-list")));
    }

    void deviceTreeShowsTheDemoCompanies() { deviceTreeShowsTheCompanies(m_journey); }

    void takeoverOfTheDemoDeviceInVistrel() { takeoverOfTheDemoDevice(m_journey); }
    void fileManagerUploadsAndDownloadsInTheSharedFolder() { fileTransferInTheSharedFolder(m_journey); }
    void fileManagerPausesKeepsBothAndDeletesOnTheDemoDevice() { fileManagerPausesKeepsBothAndDeletes(m_journey); }
    void fileManagerRecoversWhenTheDemoDeviceComesBack() { fileManagerRecoversWhenTheDeviceComesBack(m_journey); }
    void deviceInformationShowsThisMachine() { deviceInformationOfThisMachine(m_journey); }
    void deviceListShowsTheDemoDeviceOfflineThenOnline() { demoDeviceGoesOfflineAndBack(m_journey); }
    void consoleSignsInAgainWhenTheXmppServerIsBack() { consoleComesBackAfterTheXmppServerRestarts(m_journey); }
    void takeoverConnectsAgainWhenTheXmppServerIsBack() { takeoverComesBackAfterTheXmppServerRestarts(m_journey); }

    // Another member of the company asks the running console to check
    // coturn: the console allocates a relayed address there and answers.
    void hostCommandChecksTheRelayThroughTheConsole()
    {
        QVERIFY(connectFinder());
        // The console's company observer answers host commands; it is on line
        // once the device page handed over the device list.
        const QString console = findConsole();
        QVERIFY2(!console.isEmpty(), "no console of the company answers on the demo's prosody");
        // The relays the portal hands out: "stun:H:P,turn:H:P+[user|password]".
        const QRegularExpressionMatch turn =
            QRegularExpression(QStringLiteral("turn:([^:,]+):(\\d+)\\+\\[([^|\\]]+)\\|([^\\]]+)\\]"))
                .match(m_journey.portalFixture().value(QStringLiteral("turnParams")).toString());
        QVERIFY(turn.hasMatch());
        QCOMPARE(turn.captured(2).toInt(), int(describedPort("turn")));

        QadXmppHostCommandSenderHandler* sender = m_finder->senderHandler();
        QSignalSpy answers(sender, &QadXmppHostCommandSenderHandler::checkTurnResultReceived);
        sender->checkTurn(console,
                          {{"type", "turn"}, {"ip", turn.captured(1)}, {"port", turn.captured(2).toInt()},
                           {"user", turn.captured(3)}, {"password", turn.captured(4)}},
                          WAIT_MS);
        QVERIFY(answers.wait(WAIT_MS));
        QCOMPARE(answers.at(0).at(0).toString(), console);
        QCOMPARE(answers.at(0).at(2).value<QadCommandResponseStatus>(), QadCommandResponseStatus::Ok);
        const QJsonObject result = answers.at(0).at(1).toJsonObject();
        QCOMPARE(result.value(QStringLiteral("error")).toString(), QString());
        QCOMPARE(result.value(QStringLiteral("turnRelayedHost")).toString(), turn.captured(1));
        QVERIFY(result.value(QStringLiteral("turnRelayedPort")).toInt() > 0);
    }

    // "Exit" in the main window's menu: the console ends, and with it the
    // demo service and every part it started; nothing listens any more. The
    // device heard of the end of the file session the console still had.
    void exitingTheConsoleEndsTheDemo()
    {
        m_finder.reset();
        const pid_t group = m_journey.demo().group();
        QVERIFY(group > 0);
        const QList<quint16> ports = {describedPort("xmpp"), describedPort("turn"), describedPort("relay"),
                                      describedPort("portal", "https"), describedPort("portal", "proxy")};
        for (quint16 port : ports)
            QVERIFY2(answersOnLoopback(port), qPrintable(QString::number(port)));
        // A file manager still open; what the device says from here on is
        // read from its log, which goes with the demo's folder.
        QFile deviceLog(described("hostDevice").value(QStringLiteral("log")).toString());
        QVERIFY(deviceLog.open(QIODevice::ReadOnly));
        const FileManagerWindow files = FileManagerWindow::openFromFirstRow(m_journey);
        QVERIFY(files.isValid());
        QVERIFY(Journey::waitForScreen([&](const QImage& screen) { return files.statusSaysConnected(screen); },
                                       REMOTE_WAIT_MS));
        QVERIFY(deviceLog.seek(deviceLog.size()));
        // Below the middle of the screen, where the question comes, and the
        // main window above it again, with the row and the menu.
        QVERIFY(xdotool({QStringLiteral("windowmove"), files.id(), QString::number(WINDOW_PLACE.x()),
                         QStringLiteral("760")}));
        QVERIFY(xdotool({QStringLiteral("windowraise"), m_journey.mainWindow()}));
        // A takeover still running: quitting ends Vistrel too.
        const QString viewer = connectedViewerOfTheDemoDevice(m_journey);
        QVERIFY2(!viewer.isEmpty(), "no takeover of the demo device runs");
        QVERIFY(membersOfGroup(group).contains(pid_t(viewer.toInt())));

        // The menu drops from the "•••" button at the bar's right end: four
        // entries 48 high in a white panel 180 wide, "Exit" the last.
        const int width = m_journey.mainWindowGeometry().width();
        const QPoint menuButton(width - 40, 40), exitEntry(width - 130, 62 + 3 * 48 + 24);
        QVERIFY(m_journey.clickAt(menuButton.x(), menuButton.y()));
        QVERIFY(Journey::waitForScreen([&](const QImage& screen) {
            return isWhite(m_journey.windowPixel(screen, exitEntry.x() + 60, exitEntry.y()));
        }, WAIT_MS));
        QVERIFY(m_journey.shoot(QStringLiteral("main-menu")));
        QVERIFY(m_journey.clickAt(exitEntry.x(), exitEntry.y()));
        // With a session running the console asks first, in a window of the
        // main window's title: "Ok" left of the default "Cancel" in its
        // footer.
        QStringList asking;
        QVERIFY(QTest::qWaitFor([&] { return (asking = windowsNamed(MAIN_WINDOW_TITLE)).size() > 1; }, WAIT_MS));
        const QString question = asking.constLast();
        QVERIFY(Journey::waitForScreen(
            [&](const QImage& screen) {
                const QRect window = windowGeometry(question);
                const QPoint cancel = window.bottomRight() - QPoint(67, 31);
                return screen.valid(cancel) && isBlue(screen.pixel(cancel));
            },
            WAIT_MS));
        QVERIFY(m_journey.shoot(QStringLiteral("exit-question")));
        const QRect dialog = windowGeometry(question);
        QVERIFY(Journey::clickIn(question, dialog.width() - 181, dialog.height() - 31));

        QVERIFY2(m_journey.demo().waitForEnd(), qPrintable(m_journey.demo().errors()));
        QCOMPARE(m_journey.demo().process().exitStatus(), QProcess::NormalExit);
        QVERIFY2(m_journey.demo().process().exitCode() == 0, qPrintable(m_journey.demo().errors().right(6000)));
        QTRY_VERIFY_WITH_TIMEOUT(membersOfGroup(group).isEmpty(), 20000);
        QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/") + viewer));
        const QByteArray saidAtTheEnd = deviceLog.readAll();
        QVERIFY2(saidAtTheEnd.contains(SESSION_END_HEARD), saidAtTheEnd.right(3000).constData());
        for (quint16 port : ports)
            QVERIFY2(!answersOnLoopback(port), qPrintable(QString::number(port)));
        QVERIFY(!QFileInfo::exists(m_journey.description().value(QStringLiteral("folder")).toString()));
        QTRY_VERIFY_WITH_TIMEOUT(windowsNamed(MAIN_WINDOW_TITLE).isEmpty(), WAIT_MS);
        QVERIFY(m_journey.shoot(QStringLiteral("console-ended")));
    }
};

KV_TEST_MAIN_GUI(TestJourneys)
#include "tst_journeys.moc"
