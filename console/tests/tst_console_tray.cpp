// The console on a desktop with a system tray, on its own X server with a
// tray program: the main window's close button hides the window and asks
// for the balloon once, and the tray icon or a later start without a link
// brings the window back.

#include "ConsoleTestSupport.h"
#include "WindowDriver.h"

#include "console/window/AssistantWindow.h"
#include "console/window/TrayHandler.h"
#include "portal/bridge/JsTransport.h"
#include "testsupport/LogCapture.h"
#include "testsupport/XDesktop.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSystemTrayIcon>

using consoletest::WAIT_MS;
using consoletest::mainWindow;

// Qt Test runs the slots in the order they stand here, on the one application that initTestCase
// starts. Each slot leaves the window visible for the next.
class TestConsoleTray : public QObject
{
    Q_OBJECT

    testsupport::HttpTestServer m_collector;
    std::unique_ptr<testsupport::LogCapture> m_log;
    testsupport::SystemTray m_tray;

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips the whole test, so the slots below can take the tray for
        // granted.
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !testsupport::SystemTray::isInstalled())
            QSKIP("needs a virtual X server and the tray program");
        QVERIFY(m_tray.start());
        // The tray shows up some time after its program starts. Waiting here lets init find it in
        // place.
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), WAIT_MS);
        QVERIFY(m_collector.start());
        consoletest::keepConsoleTrafficOnLoopback(m_collector);
        // Captured from before init on, so the checks for absent log lines below cover the start
        // as well.
        m_log = std::make_unique<testsupport::LogCapture>();
        QVERIFY(!app::getApp()->isRunning());
        QVERIFY(app::getApp()->init(QString()));
        QTRY_VERIFY_WITH_TIMEOUT(mainWindow()->isVisible(), WAIT_MS);
        QVERIFY(app::window()->tray()->icon()->isVisible());
    }

    void closeButtonHidesAndAsksForTheBalloonOnce()
    {
        // The spy spans both closes, so its final count of 1 shows that the second close asked for
        // nothing.
        QSignalSpy balloons(app::window()->tray(), &TrayHandler::balloonRequested);
        for (int close = 0; close < 2; ++close) {
            // As the close button does: the window system asks the window.
            mainWindow()->close();
            QTRY_VERIFY(!mainWindow()->isVisible());
            app::window()->showWindow();
            QTRY_VERIFY(mainWindow()->isVisible());
        }
        QTRY_COMPARE(balloons.count(), 1);
        QCOMPARE(balloons.first().at(0).toString(), common::ver::PRODUCT_NAME);
        QCOMPARE(balloons.first().at(1).toString(), QStringLiteral("is still runnning"));
        QCOMPARE(balloons.first().at(2).toInt(), 10000);
        QVERIFY(!app::getApp()->isCloseConfirmed());
        // A spontaneous event is one that comes from the window system. Seeing it in the log, with
        // no onCloseApplication, shows that the close was taken as hiding and not as quitting.
        QVERIFY(m_log->contains(QStringLiteral("eventFilter: Close (spontaneous = 1)")));
        QVERIFY(!m_log->contains(QStringLiteral("onCloseApplication")));
    }

    void hiddenWindowComesBackThroughTheTrayOrALaterStart()
    {
        mainWindow()->close();
        QTRY_VERIFY(!mainWindow()->isVisible());
        // Emitting the icon's own signal stands in for the user's double click, so the icon need
        // not be found on the screen.
        emit app::window()->tray()->icon()->activated(QSystemTrayIcon::DoubleClick);
        QTRY_VERIFY(mainWindow()->isVisible());

        mainWindow()->close();
        QTRY_VERIFY(!mainWindow()->isVisible());
        // The acknowledgement only tells that the message arrived. That the window is shown and
        // has the focus is waited for separately.
        QCOMPARE(consoletest::sendAsLaterStart(QString::fromLatin1(SharedTools::QtSingleApplication::ACTIVATE_MESSAGE)),
                 QByteArray(SharedTools::QtLocalPeer::ack));
        QTRY_VERIFY_WITH_TIMEOUT(mainWindow()->isVisible(), WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), mainWindow(), WAIT_MS);
        QVERIFY(!m_log->contains(QStringLiteral("shutdown: assistant")));
    }
};

int main(int argc, char** argv)
{
    return consoletest::consoleTestMain<TestConsoleTray>(argc, argv);
}

#include "tst_console_tray.moc"
