// The console on a desktop without a system tray (the offscreen platform
// has none): a hidden main window could not be brought back through a tray
// icon, so its close button ends the console as the tray's "Exit" would,
// with the question while sessions run, and a later start without a link
// brings the window back. One ending per process.

#include "ConsoleTestSupport.h"
#include "WindowDriver.h"

#include "console/window/AssistantWindow.h"
#include "console/window/TrayHandler.h"
#include "testsupport/LogCapture.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSystemTrayIcon>

using consoletest::QuestionAnswerer;
using consoletest::WAIT_MS;
using consoletest::mainWindow;

namespace {

SingleApplication& application()
{
    return *app::getApp();
}

const QString ACTIVATE = QString::fromLatin1(SharedTools::QtSingleApplication::ACTIVATE_MESSAGE);

} // namespace

class TestConsoleNoTray : public QObject
{
    Q_OBJECT

    testsupport::HttpTestServer m_collector;
    std::unique_ptr<testsupport::LogCapture> m_log;

    void verifyEnded()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains(QStringLiteral("telemetry shutdown: log sender")), WAIT_MS);
        QVERIFY(m_log->contains(QStringLiteral("onCloseApplication: confirmed")));
        QVERIFY(!mainWindow()->isVisible());
        QCOMPARE(consoletest::collectorEventsNamed(m_collector, "Korvinal finished").size(), 1);
        // An ended console brings nothing back.
        QVERIFY(consoletest::sendAsLaterStart(ACTIVATE) != SharedTools::QtLocalPeer::ack);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        QVERIFY(m_collector.start());
        consoletest::keepConsoleTrafficOnLoopback(m_collector);
        m_log = std::make_unique<testsupport::LogCapture>();
        QVERIFY(!application().isRunning());
        QVERIFY(application().init(QString()));
        consoletest::postTelemetrySoon();
        QTRY_VERIFY_WITH_TIMEOUT(mainWindow()->isVisible(), WAIT_MS);
    }

    void closeButtonEndsTheConsole()
    {
        QSignalSpy balloons(app::window()->tray(), &TrayHandler::balloonRequested);
        QuestionAnswerer answer(QuestionAnswerer::Cancel);
        // As the close button does: the window system asks the window.
        mainWindow()->close();
        verifyEnded();
        QCOMPARE(answer.asked, 0);
        QCOMPARE(balloons.count(), 0);
    }

    void closeButtonAsksWhileSessionsRun()
    {
        const auto job = consoletest::startProbeJob(QStringLiteral("tok-1"));
        {
            QuestionAnswerer answer(QuestionAnswerer::Cancel);
            mainWindow()->close();
            QTRY_VERIFY_WITH_TIMEOUT(m_log->contains(QStringLiteral("onCloseApplication: cancelled")), WAIT_MS);
            QCOMPARE(answer.asked, 1);
        }
        QVERIFY(mainWindow()->isVisible());
        QVERIFY(!job->hasEnded());
        QVERIFY(!m_log->contains(QStringLiteral("shutdown: assistant")));

        QuestionAnswerer answer(QuestionAnswerer::Ok);
        mainWindow()->close();
        verifyEnded();
        QCOMPARE(answer.asked, 1);
        QVERIFY(job->hasEnded());
    }

    // Hidden, or minimised, and another window active: a later start
    // without a link shows the main window and makes it the active one.
    void laterStartWithoutLinkBringsTheWindowBack()
    {
        QWindow other;
        other.resize(100, 100);
        for (const bool minimise : {false, true}) {
            other.show();
            other.requestActivate();
            QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), &other, WAIT_MS);
            if (minimise)
                mainWindow()->showMinimized();
            else
                mainWindow()->hide();
            QCOMPARE(consoletest::sendAsLaterStart(ACTIVATE), QByteArray(SharedTools::QtLocalPeer::ack));
            QTRY_VERIFY_WITH_TIMEOUT(mainWindow()->isVisible(), WAIT_MS);
            QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), mainWindow(), WAIT_MS);
            QVERIFY(!(mainWindow()->windowStates() & Qt::WindowMinimized));
        }
        QVERIFY(!m_log->contains(QStringLiteral("shutdown: assistant")));
    }
};

int main(int argc, char** argv)
{
    return consoletest::consoleTestMain<TestConsoleNoTray>(argc, argv);
}

#include "tst_console_notray.moc"
