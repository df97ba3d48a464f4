// The viewer's application object against a console at the other end of the
// real local socket: what the window's connection states and its About
// button make the application tell the console.
#include "foundation/environment/CEnvironment.h"
#include "foundation/ipc/IpcSocketPath.h"
#include "testsupport/FakeConsole.h"
#include "testsupport/FreePort.h"
#include "testsupport/IsolatedEnvironment.h"
#include "viewer/app/MainApplication.h"
#include "viewer/tests/LoopbackServices.h"
#include "viewer/window/FenViewerWindow.h"
#include "viewer/window/actionbar/ActionBarWidget.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace FenViewer;

namespace {

const QString JobId = QStringLiteral("job-4711");

MainApplication* application()
{
    return static_cast<MainApplication*>(qApp);
}

// The device status a STATUS message carries; -1 for none.
int statusCodeOf(const QString& message)
{
    const QString value = message.section(QLatin1Char(':'), 1);
    return QJsonDocument::fromJson(value.toUtf8()).object().value(QStringLiteral("statusCode")).toInt(-1);
}

} // namespace

class TestViewerApplication : public QObject
{
    Q_OBJECT

    testsupport::FakeConsole m_console;

private slots:
    // The console is there first; the application connects, authenticates
    // with the job id and shows its window on START. The link names a device
    // behind a closed loopback port, so the session's own states never reach
    // those under test.
    void initTestCase()
    {
        testviewer::keepViewerTrafficOnLoopback();
        QVERIFY(m_console.listen(remote::ipc::localSocketPath(CEnvironment::getViewerIpcName())));
        QVERIFY(application()->init(QString()));
        QCOMPARE(m_console.waitForMessage(QStringLiteral("AUTH:")), QStringLiteral("AUTH:") + JobId);
        const QJsonObject xmpp{{QStringLiteral("domain"), QStringLiteral("kv.test")},
                               {QStringLiteral("host"), QStringLiteral("127.0.0.1")},
                               {QStringLiteral("port"), int(testsupport::freeLoopbackPort())},
                               {QStringLiteral("password"), QStringLiteral("pw")},
                               {QStringLiteral("tlsMode"), 0}};
        const QJsonObject start{
            {QStringLiteral("link"), QStringLiteral("lumov://0123456789abcdef0123456789abcdef.l@acme.kv.test")},
            {QStringLiteral("xmpp"), xmpp},
            {QStringLiteral("user"), QStringLiteral("ann")},
            {QStringLiteral("policy"), 0}};
        m_console.send(QStringLiteral("START:")
                       + QString::fromUtf8(QJsonDocument(start).toJson(QJsonDocument::Compact)));
        QVERIFY(!m_console.waitForMessage(QStringLiteral("READY")).isNull());
        QVERIFY(application()->window()->isVisible());
    }

    // Rows in an order where what one row waits for is never a message an
    // earlier row's state still sends (each status update sends again).
    void statesReachTheConsole_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("connecting") << int(FenViewer::Connecting) << QStringList{};
        QTest::newRow("peer to peer") << int(Connected_P2P)
                                      << QStringList{"CONNECTION_DIRECTION:3", "LUMOV_AUTH_SUCCEEDED:"};
        QTest::newRow("authentication failed") << int(Error_Auth) << QStringList{"LUMOV_AUTH_FAILED:"};
        QTest::newRow("relay") << int(Connected_Relay)
                               << QStringList{"CONNECTION_DIRECTION:4", "LUMOV_AUTH_SUCCEEDED:"};
        QTest::newRow("access denied") << int(Error_Deny) << QStringList{"LUMOV_AUTH_FAILED:"};
    }

    void statesReachTheConsole()
    {
        QFETCH(int, state);
        QFETCH(QStringList, sent);
        application()->window()->slotConnectionStateChanged(ConnectionState(state), QString());
        if (sent.isEmpty()) {
            QVERIFY(m_console.staysWithout(QStringLiteral("LUMOV_AUTH"), 500));
            QVERIFY(m_console.staysWithout(QStringLiteral("CONNECTION_DIRECTION"), 0));
        }
        // In this order, each after the one before.
        for (const QString& message : qAsConst(sent))
            QCOMPARE(m_console.waitForMessage(message.section(QLatin1Char(':'), 0, 0)), message);
    }

    void aboutButtonAsksTheConsole()
    {
        auto* help = application()->window()->actionBar()->findChild<QToolButton*>(QStringLiteral("helpButton"));
        QVERIFY(help && help->isEnabled());
        QTest::mouseClick(help, Qt::LeftButton);
        QCOMPARE(m_console.waitForMessage(QStringLiteral("SHOW_ABOUT_DIALOG")), QStringLiteral("SHOW_ABOUT_DIALOG:"));
    }

    // A session whose sign-in failed was reported down; once it is back the
    // console hears so, after the success, and shows the device connected.
    void recoveredSessionIsReportedConnected()
    {
        emit application()->window()->signalXmppConnectionFailed();
        QCOMPARE(statusCodeOf(m_console.waitForMessage(QStringLiteral("STATUS:"))), 5);
        application()->window()->slotConnectionStateChanged(Connected_P2P, QString());
        QCOMPARE(m_console.waitForMessage(QStringLiteral("LUMOV_AUTH_SUCCEEDED")), QStringLiteral("LUMOV_AUTH_SUCCEEDED:"));
        QCOMPARE(statusCodeOf(m_console.waitForMessage(QStringLiteral("STATUS:"))), 4);
    }

    void cleanupTestCase()
    {
        m_console.send(QStringLiteral("CLOSE"));
        QCOMPARE(m_console.waitForMessage(QStringLiteral("ABOUT_TO_CLOSE")), QStringLiteral("ABOUT_TO_CLOSE:1"));
    }
};

// The application object is the viewer's own, made with the job id as its
// first argument, as the console starts the program.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto isolation = std::make_unique<testsupport::IsolatedEnvironment>();
    QByteArray job = JobId.toUtf8();
    char* viewerArguments[] = {argv[0], job.data(), nullptr};
    int viewerCount = 2;
    MainApplication app(QString(), viewerCount, viewerArguments);
    TestViewerApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_viewerapplication.moc"
