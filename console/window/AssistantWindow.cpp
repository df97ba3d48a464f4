/*
 * Joins the QML user interface to the C++ application. init() builds the bridge object first, then
 * loads the QML, which may use the bridge at once, and last the tray, which needs the loaded root
 * object. Requests of the QML code arrive as signals of the bridge and become calls on the
 * account, the sessions, the telemetry and the dialogs; answers go back through notifyJs or
 * signals of the bridge. Much of this depends on objects that can be absent, such as the root
 * window, the tray or the account, so methods test for them before use.
 */
#include "console/window/AssistantWindow.h"

#include "console/app/AppFacade.h"
#include "console/window/JSGlobal.h"
#include "console/window/TrayHandler.h"
#include "deviceinfo/network/QmlProxyNetworkAccessManagerFactory.h"
#include "deviceinfo/settings/AppSettingsAttachment.h"
#include "deviceinfo/tabs/DeviceInfoModule.h"
#include "deviceinfo/view/HuxDeviceInfoView.h"
#include "filemanager/window/HuxFileManagerDlg.h"
#include "foundation/common/Identifiers.h"
#include "foundation/common/JsonText.h"
#include "foundation/common/Version.h"
#include "foundation/crypt/HmacSha256.h"
#include "foundation/environment/CEnvironment.h"
#include "foundation/i18n/Localizer.h"
#include "foundation/settings/Secrets.h"
#include "foundation/settings/Subscriber.h"
#include "foundation/telemetry/MirvakLogger.h"
#include "jobs/coordinator/AssistantVesk.h"
#include "portal/account/UserAccount.h"
#include "portal/bridge/BridgeEvents.h"
#include "portal/bridge/JsTransport.h"
#include "qmlkit/install/QmlUiInitializer.h"
#include "qmlkit/notifications/NotificationQueue.h"
#include "signalling/manager/XmppClientManager.h"
#include "widgets/about/IAboutDialog.h"
#include "widgets/confirm/ConfirmDlg.h"
#include "widgets/host/Gui.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QWidget>

#include <utility>

namespace {

// While this is empty, initQuickView loads SHELL_URL.
QUrl g_shellUrl;

// The tray balloon shows once in the life of the process, across logins.
bool g_balloonShown = false;

constexpr int BALLOON_MS = 10000;
constexpr int DEFERRED_XMPP_STATUS_MS = 1000;
const char* const COMMUNICATION_SERVICE_NAME = "QtCommunicationService";
const char* const COMMUNICATION_SERVICE_PROPERTY = "qtCommunicationService";
const char* const NEW_VERSION_CATEGORY = "UpdateCategory";

// Names the QML code uses, compared without letter case.
const QLatin1String OPEN_SHOW_ABOUT("showAboutDialog");
const QLatin1String EVENT_USER_LOGGED_IN("UserLoggedIn");
const QLatin1String EVENT_USER_LOGGED_OUT("UserLoggedOut");
const QLatin1String EVENT_SHOW_ABOUT("ShowAboutDialog");
const QLatin1String EVENT_SET_LOCALE("SetLocale");

bool sameName(const QString& name, const QLatin1String& known)
{
    return name.compare(known, Qt::CaseInsensitive) == 0;
}

// Asks whether to go on when the answer ends running sessions.
bool confirmed(const QString& header, const QString& description)
{
    ConfirmDlg dialog(common::ver::PRODUCT_NAME);
    dialog.setHeader(header, ConfirmDlg::styleWarning);
    dialog.setDescription(description, ConfirmDlg::descriptionOrder);
    dialog.setButtons(ConfirmDlg::buttonsOkCancel);
    // exec() runs its own event loop until the dialog closes, so the caller's view of sessions and
    // objects may be out of date afterwards. Any answer but the primary button counts as no.
    return dialog.exec() == ConfirmDlg::ActionPrimary;
}

} // namespace

const QUrl AssistantWindow::SHELL_URL(QStringLiteral("qrc:/main.qml"));

// Shared by the whole process and read once, when initQuickView loads the QML; it has to be called
// before init() to have an effect.
void AssistantWindow::setShellUrl(const QUrl& url)
{
    g_shellUrl = url;
}

// --- construction and set-up ---

AssistantWindow::AssistantWindow(QObject* parent)
    : QObject(parent)
    , m_xmppClientManager(std::make_shared<XmppClientManager>())
    , m_devicesModel(this)
    , m_devicesFilter(m_devicesModel, this)
    , m_engine(new QQmlApplicationEngine(this))
    , m_gui(new Gui(this))
    , m_jsGlobal(new JSGlobal(this))
    , m_observerRetry([this] { restartDroppedObservers(); }, this)
{
    // The job windows register their classes with the window host here.
    m_gui->registerFileManager<HuxFileManagerDlg>();
    m_gui->registerDeviceInfo<HuxDeviceInfoView>();

    connect(&m_devicesModel, &DevicesListModel::sigDataPresent, this, &AssistantWindow::onDevicesListDataPresent);
    connect(&m_devicesModel, &DevicesListModel::sigDataUpdated, this, &AssistantWindow::onDevicesListDataUpdated);
    connect(&m_devicesModel, &DevicesListModel::sigClosingSession, this, &AssistantWindow::onClosingSession);
    connect(&m_devicesModel, &DevicesListModel::sigRefresh, this, &AssistantWindow::onRefresh);

    connect(&m_deferredXmppStatusTimer, &QTimer::timeout, this, &AssistantWindow::onDeferredXmppStatusUpdate);
    m_deferredXmppStatusTimer.setInterval(DEFERRED_XMPP_STATUS_MS);
    // One start gives one update after 1000 ms; starting the timer again while it runs begins the
    // wait anew.
    m_deferredXmppStatusTimer.setSingleShot(true);
}

// The engine is a child object and would otherwise go only in the QObject destructor, after
// members that the QML code uses, such as m_transport and m_devicesFilter, are already destroyed.
AssistantWindow::~AssistantWindow()
{
    // The QML code may still call the bridge while the engine goes.
    if (m_engine)
        delete m_engine;
}

QQmlApplicationEngine* AssistantWindow::engine() const
{
    return m_engine;
}

TrayHandler* AssistantWindow::tray() const
{
    return m_tray;
}

// Returns false when the QML produced no root object. The signal connections are made even then,
// but there is no tray and the QML code is not told that loading is complete.
bool AssistantWindow::init()
{
    initTransport();
    const bool loaded = initQuickView();
    initTrayMenu();

    // Queued, so the handler runs from the event loop and not inside the code that changed the
    // setting.
    connect(settings::Subscriber::instance(), &settings::Subscriber::sig_onProxyChanged, this,
            &AssistantWindow::onProxyChanged, Qt::QueuedConnection);
    if (app::UserAccount* account = app::account()) {
        connect(account, &app::UserAccount::sig_onUserLogin, this, &AssistantWindow::onUserAccountChanged,
                Qt::QueuedConnection);
        connect(account, &app::UserAccount::sig_onUserLogout, this, &AssistantWindow::onUserAccountChanged,
                Qt::QueuedConnection);
    }

    auto& collector = telemetry::mirvak::MirvakLogger::instance();
    // A new id for each call, set before the first event is logged just below.
    collector.setEventFields({{QStringLiteral("instance_id"), common::createUniqueId(false)}});
    collector.info(QStringLiteral("Korvinal started"), QString());

    if (loaded) {
        // Told last, when the tray and the connections above are in place, so whatever the QML
        // code does in reply finds them ready. The method is looked up by name at run time.
        if (QObject* service = getQmlCommunicationService())
            QMetaObject::invokeMethod(service, "onFullLoaded");
    }
    return loaded;
}

void AssistantWindow::initTransport()
{
    // CppOwnership keeps the QML engine from deleting the bridge; m_transport owns it.
    m_transport.reset(JsTransport::instanceAsJsExtention(*m_engine, nullptr, QQmlEngine::CppOwnership));
    qml::settings::attachAppSettings(*m_transport);

    JsTransport* bridge = m_transport.get();
    connect(bridge, &JsTransport::onJsOpen, this, &AssistantWindow::onJsOpen);
    connect(bridge, &JsTransport::sigRemoteAction, this, &AssistantWindow::onRemoteAction);
    connect(bridge, &JsTransport::onJsEvent, this, &AssistantWindow::onJsEvent);
    connect(bridge, &JsTransport::onJsCalcHmac, this, &AssistantWindow::onJsCalcHmac);
    connect(bridge, &JsTransport::onJsLog, this, &AssistantWindow::onJsLog);
    connect(bridge, &JsTransport::logoutRequested, this, &AssistantWindow::onLogoutRequest);
    // restartApplication is itself a signal, also emitted by onJsEvent after a change of locale,
    // so the request is just passed on to whoever listens to this object.
    connect(bridge, &JsTransport::onRestartApplication, this, &AssistantWindow::restartApplication);
    connect(bridge, &JsTransport::onCloseApplication, this, &AssistantWindow::closeApplication);
    // The way back: a notifyJs from this class, such as the result of onJsCalcHmac, is handed to
    // the bridge.
    connect(this, &AssistantWindow::notifyJs, bridge, &JsTransport::jsNotifier);
}

// Everything the QML needs has to be in place before load(), which already evaluates its bindings:
// the network factory, the context properties and the installed QML modules.
bool AssistantWindow::initQuickView()
{
    initQuickViewNetwork();
    setContextProperties();
    connect(
        m_engine, &QQmlEngine::warnings, this,
        [](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings)
                qDebug().noquote() << "#qml: WARNING" << warning.toString();
        },
        Qt::DirectConnection);
    qml::QmlUiInitializer::instanceAsJsExtention(*m_engine, nullptr);
    qml::device_info::installDeviceInfo(*m_engine);
    m_engine->load(g_shellUrl.isEmpty() ? SHELL_URL : g_shellUrl);
    // load() returns no result; a file that failed to load shows only in the missing root object.
    return !m_engine->rootObjects().isEmpty();
}

void AssistantWindow::initQuickViewNetwork()
{
    m_networkFactory = new QmlProxyNetworkAccessManagerFactory(this);
    onProxyChanged();
    // The engine turns to its factory when it needs a network manager, so this precedes load(),
    // which may already fetch something.
    m_engine->setNetworkAccessManagerFactory(m_networkFactory);
}

void AssistantWindow::setContextProperties()
{
    QQmlContext* context = m_engine->rootContext();
    if (!context)
        return;
    // The QML code finds these values by name, so a renamed property breaks it at run time and not
    // at compile time.
    context->setContextProperty(QStringLiteral("AssistantWindow"), this);
    // The QML gets the filter and not the model, so its lists show only the rows the filter lets
    // through.
    context->setContextProperty(QStringLiteral("DeviceListModel"), &m_devicesFilter);
    m_jsGlobal->setDebugModeUI(false);
    m_jsGlobal->setDebugMode(false);
    context->setContextProperty(QStringLiteral("JsGlobal"), m_jsGlobal);
    context->setContextProperty(QStringLiteral("DebugModeUI"), false);
    context->setContextProperty(QStringLiteral("IsMacOSBuild"), true);
    context->setContextProperty(QStringLiteral("QmlLogEnabled"), true);
    context->setContextProperty(QStringLiteral("TakeOverVncOnly"), false);
    context->setContextProperty(QStringLiteral("HuxVersion"), common::ver::PRODUCT_VERSION);
    context->setContextProperty(QStringLiteral("Branding"), QStringLiteral("orvane"));
    context->setContextProperty(QStringLiteral("ui"), QVariantMap{{QStringLiteral("uiDebug"), false}});
    QJsonObject environments;
    // When the export returns false, the name Environments stays undefined in QML. Otherwise it
    // holds compact JSON that the QML side has to parse, not an object.
    if (CEnvironment::instance()->doExportEnv(environments))
        context->setContextProperty(QStringLiteral("Environments"),
                                    QJsonDocument(environments).toJson(QJsonDocument::Compact));
}

void AssistantWindow::initTrayMenu()
{
    QObject* root = rootObject();
    // Without a loaded root object no tray is made and m_tray stays unset, which is why its users
    // test it first.
    if (!root)
        return;
    m_tray = new TrayHandler(root, this);
    JsTransport* bridge = m_transport.get();
    connect(m_tray, &TrayHandler::showRequested, bridge, &JsTransport::showWindow);
    // Exit from the tray raises the same bridge signal as a close request of the QML code, so both
    // take the path connected in initTransport.
    connect(m_tray, &TrayHandler::exitRequested, bridge, &JsTransport::onCloseApplication);
    connect(m_tray, &TrayHandler::aboutRequested, this, &AssistantWindow::showAbout);
    connect(m_tray, &TrayHandler::activated, this, &AssistantWindow::iconActivated);
}

void AssistantWindow::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // Other kinds of activation, a single click among them, are ignored here.
    if (reason == QSystemTrayIcon::DoubleClick && m_transport)
        emit m_transport->iconActivated();
}

bool AssistantWindow::isTrayAvailable() const
{
    return m_tray && m_tray->isAvailable();
}

void AssistantWindow::hideTrayIcon()
{
    if (m_tray)
        m_tray->hide();
}

// Null before the QML is loaded and after a failed load. Only the first root object counts.
QObject* AssistantWindow::rootObject() const
{
    if (!m_engine || m_engine->rootObjects().isEmpty())
        return nullptr;
    return m_engine->rootObjects().first();
}

QWindow* AssistantWindow::getMainWindow() const
{
    // Null also when the root object exists but is no window, so callers need just one test.
    return qobject_cast<QQuickWindow*>(rootObject());
}

QObject* AssistantWindow::getQmlCommunicationService() const
{
    QObject* root = rootObject();
    if (!root)
        return nullptr;
    // Looks first for a descendant of the root with this object name, then for a root property
    // that holds the service. A property that is missing or holds no object gives null.
    if (auto* service = root->findChild<QObject*>(QLatin1String(COMMUNICATION_SERVICE_NAME)))
        return service;
    return root->property(COMMUNICATION_SERVICE_PROPERTY).value<QObject*>();
}

// --- requests of the QML code ---

void AssistantWindow::onRemoteAction(const QString& token, QmlTransportTypes::ActionType toolType)
{
    using namespace QmlTransportTypes;
    // Plain Takeover leaves the type to startTakeover, while the four special kinds hand theirs
    // on. A value not listed here does nothing.
    switch (toolType) {
    case Takeover: app::startTakeover(token); return;
    case TakeoverQadOnProtoQad:
    case TakeoverVncOnProtoQad:
    case TakeoverQadOnProtoRemote:
    case TakeoverVncOnProtoRemote: app::startTakeover(token, TakeoverType(toolType)); return;
    case RemoteFile: app::startFileTransfer(token); return;
    case RemoteDeviceInfo: app::startDeviceInfo(token); return;
    }
}

void AssistantWindow::onJsOpen(QString cmd, QString value, QString token)
{
    Q_UNUSED(value)
    Q_UNUSED(token)
    // Other commands ("NewVersionInstall" among them) are taken and ignored.
    if (sameName(cmd, OPEN_SHOW_ABOUT))
        showAbout();
}

// Event names are matched without regard to case, and an unknown one is ignored. value is read
// only for the login and the locale, as JSON text.
void AssistantWindow::onJsEvent(QString event, QString value)
{
    if (sameName(event, EVENT_USER_LOGGED_IN)) {
        if (app::UserAccount* account = app::account())
            account->logIn(common::stringToJson(value));
    } else if (sameName(event, EVENT_USER_LOGGED_OUT)) {
        if (app::UserAccount* account = app::account())
            account->logOut();
    } else if (sameName(event, EVENT_SHOW_ABOUT)) {
        showAbout();
    } else if (sameName(event, EVENT_SET_LOCALE)) {
        const QJsonDocument document = QJsonDocument::fromJson(value.toUtf8());
        // Text that does not parse gives an empty document, so it ends here too: the locale stays
        // as it is and no restart is asked for.
        if (!document.isObject())
            return;
        // Stored before the restart is requested, because the receiver may act on the signal at
        // once.
        Localizer::instance()->setConfiguration(document.object());
        emit restartApplication();
    } else if (sameName(event, portal::events::XmppReconnect)) {
        reconnectClientsObserver();
    }
}

// The result does not come back as a return value but through notifyJs. resultId is passed on
// unchanged, so the QML code can match the answer to its question.
void AssistantWindow::onJsCalcHmac(QString resultId, QString message)
{
    const QByteArray key = settings::secrets::requestSigningKey().toLatin1();
    const QString result = QString::fromLatin1(HmacSha256(message, key).toHex());
    qDebug().noquote() << "CalcHmac resultId:" << resultId << "result:" << result;
    emit notifyJs(resultId, result);
}

void AssistantWindow::onJsLog(int severity, QString msgJson)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(msgJson.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug().noquote() << "error json parse Qml jsLog argument:" << msgJson;
        return;
    }
    // Valid JSON need not be an object: [1,2] passes the parse check above and is stopped here, as
    // fields can be added only to an object.
    if (!document.isObject()) {
        qDebug().noquote() << "expected json object as Qml jsLog argument:" << msgJson;
        return;
    }
    QJsonObject event = document.object();
    // Replaces a severity field the message may already have, so the argument wins.
    event.insert(QStringLiteral("severity"), severity);
    telemetry::mirvak::MirvakLogger::instance().sendMessage(event);
}

void AssistantWindow::onLogoutRequest()
{
    // Fetched again after the dialog, because its event loop may have let the coordinator go; this
    // pointer must not be used past the question.
    AssistantVesk* coordinator = app::assistant();
    if (coordinator && coordinator->hasActiveClients()) {
        if (!confirmed(tr("You are about to log out"),
                       tr("You are about to log out, it will terminate all active sessions. Are you sure you want "
                          "to log out?")))
            return;
        // The question promised that the sessions end.
        if (AssistantVesk* stillThere = app::assistant())
            stillThere->abortRemoteControl(QString());
    }
    // Nothing is logged out here. The approval goes to the bridge, at once when no session is
    // active; after a refused question no signal is sent, and the user stays logged in.
    if (m_transport)
        emit m_transport->logoutApproved();
}

// --- notices ---

void AssistantWindow::onNewVersion(QString installedVersion, QString newVersion, QString url,
                                   CUpdater::VersionMajorityLevel majorityLevel)
{
    qDebug().noquote() << QStringLiteral("onNewVersion: installed=%1; new=%2; url=%3; majority=%4")
                              .arg(installedVersion, newVersion, url)
                              .arg(int(majorityLevel));
    // Relies on the order of the levels, with actual below minor: an installed version that is up
    // to date brings no notification.
    if (majorityLevel < CUpdater::minor || !ui::notificationQueue.get())
        return;
    auto action = ui::NotificationAction::instance(tr("Download"), ui::NotificationAction::UPDATE, false);
    // The action is also the context of the connection, so the handler goes when the action does.
    // It captures a copy of the address and not the shared action, which would otherwise keep
    // itself alive.
    connect(action.get(), &ui::NotificationAction::activated, action.get(),
            [url](ui::NotificationId, ui::ActionId, ui::NotificationAction::ActivationReason reason) {
                // Only a press on the Download button opens the address; an activation for another
                // reason does not.
                if (reason == ui::NotificationAction::ON_ACTION)
                    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
            });
    auto notification = ui::Notification::instance(ui::Notification::Error, tr("New version available %1").arg(newVersion),
                                                   QString(), ui::Notification::IS_CLOSEABLE_BY_CLOSE_BT,
                                                   QLatin1String(NEW_VERSION_CATEGORY), action);
    ui::notificationQueue->push(notification, 1);
}

void AssistantWindow::showWindow()
{
    QWindow* window = getMainWindow();
    if (!window)
        return;
    // In front of other programs' windows, without staying there.
    window->setFlag(Qt::WindowStaysOnTopHint, true);
    window->raise();
    window->show();
    window->setFlag(Qt::WindowStaysOnTopHint, false);
}

void AssistantWindow::bringWindowBack()
{
    QWindow* window = getMainWindow();
    if (!window)
        return;
    // Clears the minimized bit alone, so a window that was both minimized and maximized comes back
    // maximized.
    if (window->windowStates() & Qt::WindowMinimized)
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    showWindow();
    // showWindow brings the window to the front but does not ask for the keyboard focus. That is
    // requested last, when the window is visible and can take it.
    window->requestActivate();
}

void AssistantWindow::showAbout()
{
    IAboutDialog* about = m_gui->getAboutDialogInstance();
    if (!about)
        return;
    about->setProductVersion(common::ver::PRODUCT_VERSION);
    // Not modal, so running sessions and the main window stay usable while the dialog is open.
    about->setModality(false);
    // The interface itself has no activateWindow; the cast reaches the widget behind it. A dialog
    // that is no widget is still shown.
    if (auto* widget = dynamic_cast<QWidget*>(about))
        widget->activateWindow();
    about->show();
}

// Without a notification queue the text is dropped.
void AssistantWindow::showError(const QString& text)
{
    if (ui::notificationQueue.get())
        ui::notificationQueue->push(ui::Notification::Error, text);
}

void AssistantWindow::showBalloon()
{
    if (g_balloonShown)
        return;
    // Set before the timer fires, so two calls in the same pass of the event loop still give one
    // balloon. The timer is bound to this object and does not fire once it is destroyed.
    g_balloonShown = true;
    // Not from inside the caller (a window's close event).
    QTimer::singleShot(0, this, [this] {
        // Tested when the balloon is due, not when it was asked for.
        if (m_tray)
            m_tray->showBalloon(common::ver::PRODUCT_NAME, tr("is still runnning"), BALLOON_MS);
    });
}

// --- the start-up link ---

void AssistantWindow::setOpenLumovUrl(const QString& url)
{
    // Only kept here: handleLumovLink sends it on. A second link replaces one that is still
    // waiting.
    m_openLumovUrl = url;
}

void AssistantWindow::handleLumovLink()
{
    // Set even when the link cannot be sent yet.
    m_deviceInit = true;
    // The link waits until the device data are present and m_xmppResults is set. A call that comes
    // too early leaves it in m_openLumovUrl for a later one; without a link there is nothing to
    // do.
    if (!m_deviceDataPresent || !m_xmppResults || m_openLumovUrl.isEmpty())
        return;
    // Emptied first: the receiver may keep the link here again.
    const QString link = std::exchange(m_openLumovUrl, QString());
    emit openLumovLinkDelayed(link, QString());
}
