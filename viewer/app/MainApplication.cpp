/*
 * Runs the viewer process around one window and, unless a link was given at launch, one console
 * connection. Console messages arrive in sltReceiveMessage, which picks a handler by command name;
 * window signals go the other way through send. A launch link is wrapped in a START command and
 * takes the same route as a console START. The window must exist before a command is handled,
 * because the handlers use m_window unchecked. Shutdown passes through finishApp while the window
 * and the client still exist.
 */
#include "viewer/app/MainApplication.h"

#include "foundation/environment/CEnvironment.h"
#include "foundation/telemetry/AuditLogger.h"
#include "foundation/telemetry/MirvakLogger.h"
#include "jobs/ipc/IPCArg.h"
#include "jobs/ipc/IPCCommand.h"
#include "jobs/link/LumovLink.h"
#include "viewer/app/NodePath.h"
#include "viewer/common/ViewerCommandLine.h"
#include "viewer/common/ViewerSettingsStore.h"
#include "viewer/ipc/ConsoleIpcClient.h"
#include "viewer/telemetry/TelemetryRelay.h"
#include "viewer/window/FenViewerWindow.h"
#include "viewer/xmpp/XmppRfbTransport.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace cmd = remote::ipc::IPCCommands;
namespace arg = remote::ipc::IPCArg;

namespace {

const QString DeviceNameKey = QStringLiteral("deviceName");
const QString DeviceIdKey = QStringLiteral("deviceId");
const QString StatusCodeKey = QStringLiteral("statusCode");
// The console's device statuses "Connected" and "Disconnected".
constexpr int StatusConnected = 4;
constexpr int StatusDisconnected = 5;

} // namespace

MainApplication::MainApplication(const QString& id, int& argc, char** argv)
    : QApplication(argc, argv)
    , m_xmppOptions(CEnvironment::instance()->xmppOptions)
{
    Q_UNUSED(id)
    registerViewerConnectionType();
    // The direct connection makes finishApp run inside the aboutToQuit emission, before exec
    // returns and the destructor deletes the window.
    connect(this, &QCoreApplication::aboutToQuit, this, &MainApplication::finishApp, Qt::DirectConnection);
}

MainApplication::~MainApplication()
{
    // The relay was given the m_ipcClient pointer. That client is a child of this object and is
    // freed only by the QObject base destructor, so this reference is dropped while the client
    // still exists.
    m_telemetry.reset();
    // The window has no parent and must be deleted here, because widgets may not outlive the
    // QApplication part of this object.
    delete m_window;
    m_window = nullptr;
}

bool MainApplication::init(const QString& link)
{
    // A bad command line ends the program here, on the GUI thread, before a
    // window or a transport thread exists.
    ViewerCommandLine commandLine;
    QString error;
    if (!commandLine.parse(arguments(), &error)) {
        qCritical().noquote() << error;
        std::fprintf(stderr, "%s\n", qUtf8Printable(error));
        return false;
    }
    // The statistics poster reads its key from the environment; the viewer's
    // own setting is where that key is configured.
    CEnvironment::instance()->rmmLoggerToken = app::store::statisticsApiKey();

    // Null on a first call, where delete does nothing; a repeated init replaces the old window.
    delete m_window;
    // Every start of the RFB client's thread reaches the device through XMPP.
    FenViewer::setRfbTransportFactory(XmppRfbTransport::factory(commandLine.channelOptions()));
    m_window = new FenViewerWindow;

    // An empty link selects the console. Otherwise m_ipcClient stays null and the send calls do
    // nothing.
    if (link.isEmpty()) {
        m_ipcClient = new ConsoleIpcClient(this);
        // Queued, so commands are handled from the event loop after the client's emission has
        // returned.
        connect(m_ipcClient, &ConsoleIpcClient::onReceiveMessage, this, &MainApplication::sltReceiveMessage,
                Qt::QueuedConnection);
        connect(m_ipcClient, &ConsoleIpcClient::onIpcConnected, this, &MainApplication::sltIpcConnected);
        connect(m_ipcClient, &ConsoleIpcClient::onIpcDisconnected, this, &MainApplication::sltIpcDisconnected,
                Qt::QueuedConnection);
        m_ipcClient->doOpen(CEnvironment::getViewerIpcName());
    } else {
        // Only the link is present in this START, so handleStart sets an empty user name and
        // policy 0, and reads the XMPP options from an empty object.
        const QJsonObject start{{arg::START_LINK, link}};
        const IPCCommand command(cmd::START,
                                 QString::fromUtf8(QJsonDocument(start).toJson(QJsonDocument::Compact)));
        sltReceiveMessage(command.toQString());
    }

    // Must follow the branch above, because the relay receives m_ipcClient as it is now, null for
    // a launch with a link.
    initTelemetry();

    // The termination reason carried by closeViewer is dropped here; the window just closes.
    connect(this, &MainApplication::closeViewer, m_window, [this] { m_window->close(); });
    connect(m_window, &FenViewerWindow::signalShowAboutDialog, this, &MainApplication::sltSendShowAboutDialogReq);
    // Runs directly, while the quit connected to the same signal below is queued. ABOUT_TO_CLOSE
    // is therefore handed to the client before the event loop is told to stop.
    connect(m_window, &FenViewerWindow::signalAboutToClose, this, &MainApplication::sltSendAboutToClose);
    connect(m_window, &FenViewerWindow::signalUpdateStatus, this, &MainApplication::sltViewerStatusUpdated);
    connect(m_window, &FenViewerWindow::signalConnectionTypeChanged, this,
            &MainApplication::sltConnectionTypeChanged);
    connect(m_window, &FenViewerWindow::signalXmppConnectionFailed, this, &MainApplication::sltXmppConnectionFailed);
    // The program ends with its window, shown or not.
    connect(m_window, &FenViewerWindow::signalAboutToClose, this, &QCoreApplication::quit, Qt::QueuedConnection);
    return true;
}

// Callers need not check for a console: without a client the command is silently dropped.
void MainApplication::send(const QString& name, const QVariant& value)
{
    if (!m_ipcClient)
        return;
    m_ipcClient->sendData(IPCCommand(name, value).toQByteArray());
}

void MainApplication::sltIpcConnected()
{
    qDebug() << "slIpcConnected";
    // A new handshake starts only from Idle or after a disconnect, so a repeated connected signal
    // cannot send AUTH twice.
    if (m_state != IpcState::Idle && m_state != IpcState::Disconnected)
        return;
    // Only the console of this user may drive the viewer.
    if (m_ipcClient && !m_ipcClient->peerIsSameUser()) {
        qWarning() << "IPC: the peer of the console socket runs under another user; connection refused";
        m_ipcClient->doClose();
        // Queued to run after this slot returns. It sets Disconnected and asks the window to
        // close, so a refused peer does not leave the viewer waiting.
        QMetaObject::invokeMethod(this, &MainApplication::sltIpcDisconnected, Qt::QueuedConnection);
        return;
    }
    m_state = IpcState::Authenticating;
    const QStringList args = arguments();
    // Element 0 is the program name and element 1 the job id. Without a job id nothing is sent and
    // the state stays Authenticating.
    if (args.size() < 2)
        return;
    const QString jobId = args.at(1);
    qDebug().noquote() << "message to client sent: (" + jobId + ")";
    telemetry::mirvak::MirvakLogger::instance().setEventFields(QJsonObject{{QStringLiteral("session_id"), jobId}});
    send(cmd::AUTH, jobId);
    // Set as soon as AUTH is handed over; no reply is awaited.
    m_state = IpcState::Authenticated;
}

void MainApplication::sltIpcDisconnected()
{
    qDebug() << "slIpcDisconnected";
    m_state = IpcState::Disconnected;
    // Losing the console closes the window, which in turn ends the program.
    emit closeViewer(cmd::TERMINATION_WINDOW_CLOSED);
}

void MainApplication::sltReceiveMessage(QString data)
{
    const IPCCommand command(data);
    const QString name = command.name();
    const QString value = command.valueText();
    // Payloads carry the session link and the XMPP password: names and
    // lengths only.
    qDebug().noquote() << QStringLiteral("MainAppication#slReceiveMessage: %1 characters").arg(data.size());
    qDebug().noquote() << QStringLiteral("Received command %1 from ZyKorvinal: %2 characters")
                              .arg(name)
                              .arg(value.size());

    // Names match without regard to case, and an unknown name is ignored. BRING_WINDOW_TO_TOP is
    // recognised but has no effect.
    if (name.compare(cmd::START, Qt::CaseInsensitive) == 0)
        handleStart(value);
    else if (name.compare(cmd::DEVICE_INFO, Qt::CaseInsensitive) == 0)
        handleDeviceInfo(value);
    else if (name.compare(cmd::BRING_WINDOW_TO_TOP, Qt::CaseInsensitive) == 0)
        return;
    else if (name.compare(cmd::SHOW, Qt::CaseInsensitive) == 0)
        handleShow();
    else if (name.compare(cmd::CLOSE, Qt::CaseInsensitive) == 0)
        handleClose();
}

// May run more than once. Link, user name and policy are replaced each time, while m_xmppOptions
// carries over from one START to the next.
void MainApplication::handleStart(const QString& value)
{
    m_state = IpcState::Started;
    const QJsonDocument document = QJsonDocument::fromJson(value.toUtf8());
    if (document.isObject()) {
        const QJsonObject start = document.object();
        const LumovLink link(start.value(arg::START_LINK).toString());
        // Options the console leaves out keep those of the last start.
        CEnvironment::readXmppOptionsJson(start.value(arg::START_XMPP).toObject(), m_xmppOptions);
        const settings::XmppOptions& options = m_xmppOptions;
        m_window->setData(link, options);
        m_window->setUserName(start.value(arg::START_USER).toString());
        // A policy that is missing or not a whole number becomes 0.
        m_window->setHostPolicy(start.value(arg::START_POLICY).toInt());
        qDebug().noquote() << QStringLiteral("IPC: START applied: link valid %1, policy %2, XMPP port %3, TLS mode %4")
                                  .arg(link.isValid())
                                  .arg(m_window->hostPolicy())
                                  .arg(options.port)
                                  .arg(options.tlsMode);
    } else {
        qWarning().noquote() << QStringLiteral("IPC: Error START parameter: %1 characters").arg(value.size());
    }
    // Reached for a malformed value too; the window then keeps the data it had.
    m_window->show();
    send(cmd::READY);
    sendStatus(StatusConnected);
}

void MainApplication::sendStatus(int statusCode)
{
    // Remembered before sending, and also without a console. Status 5 sets the flag and status 4
    // clears it; sltViewerStatusUpdated relies on this to report a recovery once.
    m_reportedDisconnected = statusCode == StatusDisconnected;
    send(cmd::STATUS, QString::fromUtf8(QJsonDocument(QJsonObject{{StatusCodeKey, statusCode}}).toJson()));
}

void MainApplication::handleDeviceInfo(const QString& value)
{
    qDebug() << "Received command DEVICE_INFO";
    const QJsonDocument document = QJsonDocument::fromJson(value.toUtf8());
    if (!document.isObject())
        return;
    const QJsonObject info = document.object();
    // The path keeps only a pointer to info, so info must stay a named local that outlives it.
    const common::NodePath path(info);
    const QString deviceName = path.get<QString>(DeviceNameKey, QString());
    // A missing id gives -1 and a missing name an empty string. An id sent as the text "17" is
    // read as 17.
    const int deviceId = path.get<int>(DeviceIdKey, -1);
    m_window->slotRemoteHostNameChanged(deviceName);
    telemetry::mirvak::MirvakLogger::instance().setEventFields(QJsonObject{{QStringLiteral("device_name"), deviceName}});
    telemetry::audit::AuditLogger::instance().setEventFields(
        QJsonObject{{DeviceNameKey, deviceName}, {DeviceIdKey, deviceId}});
}

void MainApplication::handleShow()
{
    m_window->setWindowState(Qt::WindowMinimized);
    // setWindowState replaces the whole set of flags. This call therefore undoes the minimizing
    // above and also drops a maximized or full-screen state.
    m_window->setWindowState(Qt::WindowActive);
    m_window->raise();
}

void MainApplication::handleClose()
{
    qDebug() << "Received command to close LumoViewer";
    // Set before the signal, so slots that run during the emission already see CloseRequested.
    m_state = IpcState::CloseRequested;
    emit closeViewer(cmd::TERMINATION_WINDOW_CLOSED);
}

void MainApplication::sltSendShowAboutDialogReq()
{
    send(cmd::SHOW_ABOUT_DIALOG);
}

void MainApplication::sltSendAboutToClose(cmd::ViewerTerminationReason reason)
{
    send(cmd::ABOUT_TO_CLOSE, int(reason));
}

// Reads the window's state at the time of the call. Both sign-in errors are reported as one
// failure and both connection kinds as one success; other states send nothing.
void MainApplication::sltViewerStatusUpdated()
{
    switch (m_window->mConnectionState) {
    case FenViewer::Error_Auth:
    case FenViewer::Error_Deny:
        send(cmd::LUMOV_AUTH_FAILED);
        break;
    case FenViewer::Connected_P2P:
    case FenViewer::Connected_Relay:
        send(cmd::LUMOV_AUTH_SUCCEEDED);
        // The console shows what it was told last: a session that comes
        // back by itself after a failed sign-in says so.
        if (m_reportedDisconnected)
            sendStatus(StatusConnected);
        break;
    default:
        break;
    }
}

void MainApplication::sltConnectionTypeChanged(ViewerConnectionType type)
{
    // The enum travels as its number, so renumbering ViewerConnectionType changes what the console
    // receives.
    send(cmd::CONNECTION_DIRECTION, int(type));
}

// The console showed the device as connected since START; a session that
// cannot sign in is not.
void MainApplication::sltXmppConnectionFailed()
{
    // Also sets m_reportedDisconnected, so a later successful connection sends the connected
    // status again.
    sendStatus(StatusDisconnected);
}

void MainApplication::initTelemetry()
{
    m_telemetry = std::make_shared<TelemetryRelay>(m_ipcClient);
    m_telemetry->init();
}

void MainApplication::finishTelemetry()
{
    // finish comes before the reference is dropped. With no relay the method does nothing, so it
    // may be called again.
    if (m_telemetry)
        m_telemetry->finish();
    m_telemetry.reset();
}

void MainApplication::finishApp()
{
    // The steps below run once, even if aboutToQuit is emitted again.
    if (m_finished)
        return;
    m_finished = true;
    // Blocks the GUI thread for up to three seconds; a failed wait is logged and shutdown goes on.
    if (m_ipcClient && !m_ipcClient->waitForBytesWritten(3000))
        qDebug() << "log data was not sent!";
    finishTelemetry();
    // Removes the connections from this object's own signals. If the doClose below leads to
    // sltIpcDisconnected, its closeViewer no longer reaches the window.
    disconnect(this, nullptr, nullptr, nullptr);
    if (m_ipcClient)
        m_ipcClient->doClose();
}
