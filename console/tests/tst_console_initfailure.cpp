// The console's application object when its QML shell cannot be made: init
// reports the failure, but every service, its wiring and its timers exist,
// and nothing of the missing window is reached.

#include "ConsoleTestSupport.h"

#include "console/window/AssistantWindow.h"
#include "portal/account/UserAccount.h"
#include "testsupport/LogCapture.h"

#include <QQmlApplicationEngine>

namespace {

SingleApplication& application()
{
    return *app::getApp();
}

} // namespace

class TestConsoleInitFailure : public QObject
{
    Q_OBJECT

    testsupport::HttpTestServer m_collector;
    std::unique_ptr<testsupport::LogCapture> m_log;
    bool m_initResult = true;

private slots:
    void initTestCase()
    {
        QVERIFY(m_collector.start());
        consoletest::keepConsoleTrafficOnLoopback(m_collector);
        m_log = std::make_unique<testsupport::LogCapture>();
        AssistantWindow::setShellUrl(QUrl(QStringLiteral("qrc:/initfailure/broken_main.qml")));
        m_initResult = application().init(QString());
    }

    void initFailsWithTheShell()
    {
        QVERIFY(!m_initResult);
        QVERIFY(m_log->contains(QStringLiteral("#qml: WARNING qrc:/initfailure/broken_main.qml")));
        AssistantWindow* controller = app::window();
        QVERIFY(controller);
        QVERIFY(controller->engine()->rootObjects().isEmpty());
        QVERIFY(!controller->getMainWindow());
        QVERIFY(!controller->getQmlCommunicationService());
        QVERIFY(!controller->tray());
        controller->hideTrayIcon();
        controller->showWindow();
        application().showBalloonMessage();
        QVERIFY(!m_log->contains(QStringLiteral("onFullLoaded")));
    }

    void servicesAndWiringExistAllTheSame()
    {
        QVERIFY(application().encryptedSettings());
        QVERIFY(application().printSpooler());
        // Built after the window, all the same.
        QVERIFY(application().updater());
        QVERIFY(app::account());
        QVERIFY(app::assistant());
        QVERIFY(app::gui());
        QVERIFY(app::jsTransport());
        // The version timer follows the account.
        app::window()->onJsEvent(QStringLiteral("UserLoggedIn"), QStringLiteral("{}"));
        QTRY_VERIFY(application().versionTimer().isActive());
        app::account()->logOut();
        QTRY_VERIFY(!application().versionTimer().isActive());
        // The start event still goes out.
        QTRY_VERIFY_WITH_TIMEOUT(!consoletest::collectorEventsNamed(m_collector, "Korvinal started").isEmpty(),
                                 consoletest::WAIT_MS);
    }
};

int main(int argc, char** argv)
{
    return consoletest::consoleTestMain<TestConsoleInitFailure>(argc, argv);
}

#include "tst_console_initfailure.moc"
