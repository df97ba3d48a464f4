// The first start's own session link, handed to init as the launcher hands
// it: it waits for the sign-in, the device list and the observers' results
// as a later link does, then a link of any of the schemes takes its device
// over and one that does not read as a link, of whatever scheme, is
// reported. One start per process.

#include "ConsoleTestSupport.h"
#include "DeviceListTestSupport.h"

#include "jobs/link/LumovLink.h"
#include "testsupport/LogCapture.h"

#include <QQuickWindow>

using namespace devicelisttest;
using consoletest::WAIT_MS;

namespace {

QString params(const QString& query)
{
    return QString::fromLatin1(query.toUtf8().toBase64());
}

} // namespace

class TestConsoleStartLink : public QObject
{
    Q_OBJECT

    testsupport::HttpTestServer m_collector;
    std::unique_ptr<testsupport::LogCapture> m_log;

    // Started with the link and signed in, the device list still to come:
    // nothing is started, shown or reported yet.
    void startSignedIn(const QString& link, std::unique_ptr<StartedJobs>& started)
    {
        QVERIFY(application().init(link));
        consoletest::postTelemetrySoon();
        started = std::make_unique<StartedJobs>();
        signIn("acme", xmppConfiguration("127.0.0.1", testsupport::freeLoopbackPort()));
        QTest::qWait(200);
        QCOMPARE(started->jobs.size(), 0);
        QVERIFY(consoletest::queuedMessages().isEmpty());
        QCOMPARE(invalidLinkEvents(), 0);
    }

    int invalidLinkEvents() const
    {
        return consoletest::collectorEventsNamed(m_collector, QStringLiteral("invalid link")).size();
    }

    // A start-up link that the strict reading refuses: once the list is
    // there, the message with the window raised and one warning event with
    // the link as given, masked; no job.
    void reportedOnceTheListIsReady(const QString& link)
    {
        std::unique_ptr<StartedJobs> started;
        startSignedIn(link, started);
        if (QTest::currentTestFailed())
            return;
        controller().getMainWindow()->hide();

        // The raised window may show the message, out of the queue, at once.
        consoletest::PushedMessages pushed;
        loadDevices({device("dev-3", 13, "acme")});
        const QString product = common::ver::PRODUCT_NAME;
        const QStringList message{"Current version of " + product + " doesn't support the format of TakeOver link "
                                  "provided. Please update " + product + " or contact your administrator."};
        QTRY_COMPARE_WITH_TIMEOUT(pushed.messages, message, WAIT_MS);
        QVERIFY(controller().getMainWindow()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(invalidLinkEvents(), 1, WAIT_MS);
        const QJsonObject event = consoletest::collectorEventsNamed(m_collector, QStringLiteral("invalid link")).first();
        QCOMPARE(event.value("type").toString(), QStringLiteral("warning"));
        QCOMPARE(event.value("message").toString(), LumovLink::maskedText(link));
        QTest::qWait(200);
        QCOMPARE(invalidLinkEvents(), 1);
        QCOMPARE(started->jobs.size(), 0);
        QVERIFY(!m_log->contains("SECRET"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_collector.start());
        consoletest::keepConsoleTrafficOnLoopback(m_collector);
        m_log = std::make_unique<testsupport::LogCapture>();
    }

    void signallingLinkTakesOverOnceTheListIsReady()
    {
        std::unique_ptr<StartedJobs> started;
        startSignedIn("hux://dev-3.acme@relay.example.net?params=" + params("token=SECRET-3"), started);
        if (QTest::currentTestFailed())
            return;
        loadDevices({device("dev-2", 12, "acme"), device("dev-3", 13, "acme")});
        QTRY_COMPARE_WITH_TIMEOUT(started->tokens(), QStringList{"dev-3"}, WAIT_MS);
        QCOMPARE(QString::fromLatin1(started->jobs.first()->metaObject()->className()), QStringLiteral("QadTakeoverJob"));
        // The link was taken; the job's own failure to reach a portal,
        // which this test has none of, may be told meanwhile.
        for (const QString& message : consoletest::queuedMessages())
            QVERIFY2(!message.contains("doesn't support the format"), qPrintable(message));
        QVERIFY(m_log->contains("Session link received: hux://dev-3.acme@relay.example.net?params=***"));
        QVERIFY(!m_log->contains("SECRET"));
        QTest::qWait(200);
        QCOMPARE(started->jobs.size(), 1);
        app::assistant()->abortRemoteControl(QString());
    }

    // A link of the session schemes that the strict reading refuses.
    void unreadableLinkIsReportedOnceTheListIsReady()
    {
        reportedOnceTheListIsReady("LUMOV://dev-3.acme@relay.example.net?params=" + params("token=SECRET-4"));
    }

    // A link of another scheme, the file transfer's: it waits as a session
    // link does and is refused the same way, not dropped at the start.
    void otherSchemeIsReportedOnceTheListIsReady()
    {
        const QString link = "jorv://dev-3.acme@relay.example.net?params=" + params("token=SECRET-5");
        reportedOnceTheListIsReady(link);
        QVERIFY(m_log->contains("Session link received: jorv://dev-3.acme@relay.example.net?params=***"));
        QVERIFY(!m_log->contains("ignored"));
    }
};

int main(int argc, char** argv)
{
    return consoletest::consoleTestMain<TestConsoleStartLink>(argc, argv);
}

#include "tst_console_startlink.moc"
