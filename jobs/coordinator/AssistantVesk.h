#pragma once

#include "foundation/common/Initializer.h"
#include "jobs/core/ConnectionJob.h"
#include "jobs/core/TakeoverType.h"
#include "jobs/coordinator/RemoteClients.h"

#include <QMetaObject>
#include <QObject>

namespace jobs {
class JobExecutor;
class JobHost;
class JobLogger;
class JobMonitor;
class ViewerManager;
} // namespace jobs

class RemoteDataJob;

// The job coordinator: starts and raises the jobs of the devices' tools,
// one job per tool and device, aborts them and ends them all at shutdown.
// GUI thread.
class AssistantVesk : public QObject, public common::Initializer
{
    Q_OBJECT

public:
    explicit AssistantVesk(QObject* parent);
    ~AssistantVesk() override;

    // Before init; the host outlives the coordinator.
    void setHost(jobs::JobHost* host) { m_host = host; }
    // Makes the viewer manager, starts job logging and monitoring, keeps
    // the session-side network settings in step with the proxy settings and
    // ends the account's work when it signs out.
    void init();
    // In this order: monitoring stops, every job ends (and its end records
    // are written), the remote clients close, the viewer manager goes, job
    // logging ends.
    void shutdown() override;

    // Raises the device's job of that tool, or starts one: tool 0 a
    // takeover (types 3 and 4 over the remote-session protocol, the others
    // over signalling), tool 1 a file transfer, tool 2 device information.
    // Failures reach the user as a notice.
    void connectRemoteControl(const QString& token, RemoteToolType tool, TakeoverType type);
    // Aborts the device's jobs (every job for an empty token) and tells the
    // user when a device's job was aborted.
    void abortRemoteControl(const QString& token);
    bool hasActiveClients() const;

    jobs::JobExecutor* executor() const { return m_executor; }
    // Starts and drives the viewers of the takeovers; null before init()
    // and after shutdown().
    jobs::ViewerManager* viewers() const { return m_viewers; }

private:
    ConnectionJob::_ptr findJob(const QString& token, RemoteToolType tool) const;
    remote::client::RemotingClient::_ptr clientFor(const QString& token);
    void startDataJob(const std::shared_ptr<RemoteDataJob>& job, const QString& token);
    void startTakeover(const QString& token, TakeoverType type);
    void execute(const ConnectionJob::_ptr& job);
    void showStartFailure(RemoteToolType tool, const QString& reason) const;
    void applyProxySettings();
    void endSignedOutWork();

    jobs::JobHost* m_host = nullptr;
    jobs::JobExecutor* m_executor;
    jobs::JobMonitor* m_monitor = nullptr;
    jobs::JobLogger* m_logger = nullptr;
    jobs::ViewerManager* m_viewers = nullptr;
    jobs::RemoteClients m_clients;
    QMetaObject::Connection m_proxyChanges;
    QMetaObject::Connection m_signOut;
};
