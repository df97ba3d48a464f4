#pragma once

#include "foundation/common/Initializer.h"
#include "jobs/core/ConnectionJob.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace jobs {

class JobExecutor;
class JobHost;

// Keeps the device list's session status in step with the jobs: every
// progress and state change of a running job becomes the device's status
// for the job's tool.
class JobMonitor : public QObject, public common::Initializer
{
    Q_OBJECT

public:
    explicit JobMonitor(JobHost* host, QObject* parent = nullptr);

    void init(JobExecutor* executor);
    // Stops reporting.
    void shutdown() override;

    // Connecting for 1, 2 and 5; Connected for 3; Disconnected for 4;
    // nothing for the others.
    static std::optional<RemoteToolStatus> statusOf(ConnectionJob::ConnectionJobProgress progress);

private:
    void report(const ConnectionJob& job, RemoteToolStatus status);

    JobHost* m_host;
    QPointer<JobExecutor> m_executor;
};

} // namespace jobs
