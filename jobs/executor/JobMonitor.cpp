/*
 * Turns the executor's signals into device statuses for the host. Progress goes through statusOf,
 * and a value without a status is not reported; the end of a job is taken from its state instead
 * and reported as Ready. init() connects to the executor, which must not be null, and shutdown()
 * cuts these connections.
 */
#include "jobs/executor/JobMonitor.h"

#include "jobs/executor/JobExecutor.h"
#include "jobs/host/JobHost.h"

namespace jobs {

JobMonitor::JobMonitor(JobHost* host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
}

void JobMonitor::init(JobExecutor* executor)
{
    m_executor = executor;
    connect(executor, &JobExecutor::sig_onJobProgress, this,
            [this](const ConnectionJob::_ptr& job, ConnectionJob::ConnectionJobProgress,
                   ConnectionJob::ConnectionJobProgress current) {
                if (const auto status = statusOf(current))
                    report(*job, *status);
            });
    connect(executor, &JobExecutor::sig_onJobStateChanged, this,
            [this](const ConnectionJob::_ptr& job, ConnectionJob::JobState, ConnectionJob::JobState current) {
                if (current == ConnectionJob::FINISHED)
                    report(*job, RemoteToolStatus::Ready);
            });
    setInitialized(true);
}

void JobMonitor::shutdown()
{
    // The pointer is cleared afterwards, so a second call skips the disconnect.
    if (m_executor)
        disconnect(m_executor, nullptr, this, nullptr);
    m_executor = nullptr;
    common::Initializer::shutdown();
}

std::optional<RemoteToolStatus> JobMonitor::statusOf(ConnectionJob::ConnectionJobProgress progress)
{
    // A session that is suspended, resumes and connects again is thus shown as Disconnected,
    // Connecting and Connected.
    switch (progress) {
    case ConnectionJob::PROGRESS_CONNECTING:
    case ConnectionJob::PROGRESS_APPROVING:
    case ConnectionJob::PROGRESS_RESUMING: return RemoteToolStatus::Connecting;
    case ConnectionJob::PROGRESS_CONNECTED: return RemoteToolStatus::Connected;
    case ConnectionJob::PROGRESS_SUSPENDED: return RemoteToolStatus::Disconnected;
    case ConnectionJob::PROGRESS_NONE:
    // Closing gives no status of its own; Ready follows when the job's state becomes FINISHED.
    case ConnectionJob::PROGRESS_CLOSED: break;
    }
    return std::nullopt;
}

void JobMonitor::report(const ConnectionJob& job, RemoteToolStatus status)
{
    if (m_host)
        m_host->updateDeviceStatus(job.deviceToken(), QString::fromLatin1(job.className()), status);
}

} // namespace jobs
