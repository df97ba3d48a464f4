/*
 * Keeps the running jobs and passes their signals on as its own. execute() gives a job its id,
 * lists it, connects to it and starts it; onStateChanged takes it off the list once it has
 * finished. m_jobs holds the jobs strongly, while the connected lambdas hold them weakly, since a
 * strong pointer stored in a job's own connection would keep that job alive.
 */
#include "jobs/executor/JobExecutor.h"

#include <QRandomGenerator>
#include <QTimer>
#include <QtDebug>

#include <unordered_set>

namespace jobs {

JobExecutor::JobExecutor(QObject* parent)
    : QObject(parent)
{
    setInitialized(true);
}

JobExecutor::~JobExecutor() = default;

quint64 JobExecutor::nextJobId()
{
    // Ids name windows and log lines for the whole run: never reused.
    static std::unordered_set<quint64> given;
    quint64 id = 0;
    do {
        // insert() reports false for an id given before, so that value is drawn again; a zero is
        // drawn again without being stored.
        id = QRandomGenerator::global()->generate64();
    } while (id == 0 || !given.insert(id).second);
    return id;
}

ConnectionJob::_ptr JobExecutor::execute(const ConnectionJob::_ptr& job)
{
    if (!job || !isInitialized())
        return nullptr;
    if (const auto running = findJob(job->deviceToken(), QString::fromLatin1(job->className()))) {
        qDebug("%s for this device runs already as job %llu", job->className(),
               static_cast<unsigned long long>(running->id()));
        return running;
    }
    job->setId(nextJobId());
    m_jobs.append(job);
    const std::weak_ptr<ConnectionJob> weak = job;
    connect(job.get(), &ConnectionJob::sig_onConnectionProgress, this,
            [this, weak](const ConnectionJob::ConnectionJobInfo&, ConnectionJob::ConnectionJobProgress previous,
                         ConnectionJob::ConnectionJobProgress current) {
                if (const auto held = weak.lock())
                    emit sig_onJobProgress(held, previous, current);
            });
    connect(job.get(), &ConnectionJob::sig_onStateChanged, this,
            [this, weak](const ConnectionJob::ConnectionJobInfo&, ConnectionJob::JobState previous,
                         ConnectionJob::JobState current) {
                if (const auto held = weak.lock())
                    onStateChanged(held, previous, current);
            });
    qDebug("%s started as job %llu", job->className(), static_cast<unsigned long long>(job->id()));
    // By now the job has its id, is listed and is connected. Listeners thus hear of it before its
    // first change, and a job that finishes inside start() is still taken off the list.
    emit sig_onJobStarted(job);
    job->start();
    return job;
}

void JobExecutor::onStateChanged(const ConnectionJob::_ptr& job, ConnectionJob::JobState previous,
                                 ConnectionJob::JobState current)
{
    // Relayed before the removal, so directly connected receivers still find the job in the list.
    emit sig_onJobStateChanged(job, previous, current);
    if (current != ConnectionJob::FINISHED)
        return;
    m_jobs.removeAll(job);
    disconnect(job.get(), nullptr, this, nullptr);
    // The job is still inside its finish(): it is let go on a later turn.
    QTimer::singleShot(0, this, [job] {});
}

ConnectionJob::_ptr JobExecutor::findJob(const QString& token, const QString& className) const
{
    for (const auto& job : m_jobs) {
        if (job->deviceToken() == token && QLatin1String(job->className()) == className)
            return job;
    }
    return nullptr;
}

QList<ConnectionJob::_ptr> JobExecutor::jobsOf(const QString& token) const
{
    QList<ConnectionJob::_ptr> found;
    for (const auto& job : m_jobs) {
        if (job->deviceToken() == token)
            found.append(job);
    }
    return found;
}

void JobExecutor::shutdown()
{
    // Comes first, so that a slot reacting to an aborted job cannot start another one through
    // execute().
    common::Initializer::shutdown();
    // A copy, because finishing a job leads to onStateChanged, which removes it from m_jobs during
    // the loop.
    const QList<ConnectionJob::_ptr> running = m_jobs;
    for (const auto& job : running)
        job->finish(ConnectionJob::ABORTED);
    m_jobs.clear();
}

} // namespace jobs
