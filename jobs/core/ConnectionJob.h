#pragma once

#include "foundation/common/DeclarePtr.h"
#include "jobs/core/JobError.h"
#include "remote/proto/ProtocolTypes.h"
#include "signalling/devices/DeviceInfo.h"

#include <QElapsedTimer>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace jobs {
class JobExecutor;
class JobHost;
} // namespace jobs

// Base of every job: the work of one tool for one device, from the request
// to the end of its session. A job is a shared object (the executor, its
// window and pending callbacks hold it) living on the GUI thread.
//
// State: CREATED -> STARTING (the executor started it) -> CONNECTING (its
// connection is open) -> LINKED (its window is up) -> FINISHED. Connection
// progress follows the session: 1 connecting (accepted), 2 approving, 3
// connected, 4 suspended, 5 resuming, 6 closed; every change is announced
// before the job's hook for it runs.
//
// The meta-object class name is the job's class name for the application
// (device status, window keys): job classes live outside any namespace.
class ConnectionJob : public QObject,
                      public jobs::JobErrorCodes,
                      public std::enable_shared_from_this<ConnectionJob>,
                      public common::DeclarePtr<ConnectionJob>
{
    Q_OBJECT

public:
    enum JobState : int {
        CREATED = 0,
        STARTING = 1,
        CONNECTING = 2,
        LINKED = 3,
        FINISHED = 4,
    };
    Q_ENUM(JobState)

    enum ConnectionJobProgress : int {
        PROGRESS_NONE = 0,
        PROGRESS_CONNECTING = 1,
        PROGRESS_APPROVING = 2,
        PROGRESS_CONNECTED = 3,
        PROGRESS_SUSPENDED = 4,
        PROGRESS_RESUMING = 5,
        PROGRESS_CLOSED = 6,
    };
    Q_ENUM(ConnectionJobProgress)

    // A copy of the job's identity that travels in queued signals and
    // outlives the job; default-made it names no job and no device.
    struct ConnectionJobInfo
    {
        ConnectionJobInfo() = default;
        explicit ConnectionJobInfo(const ConnectionJob& job);

        quint64 jobId = 0;
        QString deviceName;
        qint32 deviceId = -1;
        QString fileSessionId;
    };

    // Restarts in a row without reaching "connected" before the job gives up.
    // A restart waits, uncounted, while the device's agent is known to be
    // off line, and runs when it is back.
    static constexpr int kMaxRestarts = 5;

    explicit ConnectionJob(QObject* parent = nullptr);
    ~ConnectionJob() override;

    // The application; set before the job is initialised, may stay null.
    void setHost(jobs::JobHost* host) { m_host = host; }
    jobs::JobHost* host() const { return m_host; }

    virtual RemoteToolType tool() const = 0;
    const char* className() const { return metaObject()->className(); }

    // Given by the executor; 0 for a job it never ran.
    quint64 id() const { return m_id; }
    const QString& deviceToken() const { return m_deviceToken; }
    const QString& deviceName() const { return m_deviceName; }
    qint32 deviceId() const { return m_deviceId; }
    // Made for this job; names its sessions in the records.
    const QString& sessionId() const { return m_sessionId; }

    JobState state() const { return m_state; }
    ConnectionJobProgress progress() const { return m_progress; }
    JobError error() const { return m_error; }
    // Why the last session ended; valid once the progress was 6.
    remote::proto::SessionError sessionError() const { return m_sessionError; }
    bool wasLinked() const { return m_wasLinked; }
    // True from the moment finish() begins.
    bool hasEnded() const { return m_finishing || m_state == FINISHED; }
    // A lost session waits for the device's agent to come back on line.
    bool isWaitingForDevice() const { return m_waitingForDevice; }
    // Milliseconds since the executor started the job; 0 before.
    qint64 runningMs() const { return m_started.isValid() ? m_started.elapsed() : 0; }

    // Called by the executor once the job is registered.
    void start();
    void raiseWindow();
    // Ends the job once: records the error, stops the connection, runs
    // doFinish and only then becomes FINISHED. Later calls, also from
    // inside doFinish, return at once.
    void finish(JobError error);
    // A linked job whose session was lost (1 peer offline, 6 channel error,
    // 8 signalling time-out) restarts it on a later turn; otherwise the
    // connection is closed with `error`, unless it already is.
    void stop(remote::proto::SessionError error);

signals:
    void sig_onConnectionProgress(ConnectionJob::ConnectionJobInfo info, ConnectionJob::ConnectionJobProgress previous,
                                  ConnectionJob::ConnectionJobProgress current);
    void sig_onStateChanged(ConnectionJob::ConnectionJobInfo info, ConnectionJob::JobState previous,
                            ConnectionJob::JobState current);

protected:
    // The job of `weak` for a late callback; null once it is gone or ended.
    template <typename Job>
    static std::shared_ptr<Job> lockRunning(const std::weak_ptr<ConnectionJob>& weak)
    {
        const auto job = weak.lock();
        return job && !job->hasEnded() ? std::static_pointer_cast<Job>(job) : nullptr;
    }

    void setDevice(const QString& token, const QString& name, qint32 id);
    void markConnecting();
    // The job's window is up.
    void setLinked();
    // The connection reports its progress; `sessionError` counts at 6.
    void updateProgress(ConnectionJobProgress progress, remote::proto::SessionError sessionError);
    // Ends the job because its session could not be had.
    void failSession(remote::proto::SessionError sessionError);
    // Shows "<tool> failed to start. <reason>" for an error that has a text.
    void reportError() const;
    // Connects anew on a later turn, as after a lost session, within the
    // same limit of restarts; for a device that asks to start over.
    void requestRestart(remote::proto::SessionError error);
    bool isRestartPending() const { return m_restartPending; }

    // Begin the work (ask for data, open the connection).
    virtual void doStart() = 0;
    // Close the connection, if there is one.
    virtual void doStop(remote::proto::SessionError error) = 0;
    // Drop the lost connection and open a new one.
    virtual void doRestart() = 0;

    virtual void doOnConnecting() {}
    virtual void doOnApproving() {}
    virtual void doOnConnected() {}
    virtual void doOnSuspended() {}
    virtual void doOnResuming() {}
    // A job that never linked finishes with the session's error; a linked
    // one stops (and so restarts after a lost session).
    virtual void doOnClosed();
    virtual void doFinish() {}
    virtual void doRaiseWindow() {}

private:
    friend class jobs::JobExecutor;
    void setId(quint64 id) { m_id = id; }
    void setState(JobState state);
    void runHook(ConnectionJobProgress progress);
    void scheduleRestart(remote::proto::SessionError error);
    void restart();
    // From the window on, the device's presence (data jobs): its agent going
    // off line ends the session at once (its keep-alive would notice only
    // much later), and its return runs the restart that waits for it.
    void watchDevicePresence();
    void onDevicePresence(const QString& bareJid, const QStringList& agentResources);

    jobs::JobHost* m_host = nullptr;
    quint64 m_id = 0;
    QString m_deviceToken;
    QString m_deviceName;
    qint32 m_deviceId = -1;
    QString m_sessionId;
    JobState m_state = CREATED;
    ConnectionJobProgress m_progress = PROGRESS_NONE;
    JobError m_error = NO_ERROR;
    remote::proto::SessionError m_sessionError = remote::proto::OK;
    bool m_finishing = false;
    bool m_wasLinked = false;
    bool m_restartPending = false;
    remote::proto::SessionError m_restartError = remote::proto::OK;
    int m_restarts = 0;
    bool m_deviceOffline = false; // as the last presence of its agent said
    bool m_waitingForDevice = false;
    QMetaObject::Connection m_presenceWatch;
    QElapsedTimer m_started;
};

Q_DECLARE_METATYPE(ConnectionJob::ConnectionJobInfo)
