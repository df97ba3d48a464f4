#pragma once

#include "foundation/common/Initializer.h"
#include "jobs/core/ConnectionJob.h"

#include <QList>
#include <QObject>

namespace jobs {

// Runs the jobs: gives each its id, holds it while it runs, relays its
// changes to the monitor and the logger, and lets it go once it finished.
// One job per class and device: a second one is refused. GUI thread.
class JobExecutor : public QObject, public common::Initializer
{
    Q_OBJECT

public:
    explicit JobExecutor(QObject* parent = nullptr);
    ~JobExecutor() override;

    // A random non-zero number that no earlier call of this run gave.
    static quint64 nextJobId();

    // Starts the job unless a job of its class runs for its device; answers
    // the job that runs (the given one or the earlier one), or null once
    // the executor was shut down.
    ConnectionJob::_ptr execute(const ConnectionJob::_ptr& job);

    ConnectionJob::_ptr findJob(const QString& token, const QString& className) const;
    QList<ConnectionJob::_ptr> jobsOf(const QString& token) const;
    const QList<ConnectionJob::_ptr>& jobs() const { return m_jobs; }
    int count() const { return m_jobs.size(); }

    // Finishes every job as aborted, then refuses new ones.
    void shutdown() override;

signals:
    void sig_onJobStarted(ConnectionJob::_ptr job);
    void sig_onJobProgress(ConnectionJob::_ptr job, ConnectionJob::ConnectionJobProgress previous,
                           ConnectionJob::ConnectionJobProgress current);
    void sig_onJobStateChanged(ConnectionJob::_ptr job, ConnectionJob::JobState previous, ConnectionJob::JobState current);

private:
    void onStateChanged(const ConnectionJob::_ptr& job, ConnectionJob::JobState previous, ConnectionJob::JobState current);

    QList<ConnectionJob::_ptr> m_jobs;
};

} // namespace jobs
