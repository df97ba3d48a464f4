/*
 * Runs one child process and serves it over a loopback port. startHostSession merges the options
 * into a profile and either sends it to a connected child or launches one; the child connects
 * back, is checked by uid, gets the profile, and its lines then go through dispatchLine to the
 * handlers that move m_status. m_pid, m_connection and m_status are separate facts: a child may
 * run without a connection, and sendCommand needs both a connection and a high enough status.
 * onConfigureXmpp has to come before a session whose profile is to hold its settings.
 */
#include "signalling/hostprocess/RavuzeHostTransmitter.h"

#include "remote/helper/Configurator.h"
#include "signalling/hostprocess/LoopbackPeerUid.h"
#include "signalling/hostprocess/RavuzeProfile.h"
#include "signalling/stanzas/QadCommandNames.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>
#include <QUuid>
#include <QVersionNumber>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace remote::host {

namespace {

const QString kRemotingHostBinaryName = QStringLiteral("Pellor");
const QString kRootUser = QStringLiteral("root");
const QString kLoginWindowUser = QStringLiteral("loginwindow");
constexpr int kMaxIpcMessageBytes = 1 << 20;
constexpr int kStopPollMs = 10;

QString userNameOf(uid_t uid)
{
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return QString();
    return QString::fromLocal8Bit(found->pw_name);
}

} // namespace

RavuzeHostTransmitter::RavuzeHostTransmitter(const QString& expectedVersion, const QString& secondText, quint16 port,
                                             const QString& programPath, QObject* parent)
    : QObject(parent)
    , m_sessionStart(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC))
    , m_secondText(secondText)
    , m_expectedVersion(expectedVersion)
    , m_ipc(new remote::ipc::IpcTcpServer(this))
    , m_relaunch(new QTimer(this))
    , m_programPath(programPath.isEmpty() ? defaultProgramPath() : programPath)
    , m_consoleUserProbe(&RavuzeHostTransmitter::GetCurrentConsoleUser)
    , m_launcher(std::make_unique<ProcessLauncher>())
{
    // Only the loopback address is set, and the port is opened not here but by startHostSession.
    // The server and the timer are children of this object, which frees them.
    m_ipc->setHost(QHostAddress::LocalHost, port);
    m_ipc->setMaxMessageBytes(kMaxIpcMessageBytes);
    connect(m_ipc, &remote::ipc::IpcTcpServer::sigClientConnected, this, &RavuzeHostTransmitter::onRavuzeConnected,
            Qt::DirectConnection);
    connect(m_ipc, &remote::ipc::IpcTcpServer::sigClientDisconnected, this,
            &RavuzeHostTransmitter::onRavuzeDisconnected, Qt::DirectConnection);
    connect(m_ipc, &remote::ipc::IpcTcpServer::sigMessageReceived, this, &RavuzeHostTransmitter::onIpcMessage,
            Qt::DirectConnection);
    m_relaunch->setSingleShot(true);
    connect(m_relaunch, &QTimer::timeout, this, &RavuzeHostTransmitter::relaunchForConsoleUser);
}

RavuzeHostTransmitter::~RavuzeHostTransmitter()
{
    // Pellor outlives us; only the port closes.
    m_ipc->doClose();
}

QString RavuzeHostTransmitter::defaultProgramPath()
{
    static const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(kRemotingHostBinaryName);
    return path;
}

const QStringList& RavuzeHostTransmitter::defaultArguments()
{
    static const QStringList arguments{QStringLiteral("--type=host")};
    return arguments;
}

// ---- the host-session contract ----

bool RavuzeHostTransmitter::startHostSession(const QJsonObject& options, const QString& tokens,
                                             const std::shared_ptr<StateHandler>& handler)
{
    // The port must listen before a launch, or the child would find nothing to connect to.
    // stopHostSession leaves it open for the next session.
    if (!m_ipc->isOpen() && !m_ipc->doOpen())
        return false;
    QJsonObject profile = makeRavuzeProfile(options);
    if (!handleRavuze(profile))
        return false;
    // Session state is stored only once the profile was accepted, so a refused start leaves the
    // previous handler and tokens as they were.
    m_stateHandler = handler;
    m_sessionActive = true;
    m_sessionTokens = tokens;
    return true;
}

// The handler is dropped first, so the stop below reports nothing to it, and with m_sessionActive
// false a lost connection is not taken for a restart.
void RavuzeHostTransmitter::stopHostSession(bool keepRunning)
{
    m_sessionActive = false;
    m_restarting = false;
    m_sessionTokens.clear();
    m_stateHandler.reset();
    if (keepRunning) {
        sendCommand(RavuzeCommand(RavuzeCommand::kCmdStop, QString()));
    } else {
        // A relaunch still due would start Pellor again after the stop.
        m_relaunch->stop();
        stopRavuze();
    }
}

// One token of 40 hex digits, the SHA-1 of a fresh UUID's text. The join adds nothing to a single
// entry but gives the form of a TOKEN_LIST value.
QString RavuzeHostTransmitter::createHostTokens()
{
    const QByteArray seed = QUuid::createUuid().toString().toLatin1();
    const QString token = QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex());
    return QStringList{token}.join(RavuzeCommand::kArgSeparator);
}

void RavuzeHostTransmitter::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    qDebug("host_status -> %s", statusName(status));
}

// ---- profiles ----

void RavuzeHostTransmitter::onConfigureXmpp(QadXmppClientPointInfo xmppInfo)
{
    // Only the base changes here; a running child keeps its profile until the next
    // startHostSession builds a new one.
    m_baseProfile = profile::makeBaseProfile(xmppInfo, profile::stunServerSetting());
    qDebug("Pellor base config: %s",
           qUtf8Printable(profile::profileTextForLog(m_baseProfile, QJsonDocument::Compact)));
}

QJsonObject RavuzeHostTransmitter::makeRavuzeProfile(const QJsonObject& options)
{
    const QJsonObject profile = profile::mergeSessionOptions(
        m_baseProfile, options, remote::helper::Configurator::instance()->takeoverUdpPortRange());
    qDebug("Pellor profile:\n%s", qUtf8Printable(profile::profileTextForLog(profile, QJsonDocument::Indented)));
    return profile;
}

// Brings the child in line with a new profile, which becomes the current one only on success. With
// a remote client connected it is refused, unless a kForcedRestart above 1 has just stopped the
// child and made the status Inactive.
bool RavuzeHostTransmitter::handleRavuze(QJsonObject& profile)
{
    if (!profile.contains(profile::kVerboseLevel))
        profile.insert(profile::kVerboseLevel, QJsonValue::Null);
    const int verbosity = profile.value(profile::kVerboseLevel).toInt();
    const int forcedRestart = profile.value(profile::kForcedRestart).toInt();
    // The restart flag is for this step alone: left in, it would reach the child and stay in
    // m_currentProfile.
    profile.remove(profile::kForcedRestart);
    maybeStopRavuze(forcedRestart);

    switch (m_status) {
    case Starting:
    case Started:
    case HostConnected:
    case XmppConnected:
        // Refused until Pellor is connected; it then gets the current profile.
        sendRavuzeProfile(profile);
        break;
    case Inactive:
        // While a console-user relaunch is due, this launch is that relaunch.
        if (!startRavuze(verbosity, m_relaunch->isActive() ? m_consoleUser : QString()))
            return false;
        break;
    case RemoteConnected:
        return false;
    }
    m_currentProfile = profile;
    return true;
}

// A value of 0 or less does not stop the child, 1 stops it unless a remote client is connected,
// and 2 or more stops it even then.
bool RavuzeHostTransmitter::maybeStopRavuze(int forcedRestart)
{
    if (forcedRestart <= 0 || m_status == Inactive)
        return false;
    if (forcedRestart == 1 && m_status == RemoteConnected)
        return false;
    stopRavuze();
    return true;
}

QString RavuzeHostTransmitter::getUserName() const
{
    return m_currentProfile.value(QadCommandNames::QAD_USERNAME_FIELD).toString();
}

bool RavuzeHostTransmitter::hasConsoleUser() const
{
    return !m_consoleUser.isEmpty() && m_consoleUser != kLoginWindowUser && m_consoleUser != kRootUser;
}

// ---- sending ----

bool RavuzeHostTransmitter::sendCommand(const RavuzeCommand& command)
{
    // Status values are compared by rank, so their declared order matters. A failure logs the
    // command's name alone, since the value may hold tokens or passwords.
    if (m_status >= HostConnected && hasRavuzeConnection()) {
        qDebug("Command to Pellor: '%s'", qUtf8Printable(command.toDebugString()));
        if (m_ipc->sendMsg(m_connection, command.encode()))
            return true;
    }
    qDebug("Command to Pellor is not sent: '%s'", qUtf8Printable(command.command));
    return false;
}

bool RavuzeHostTransmitter::sendRavuzeProfile(const QJsonObject& profile)
{
    const QString text = QString::fromUtf8(QJsonDocument(profile).toJson(QJsonDocument::Compact));
    return sendCommand(RavuzeCommand(RavuzeCommand::kCmdConfig, text));
}

void RavuzeHostTransmitter::onGetConfig()
{
    sendRavuzeProfile(m_currentProfile);
}

// ---- the process ----

bool RavuzeHostTransmitter::resolveUser(const QString& user, uid_t* uid)
{
    *uid = 0;
    // Uid 0 tells the launcher to run the program under our own uid. It stands for root and also
    // for a console whose owner cannot be read, so an empty user does not fail here.
    if (user.isEmpty()) {
        uid_t console = 0;
        if (m_consoleUserProbe && m_consoleUserProbe(&console, nullptr))
            *uid = console;
        return true;
    }
    if (user == kRootUser)
        return true;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    const int error = getpwnam_r(user.toLocal8Bit().constData(), &entry, buffer.data(), buffer.size(), &found);
    if (!found) {
        qDebugError("getpwnam", error ? error : ENOENT);
        return false;
    }
    *uid = found->pw_uid;
    return true;
}

bool RavuzeHostTransmitter::startRavuze(int verbosity, const QString& user)
{
    // This launch replaces a relaunch still due. A caller that wants to know of one has to ask
    // isActive() before, as handleRavuze does.
    m_relaunch->stop();
    // A child we still know of, connected or not, ends before the next one
    // starts: we never lose track of one.
    if (m_pid != 0)
        stopRavuze();
    m_verbosity = verbosity;
    setStatus(Starting);
    QStringList arguments = defaultArguments();
    arguments.append(QStringLiteral("--v=") + QString::number(verbosity));

    uid_t uid = 0;
    if (!resolveUser(user, &uid)) {
        // Never start Pellor under our own account for a user we cannot find.
        qWarning("Pellor is not started: user '%s' is unknown.", qUtf8Printable(user));
        setStatus(Inactive);
        return false;
    }
    qDebug("Starting Pellor for user '%s' (%u)", qUtf8Printable(user), unsigned(uid));

    QString error;
    const pid_t pid = m_launcher->launch(m_programPath, arguments, uid, &error);
    if (pid <= 0) {
        qWarning("Pellor process failed to start.");
        qDebug("%s", qUtf8Printable(error));
        qDebug("Arguments: { %s }", qUtf8Printable(arguments.join(QLatin1Char(','))));
        setStatus(Inactive);
        m_pid = 0;
        return false;
    }
    m_pid = pid;
    // onRavuzeConnected compares the peer with this uid, so it must be the one the child really
    // gets: a launch for 0 runs as getuid().
    m_launchUid = ProcessLauncher::effectiveUid(uid);
    qDebug("Arguments: { %s }, pid: %u", qUtf8Printable(arguments.join(QStringLiteral(", "))), unsigned(pid));
    setStatus(Started);
    return true;
}

void RavuzeHostTransmitter::relaunchForConsoleUser()
{
    startRavuze(m_verbosity, m_consoleUser);
}

// Ends the child and waits for it on the calling thread, for about stopBoundMs before it resorts
// to SIGKILL. Each path ends with m_pid 0 and Inactive; the session's handler and tokens stay, so
// a relaunched child can take the session up again.
void RavuzeHostTransmitter::stopRavuze()
{
    if (m_pid == 0) {
        qDebug("Pellor is supposed to be not running");
    } else {
        int status = 0;
        // The result tells three cases apart: 0 means still running, the pid means ended and
        // reaped just now, and -1 with ECHILD means reaped before, for instance by
        // isRavuzeStarted.
        const pid_t waited = waitpid(m_pid, &status, WNOHANG);
        if (waited < 0 && errno != ECHILD)
            qDebugError("waitpid", errno);
        if (waited == m_pid && WIFEXITED(status)) {
            qDebug("Pellor has already exited with status %d", WEXITSTATUS(status));
        } else if (waited == m_pid && WIFSIGNALED(status)) {
            qDebug("Pellor has already terminated by signal %d", WTERMSIG(status));
        } else if (waited == 0) {
            qDebug("Killing Pellor (pid = %u)", unsigned(m_pid));
            bool signalled = true;
            if (kill(m_pid, SIGTERM) != 0) {
                qDebugError("kill with SIGTERM", errno);
                signalled = false;
            }
            // A bounded wait for SIGTERM to take effect, then SIGKILL.
            bool ended = false;
            // The default 5000 ms in steps of 10 make 501 checks, about five seconds. A failed
            // SIGTERM skips the loop and goes straight to SIGKILL.
            for (int waitedMs = 0; signalled && waitedMs <= m_timings.stopBoundMs; waitedMs += kStopPollMs) {
                const pid_t result = waitpid(m_pid, &status, WNOHANG);
                if (result == m_pid || (result < 0 && errno == ECHILD)) {
                    ended = true;
                    break;
                }
                QThread::msleep(kStopPollMs);
            }
            if (!ended) {
                // SIGKILL cannot be caught or ignored, so the wait after it may block; without
                // that wait the child would stay a zombie.
                if (kill(m_pid, SIGKILL) != 0)
                    qDebugError("kill with SIGKILL", errno);
                else
                    waitpid(m_pid, &status, 0);
            }
        }
    }
    m_pid = 0;
    if (hasRavuzeConnection())
        m_ipc->closeSocket(m_connection, true);
    setStatus(Inactive);
}

// Asking also reaps a child that has ended. m_pid keeps its value until stopRavuze clears it, and
// a second call then gets -1 and still answers false.
bool RavuzeHostTransmitter::isRavuzeStarted() const
{
    if (m_pid == 0)
        return false;
    int status = 0;
    return waitpid(m_pid, &status, WNOHANG) == 0;
}

// Either pointer may be null. The name can come back empty on success, when the uid has no account
// entry.
bool RavuzeHostTransmitter::GetCurrentConsoleUser(uid_t* uid, QString* name)
{
    struct stat info{};
    if (stat("/dev/console", &info) != 0)
        return false;
    if (uid)
        *uid = info.st_uid;
    if (name)
        *name = userNameOf(info.st_uid);
    return true;
}

void RavuzeHostTransmitter::qDebugError(const char* operation, int error)
{
    qDebug("%s failed: %s (%d)", operation, strerror(error), error);
}

// ---- the IPC connection ----

void RavuzeHostTransmitter::onRavuzeConnected(remote::ipc::SocketDescriptor id)
{
    // Only our launched child, once, and only from the uid we launched it as.
    const bool expected = m_pid != 0 && !hasRavuzeConnection() && m_status < HostConnected;
    uid_t peer = 0;
    // The uid is read from the kernel's tables, not from anything the connecting program says. A
    // refused socket is closed without touching m_connection, so it cannot displace the child.
    if (!expected || !loopbackPeerUid(qintptr(id), &peer) || peer != m_launchUid) {
        qDebug("Unexpected Pellor connection, closing...");
        m_ipc->closeSocket(id, false);
        return;
    }
    // Connection and status are set before the profile is sent, as sendCommand refuses without
    // both. A profile accepted during the launch is delivered here.
    m_connection = id;
    qDebug("Pellor connected");
    setStatus(HostConnected);
    sendRavuzeProfile(m_currentProfile);
}

void RavuzeHostTransmitter::onRavuzeDisconnected(remote::ipc::SocketDescriptor id)
{
    if (id != m_connection)
        return;
    // Cleared first, so that fallbackStatus, reached through onClientDisconnected, no longer
    // counts the connection.
    m_connection = -1;
    // Signalling is Pellor's, over this connection: it went with it.
    m_signalingConnected = false;
    if (m_sessionActive) {
        // The next signalling connect in this session is then reported to the handler as a
        // restart. m_pid stays set: the child may still run, and the next startRavuze ends it.
        m_restarting = true;
        if (m_status == RemoteConnected)
            onClientDisconnected(QString(), -1);
    }
    setStatus(Inactive);
    qDebug("Pellor disconnected");
}

void RavuzeHostTransmitter::onIpcMessage(remote::ipc::SocketDescriptor id, const QString& line)
{
    if (id != m_connection)
        return;
    dispatchLine(id, line);
}

void RavuzeHostTransmitter::dispatchLine(remote::ipc::SocketDescriptor, const QString& line)
{
    qDebug("Command from Pellor: '%s'", qUtf8Printable(line));
    const RavuzeCommand command(line);
    using Handler = void (*)(RavuzeHostTransmitter*, const RavuzeCommand&);
    // The lambdas capture nothing and so convert to plain function pointers. A command not listed
    // is dropped after the log entry.
    static const std::pair<const QString*, Handler> handlers[] = {
        {&RavuzeCommand::kCmdVersion, [](RavuzeHostTransmitter* self, const RavuzeCommand& c) { self->onCheckVersion(c.value); }},
        {&RavuzeCommand::kCmdConfig, [](RavuzeHostTransmitter* self, const RavuzeCommand&) { self->onGetConfig(); }},
        {&RavuzeCommand::kCmdConnected, [](RavuzeHostTransmitter* self, const RavuzeCommand& c) { self->onClientConnected(c.value); }},
        {&RavuzeCommand::kCmdDisconnected,
         [](RavuzeHostTransmitter* self, const RavuzeCommand& c) {
             // value() gives an empty string for a missing argument: "DISCONNECTED:a|6" yields
             // reason 6, a bare "DISCONNECTED" yields reason 0.
             self->onClientDisconnected(c.args.value(0), c.args.value(1).toInt());
         }},
        {&RavuzeCommand::kCmdClientInfo, [](RavuzeHostTransmitter*, const RavuzeCommand&) {}},
        {&RavuzeCommand::kCmdSignalling,
         [](RavuzeHostTransmitter* self, const RavuzeCommand& c) {
             if (c.value == RavuzeCommand::kCmdConnected)
                 self->onSignalingConnected();
             else if (c.value == RavuzeCommand::kCmdDisconnected)
                 self->onSignalingDisconnected();
         }},
    };
    for (const auto& [name, handler] : handlers) {
        if (command.command == *name) {
            handler(this, command);
            return;
        }
    }
}

// ---- lines from Pellor ----

void RavuzeHostTransmitter::onCheckVersion(QString version)
{
    // Compared as numbers, so "1.2.3-rc1" counts as 1.2.3. A mismatch only warns; the child is
    // served all the same.
    if (QVersionNumber::fromString(version) != QVersionNumber::fromString(m_expectedVersion))
        qWarning("Pellor is not of expected version (%s)!", qUtf8Printable(m_expectedVersion));
}

void RavuzeHostTransmitter::onClientConnected(QString)
{
    m_sessionStart = QDateTime::currentDateTimeUtc();
    setStatus(RemoteConnected);
    // A pending idle stop must not hit a child that now serves a client.
    if (m_idleTimer) {
        killTimer(m_idleTimer);
        m_idleTimer = 0;
    }
    if (auto handler = m_stateHandler.lock())
        handler->onHostClientConnected();
}

// Picks the highest status that what is left supports: XmppConnected with signalling,
// HostConnected with a connection, Started with a child, else Inactive.
RavuzeHostTransmitter::Status RavuzeHostTransmitter::fallbackStatus(bool signalling) const
{
    if (signalling && m_signalingConnected)
        return XmppConnected;
    if (hasRavuzeConnection())
        return HostConnected;
    return m_pid != 0 ? Started : Inactive;
}

void RavuzeHostTransmitter::onClientDisconnected(QString, int reason)
{
    if (m_status == RemoteConnected)
        setStatus(fallbackStatus(true));
    m_sessionStart = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    // Either reason marks the next signalling connect as a restart; with another one the flag
    // keeps its value.
    if (reason == 0 || reason == 6)
        m_restarting = true;
    // One idle timer at a time: the countdown starts anew when a client leaves, five minutes by
    // default.
    if (m_idleTimer)
        killTimer(m_idleTimer);
    m_idleTimer = startTimer(m_timings.idleStopMs, Qt::CoarseTimer);
    if (auto handler = m_stateHandler.lock())
        handler->onHostClientDisconnected(reason);
}

void RavuzeHostTransmitter::onSignalingConnected()
{
    m_signalingConnected = true;
    // With a client connected the status must stay RemoteConnected, so signalling that returns
    // gets the tokens and nothing else happens.
    if (m_status == RemoteConnected) {
        sendCommand(RavuzeCommand(RavuzeCommand::kCmdTokenList, m_sessionTokens));
        return;
    }
    setStatus(XmppConnected);
    qDebug("is_active_session: %d, restarting: %d", int(m_sessionActive), int(m_restarting));
    if (!m_sessionActive) {
        sendCommand(RavuzeCommand(RavuzeCommand::kCmdTokenList, QadCommandNames::QAD_TOKEN_DEBUG_IF_ANY));
        return;
    }
    sendCommand(RavuzeCommand(RavuzeCommand::kCmdTokenList, m_sessionTokens));
    // Taken and cleared here, so that one restart is reported once; a later reconnect reports
    // false unless the flag was set again.
    const bool restart = m_restarting;
    m_restarting = false;
    // Holds only the handler's weak reference: a handler gone by then hears nothing.
    const std::weak_ptr<StateHandler> weak = m_stateHandler;
    QTimer::singleShot(m_timings.signalingReportMs, [weak, restart] {
        if (auto handler = weak.lock())
            handler->onHostSignalingConnected(restart);
    });
}

void RavuzeHostTransmitter::onSignalingDisconnected()
{
    m_signalingConnected = false;
    // The client's session goes on without signalling. Only the flag changes, and when the client
    // leaves, fallbackStatus finds it false and gives HostConnected if the connection still
    // stands.
    if (m_status == RemoteConnected)
        return;
    setStatus(fallbackStatus(false));
    if (auto handler = m_stateHandler.lock())
        handler->onHostSignalingDisconnected();
}

// ---- idle stop, console user, logout ----

void RavuzeHostTransmitter::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_idleTimer || m_idleTimer == 0) {
        QObject::timerEvent(event);
        return;
    }
    if (m_status != RemoteConnected) {
        qDebug("Stopping Pellor due to idle timeout.");
        stopRavuze();
    }
    // startTimer repeats until killed, so the countdown is ended by hand after its one use.
    killTimer(m_idleTimer);
    m_idleTimer = 0;
}

// Moves a child to the new console user: it is stopped now and launched again after a delay. With
// no child and no relaunch due, the name is merely remembered.
void RavuzeHostTransmitter::onConsoleUserChanged(QString currentUser)
{
    // Both cases become root, which resolveUser turns into uid 0, so the child then runs under our
    // own uid.
    if (currentUser.isEmpty() || currentUser == kLoginWindowUser)
        currentUser = kRootUser;
    m_consoleUser = currentUser;
    qDebug("New user: '%s', isFollow: %d, Pellor: %u", qUtf8Printable(currentUser), int(m_followConsoleUser),
           unsigned(m_pid));
    // A relaunch already due is for this user now, a second later.
    if (m_pid == 0 && !m_relaunch->isActive())
        return;
    m_restarting = true;
    if (m_pid != 0)
        stopRavuze();
    // start() sets a running timer back to the full delay: with the default 1000 ms, changes at 0
    // and 400 ms lead to one launch at 1400 ms, for the second user.
    m_relaunch->start(m_timings.relaunchDelayMs);
}

// A logout is only logged; it is onConsoleUserChanged that stops the child and moves it to another
// user.
void RavuzeHostTransmitter::onLoginSessionEnded(QString username, uid_t uid)
{
    qDebug("It appears the user '%s' (%d) has logged out.", qUtf8Printable(username), int(uid));
}

} // namespace remote::host
