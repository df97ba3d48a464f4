#pragma once

#include "foundation/ipc/IpcTypes.h"
#include "jobs/core/ConnectionJob.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <memory>

class IPCCommand;
class QProcess;

namespace remote::ipc {
class IpcLocalServer;
}

namespace jobs {

class JobHost;

// Starts and drives the viewer program of the takeover jobs, one viewer per
// job, and is the console's side of their IPC conversation. GUI thread.
//
// The program gets exactly one argument, the job id (no shell). The viewer
// connects to the console's owner-only socket and sends AUTH with that id;
// AUTH counts once per job, only from the process started for the job (the
// socket's peer process), and is answered START {"link", "xmpp", "user",
// "policy"} and DEVICE_INFO {"deviceName", "deviceId"}. Anything else
// before a good AUTH, a bad AUTH and a second one get CLOSE and lose the
// socket. The session link travels only over this socket.
//
// A viewer that closes (ABOUT_TO_CLOSE), crashes or loses its socket ends
// its job. closeViewer() sends CLOSE and ends the process 5 s later if it is
// still there; the job then hears no more of it, but its telemetry is still
// passed on while it closes.
class ViewerManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int kCloseGraceMs = 5000;

    explicit ViewerManager(JobHost* host, QObject* parent = nullptr);
    // Closes every viewer, waits a moment for them to leave, ends the rest.
    ~ViewerManager() override;

    // The viewer program; by default "vistrel" beside the running program.
    void setProgramPath(const QString& path) { m_programPath = path; }
    QString programPath() const;

    // Starts the job's viewer with the session link and the portal's
    // takeover policy; false (the job keeps running) when the IPC server
    // cannot be opened or the job has a viewer already.
    bool startViewer(const ConnectionJob::_ptr& job, const QString& linkText, int policy);
    // Brings the job's viewer to the front.
    void raiseViewer(quint64 jobId);
    void closeViewer(quint64 jobId);

    // Whether the job has a viewer it has not let go.
    bool hasViewer(quint64 jobId) const;
    // Viewer processes that still run, closing ones included.
    int count() const { return int(m_viewers.size()); }
    // The process id of the job's viewer; 0 when there is none.
    qint64 processId(quint64 jobId) const;
    QString serverPath() const;

signals:
    // The viewer's window shows the session (READY, LUMOV_AUTH_SUCCEEDED).
    void sigViewerReady(quint64 jobId);

private:
    struct Viewer
    {
        quint64 jobId = 0;
        std::weak_ptr<ConnectionJob> job;
        // Kept for the telemetry of a viewer that outlives its job.
        QString deviceToken;
        QString deviceName;
        qint32 deviceId = -1;
        QString jobClass;
        QString link;
        int policy = 0;
        QPointer<QProcess> process;
        remote::ipc::SocketDescriptor socket = -1;
        bool ready = false;
        // The job let go of it (closeViewer), or it ended its job.
        bool released = false;
    };

    using Viewers = std::map<quint64, Viewer>;

    bool openServer();
    // The viewer the job has not let go of.
    Viewers::iterator current(quint64 jobId);
    Viewers::const_iterator current(quint64 jobId) const;
    Viewers::iterator ofSocket(remote::ipc::SocketDescriptor socket);

    void onMessage(remote::ipc::SocketDescriptor socket, const QString& message);
    void onDisconnected(remote::ipc::SocketDescriptor socket);
    void onProcessEnded(quint64 serial);
    void authenticate(remote::ipc::SocketDescriptor socket, const IPCCommand& command);
    void refuse(remote::ipc::SocketDescriptor socket, const char* why);
    void dispatch(quint64 serial, const IPCCommand& command);
    void onStatus(const Viewer& viewer, const QString& value);
    void relayAudit(const Viewer& viewer, QJsonObject record);
    // The viewer ended without being asked to; its job ends with it.
    void lose(quint64 serial, bool announced);
    void release(Viewer& viewer);

    JobHost* m_host;
    QString m_programPath;
    remote::ipc::IpcLocalServer* m_server;
    // By a number of their own: a job that starts over has a new viewer
    // while the old one still closes.
    Viewers m_viewers;
    quint64 m_serial = 0;
};

} // namespace jobs
