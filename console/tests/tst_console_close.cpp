// How the console ends, one way per process: each test function ends the
// application object's services (CTest runs each on its own). A job of the
// coordinator runs where the question is asked; the loopback collector
// shows what the end sent.

#include "ConsoleTestSupport.h"

#include "console/window/AssistantWindow.h"
#include "console/window/TrayHandler.h"
#include "foundation/app/TerminationSignals.h"
#include "testsupport/LogCapture.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QQuickWindow>

#include <csignal>

using consoletest::QuestionAnswerer;
using consoletest::WAIT_MS;

namespace {

SingleApplication& application()
{
    return *app::getApp();
}

const QStringList SHUTDOWN_LINES{"shutdown: Hiding tray icon",       "shutdown: assistant",
                                 "shutdown: account",                "telemetry shutdown: mirvak logger",
                                 "telemetry shutdown: audit logger", "telemetry shutdown: rmm logger",
                                 "telemetry shutdown: log sender"};

} // namespace

class TestConsoleClose : public QObject
{
    Q_OBJECT

    testsupport::HttpTestServer m_collector;
    std::unique_ptr<testsupport::LogCapture> m_log;

    // The shutdown lines, each once and in order.
    void verifyShutDownOnce()
    {
        QStringList seen;
        for (const QString& line : m_log->lines()) {
            if (SHUTDOWN_LINES.contains(line))
                seen.append(line);
        }
        QCOMPARE(seen, SHUTDOWN_LINES);
        QVERIFY(!application().telemetrySender());
        QCOMPARE(consoletest::collectorEventsNamed(m_collector, "Korvinal finished").size(), 1);
        QVERIFY(!app::window()->tray()->icon()->isVisible());
    }

    // A close request to the application object, as the platform's quit
    // request arrives; answered as given.
    bool requestClose(QuestionAnswerer::Answer answer, int& asked)
    {
        QuestionAnswerer answerer(answer);
        QCloseEvent close;
        QCoreApplication::sendEvent(&application(), &close);
        asked = answerer.asked;
        return close.isAccepted();
    }

    // A language change asks for a restart while a job runs; the user
    // cancels, and the console runs on.
    void refuseLanguageRestart()
    {
        QuestionAnswerer answer(QuestionAnswerer::Cancel);
        app::window()->onJsEvent(QStringLiteral("SetLocale"), QStringLiteral(R"({"Language":{"current":7}})"));
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains(QStringLiteral("onCloseApplication: cancelled")), WAIT_MS);
        QCOMPARE(answer.asked, 1);
        QVERIFY(app::assistant()->hasActiveClients());
        QVERIFY(!m_log->contains(QStringLiteral("shutdown: assistant")));
        QCOMPARE(application().property(SingleApplication::P_EXIT_CODE).toInt(), 100);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_collector.start());
        consoletest::keepConsoleTrafficOnLoopback(m_collector);
        m_log = std::make_unique<testsupport::LogCapture>();
        QVERIFY(application().init(QString()));
        consoletest::postTelemetrySoon();
        QTRY_VERIFY_WITH_TIMEOUT(!consoletest::collectorEventsNamed(m_collector, "Korvinal started").isEmpty(),
                                 WAIT_MS);
    }

    void okConsents()
    {
        const auto job = consoletest::startProbeJob(QStringLiteral("tok-1"));
        int asked = 0;
        QVERIFY(requestClose(QuestionAnswerer::Ok, asked));
        QCOMPARE(asked, 1);
        QVERIFY(application().isCloseConfirmed());
        QVERIFY(m_log->contains(QStringLiteral("eventFilter: Close confirmed")));
        QVERIFY(m_log->contains(QStringLiteral("event: Close -> shutdown")));
        QVERIFY(job->hasEnded());
        verifyShutDownOnce();

        // The windows the platform closes then ask for no balloon.
        QSignalSpy balloons(app::window()->tray(), &TrayHandler::balloonRequested);
        app::window()->getMainWindow()->close();
        QTest::qWait(50);
        QCOMPARE(balloons.count(), 0);
    }

    void closedFromCodeConsents()
    {
        const auto job = consoletest::startProbeJob(QStringLiteral("tok-1"));
        int asked = 0;
        QVERIFY(requestClose(QuestionAnswerer::Terminate, asked));
        QCOMPARE(asked, 1);
        QVERIFY(application().isCloseConfirmed());
        verifyShutDownOnce();
    }

    void withoutJobsNothingIsAsked()
    {
        int asked = 0;
        QVERIFY(requestClose(QuestionAnswerer::Cancel, asked));
        QCOMPARE(asked, 0);
        verifyShutDownOnce();
    }

    // Two consented requests, one after the other: one shutdown, one
    // end-of-run event.
    void twoConsentsShutDownOnce()
    {
        const auto job = consoletest::startProbeJob(QStringLiteral("tok-1"));
        int asked = 0;
        QVERIFY(requestClose(QuestionAnswerer::Ok, asked));
        QuestionAnswerer again(QuestionAnswerer::Ok);
        application().onCloseApplication();
        QVERIFY(requestClose(QuestionAnswerer::Ok, asked));
        QTest::qWait(100);
        verifyShutDownOnce();
    }

    void restartWithConsentAsksTheLauncher()
    {
        const auto job = consoletest::startProbeJob(QStringLiteral("tok-1"));
        QuestionAnswerer answer(QuestionAnswerer::Ok);
        emit app::window()->restartApplication();
        QTRY_COMPARE_WITH_TIMEOUT(answer.asked, 1, WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains(QStringLiteral("telemetry shutdown: log sender")), WAIT_MS);
        QCOMPARE(application().property(SingleApplication::P_EXIT_CODE).toInt(), 100);
        QVERIFY(m_log->contains(QStringLiteral("onCloseApplication: confirmed")));
        verifyShutDownOnce();
    }

    // A restart refused while a session runs stays asked for: the next
    // consented end, by either road, is a restart.
    void refusedRestartRestartsAtTheNextExit()
    {
        const auto job = consoletest::startProbeJob(QStringLiteral("tok-1"));
        refuseLanguageRestart();
        QuestionAnswerer answer(QuestionAnswerer::Ok);
        application().onCloseApplication();
        QCOMPARE(answer.asked, 1);
        QCOMPARE(application().property(SingleApplication::P_EXIT_CODE).toInt(), 100);
        verifyShutDownOnce();
    }
    void refusedRestartRestartsAtThePlatformQuit()
    {
        const auto job = consoletest::startProbeJob(QStringLiteral("tok-1"));
        refuseLanguageRestart();
        int asked = 0;
        QVERIFY(requestClose(QuestionAnswerer::Ok, asked));
        QCOMPARE(asked, 1);
        QCOMPARE(application().property(SingleApplication::P_EXIT_CODE).toInt(), 100);
        verifyShutDownOnce();
    }

    // A termination signal ends the program as a consented close, without
    // the question, also while jobs run.
    void terminationSignalEndsWithoutQuestion()
    {
        const auto job = consoletest::startProbeJob(QStringLiteral("tok-1"));
        common::quitOnTerminationSignals();
        QuestionAnswerer answer(QuestionAnswerer::Cancel);
        std::raise(SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains(QStringLiteral("telemetry shutdown: log sender")), WAIT_MS);
        QCOMPARE(answer.asked, 0);
        QVERIFY(job->hasEnded());
        QVERIFY(!application().property(SingleApplication::P_EXIT_CODE).isValid());
        verifyShutDownOnce();
    }

    // A collector that never answers holds the end no longer than the
    // sender's own limit.
    void silentCollectorHoldsTheEndBriefly()
    {
        testsupport::ScriptedAnswer hang;
        hang.action = testsupport::ScriptedAnswer::Hang;
        m_collector.setDefaultAnswer(hang);
        const int before = m_collector.requestCount();
        app::window()->onJsLog(1, QStringLiteral(R"({"name":"unanswered"})"));
        QVERIFY(m_collector.waitForRequests(before + 1, WAIT_MS));
        QElapsedTimer clock;
        clock.start();
        application().onCloseApplication();
        const qint64 elapsed = clock.elapsed();
        QVERIFY(!application().telemetrySender());
        QVERIFY2(elapsed < 3000 + 2500, qPrintable(QString::number(elapsed)));
    }
};

int main(int argc, char** argv)
{
    return consoletest::consoleTestMain<TestConsoleClose>(argc, argv);
}

#include "tst_console_close.moc"
