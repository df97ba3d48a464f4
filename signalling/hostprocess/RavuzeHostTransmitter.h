#pragma once

#include "foundation/ipc/IpcTcpServer.h"
#include "remote/host/HostTransmitter.h"
#include "signalling/hostprocess/ProcessLauncher.h"
#include "signalling/hostprocess/RavuzeCommand.h"
#include "signalling/jid/QadXmppClientPointInfo.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>

#include <functional>
#include <memory>

#include <sys/types.h>

class QTimer;

namespace remote::host {

// Starts and supervises the screen-host program Pellor for the user at the
// console and is the screen host of takeover sessions. Pellor connects back
// to a loopback IPC port and speaks the line protocol of RavuzeCommand; the
// supervisor hands it its profile and the current session's tokens, follows
// its signalling and its remote client, and stops it on request, on a forced
// restart, when the console user changes and when it stays idle.
//
// Only the connection of the child we launched is served: one connection
// while a launch is expected and not yet connected, from the launch's uid.
// One child at a time: a launch first stops the one before, and a relaunch
// still due after a console-user change is made by the next launch, for
// the latest user, or dropped when the session stops.
// Lives on the GUI thread; every step is a direct call there.
class RavuzeHostTransmitter : public QObject, public HostTransmitter
{
    Q_OBJECT

public:
    static constexpr quint16 kDefaultPort = 20778;

    struct Timings
    {
        int idleStopMs = 300000;
        int relaunchDelayMs = 1000;
        int signalingReportMs = 100;
        // How long a stop waits for the program to end after SIGTERM.
        int stopBoundMs = 5000;
    };

    // The owner of /dev/console: its uid and login name.
    using ConsoleUserProbe = std::function<bool(uid_t*, QString*)>;

    // The program defaults to "Pellor" beside our executable.
    RavuzeHostTransmitter(const QString& expectedVersion, const QString& secondText, quint16 port = kDefaultPort,
                          const QString& programPath = QString(), QObject* parent = nullptr);
    ~RavuzeHostTransmitter() override;

    bool startHostSession(const QJsonObject& options, const QString& tokens,
                          const std::shared_ptr<StateHandler>& handler) override;
    void stopHostSession(bool keepRunning) override;
    QString createHostTokens() override;
    void setStatus(Status status) override;

    void setTimings(const Timings& timings) { m_timings = timings; }
    void setConsoleUserProbe(ConsoleUserProbe probe) { m_consoleUserProbe = std::move(probe); }
    void setLauncher(std::unique_ptr<ProcessLauncher> launcher) { m_launcher = std::move(launcher); }

    QString getUserName() const;
    QDateTime getSessionStartTime() const { return m_sessionStart; }
    bool hasConsoleUser() const;
    bool isRavuzeStarted() const;
    pid_t processId() const { return m_pid; }
    const QJsonObject& baseProfile() const { return m_baseProfile; }
    const QJsonObject& currentProfile() const { return m_currentProfile; }
    const QString& consoleUser() const { return m_consoleUser; }
    QString programPath() const { return m_programPath; }
    quint16 listeningPort() const { return m_ipc->listeningPort(); }

    static bool GetCurrentConsoleUser(uid_t* uid, QString* name);
    static QString defaultProgramPath();
    static const QStringList& defaultArguments();

    // A received line, as the IPC server delivers it.
    void dispatchLine(remote::ipc::SocketDescriptor id, const QString& line);

public slots:
    void onConfigureXmpp(QadXmppClientPointInfo xmppInfo);
    void onConsoleUserChanged(QString currentUser);
    void onLoginSessionEnded(QString username, uid_t uid);

signals:
    void sigServerError();
    void sigConnectionResponse(QString userName, QJsonObject data);

protected:
    void timerEvent(QTimerEvent* event) override;

private slots:
    void onRavuzeConnected(remote::ipc::SocketDescriptor id);
    void onRavuzeDisconnected(remote::ipc::SocketDescriptor id);
    void onGetConfig();
    void onClientConnected(QString jid);
    void onClientDisconnected(QString jid, int reason);
    void onSignalingConnected();
    void onSignalingDisconnected();
    void onCheckVersion(QString version);
    void onIpcMessage(remote::ipc::SocketDescriptor id, const QString& line);

private:
    QJsonObject makeRavuzeProfile(const QJsonObject& options);
    bool handleRavuze(QJsonObject& profile);
    bool sendCommand(const RavuzeCommand& command);
    bool sendRavuzeProfile(const QJsonObject& profile);
    bool startRavuze(int verbosity, const QString& user);
    void relaunchForConsoleUser();
    void stopRavuze();
    bool maybeStopRavuze(int forcedRestart);
    bool resolveUser(const QString& user, uid_t* uid);
    // The status a lost client or signalling falls back to.
    Status fallbackStatus(bool signalling) const;
    bool hasRavuzeConnection() const { return m_connection >= 0; }
    static void qDebugError(const char* operation, int error);

    QJsonObject m_baseProfile;
    QJsonObject m_currentProfile;
    QDateTime m_sessionStart;
    pid_t m_pid = 0;
    int m_idleTimer = 0;
    bool m_restarting = false;
    QString m_consoleUser;
    bool m_sessionActive = false;
    QString m_sessionTokens;
    QString m_secondText;
    QString m_expectedVersion;
    int m_verbosity = 0;
    bool m_followConsoleUser = true;
    bool m_signalingConnected = false;
    remote::ipc::IpcTcpServer* m_ipc;
    std::weak_ptr<StateHandler> m_stateHandler;
    // Due after a console-user change; always for the user of the last change.
    QTimer* m_relaunch;

    QString m_programPath;
    Timings m_timings;
    ConsoleUserProbe m_consoleUserProbe;
    std::unique_ptr<ProcessLauncher> m_launcher;
    // The admitted connection of our child, -1 while none.
    remote::ipc::SocketDescriptor m_connection = -1;
    uid_t m_launchUid = 0;
};

} // namespace remote::host
