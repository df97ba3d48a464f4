// The console's application object in this process, as the launcher makes
// it, with its real services: the bridge, the account, the coordinator with
// the console's job host, the QML shell under the offscreen platform and a
// loopback log collector. Ends with the tray's "Exit", which shuts every
// service down.

#include "ConsoleTestSupport.h"

#include "../../signalling/tests/DeviceFixtures.h"
#include "console/app/AppFacade.h"
#include "console/window/AssistantWindow.h"
#include "console/window/JSGlobal.h"
#include "console/window/TrayHandler.h"
#include "deviceinfo/network/ProxyNetworkAccessManager.h"
#include "deviceinfo/network/QmlProxyNetworkAccessManagerFactory.h"
#include "deviceinfo/settings/QmlAppSettingsModel.h"
#include "deviceinfo/tabs/QmlDeviceInfoTabManager.h"
#include "foundation/i18n/Localizer.h"
#include "foundation/settings/ConfigData.h"
#include "foundation/settings/EncryptedSettings.h"
#include "foundation/settings/EncryptedSettingsKeys.h"
#include "foundation/settings/groups/ProxySettings.h"
#include "foundation/telemetry/AuditLogger.h"
#include "foundation/telemetry/MirvakLogger.h"
#include "foundation/telemetry/NetworkLogSender.h"
#include "jobs/data/RemoteDeviceInfoJob.h"
#include "jobs/data/RemoteFileJob.h"
#include "jobs/host/JobWindow.h"
#include "jobs/takeover/TakeoverJob.h"
#include "portal/account/UserAccount.h"
#include "portal/bridge/JsTransport.h"
#include "qmlkit/notifications/NotificationQueue.h"
#include "testsupport/LogCapture.h"
#include "widgets/about/AboutDialog.h"
#include "widgets/host/Gui.h"
#include "widgets/toolkit/CustomStyle.h"
#include "platform/PrintBackend.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>

using consoletest::clearNotifications;
using consoletest::OpenedUrls;
using consoletest::QuestionAnswerer;
using consoletest::queuedMessages;
using consoletest::queuedNotifications;
using consoletest::WAIT_MS;

// Lets the enum be held in a QVariant; the macro has to stand at global scope, outside the
// namespaces.
Q_DECLARE_METATYPE(QmlTransportTypes::ActionType)

namespace {

const QString UNKNOWN_DEVICE = QStringLiteral("tok-unknown");
// Starts with a space because it is appended to a finished sentence such as "Takeover failed to
// start."
const QString NOT_FOUND = QStringLiteral(" The customer doesn't have the specified device.");

// Dereferences without a check, so it may be called only while the application object exists.
SingleApplication& application()
{
    return *app::getApp();
}

// The controller is made by init(), so this is valid only once initTestCase() has succeeded.
AssistantWindow& controller()
{
    return *app::window();
}

// Looked up anew on each call and null when the controller has no Quick window; the callers that
// use it unchecked rely on shellShowsItsWindowAndService() having found it.
QQuickWindow* mainWindow()
{
    return qobject_cast<QQuickWindow*>(controller().getMainWindow());
}

// The printing system as the spooler sees it: one printer, every
// submission recorded.
class RecordingPrinters : public platform::PrintBackend
{
public:
    QStringList printerIds() override { return {QStringLiteral("office")}; }
    QString defaultPrinterName() override { return QStringLiteral("office"); }
    // Called from the spooler's thread while the test reads the list from its own, so the append
    // is under the lock. A submission becomes one string, for example
    // "office|Report|/tmp/x/sent.pdf", which a test can compare whole.
    bool printPdf(const QString& printerId, const QString& jobName, const QString& filePath, QString*) override
    {
        QMutexLocker lock(&m_mutex);
        m_printed.append(printerId + '|' + jobName + '|' + filePath);
        return true;
    }
    // Returns a copy made under the lock, so the polling comparison in jobHostPassesThrough()
    // never looks at a list that is being changed.
    QStringList printed()
    {
        QMutexLocker lock(&m_mutex);
        return m_printed;
    }

private:
    QMutex m_mutex;
    QStringList m_printed;
};

// Puts the stored proxy back as it was, so that the collector stays
// reachable for the tests that follow.
class ProxyRestorer
{
public:
    // Reads the proxy on construction and writes it back on destruction, so the proxy is restored
    // even when a failed check leaves the test early.
    ProxyRestorer() { settings::Configuration::instance()->getProxy(m_stored); }
    ~ProxyRestorer() { settings::Configuration::instance()->setProxy(m_stored); }

private:
    settings::ProxySettings m_stored;
};

// Asks the coordinator to abort and then waits until it reports no active client. A timeout fails
// the running test but returns only from this helper, so its caller goes on.
void endJobs()
{
    app::assistant()->abortRemoteControl(QString());
    QTRY_VERIFY_WITH_TIMEOUT(!app::assistant()->hasActiveClients(), WAIT_MS);
}

} // namespace

// All tests share one application object and run in the order they are declared, and some depend
// on that order. The version information is looked at before an announcement fills it, the
// start-up link before anything marks the device list as initialised, and the tray's exit comes
// last because no service is left after it. A new test belongs before the exit and has to leave
// login, proxy, language and windows as the later ones expect them.
class TestConsoleApp : public QObject
{
    Q_OBJECT

    testsupport::HttpTestServer m_collector;
    // Captures the log for the whole run. Tests that look for a line an earlier test may also have
    // written clear it first or compare counts.
    std::unique_ptr<testsupport::LogCapture> m_log;
    // Watches the audit logger from before init(), so that auditOptionsAndFields() can read the
    // options sent during start-up.
    QSignalSpy* m_auditOptions = nullptr;
    bool m_initResult = false;

private slots:
    void initTestCase()
    {
        // The order matters: the collector has to listen before the console's traffic is pointed
        // at it, and the log capture and the spy have to exist before init(), because later tests
        // look for what start-up logged and sent.
        QVERIFY(m_collector.start());
        consoletest::keepConsoleTrafficOnLoopback(m_collector);
        m_log = std::make_unique<testsupport::LogCapture>();
        m_auditOptions = new QSignalSpy(&telemetry::audit::AuditLogger::instance(),
                                        &telemetry::internal::LogProvider::sendOptions);
        // The link plays the part of the launcher's argument; startUpLinkWaitsForTheDeviceList()
        // comes back to it.
        m_initResult = application().init(QStringLiteral("lumov://dev-1.acme/session?params=p"));
        // A failure here makes Qt Test skip the test functions, which would otherwise dereference
        // a controller that was never made.
        QVERIFY(m_initResult);
        consoletest::postTelemetrySoon();
    }

    // Runs after each test function and each data row. Tests may therefore leave a probe job
    // running or a notification queued, and rows that reuse one device token still start with no
    // job on it.
    void cleanup()
    {
        clearNotifications();
        if (app::assistant()->hasActiveClients())
            endJobs();
    }

    // --- start-up ---

    void servicesAreBuiltInOrder()
    {
        QStringList made;
        // QObject keeps its children in the order they were added, so filtering them by class name
        // yields the order in which the services were made. Other children are passed over, and a
        // service made twice would show up twice.
        for (QObject* child : application().children()) {
            for (const char* name : {"EncryptedSettings", "app::UserAccount", "app::PrintSpooler", "AssistantVesk",
                                     "AssistantWindow", "CUpdater"}) {
                // Compares the characters; comparing the two char pointers would only tell whether
                // they are the same literal.
                if (QLatin1String(child->metaObject()->className()) == QLatin1String(name))
                    made.append(QLatin1String(name));
            }
        }
        QCOMPARE(made, (QStringList{"EncryptedSettings", "app::UserAccount", "app::PrintSpooler", "AssistantVesk",
                                    "AssistantWindow", "CUpdater"}));
        // The first argument is the program's path, which start-up writes to the log.
        QVERIFY(m_log->contains(QStringLiteral("current app path: ") + QCoreApplication::arguments().first()));

        // The menu bar: File with the quit role.
        QMenuBar* bar = nullptr;
        // The menu bar has no parent window, so it is found among the top-level widgets and not
        // under the main window.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<QMenuBar*>(widget))
                bar = found;
        }
        QVERIFY(bar);
        QCOMPARE(bar->actions().size(), 1);
        QCOMPARE(bar->actions().first()->text(), QStringLiteral("&File"));
        const QList<QAction*> file = bar->actions().first()->menu()->actions();
        QCOMPARE(file.size(), 1);
        QCOMPARE(file.first()->text(), QStringLiteral("&Quit"));
        QCOMPARE(file.first()->menuRole(), QAction::QuitRole);

        // Under the style sheet's own style.
        QVERIFY(application().findChild<CustomStyle*>());
        QCOMPARE(application().styleSheet(), QStringLiteral("QToolTip{font-size: 13px;}"));
        // The window can be hidden to the tray, so losing the last visible window must not end the
        // program.
        QVERIFY(!QApplication::quitOnLastWindowClosed());
    }

    // Has to run before updaterAnnouncementIsKeptAndShown(), which fills these fields for the rest
    // of the run. The level -1 is the one that newVersionIsAnnouncedFromMinorOn_data() calls "na".
    void versionInformationBeforeAnyCheck()
    {
        const app::VersionInfo& info = application().versionInfo();
        QCOMPARE(info.installedVersion, common::ver::PRODUCT_VERSION);
        QVERIFY(info.newVersion.isEmpty());
        QVERIFY(info.downloadUrl.isEmpty());
        QCOMPARE(int(info.level), -1);
        QCOMPARE(app::currentVersionInfo().installedVersion, common::ver::PRODUCT_VERSION);
    }

    void updaterAnnouncementIsKeptAndShown()
    {
        // Emitting the updater's own signal exercises the real connections without a download. One
        // emission has to do two things: store the version for the About dialog and queue the
        // notice.
        emit application().updater()->sigVersionInfo("1.0.0.1", "4.0.0.0", "https://download.example/4.pkg",
                                                     CUpdater::major);
        const app::VersionInfo& info = application().versionInfo();
        QCOMPARE(info.newVersion, QStringLiteral("4.0.0.0"));
        QCOMPARE(info.downloadUrl, QStringLiteral("https://download.example/4.pkg"));
        // CUpdater::major has the value 2, as in the rows of
        // newVersionIsAnnouncedFromMinorOn_data().
        QCOMPARE(int(info.level), 2);
        // The About dialog reads the same.
        QCOMPARE(app::currentVersionInfo().newVersion, QStringLiteral("4.0.0.0"));
        QCOMPARE(queuedMessages(), QStringList{"New version 4.0.0.0 is available"});
    }

    void storeWithoutLoginIsMarkedActivating()
    {
        QVERIFY(settings::ConfigData().getAppActivated());
    }

    // The QML code reads these names from the root context, so a renamed or missing one shows up
    // only at run time. IsMacOSBuild is true although Qt.platform.os answers "linux" here: the
    // flag does not follow the system the test runs on, and QML code may see the two disagree.
    void contextPropertiesAreSet()
    {
        QQmlContext* context = controller().engine()->rootContext();
        QCOMPARE(context->contextProperty("IsMacOSBuild"), QVariant(true));
        QCOMPARE(context->contextProperty("QmlLogEnabled"), QVariant(true));
        QCOMPARE(context->contextProperty("TakeOverVncOnly"), QVariant(false));
        QCOMPARE(context->contextProperty("DebugModeUI"), QVariant(false));
        QCOMPARE(context->contextProperty("DebugMode"), QVariant(false));
        QCOMPARE(context->contextProperty("Branding"), QVariant(QStringLiteral("orvane")));
        QCOMPARE(context->contextProperty("HuxVersion"), QVariant(common::ver::PRODUCT_VERSION));
        QCOMPARE(context->contextProperty("ui").toMap(), (QVariantMap{{"uiDebug", false}}));
        QCOMPARE(context->contextProperty("AssistantWindow").value<QObject*>(), &controller());
        QVERIFY(context->contextProperty("DeviceListModel").value<QObject*>());
        QCOMPARE(context->contextProperty("JsGlobal").value<QObject*>(), controller().jsGlobal());
        QVERIFY(!controller().jsGlobal()->debugMode());
        // The environments are handed over as JSON text, not as a map, so they are parsed before a
        // field is compared.
        const QJsonObject environments =
            QJsonDocument::fromJson(context->contextProperty("Environments").toByteArray()).object();
        QCOMPARE(environments.value("name").toString(), QStringLiteral("TEST"));
        QCOMPARE(controller().engine()->evaluate("Qt.platform.os").toString(), QStringLiteral("linux"));
    }

    void shellShowsItsWindowAndService()
    {
        QQuickWindow* window = mainWindow();
        QVERIFY(window);
        // The window may become visible only after further events, hence the polling check; the
        // title and size are compared once it is there.
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(window->title(), common::ver::PRODUCT_NAME);
        QCOMPARE(window->size(), QSize(645, 545));
        QVERIFY(m_log->contains(QStringLiteral("Loader:allApp app.qml LOADED")));
        QObject* service = controller().getQmlCommunicationService();
        QVERIFY(service);
        QCOMPARE(service->objectName(), QStringLiteral("QtCommunicationService"));
        QVERIFY(m_log->contains(QStringLiteral("QtCommunicationService: onFullLoaded")));
    }

    // Waits for the start event first and then logs one more through the QML path. Both must carry
    // the same id of 32 lower-case hex digits, which is how the collector can tell that they
    // belong to one run.
    void collectorHearsTheStartWithOneInstanceId()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!consoletest::collectorEventsNamed(m_collector, "Korvinal started").isEmpty(),
                                 WAIT_MS);
        // A second event of the same run carries the same id.
        controller().onJsLog(2, QStringLiteral(R"({"name":"page shown","severity":9})"));
        QTRY_VERIFY_WITH_TIMEOUT(!consoletest::collectorEventsNamed(m_collector, "page shown").isEmpty(), WAIT_MS);
        const QJsonObject started = consoletest::collectorEventsNamed(m_collector, "Korvinal started").first();
        const QJsonObject logged = consoletest::collectorEventsNamed(m_collector, "page shown").first();
        const QString id = started.value("instance_id").toString();
        QVERIFY2(QRegularExpression("^[0-9a-f]{32}$").match(id).hasMatch(), qPrintable(id));
        QCOMPARE(logged.value("instance_id").toString(), id);
        // The level passed as the argument wins over the one in the message: 2 is sent although
        // the JSON says 9.
        QCOMPARE(logged.value("severity").toInt(), 2);
        QCOMPARE(started.value("app_name").toString(), common::ver::PRODUCT_NAME_SHORT);
        QCOMPARE(started.value("prod_name").toString(), common::ver::PRODUCT_NAME);
    }

    // QJsonDocument takes only an array or an object at the top level. So "[]" parses and is
    // refused for its type, while a bare 42 fails in the parser just as "{oops" does and gets the
    // same kind of line.
    void qmlLogRefusesWhatIsNoObject_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("line");
        QTest::newRow("array") << "[]" << "expected json object as Qml jsLog argument: []";
        QTest::newRow("number") << "42" << "error json parse Qml jsLog argument: 42";
        QTest::newRow("no json") << "{oops" << "error json parse Qml jsLog argument: {oops";
    }
    void qmlLogRefusesWhatIsNoObject()
    {
        QFETCH(QString, message);
        QFETCH(QString, line);
        m_log->clear();
        // Level 5 marks the refused message; the loop below relies on no other event having used
        // that level.
        controller().onJsLog(5, message);
        QVERIFY(m_log->contains(line));
        // Once a later message is there, nothing of the refused one came.
        controller().onJsLog(6, QStringLiteral(R"({"name":"marker"})"));
        QTRY_VERIFY_WITH_TIMEOUT(!consoletest::collectorEventsNamed(m_collector, "marker").isEmpty(), WAIT_MS);
        for (const QJsonObject& event : consoletest::collectorEvents(m_collector))
            QVERIFY(event.value("severity").toInt() != 5);
    }

    // Login starts the timer with the short first interval, the first timeout changes it to the
    // long one, and logout stops it. A new login must begin with the short interval again, which
    // the second half checks. The test ends logged out, the state it found.
    void versionTimerFollowsTheLogin()
    {
        QTimer& timer = application().versionTimer();
        QVERIFY(!timer.isActive());
        controller().onJsEvent(QStringLiteral("UserLoggedIn"), QStringLiteral("{}"));
        QTRY_VERIFY(timer.isActive());
        QCOMPARE(timer.interval(), SingleApplication::FIRST_VERSION_CHECK_MS);
        // The first check switches to the long interval, the later ones keep it.
        const QString check = QStringLiteral("----------------------Check version------------------------");
        // The log is not cleared here, so the check is counted relative to the lines already
        // there.
        const int checks = m_log->count(check);
        // QTimer::timeout is a private signal and cannot be emitted from outside, but it can be
        // invoked by name. That runs the connected slots at once, without waiting for the interval
        // to pass.
        QMetaObject::invokeMethod(&timer, "timeout");
        QCOMPARE(m_log->count(check), checks + 1);
        QCOMPARE(timer.interval(), SingleApplication::VERSION_CHECK_MS);
        QVERIFY(timer.isActive());
        QMetaObject::invokeMethod(&timer, "timeout");
        QCOMPARE(timer.interval(), SingleApplication::VERSION_CHECK_MS);
        controller().onJsEvent(QStringLiteral("UserLoggedOut"), QString());
        QTRY_VERIFY(!timer.isActive());
        controller().onJsEvent(QStringLiteral("UserLoggedIn"), QStringLiteral("{}"));
        QTRY_VERIFY(timer.isActive());
        QCOMPARE(timer.interval(), SingleApplication::FIRST_VERSION_CHECK_MS);
        controller().onJsEvent(QStringLiteral("UserLoggedOut"), QString());
        QTRY_VERIFY(!timer.isActive());
    }

    void auditOptionsAndFields()
    {
        QVERIFY(m_auditOptions->count() >= 1);
        // The options object is the signal's second argument, and the first emission is the one
        // from start-up.
        const QJsonObject options = m_auditOptions->first().at(1).toJsonObject();
        QCOMPARE(options.value("resend_errors").toArray(), (QJsonArray{499, 500, 501, 502, 503, 543}));
        QVERIFY(options.value("url").toString().startsWith("http://127.0.0.1:"));
        // A missing "enabled" would count as false here, so the option has to be sent explicitly.
        QCOMPARE(options.value("enabled").toBool(false), true);
        QCOMPARE(telemetry::audit::AuditLogger::instance().eventField("componentType"), QJsonValue(2));
    }

    void proxyReachesTheSenderWithCredentialsOnlyUnderAuthentication_data()
    {
        QTest::addColumn<bool>("authentication");
        QTest::newRow("authentication off") << false;
        QTest::newRow("authentication on") << true;
    }
    // User name and password are stored in both rows; only authEnabled differs. With it off they
    // have to be left out of what the sender gets, while host, port and fallback are the same in
    // both rows.
    void proxyReachesTheSenderWithCredentialsOnlyUnderAuthentication()
    {
        QFETCH(bool, authentication);
        // The spy is made before the proxy is stored, so that the emission caused by setProxy() is
        // not missed.
        QSignalSpy options(application().telemetrySender(), &telemetry::NetworkLogSender::sendGlobalOptions);
        settings::ProxySettings proxy;
        proxy.enabled = true;
        proxy.host = QStringLiteral("proxy.example");
        proxy.port = 3128;
        proxy.authEnabled = authentication;
        proxy.user = QStringLiteral("tech");
        proxy.password = QStringLiteral("proxy-secret-77");
        proxy.directFallback = true;
        proxy.directFallbackTimeout = 5000;
        settings::Configuration::instance()->setProxy(proxy);
        QTRY_VERIFY_WITH_TIMEOUT(options.count() >= 1, WAIT_MS);
        // One change may send the options more than once, so the latest emission is the one
        // compared.
        const QJsonObject sent = options.last().first().toJsonObject().value("proxy").toObject();
        QCOMPARE(sent.value("enabled").toBool(), true);
        QCOMPARE(sent.value("host").toString(), QStringLiteral("proxy.example"));
        QCOMPARE(sent.value("port").toInt(), 3128);
        QCOMPARE(sent.value("user").toString(), authentication ? QStringLiteral("tech") : QString());
        QCOMPARE(sent.value("password").toString(), authentication ? QStringLiteral("proxy-secret-77") : QString());
        QCOMPARE(sent.value("fallback").toBool(), true);
        QCOMPARE(sent.value("fallbackTimeout").toInt(), 5000);
        // The password may travel to the sender but must not appear in the log, in either row.
        QVERIFY(!m_log->contains(QStringLiteral("proxy-secret-77")));
    }

    // The stored proxy reaches the QML engine's managers, the system's as
    // the application's default proxy.
    void storedProxyReachesTheEngine_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("useSystem");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("timeout");
        QTest::newRow("local") << true << false << int(QNetworkProxy::HttpProxy) << 7001;
        QTest::newRow("system") << true << true << int(QNetworkProxy::DefaultProxy) << 7002;
        QTest::newRow("none") << false << false << int(QNetworkProxy::NoProxy) << 7003;
    }
    // Each row has its own timeout, 7001 to 7003, so the wait ends only when this row's settings
    // have arrived and not on a value left by the row before. The host and port are set in all
    // rows: in "system" they are passed over for the default proxy, and in "none" for no proxy at
    // all.
    void storedProxyReachesTheEngine()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, useSystem);
        QFETCH(int, type);
        QFETCH(int, timeout);
        const ProxyRestorer restorer;
        // The factory class of the QML engine is no QObject, so it needs dynamic_cast; the manager
        // is one and takes qobject_cast. Both are checked, because the factory serves managers
        // made later while the engine's own manager already exists.
        auto* factory =
            dynamic_cast<QmlProxyNetworkAccessManagerFactory*>(controller().engine()->networkAccessManagerFactory());
        QVERIFY(factory);
        auto* manager =
            qobject_cast<qml::network::ProxyNetworkAccessManager*>(controller().engine()->networkAccessManager());
        QVERIFY(manager);
        settings::ProxySettings proxy;
        proxy.enabled = enabled;
        proxy.useSystem = useSystem;
        proxy.host = QStringLiteral("proxy.example");
        proxy.port = 3129;
        proxy.directFallback = true;
        proxy.directFallbackTimeout = timeout;
        settings::Configuration::instance()->setProxy(proxy);
        QTRY_COMPARE_WITH_TIMEOUT(manager->fallbackTime(), timeout, WAIT_MS);
        QCOMPARE(factory->networkDirectFallbackTimeout(), timeout);
        QCOMPARE(int(factory->networkProxy().type()), type);
        QCOMPARE(int(manager->configuredProxy().type()), type);
        // Only the "local" row uses the stored address, so only there does the port 3129 have to
        // come through.
        if (type == QNetworkProxy::HttpProxy)
            QCOMPARE(manager->configuredProxy().port(), quint16(3129));
    }

    // The bridge's start-up attached the settings, and the main menu's
    // settings action opens the dialog over the main window.
    void settingsDialogOpensFromTheMenu()
    {
        // Declared before the proxy is changed and destroyed on leaving the test, so the address
        // below does not stay in force for the tests that follow.
        const ProxyRestorer restorer;
        settings::ProxySettings proxy;
        proxy.enabled = true;
        proxy.host = QStringLiteral("menu.example");
        proxy.port = 8080;
        settings::Configuration::instance()->setProxy(proxy);
        // value(0) answers null when no root object was loaded, where first() would be undefined.
        QObject* root = controller().engine()->rootObjects().value(0);
        QVERIFY(root);
        auto* action = root->findChild<QObject*>(QStringLiteral("MainPopupMenu_Settings_Action"));
        QVERIFY(action);
        QCOMPARE(action->property("text").toString(), QStringLiteral("&Settings"));
        QVERIFY(QMetaObject::invokeMethod(action, "trigger"));
        QObject* dialog = nullptr;
        // The dialog is looked up again on each poll, because it need not exist until the action
        // has opened it; the assignment keeps the pointer for the lines below.
        QTRY_VERIFY_WITH_TIMEOUT((dialog = root->findChild<QObject*>(QStringLiteral("MainSettingsPage")))
                                     && dialog->property("isOpened").toBool(),
                                 WAIT_MS);
        // Opening reloaded the stored settings.
        QCOMPARE(qml::settings::QmlAppSettingsModel::create()->proxySettings()->host(),
                 QStringLiteral("menu.example"));
        // Closed again and waited for, so that no open dialog covers the window in later tests.
        QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("isOpened").toBool(), WAIT_MS);
    }

    // --- the tray ---

    void trayMenuAndDoubleClick()
    {
        TrayHandler* tray = controller().tray();
        QVERIFY(tray);
        QStringList entries;
        // Separators are written as "-", so the comparison also fixes where the line between
        // "About" and "Exit" stands.
        for (QAction* action : tray->menu()->actions())
            entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(entries, (QStringList{"Show", "About", "-", "Exit"}));
        QCOMPARE(tray->icon()->parent(), mainWindow());
        QVERIFY(!tray->icon()->icon().isNull());

        QSignalSpy activated(controller().jsTransport().get(), &JsTransport::iconActivated);
        // Only the double click is passed on to the shell; these four reasons must leave the
        // signal silent, or a single click would already toggle the window.
        for (auto reason : {QSystemTrayIcon::Context, QSystemTrayIcon::Trigger, QSystemTrayIcon::MiddleClick,
                            QSystemTrayIcon::Unknown})
            controller().iconActivated(reason);
        QCOMPARE(activated.count(), 0);
        controller().iconActivated(QSystemTrayIcon::DoubleClick);
        QCOMPARE(activated.count(), 1);
        // The shell toggles its window on it.
        QTRY_VERIFY(!mainWindow()->isVisible());
        // The second double click comes from the icon itself, which also proves that its signal is
        // connected to the controller. The shell toggles, so the first one hid the window and this
        // one shows it again for the tests that follow.
        emit tray->icon()->activated(QSystemTrayIcon::DoubleClick);
        QCOMPARE(activated.count(), 2);
        QTRY_VERIFY(mainWindow()->isVisible());

        QSignalSpy shown(controller().jsTransport().get(), &JsTransport::showWindow);
        // The first entry is "Show", as compared above.
        tray->menu()->actions().at(0)->trigger();
        QCOMPARE(shown.count(), 1);
    }

    // Becoming active after being inactive must leave a hidden window hidden. Only a further
    // activation while the application is already active brings it back, so the handler has to
    // remember the previous state.
    void activeToActiveShowsTheWindow()
    {
        mainWindow()->hide();
        QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
        QApplicationStateChangeEvent active(Qt::ApplicationActive);
        QCoreApplication::sendEvent(&application(), &inactive);
        QCoreApplication::sendEvent(&application(), &active);
        QVERIFY(!mainWindow()->isVisible());
        QCoreApplication::sendEvent(&application(), &active);
        QTRY_VERIFY(mainWindow()->isVisible());
    }

    void refusedCloseRequestsWithJobs_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("cancel") << int(QuestionAnswerer::Cancel);
        QTest::newRow("escape") << int(QuestionAnswerer::Escape);
    }
    // Both ways of refusing must leave the job running and the close unconfirmed. The event goes
    // straight to the application object, where the filter sees it; the log shows "spontaneous =
    // 0" because it was sent by the program and not by the window system.
    void refusedCloseRequestsWithJobs()
    {
        const auto job = consoletest::startProbeJob(QStringLiteral("tok-close"));
        m_log->clear();
        QFETCH(int, answer);
        // Has to exist before the event is sent: the question is modal, so sendEvent() returns
        // only after it has been answered.
        QuestionAnswerer answerer{QuestionAnswerer::Answer(answer)};
        QCloseEvent close;
        QCoreApplication::sendEvent(&application(), &close);
        QCOMPARE(answerer.asked, 1);
        QCOMPARE(answerer.header, QStringLiteral("You are about to exit the application"));
        QCOMPARE(answerer.title, common::ver::PRODUCT_NAME);
        // A QCloseEvent starts out accepted, so this holds only if the filter has refused it.
        QVERIFY(!close.isAccepted());
        QVERIFY(m_log->contains(QStringLiteral("eventFilter: Close (spontaneous = 0)")));
        QVERIFY(m_log->contains(QStringLiteral("eventFilter: Close cancelled")));
        QVERIFY(!application().isCloseConfirmed());
        QVERIFY(!job->hasEnded());
    }

    // While the question is open, another close request is refused without a
    // second question; the open one decides.
    void closeRequestDuringTheQuestionIsRefused()
    {
        const auto job = consoletest::startProbeJob(QStringLiteral("tok-close"));
        // Starts as true, so the test also fails when the inner request was never made.
        bool innerAccepted = true;
        int questionsSeen = 0;
        QTimer poll;
        // sendEvent() for the outer request blocks in the question's own event loop, so the rest
        // of the scenario has to run from this timer. It polls until the question is the active
        // modal widget.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<ConfirmDlg*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped before the inner request, so that a second question, if one came up, could
            // not lead back into this lambda.
            poll.stop();
            ++questionsSeen;
            QCloseEvent inner;
            QCoreApplication::sendEvent(&application(), &inner);
            innerAccepted = inner.isAccepted();
            // Escape answers the first question, which lets the outer sendEvent() return with a
            // refusal.
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        poll.start(20);
        QCloseEvent outer;
        QCoreApplication::sendEvent(&application(), &outer);
        QCOMPARE(questionsSeen, 1);
        QVERIFY(!innerAccepted);
        QVERIFY(!outer.isAccepted());
        QVERIFY(!application().isCloseConfirmed());
    }

    // A window the program closes is no request to end it: no question,
    // and the close button keeps asking for the balloon afterwards.
    void secondaryWindowClosesWithoutTheQuestion()
    {
        const auto job = consoletest::startProbeJob(QStringLiteral("tok-close"));
        // Would answer a question if one came and counts it; the expected count is none.
        QuestionAnswerer answer(QuestionAnswerer::Cancel);
        auto* about = dynamic_cast<QWidget*>(app::gui()->getAboutDialogInstance());
        about->show();
        QTRY_VERIFY(about->isVisible());
        QVERIFY(about->close());
        QVERIFY(!about->isVisible());
        // Gives a question that is asked with a delay time to appear before its absence is
        // checked.
        QTest::qWait(100);
        QCOMPARE(answer.asked, 0);
        QVERIFY(!application().isCloseConfirmed());
    }

    // --- requests of the QML code ---

    void remoteActionsStartTheirTool_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("error");
        const QString takeover = QStringLiteral("Takeover failed to start.") + NOT_FOUND;
        for (int action = 0; action <= 4; ++action)
            QTest::addRow("takeover %d", action) << action << takeover;
        QTest::newRow("file transfer") << 5 << QStringLiteral("File transfer failed to start.") + NOT_FOUND;
        QTest::newRow("device info") << 6 << QStringLiteral("Device info failed to start.") + NOT_FOUND;
        QTest::newRow("no such action") << 7 << QString();
    }
    // The device is not in the list, so each tool fails at once and its message tells which tool
    // the number selected. Actions 0 to 4 all reach the takeover, 5 the file transfer and 6 the
    // device information. 7 is outside the range and must be dropped without a message, which the
    // empty error stands for.
    void remoteActionsStartTheirTool()
    {
        QFETCH(int, action);
        QFETCH(QString, error);
        controller().jsTransport()->doRemoteAction(UNKNOWN_DEVICE, action);
        QCOMPARE(queuedMessages(), error.isEmpty() ? QStringList() : QStringList{error});
    }

    // A device the list holds: each takeover action starts its variant; the
    // default one is the new takeover, which the device supports.
    void takeoverActionsRunTheirVariant_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("className");
        QTest::newRow("default") << 0 << 1 << "QadTakeoverJob";
        QTest::newRow("qad on qad") << 1 << 1 << "QadTakeoverJob";
        QTest::newRow("vnc on qad") << 2 << 2 << "QadTakeoverJob";
        QTest::newRow("qad on remote") << 3 << 3 << "RemoteTakeoverJob";
        QTest::newRow("vnc on remote") << 4 << 4 << "RemoteTakeoverJob";
    }
    // The class tells the transport and the variant the kind of session: variants 1 and 2 run in
    // QadTakeoverJob, 3 and 4 in RemoteTakeoverJob. Action 0 gives the same result as action 1.
    // All rows use one token, so the count of one job relies on cleanup() having ended the job of
    // the row before.
    void takeoverActionsRunTheirVariant()
    {
        QFETCH(int, action);
        QFETCH(int, variant);
        QFETCH(QString, className);
        const QString token = QStringLiteral("tok-takeover");
        controller().devicesModel().addDevice(fixtures::device(token, QStringLiteral("Mac"), 88));
        controller().onRemoteAction(token, QmlTransportTypes::ActionType(action));
        const auto jobs = app::assistant()->executor()->jobsOf(token);
        QCOMPARE(jobs.size(), 1);
        // metaObject() answers for the object's actual class, so a job of the other takeover class
        // cannot pass as this one.
        QCOMPARE(QString::fromLatin1(jobs.first()->metaObject()->className()), className);
        const auto takeover = std::dynamic_pointer_cast<TakeoverJob>(jobs.first());
        QVERIFY(takeover);
        QCOMPARE(int(takeover->variant()), variant);
    }

    void eventNamesIgnoreCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("effect");
        QTest::newRow("userloggedin") << "userloggedin" << "{}" << "login";
        QTest::newRow("USERLOGGEDOUT") << "USERLOGGEDOUT" << "" << "logout";
        QTest::newRow("UserLoggedIn") << "UserLoggedIn" << "not json" << "login";
        QTest::newRow("userLoggedOut") << "userLoggedOut" << "" << "logout";
        QTest::newRow("showaboutdialog") << "showaboutdialog" << "" << "about";
        QTest::newRow("unknown") << "SomethingElse" << "" << "";
    }
    // Each row names the one effect it expects, and the other two are checked not to happen. The
    // row with "not json" shows that an unreadable value does not prevent the login.
    void eventNamesIgnoreCase()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, effect);
        app::UserAccount* account = app::account();
        QSignalSpy logins(account, &app::UserAccount::sig_onUserLogin);
        QSignalSpy logouts(account, &app::UserAccount::sig_onUserLogout);
        // A logout is reported only for someone who is logged in, so these rows log in first; the
        // clear() below removes that login from the count.
        if (effect == "logout" && !account->isLoggedIn())
            controller().onJsEvent(QStringLiteral("UserLoggedIn"), QStringLiteral("{}"));
        logins.clear();
        // The old dialog is dropped and pending events, a deferred deletion among them, get their
        // turn. The instance asked for below is then visible only if this row's event showed it.
        app::gui()->deleteAboutDialogInstance();
        QTest::qWait(0);

        controller().onJsEvent(name, value);
        QCOMPARE(logins.count(), effect == "login" ? 1 : 0);
        QCOMPARE(logouts.count(), effect == "logout" ? 1 : 0);
        auto* about = dynamic_cast<QWidget*>(app::gui()->getAboutDialogInstance());
        QCOMPARE(about->isVisible(), effect == "about");
        about->hide();
        // Leaves the account logged out, so that the next row's login is a real change.
        if (account->isLoggedIn())
            account->logOut();
    }

    void openCommandShowsAboutInAnyCase_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("shows");
        QTest::newRow("showAboutDialog") << "showAboutDialog" << true;
        QTest::newRow("lower") << "showaboutdialog" << true;
        QTest::newRow("upper") << "SHOWABOUTDIALOG" << true;
        QTest::newRow("NewVersionInstall") << "NewVersionInstall" << false;
    }
    // The command takes the path through the bridge, unlike the event of the same name in
    // eventNamesIgnoreCase(). "NewVersionInstall" is the counter-example: it is passed in the same
    // way but must not show the dialog.
    void openCommandShowsAboutInAnyCase()
    {
        QFETCH(QString, command);
        QFETCH(bool, shows);
        app::gui()->deleteAboutDialogInstance();
        QTest::qWait(0);
        controller().jsTransport()->jsOpen(command, QStringLiteral("x"), QStringLiteral("t"));
        auto* about = dynamic_cast<QWidget*>(app::gui()->getAboutDialogInstance());
        QCOMPARE(about->isVisible(), shows);
        if (shows) {
            // The dialog must not be modal, because a modal one would block the main window while
            // it is open.
            QVERIFY(!about->isModal());
            QVERIFY(about->findChildren<QLabel*>().size() > 0);
        }
        about->hide();
    }

    // Only a JSON object counts as a locale change: "[9]" is valid JSON of the wrong type, and a
    // bare 9 is not accepted either. The later event is written in lower case and still has to be
    // recognised.
    void localeObjectRestartsArrayDoesNot()
    {
        QSignalSpy restarts(&controller(), &AssistantWindow::restartApplication);
        controller().onJsEvent(QStringLiteral("SetLocale"), QStringLiteral("[9]"));
        controller().onJsEvent(QStringLiteral("SetLocale"), QStringLiteral("9"));
        QCOMPARE(restarts.count(), 0);

        // With a job running, the restart asks first; refused, it waits for
        // the next end.
        const auto job = consoletest::startProbeJob(QStringLiteral("tok-locale"));
        // Created before the event, because the restart leads to a question that has to be
        // answered while it is open.
        QuestionAnswerer answer(QuestionAnswerer::Cancel);
        controller().onJsEvent(QStringLiteral("setlocale"), QStringLiteral(R"({"Language":{"current":7}})"));
        QCOMPARE(restarts.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(answer.asked, 1, WAIT_MS);
        QTRY_VERIFY(m_log->contains(QStringLiteral("onCloseApplication: cancelled")));
        // The refused restart leaves its exit code behind as a property of the application.
        QCOMPARE(application().property(SingleApplication::P_EXIT_CODE).toInt(), 100);
        QCOMPARE(answer.header, QStringLiteral("You are about to exit the application"));
        QVERIFY(app::assistant()->hasActiveClients());
        // Cleared by hand, since the code would otherwise still be there when the tray's "Exit"
        // ends the program later in this run.
        application().setProperty(SingleApplication::P_EXIT_CODE, QVariant());
        // Replaces the language 7 asked for above, because later tests compare texts the user
        // sees.
        Localizer::instance()->setConfiguration(QJsonObject{{"Language", QJsonObject{{"current", 9}}}});
    }

    // The answer carries the caller's id first and the digest second, 64 hex digits for 32 bytes.
    // Three states of the stored key are gone through: none, a valid one of 15 characters, and one
    // of the wrong length.
    void hmacAnswersUnderTheResultId()
    {
        QSignalSpy answers(controller().jsTransport().get(), &JsTransport::jsNotifier);
        // The built-in key first, then the stored one.
        controller().onJsCalcHmac(QStringLiteral("r-0"), QStringLiteral("hello"));
        QCOMPARE(answers.count(), 1);
        const QString builtIn = answers.first().at(1).toString();
        QVERIFY(QRegularExpression("^[0-9a-f]{64}$").match(builtIn).hasMatch());

        EncryptedSettings ciphered(common::ver::PRODUCT_NAME_SHORT, common::ver::COMPANY_NAME);
        ciphered.setValue(settings::keys::KEY_REQUEST_SIGNING_KEY, QStringLiteral("0123456789abcde"));
        // The same text under two ids must give the same digest: the id only labels the answer and
        // takes no part in the calculation.
        for (int i = 1; i <= 2; ++i)
            controller().onJsCalcHmac(QStringLiteral("r-%1").arg(i), QStringLiteral("hello"));
        QCOMPARE(answers.count(), 3);
        for (int i = 1; i <= 2; ++i) {
            QCOMPARE(answers.at(i).at(0).toString(), QStringLiteral("r-%1").arg(i));
            QCOMPARE(answers.at(i).at(1).toString(),
                     QStringLiteral("c5e0ef0e9efb9ac60308f913dc05d9274f447e65d7f7b9680f39ad205e45afa0"));
        }
        // Shows that the stored key is really used; with the built-in one both digests would be
        // equal.
        QVERIFY(builtIn != answers.at(1).at(1).toString());
        // A damaged key (not 15 characters) is the built-in one.
        ciphered.setValue(settings::keys::KEY_REQUEST_SIGNING_KEY, QStringLiteral("short"));
        controller().onJsCalcHmac(QStringLiteral("r-3"), QStringLiteral("hello"));
        QCOMPARE(answers.last().at(1).toString(), builtIn);
        // The result may be logged, the signing key must not.
        QVERIFY(!m_log->contains(QStringLiteral("0123456789abcde")));
        QVERIFY(m_log->contains(QStringLiteral("CalcHmac resultId: r-1 result: c5e0ef0e")));
    }

    // With no job running the approval comes within the call itself, so it is counted without
    // waiting. The wait afterwards is for a question that would come late.
    void logoutWithoutJobsIsApprovedAtOnce()
    {
        QSignalSpy approved(controller().jsTransport().get(), &JsTransport::logoutApproved);
        QuestionAnswerer answer(QuestionAnswerer::Cancel);
        controller().jsTransport()->jsRequestForLogout();
        QCOMPARE(approved.count(), 1);
        QTest::qWait(100);
        QCOMPARE(answer.asked, 0);
    }

    void logoutWithJobsAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("approved");
        QTest::newRow("cancel") << int(QuestionAnswerer::Cancel) << false;
        QTest::newRow("escape") << int(QuestionAnswerer::Escape) << false;
        QTest::newRow("ok") << int(QuestionAnswerer::Ok) << true;
    }
    // Only "ok" approves the logout, and it also ends the jobs; cancel and escape leave the job
    // running and send no approval.
    void logoutWithJobsAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, approved);
        const auto job = consoletest::startProbeJob(QStringLiteral("tok-logout"));
        QSignalSpy approvals(controller().jsTransport().get(), &JsTransport::logoutApproved);
        // Starts as true, so that an approval which never reached the lambda below fails the check
        // in the "ok" row.
        bool jobsAtApproval = true;
        // Records the state at the very moment of the approval. Looking only after the call would
        // not show whether the jobs had ended before the QML code was told to go ahead.
        connect(controller().jsTransport().get(), &JsTransport::logoutApproved, this,
                [&] { jobsAtApproval = app::assistant()->hasActiveClients() && !job->hasEnded(); });
        QuestionAnswerer answerer{QuestionAnswerer::Answer(answer)};
        controller().onLogoutRequest();
        QCOMPARE(answerer.asked, 1);
        QCOMPARE(answerer.header, QStringLiteral("You are about to log out"));
        QCOMPARE(answerer.title, common::ver::PRODUCT_NAME);
        QCOMPARE(approvals.count(), approved ? 1 : 0);
        QCOMPARE(job->hasEnded(), approved);
        if (approved)
            QVERIFY(!jobsAtApproval);
        // The lambda refers to local variables by reference but is bound to the test object, which
        // lives on. Left connected, the next approval would write to a stack frame that no longer
        // exists.
        disconnect(controller().jsTransport().get(), &JsTransport::logoutApproved, this, nullptr);
    }

    // --- notices ---

    void newVersionIsAnnouncedFromMinorOn_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("queued");
        QTest::newRow("na") << -1 << false;
        QTest::newRow("actual") << 0 << false;
        QTest::newRow("minor") << 1 << true;
        QTest::newRow("major") << 2 << true;
        QTest::newRow("critical") << 3 << true;
    }
    // The limit lies between 0 and 1: "actual" is only logged, "minor" is queued. The log line is
    // expected for all levels, so it also shows that the call arrived in the rows where nothing is
    // queued.
    void newVersionIsAnnouncedFromMinorOn()
    {
        QFETCH(int, level);
        QFETCH(bool, queued);
        controller().onNewVersion("1.0.0.1", "2.0.0.0", "https://download.example/new.pkg",
                                  CUpdater::VersionMajorityLevel(level));
        const auto entries = queuedNotifications();
        QCOMPARE(entries.size(), queued ? 1 : 0);
        QVERIFY(m_log->contains(QStringLiteral("onNewVersion: installed=1.0.0.1; new=2.0.0.0; "
                                               "url=https://download.example/new.pkg; majority=%1")
                                    .arg(level)));
        if (!queued)
            return;
        const auto& [priority, notification] = entries.first();
        QCOMPARE(priority, 1);
        QCOMPARE(notification->type(), ui::Notification::Error);
        QCOMPARE(int(notification->capabilities()), 8);
        // The category is what lets a newer announcement take the place of this one, as
        // newerAnnouncementReplacesAndDownloadOpensOnce() checks.
        QCOMPARE(notification->replaceCategory(), QStringLiteral("UpdateCategory"));
        QCOMPARE(notification->message(), QStringLiteral("New version 2.0.0.0 is available"));
        QCOMPARE(notification->actionCount(), 1);
        QCOMPARE(notification->getActionMap().begin()->second->name(), QStringLiteral("Download"));
    }

    void newerAnnouncementReplacesAndDownloadOpensOnce()
    {
        OpenedUrls opened;
        // From here on https addresses go to this object and not to the system's browser, so the
        // test can see what would have been opened.
        QDesktopServices::setUrlHandler("https", &opened, "open");
        controller().onNewVersion("1.0.0.1", "2.0.0.0", "https://download.example/2.pkg", CUpdater::minor);
        controller().onNewVersion("1.0.0.1", "3.0.0.0", "https://download.example/3.pkg", CUpdater::major);
        const auto entries = queuedNotifications();
        // Both announcements share one replace category, so the second takes the place of the
        // first and a single entry is left.
        QCOMPARE(entries.size(), 1);
        const auto notification = entries.first().second;
        QCOMPARE(notification->message(), QStringLiteral("New version 3.0.0.0 is available"));
        const auto action = notification->getActionMap().begin()->second;
        // The action is also told when the notice is closed or times out. Neither may open the
        // download; only the user's click on it does, and then with the address of the newer
        // version.
        action->activate(notification->notificationId(), ui::NotificationAction::ON_CLOSED_BY_USER);
        action->activate(notification->notificationId(), ui::NotificationAction::ON_TIMEOUT);
        QCOMPARE(opened.urls.size(), 0);
        action->activate(notification->notificationId(), ui::NotificationAction::ON_ACTION);
        QCOMPARE(opened.urls, QList<QUrl>{QUrl("https://download.example/3.pkg")});
        // Has to be undone because the handler is a local object that goes away with this test.
        QDesktopServices::unsetUrlHandler("https");
    }

    // Errors become notifications, while the information text queues nothing: after both calls one
    // message is there. The application's own showErrorMessage() then adds the second.
    void errorsAreWindowNotifications()
    {
        app::showError(QStringLiteral("Something failed."));
        app::showInfo(QStringLiteral("Nothing to see."));
        QCOMPARE(queuedMessages(), QStringList{"Something failed."});
        QCOMPARE(queuedNotifications().first().second->type(), ui::Notification::Error);
        application().showErrorMessage(QStringLiteral("Shown by the application."));
        QCOMPARE(queuedMessages().size(), 2);
        QVERIFY(mainWindow()->isVisible());
    }

    void startUpLinkWaitsForTheDeviceList()
    {
        // The start-up link is kept; the device list is not ready, so it
        // is not handed back.
        QSignalSpy handed(&controller(), &AssistantWindow::openLumovLinkDelayed);
        // Must still be false at this point, so no earlier test may call handleLumovLink(), which
        // sets it.
        QVERIFY(!controller().isDeviceInit());
        controller().handleLumovLink();
        QVERIFY(controller().isDeviceInit());
        QCOMPARE(handed.count(), 0);
    }

    // --- the facade and the job host ---

    void facadeReachesTheServices()
    {
        // The counterpart of the facade's own test, where nothing is reachable: after init() each
        // accessor must answer the very objects the application and its controller hold, not
        // others of the same type.
        QCOMPARE(app::getApp(), &application());
        QCOMPARE(app::window(), application().mainWindowController());
        QCOMPARE(app::gui(), controller().gui());
        QVERIFY(app::assistant());
        QVERIFY(app::viewers());
        QCOMPARE(app::viewers(), app::assistant()->viewers());
        QVERIFY(app::account());
        QCOMPARE(app::xmppClient(), controller().xmppClient());
        QCOMPARE(app::jsTransport(), controller().jsTransport());
    }

    // The numbers are those of the tools: 0 takeover, 1 file transfer, 2 device information. The
    // class name has to match exactly, so another case, the bare "TakeoverJob" and the empty name
    // select none, written here as -1.
    void jobClassNamesPickTheTool_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("tool");
        QTest::newRow("file") << "RemoteFileJob" << 1;
        QTest::newRow("takeover") << "RemoteTakeoverJob" << 0;
        QTest::newRow("signalling takeover") << "QadTakeoverJob" << 0;
        QTest::newRow("device info") << "RemoteDeviceInfoJob" << 2;
        QTest::newRow("other case") << "remotefilejob" << -1;
        QTest::newRow("other name") << "TakeoverJob" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void jobClassNamesPickTheTool()
    {
        QFETCH(QString, className);
        QFETCH(int, tool);
        // Other tests cause the same kind of line, and without this the rows with -1 could find
        // one of those.
        m_log->clear();
        app::updateDeviceStatus(QStringLiteral("tok-7"), className, RemoteToolStatus::Connected);
        const QString line = QStringLiteral("updateDeviceSessionStatus: token=tok-7; tool=%1; status=2").arg(tool);
        QCOMPARE(m_log->contains(QStringLiteral("updateDeviceSessionStatus:")), tool >= 0);
        if (tool >= 0)
            QVERIFY(m_log->contains(line));
    }

    // Goes through the host's calls one after another: device lookup, shared services, errors and
    // status, the two job windows, the About dialog and printing. The parts share queue and log,
    // so these are cleared in between.
    void jobHostPassesThrough()
    {
        ConsoleJobHost host;
        controller().devicesModel().addDevice(fixtures::device(QStringLiteral("tok-host"), QStringLiteral("Mac"), 77));
        const DeviceInfo device = host.deviceInfo(QStringLiteral("tok-host"));
        QCOMPARE(device.id, 77);
        QCOMPARE(device.name, QStringLiteral("Mac"));
        // A token that is not in the list yields a device with the id -1 and no error.
        QCOMPARE(host.deviceInfo(UNKNOWN_DEVICE).id, -1);
        QCOMPARE(host.account(), app::account());
        QCOMPARE(host.xmppClient(), controller().xmppClient());
        // The host hands out a weak pointer, so it is locked first. The cast is needed because
        // QCOMPARE wants both sides of one type, and it also adjusts the address to the base
        // class.
        QCOMPARE(host.portal().lock().get(), static_cast<portal::PortalRequests*>(controller().jsTransport().get()));

        host.showError(QStringLiteral("From a job."));
        QCOMPARE(queuedMessages(), QStringList{"From a job."});
        clearNotifications();

        m_log->clear();
        host.updateDeviceStatus(QStringLiteral("tok-host"), QStringLiteral("RemoteDeviceInfoJob"),
                                RemoteToolStatus::Connecting);
        QVERIFY(m_log->contains(QStringLiteral("updateDeviceSessionStatus: token=tok-host; tool=2; status=1")));

        // The file manager window is registered: the job's window is made
        // once, found, and closed through the host.
        auto job = std::make_shared<RemoteFileJob>();
        jobs::JobWindow* window = host.createFileManager(job, 901);
        QVERIFY(window);
        // The same number gives the same window, so a repeated request does not open a second one.
        QCOMPARE(host.createFileManager(job, 901), window);
        QCOMPARE(host.getFileManager(901), window);
        QVERIFY(queuedMessages().isEmpty());
        QVERIFY(host.closeFileManager(901));
        QVERIFY(!host.getFileManager(901));
        // Closing answers whether there was a window to close, so the second call is false.
        QVERIFY(!host.closeFileManager(901));

        // The device-information view is registered; its tab opens the
        // window in the shell's engine, and closing it ends the job.
        auto info = std::make_shared<RemoteDeviceInfoJob>();
        jobs::JobWindow* view = host.createDeviceInfo(info, 902);
        QVERIFY(view);
        QCOMPARE(host.getDeviceInfo(902), view);
        const auto tabs = qml::device_info::QmlDeviceInfoTabManager::m_manager;
        QVERIFY(tabs);
        QCOMPARE(tabs->getEngine(), controller().engine());
        view->show();
        QTRY_VERIFY_WITH_TIMEOUT(tabs->window() && tabs->window()->isVisible(), WAIT_MS);
        // The tab is named after the job's own id, while the window is kept under the number 902
        // given to the host.
        QCOMPARE(tabs->tabIds(), QStringList{QString::number(info->id())});
        // Closed through the window host this time; the job host has to see the result as well, as
        // the lookup below shows.
        QVERIFY(app::gui()->closeDeviceInfo(902));
        QCOMPARE(info->state(), ConnectionJob::FINISHED);
        QVERIFY(!host.getDeviceInfo(902));
        QVERIFY(!tabs->window()->isVisible());

        host.showAbout();
        auto* about = dynamic_cast<QWidget*>(app::gui()->getAboutDialogInstance());
        QVERIFY(about->isVisible());
        about->hide();

        // A file the device sent goes to the spooler, off this thread.
        auto printing = std::make_shared<RecordingPrinters>();
        // The backend is shared by the whole process, so it is exchanged before the file is handed
        // over and taken out again at the end. The local pointer keeps the recorder alive for
        // reading.
        platform::PrintBackend::install(printing);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("sent.pdf"));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n%%EOF\n");
        // Closed before printing, so that the content is on disk when the spooler opens the file
        // by its path.
        file.close();
        host.printFile(jobs::JobHost::PrintFormat::Pdf, QStringLiteral("office"), QStringLiteral("Report"), pdf, false);
        // Printing happens on another thread, so the list is polled. The folder has to outlive
        // this wait, since it deletes the file when it is destroyed.
        QTRY_COMPARE_WITH_TIMEOUT(printing->printed(), QStringList{"office|Report|" + pdf}, WAIT_MS);
        platform::PrintBackend::install(nullptr);
    }

    // --- the end ---

    void trayExitShutsEverythingDownInOrder()
    {
        QSignalSpy closing(&controller(), &AssistantWindow::closeApplication);
        m_log->clear();
        // No job is running after the previous cleanup(), so the exit must go through unasked; had
        // a question come, it would be cancelled and the shutdown would not happen.
        QuestionAnswerer answer(QuestionAnswerer::Cancel);
        controller().tray()->menu()->actions().last()->trigger();
        QCOMPARE(closing.count(), 1);
        // This is the last line of the expected sequence, so once it is there the log holds the
        // whole shutdown.
        QTRY_VERIFY_WITH_TIMEOUT(m_log->contains(QStringLiteral("telemetry shutdown: log sender")), WAIT_MS);
        QCOMPARE(answer.asked, 0);
        const QStringList expected{"onCloseApplication: confirmed",
                                   "shutdown: Hiding tray icon",
                                   "shutdown: assistant",
                                   "shutdown: account",
                                   "telemetry shutdown: mirvak logger",
                                   "telemetry shutdown: audit logger",
                                   "telemetry shutdown: rmm logger",
                                   "telemetry shutdown: log sender"};
        QStringList seen;
        // Keeps only the lines of the sequence and ignores what is logged between them. A step
        // that is missing, repeated or out of order makes the lists differ. The order matters
        // because the loggers hand their events to the log sender, which therefore goes last.
        for (const QString& line : m_log->lines()) {
            if (expected.contains(line))
                seen.append(line);
        }
        QCOMPARE(seen, expected);
        QVERIFY(!application().telemetrySender());
        // Checked without waiting: the final event has to be delivered before the sender is taken
        // down, as nothing could send it afterwards.
        QCOMPARE(consoletest::collectorEventsNamed(m_collector, "Korvinal finished").size(), 1);
        QVERIFY(!mainWindow()->isVisible());
        QVERIFY(!controller().tray()->icon()->isVisible());
        QVERIFY(!application().versionTimer().isActive());
    }
};

// A helper is used in place of Qt Test's own main macros, because those would create a plain
// application object and the tests need the console's.
int main(int argc, char** argv)
{
    return consoletest::consoleTestMain<TestConsoleApp>(argc, argv);
}

#include "tst_console_app.moc"
