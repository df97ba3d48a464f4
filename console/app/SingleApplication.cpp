/*
 * Owns the console's long-lived services and decides when the program starts, follows a session
 * link and ends. init creates the services in order, connects them and hands over the start-up
 * link; links that come later arrive as messages or file-open events and wait in the main window
 * until the account and device list are ready. Ending has several entrances (a close event, the
 * window's close or restart request, a termination signal), which share one shutdown guarded by
 * m_shutDown. Telemetry is set up before the other services and taken down after them.
 */
#include "console/app/SingleApplication.h"

#include "console/app/AppFacade.h"
#include "console/app/BlacklistOverrider.h"
#include "console/print/PrintSpooler.h"
#include "console/qml/ShellResources.h"
#include "console/window/AssistantWindow.h"
#include "foundation/app/TerminationSignals.h"
#include "foundation/common/SystemEnv.h"
#include "foundation/common/Version.h"
#include "foundation/environment/CEnvironment.h"
#include "foundation/environment/RemoteControlConfigurator.h"
#include "foundation/logs/LinkMask.h"
#include "foundation/settings/ConfigData.h"
#include "foundation/settings/Configuration.h"
#include "foundation/settings/EncryptedSettings.h"
#include "foundation/settings/EncryptedSettingsKeys.h"
#include "foundation/settings/Store.h"
#include "foundation/settings/Subscriber.h"
#include "foundation/settings/groups/ProxySettings.h"
#include "foundation/telemetry/AuditLogger.h"
#include "foundation/telemetry/MirvakLogger.h"
#include "foundation/telemetry/NetworkLogSender.h"
#include "foundation/telemetry/RmmLogger.h"
#include "foundation/telemetry/TelemetryKeys.h"
#include "jobs/coordinator/AssistantVesk.h"
#include "jobs/link/LinkParams.h"
#include "jobs/link/LumovLink.h"
#include "platform/OpenGLFeatures.h"
#include "platform/UrlOpener.h"
#include "portal/account/UserAccount.h"
#include "widgets/confirm/ConfirmDlg.h"
#include "widgets/images/WidgetResources.h"
#include "widgets/toolkit/CustomStyle.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFileOpenEvent>
#include <QHostInfo>
#include <QJsonObject>
#include <QMenuBar>
#include <QQuickWindow>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

const char* const FINISHED_EVENT = "Korvinal finished";
const char* const INVALID_LINK_EVENT = "invalid link";
// Server answers after which the audit sender tries again.
const int AUDIT_RESEND_ERRORS[] = {499, 500, 501, 502, 503, 543};
constexpr int CONSOLE_COMPONENT_TYPE = 2;
constexpr int HAND_OFF_FAILED = 1;

// The text may be a real link with session data in it, so it is masked before it reaches the log.
void reportRefusedText(const QString& text)
{
    qWarning().noquote() << "Not a session link, ignored: '" + logs::maskSessionLinks(text) + QLatin1Char('\'');
}

// Returns the failure code so that activate can report and return in one statement.
int reportHandOffFailure(const char* failure)
{
    qCritical("%s", failure);
    std::fprintf(stderr, "%s\n", failure);
    return HAND_OFF_FAILED;
}

// Tells two refusals apart: text that is no session link at all, and a session link that may not
// be handed over, such as one with the right scheme in different letter case, which isSessionLink
// accepts and isHandOffLink does not.
void reportNotHandedOver(const QString& text)
{
    if (!SingleApplication::isSessionLink(text)) {
        reportRefusedText(text);
        return;
    }
    qWarning().noquote() << "Only lumov:// links go to the running instance, ignored: '" +
                                logs::maskSessionLinks(text) + QLatin1Char('\'');
}

// The sender's proxy options; the credentials only while proxy
// authentication is on.
QJsonObject senderProxyOptions(const settings::ProxySettings& proxy)
{
    using telemetry::NetworkLogSender;
    // With authentication off the user and password keys are still sent, but with empty values,
    // whatever the settings hold.
    const bool withCredentials = proxy.authEnabled;
    return QJsonObject{
        {NetworkLogSender::ProxySectionKey,
         QJsonObject{{NetworkLogSender::ProxyEnabledKey, proxy.enabled},
                     {NetworkLogSender::ProxyHostKey, proxy.host},
                     {NetworkLogSender::ProxyPortKey, int(proxy.port)},
                     {NetworkLogSender::ProxyUserKey, withCredentials ? proxy.user : QString()},
                     {NetworkLogSender::ProxyPasswordKey, withCredentials ? proxy.password : QString()},
                     {NetworkLogSender::ProxyFallbackKey, proxy.directFallback},
                     {NetworkLogSender::ProxyFallbackTimeoutKey, proxy.directFallbackTimeout}}}};
}

QJsonObject auditOptions(const CEnvironment& environment)
{
    QJsonArray resend;
    for (int code : AUDIT_RESEND_ERRORS)
        resend.append(code);
    return QJsonObject{{telemetry::keys::Url, environment.auditLoggerUrl},
                       {telemetry::keys::Enabled, environment.auditLoggerEnabled},
                       {telemetry::keys::ResendErrors, resend}};
}

} // namespace

const char* const SingleApplication::P_EXIT_CODE = "P_EXIT_CODE";

// --- construction ---

SingleApplication::SingleApplication(const QString& id, int& argc, char** argv)
    : QtSingleApplication(id, argc, argv)
    , m_openGLFeatures(OpenGL::detectBlacklistedFeatures())
    , m_versionInfo(app::initialVersionInfo())
{
    // The override is kept as a member, so the environment variable stays changed for the
    // application's lifetime and is put back when the member goes.
    if (!m_openGLFeatures.isEmpty())
        m_openGLOverride = std::make_unique<OpenGL::BlacklistOverrider>(m_openGLFeatures);
    connect(this, &QtSingleApplication::fileOpenRequest, this, &SingleApplication::openLumovLinkDelayed);
    // A second start of this program hands its link to the running one here.
    platform::UrlOpener::setChannel([this](const QString& url) { return sendMessage(url); });
    // A filter on the application object sees the events of other objects in the GUI thread before
    // they do; that is how eventFilter gets hold of the main window's close.
    installEventFilter(this);
    setStyle(new CustomStyle(nullptr));
    setStyleSheet(QStringLiteral("QToolTip{font-size: 13px;}"));
    // The main window hides instead of closing and the tray icon stays: the
    // program ends through its own close path only, never because its last
    // visible window (an About dialog, a question) was closed.
    setQuitOnLastWindowClosed(false);
    // The offscreen platform has no OpenGL.
    if (platformName() == QLatin1String("offscreen"))
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
}

SingleApplication::~SingleApplication()
{
    qDebug("destroy SingleApplication");
    // Both callbacks captured this object, so they are emptied before anything is torn down.
    platform::UrlOpener::setChannel({});
    app::setVersionInfoSource({});
    // The coordinator goes before the job host it was given, and the main
    // window with its engine while the application they draw on is whole.
    delete m_assistant;
    delete m_window;
}

AssistantVesk* SingleApplication::assistant() const
{
    return m_assistant;
}

app::UserAccount* SingleApplication::account() const
{
    return m_account;
}

app::PrintSpooler* SingleApplication::printSpooler() const
{
    return m_printSpooler;
}

CUpdater* SingleApplication::updater() const
{
    return m_updater;
}

AssistantWindow* SingleApplication::mainWindowController() const
{
    return m_window;
}

EncryptedSettings* SingleApplication::encryptedSettings() const
{
    return m_encryptedSettings;
}

// --- start-up ---

bool SingleApplication::init(const QString& link)
{
    // Resources are registered first, because the widgets and the window made further down draw on
    // them.
    initWidgetResources();
    app::initShellResources();

    // A menu bar without a parent serves all windows on macOS, where the quit role also moves the
    // item into the application menu.
    m_menuBar = std::make_unique<QMenuBar>();
    QMenu* file = m_menuBar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Quit"))->setMenuRole(QAction::QuitRole);

    telemetryInit();

    m_encryptedSettings = new EncryptedSettings(common::ver::PRODUCT_NAME_SHORT, common::ver::COMPANY_NAME, this);

    // Tested before the account is created, so the answer reflects the store before the account's
    // init can touch it.
    if (!settings::openUserStore()->contains(settings::keys::KEY_AUTH_DATA))
        settings::ConfigData().setAppActivated(true);

    // Here and below each service is stored in its member before its init runs, so code called
    // from that init can already reach the service through the application facade.
    m_account = new app::UserAccount(this);
    m_account->init();

    m_printSpooler = new app::PrintSpooler(this);
    m_printSpooler->init();

    m_assistant = new AssistantVesk(this);
    // The coordinator gets its host before init. The host is a member and the destructor deletes
    // the coordinator explicitly, so the host outlives it.
    m_assistant->setHost(&m_jobHost);
    m_assistant->init();

    m_window = new AssistantWindow(this);
    // A failed load does not cut the start short: the connections below are still made, and the
    // caller learns the result from the return value.
    const bool loaded = m_window->init();

    connect(m_window, &AssistantWindow::openLumovLinkDelayed, this, &SingleApplication::openLumovLinkDelayed);
    // Restart and close are queued, so the window has finished emitting before a shutdown starts
    // to hide it.
    connect(m_window, &AssistantWindow::restartApplication, this, &SingleApplication::onRestartApplication,
            Qt::QueuedConnection);
    connect(m_window, &AssistantWindow::closeApplication, this, &SingleApplication::onCloseApplication,
            Qt::QueuedConnection);
    connect(m_window, &AssistantWindow::closingSession, m_assistant, &AssistantVesk::abortRemoteControl);

    // The start-up link waits for the device list as a later link does and
    // is read strictly then: text the reading refuses, of any scheme, is
    // shown and reported as a URL-open event of it would be.
    if (!link.isEmpty()) {
        // This call only logs the link; setOpenLumovUrl is what leaves it with the window to be
        // opened later.
        openLink(link);
        m_window->setOpenLumovUrl(link);
    }

    m_updater = new CUpdater(this);
    m_updater->initFromSettings();
    connect(m_updater, &CUpdater::sigVersionInfo, m_window, &AssistantWindow::onNewVersion);
    connect(m_updater, &CUpdater::sigVersionInfo, this, &SingleApplication::onVersionInfoUpdate);
    // The callback reads m_versionInfo at each call, so it also gives out what onVersionInfoUpdate
    // stores afterwards.
    app::setVersionInfoSource([this] { return m_versionInfo; });

    const QString program = QCoreApplication::arguments().value(0);
    qDebug().noquote() << "current app path: " + program;
    m_updater->setAppPath(CUpdater::calcAppPathByBinary(program.toUtf8().constData()));

    // The timer is not started here: login starts it and logout stops it, so the timed version
    // checks run only in between.
    connect(&m_versionTimer, &QTimer::timeout, this, &SingleApplication::onVersionTimeout, Qt::DirectConnection);
    if (app::UserAccount* account = app::account()) {
        // The timer is the context: a logout queued by the account's end
        // may arrive while the application is going, after the timer.
        connect(
            account, &app::UserAccount::sig_onUserLogin, &m_versionTimer,
            [this] { m_versionTimer.start(FIRST_VERSION_CHECK_MS); }, Qt::QueuedConnection);
        connect(
            account, &app::UserAccount::sig_onUserLogout, &m_versionTimer, [this] { m_versionTimer.stop(); },
            Qt::QueuedConnection);
    }

    common::setTerminationHandler([this] { endOnSignal(); });
    return loaded;
}

void SingleApplication::telemetryInit()
{
    using telemetry::audit::AuditLogger;
    using telemetry::mirvak::MirvakLogger;
    using telemetry::rmm::RmmLogger;

    // The loggers are registered with the sender before they are initialised, so it is already in
    // place when they start.
    m_telemetrySender = std::make_shared<telemetry::NetworkLogSender>();
    m_telemetrySender->registerProvider(MirvakLogger::instance());
    m_telemetrySender->registerProvider(AuditLogger::instance());
    m_telemetrySender->registerProvider(RmmLogger::instance());

    MirvakLogger::instance().initialize(
        {common::ver::COMPANY_NAME, common::ver::PRODUCT_NAME, common::ver::PRODUCT_NAME_SHORT,
         QCoreApplication::applicationVersion(), common::env::getUserName(), QHostInfo::localHostName().toLower(),
         QString()},
        CEnvironment::mirvakOptionsJson());
    AuditLogger::instance().initialize();
    AuditLogger::instance().setOptions(auditOptions(*CEnvironment::instance()));
    AuditLogger::instance().setEventFields({{QStringLiteral("componentType"), CONSOLE_COMPONENT_TYPE}});
    RmmLogger::instance().initialize(CEnvironment::rmmLoggerOptionsJson());

    // The portal's remote-control configuration reaches the loggers here.
    auto* configurator = RemoteControlConfigurator::instance();
    // The three receivers forward to logger singletons and hold nothing of this object. They stay
    // set until telemetryShutdown replaces them with empty ones.
    configurator->setOptionsReceiver(RemoteControlConfigurator::LOG_COLLECTOR,
                                     [](const QJsonObject& options) { MirvakLogger::instance().setOptions(options); });
    configurator->setOptionsReceiver(RemoteControlConfigurator::AUDIT_LOGGER,
                                     [](const QJsonObject& options) { AuditLogger::instance().setOptions(options); });
    configurator->setOptionsReceiver(RemoteControlConfigurator::STATISTICS_LOGGER,
                                     [](const QJsonObject& options) { RmmLogger::instance().setOptions(options); });

    // The signal connected below only reports later changes, so the current proxy is applied once
    // by hand.
    applyTelemetryProxy();
    // The call is queued and may be delivered late; the guarded pointer turns it into nothing if
    // the application has gone by then.
    QPointer<SingleApplication> self(this);
    connect(
        settings::Subscriber::instance(), &settings::Subscriber::sig_onProxyChanged, this,
        [self] {
            if (self)
                self->applyTelemetryProxy();
        },
        Qt::QueuedConnection);
}

void SingleApplication::applyTelemetryProxy()
{
    // telemetryShutdown resets the sender, so a proxy change still in the queue at that time ends
    // here.
    if (!m_telemetrySender)
        return;
    settings::ProxySettings proxy;
    settings::Configuration::instance()->getProxy(proxy);
    emit m_telemetrySender->sendGlobalOptions(senderProxyOptions(proxy));
}

void SingleApplication::initialize() {}

// --- version checks ---

void SingleApplication::onVersionTimeout()
{
    // The first timeout comes after FIRST_VERSION_CHECK_MS, and from then on the interval is
    // VERSION_CHECK_MS. Setting the interval of a running timer restarts its countdown, so it is
    // done only when the value differs. A new login goes back to the first interval.
    if (m_updater)
        m_updater->checkVersions(true);
    if (m_versionTimer.interval() != VERSION_CHECK_MS)
        m_versionTimer.setInterval(VERSION_CHECK_MS);
}

void SingleApplication::checkVersions()
{
    qDebug("++++++++++++++++checkVersions+++++++++++++++++++");
    if (m_updater)
        m_updater->checkVersions(true);
}

void SingleApplication::onVersionInfoUpdate(QString installedVersion, QString newVersion, QString url,
                                             CUpdater::VersionMajorityLevel majorityLevel)
{
    // The level is converted by its number, so the updater's enumeration and the one in app must
    // keep matching values.
    m_versionInfo = {installedVersion, newVersion, url, app::VersionMajorityLevel(majorityLevel)};
}

void SingleApplication::onSetSettingsValue(QString key, QVariant value)
{
    auto store = settings::openUserStore();
    store->setValue(key, value);
    store->sync();
}

// --- notices ---

QWindow* SingleApplication::getMainWindow() const
{
    return m_window ? m_window->getMainWindow() : nullptr;
}

void SingleApplication::showErrorMessage(const QString& text)
{
    if (!m_window)
        return;
    m_window->showWindow();
    m_window->showError(text);
}

void SingleApplication::showBalloonMessage()
{
    if (m_window)
        m_window->showBalloon();
}

// --- session links ---

bool SingleApplication::isSessionLink(const QString& text)
{
    // The separator is part of the comparison, so a scheme that is merely the beginning of a
    // longer one does not match it. Letter case is ignored.
    for (const QString& scheme : {link_params::SCHEME_LUMOV, link_params::SCHEME_LUMOVC, link_params::SCHEME_HUX,
                                  link_params::SCHEME_HUXC}) {
        if (text.startsWith(scheme + QStringLiteral("://"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Stricter than isSessionLink: one scheme only, in its exact letter case. The sending side
// (activate) and the receiving side (takeMessage) both apply it.
bool SingleApplication::isHandOffLink(const QString& text)
{
    return text.startsWith(link_params::SCHEME_LUMOV + QStringLiteral("://"));
}

// Passes the request of a second start to the running instance. A link that may not be handed over
// is logged and still gives 0; HAND_OFF_FAILED is kept for a hand-over that was tried and not
// accepted.
int SingleApplication::activate(const QString& link)
{
    if (link.isEmpty()) {
        // Without a link the user wants the console: its window may be
        // hidden where no tray icon could bring it back.
        if (sendMessage(QLatin1String(ACTIVATE_MESSAGE)))
            return 0;
        return reportHandOffFailure("The running instance did not bring its window to the front");
    }
    if (!isHandOffLink(link)) {
        reportNotHandedOver(link);
        return 0;
    }
    if (platform::UrlOpener::open(link))
        return 0;
    return reportHandOffFailure("The running instance did not take the link");
}

// The receiving end of activate. True means that the request has been queued, not that the window
// is up or the link opened.
bool SingleApplication::takeMessage(const QString& message)
{
    if (message == QLatin1String(ACTIVATE_MESSAGE)) {
        if (!m_window || m_shutDown)
            return false;
        // Not while the message is read.
        QMetaObject::invokeMethod(m_window, &AssistantWindow::bringWindowBack, Qt::QueuedConnection);
        return true;
    }
    if (!isHandOffLink(message)) {
        reportNotHandedOver(message);
        return false;
    }
    // Before the window and account exist, or once shutdown has begun, the link could not be
    // followed, so it is refused instead of being posted.
    if (!m_window || !m_account || m_shutDown)
        return false;
    // As the event's file name the text arrives exactly as sent; as a URL
    // its host, which names the device, would be lowercased.
    postEvent(this, new QFileOpenEvent(message));
    return true;
}

void SingleApplication::openLumovLinkDelayed(QString url, QString deviceToken)
{
    Q_UNUSED(deviceToken)
    if (!m_window || !m_account)
        return;
    openLink(url);
    m_window->showWindow();
    // Opening needs a logged-in account and a loaded device list. Until both are there the link is
    // left with the window, and openRemoteLink is not called from here.
    if (!m_account->isLoggedIn() || !m_window->isDeviceInit()) {
        m_window->setOpenLumovUrl(url);
        return;
    }
    openRemoteLink(url);
}

// Opens nothing despite its name: it logs the masked link on the next pass of the event loop. The
// lambda holds its own copy of the text, as the caller's may be gone by then.
void SingleApplication::openLink(const QString& link)
{
    QTimer::singleShot(0, this, [link] {
        qInfo().noquote() << "Session link received:" << logs::maskSessionLinks(link);
    });
}

void SingleApplication::openRemoteLink(QString link)
{
    const LumovLink parsed(link);
    if (parsed.isValid()) {
        // Only the device it names: the takeover gets its connection data
        // from the portal, never from the link.
        if (m_window)
            m_window->onRemoteAction(parsed.deviceId(), QmlTransportTypes::Takeover);
        return;
    }
    // The single argument fills both places marked %1.
    const QString message = tr("Current version of %1 doesn't support the format of TakeOver link provided. Please "
                               "update %1 or contact your administrator.")
                                .arg(common::ver::PRODUCT_NAME);
    if (m_window) {
        m_window->showWindow();
        m_window->showError(message);
    }
    telemetry::mirvak::MirvakLogger::instance().warning(
        QJsonObject{{QStringLiteral("name"), QLatin1String(INVALID_LINK_EVENT)},
                    {QStringLiteral("message"), LumovLink::maskedText(link)}});
}

// --- close, restart and shutdown ---

bool SingleApplication::canClose()
{
    AssistantVesk* coordinator = app::assistant();
    // Without active clients there is nothing to lose, so consent is given without a question.
    if (!coordinator || !coordinator->hasActiveClients())
        return true;
    // The open question decides; a second request meanwhile is refused.
    if (m_asking)
        return false;
    // The dialog runs its own event loop, in which a further close request can arrive; the flag
    // has to be set before exec and cleared after it.
    m_asking = true;
    ConfirmDlg dialog(common::ver::PRODUCT_NAME);
    dialog.setHeader(tr("You are about to exit the application"), ConfirmDlg::styleWarning);
    dialog.setDescription(tr("You are about to exit the application, it will terminate all active sessions. Are you "
                             "sure you want to exit Remote Control application"),
                          ConfirmDlg::descriptionOrder);
    dialog.setButtons(ConfirmDlg::buttonsOkCancel);
    const int answer = dialog.exec();
    m_asking = false;
    // Only the cancel answer refuses; other results count as consent.
    return answer != ConfirmDlg::ActionCancel;
}

// The test for null keeps a null object from being equal to a main window that does not exist yet.
bool SingleApplication::isProgramClose(QObject* watched) const
{
    return watched == this || (watched && watched == getMainWindow());
}

bool SingleApplication::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ApplicationStateChange) {
        const int state = static_cast<QApplicationStateChangeEvent*>(event)->applicationState();
        // Two active states in a row mean that the user picked the application while it was
        // already in front, as a click on its Dock icon does on macOS. Going from inactive to
        // active passes through normally; active to active shows the window, which may be hidden,
        // and consumes the event.
        const bool stillActive = m_applicationState == Qt::ApplicationActive && state == Qt::ApplicationActive;
        m_applicationState = state;
        if (stillActive) {
            if (m_window)
                m_window->showWindow();
            return true;
        }
        return QtSingleApplication::eventFilter(watched, event);
    }
    if (event->type() != QEvent::Close)
        return QtSingleApplication::eventFilter(watched, event);

    qDebug("eventFilter: Close (spontaneous = %d)", event->spontaneous() ? 1 : 0);
    // Spontaneous closes come from the window system, such as the title bar's button; closes the
    // program issues itself do not carry the mark and are handled further down.
    if (event->spontaneous()) {
        if (!m_closeConfirmed && m_window && watched == getMainWindow()) {
            if (!m_window->isTrayAvailable()) {
                // Nothing could bring a hidden window back: the close
                // button ends the console as the tray's "Exit" does, after
                // the window system's request is answered.
                if (!m_shutDown)
                    QMetaObject::invokeMethod(this, &SingleApplication::onCloseApplication, Qt::QueuedConnection);
                event->ignore();
                return true;
            }
            // With a tray icon the close goes on to the window as usual, and the balloon
            // accompanies it. After a confirmed close this whole branch is skipped, so no balloon
            // appears while the program is ending.
            m_window->showBalloon();
        }
        return QtSingleApplication::eventFilter(watched, event);
    }
    // A window the program closes itself is no request to end the program.
    if (!isProgramClose(watched))
        return QtSingleApplication::eventFilter(watched, event);
    if (!canClose()) {
        qDebug("eventFilter: Close cancelled");
        event->ignore();
        return true;
    }
    qDebug("eventFilter: Close confirmed");
    // Consent is only recorded here. event acts on it when the application object itself receives
    // a close that is not spontaneous.
    m_closeConfirmed = true;
    return QtSingleApplication::eventFilter(watched, event);
}

bool SingleApplication::event(QEvent* event)
{
    if (event->type() == QEvent::Close) {
        qDebug("event: Close (spontaneous = %d)", event->spontaneous() ? 1 : 0);
        // Three conditions must meet: the program issued the close, the filter obtained consent,
        // and no other path has shut down already. The last one keeps the statistics from being
        // sent twice.
        if (!event->spontaneous() && m_closeConfirmed && !m_shutDown) {
            qDebug("event: Close -> shutdown");
            telemetrySendStatistics();
            shutdown();
            // Where no platform ends the event loop after the windows close.
            QCoreApplication::quit();
        }
    }
    return QtSingleApplication::event(event);
}

void SingleApplication::onRestartApplication()
{
    // Set before the close is requested, so the code is already in place if the event loop ends
    // during the call.
    setProperty(P_EXIT_CODE, RESTART_EXIT_CODE);
    onCloseApplication();
}

void SingleApplication::onCloseApplication()
{
    // Close requests are queued, so a second one can arrive after the first has done its work; it
    // must neither ask again nor send the statistics again.
    if (m_shutDown)
        return;
    if (!canClose()) {
        // A refused restart stays asked for: the next consented end restarts.
        qDebug("onCloseApplication: cancelled");
        return;
    }
    qDebug("onCloseApplication: confirmed");
    telemetrySendStatistics();
    shutdown();
    QCoreApplication::quit();
}

// Ends without asking, even with sessions active. Setting an invalid value removes the exit code
// property, so a restart asked for earlier does not follow. quit stands outside the condition
// because the loop must end even when shutdown has already run.
void SingleApplication::endOnSignal()
{
    qDebug("Termination signal: closing");
    setProperty(P_EXIT_CODE, QVariant());
    if (!m_shutDown) {
        telemetrySendStatistics();
        shutdown();
    }
    QCoreApplication::quit();
}

// Must be called before shutdown, whose last step stops the logger used here.
void SingleApplication::telemetrySendStatistics()
{
    telemetry::mirvak::MirvakLogger::instance().info(QLatin1String(FINISHED_EVENT), QString());
}

void SingleApplication::shutdown()
{
    if (m_shutDown)
        return;
    // Set before any work, so a call that comes back in while the steps below run returns at once.
    m_shutDown = true;
    if (m_window) {
        qDebug("shutdown: Hiding tray icon");
        if (QWindow* window = m_window->getMainWindow())
            window->hide();
        m_window->hideTrayIcon();
    }
    // Cuts the timer's outgoing connections. The login connection has the timer as its receiver
    // and remains, so a login still in the queue could start the timer again, but no version check
    // would follow.
    m_versionTimer.disconnect();
    m_versionTimer.stop();
    if (m_updater)
        m_updater->abortDownload();
    // The coordinator goes before the account, and both go before telemetry, so what they log
    // while stopping still finds the loggers running.
    if (m_assistant) {
        qDebug("shutdown: assistant");
        m_assistant->shutdown();
    }
    if (m_account) {
        qDebug("shutdown: account");
        m_account->shutdown();
    }
    if (m_printSpooler)
        m_printSpooler->shutdown();
    telemetryShutdown();
}

void SingleApplication::telemetryShutdown()
{
    qDebug("telemetry shutdown: mirvak logger");
    telemetry::mirvak::MirvakLogger::instance().shutdown();
    qDebug("telemetry shutdown: audit logger");
    telemetry::audit::AuditLogger::instance().shutdown();
    qDebug("telemetry shutdown: rmm logger");
    telemetry::rmm::RmmLogger::instance().shutdown();
    qDebug("telemetry shutdown: log sender");
    auto* configurator = RemoteControlConfigurator::instance();
    // The configurator is reached through its own instance and is not destroyed here, so its
    // receivers are emptied; options arriving later are then not passed to loggers that have been
    // shut down.
    for (auto logger : {RemoteControlConfigurator::LOG_COLLECTOR, RemoteControlConfigurator::AUDIT_LOGGER,
                        RemoteControlConfigurator::STATISTICS_LOGGER})
        configurator->setOptionsReceiver(logger, {});
    if (m_telemetrySender) {
        // The sender goes last, after the three loggers that are its providers. The call waits for
        // it to finish, and the reset then makes applyTelemetryProxy return early.
        m_telemetrySender->shutdownAndWait();
        m_telemetrySender.reset();
    }
}
