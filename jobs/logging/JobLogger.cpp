/*
 * Turns signals of the job executor and the user account into audit records and log-collector
 * events. init makes the connections; from then on a job's start sends an event, its linked and
 * finished states write session records, and sign-in and sign-out write account records. The
 * records go to the shared AuditLogger, the events to the shared MirvakLogger. shutdown cuts the
 * connections before it flushes the audit queues.
 */
#include "jobs/logging/JobLogger.h"

#include "foundation/telemetry/AuditLogger.h"
#include "foundation/telemetry/MirvakLogger.h"
#include "jobs/audit/FileLogRecord.h"
#include "jobs/audit/MirvakEvents.h"
#include "jobs/executor/JobExecutor.h"
#include "jobs/logging/JobRecords.h"
#include "portal/account/LoginRecord.h"
#include "portal/account/UserAccount.h"

#include <QVariant>

namespace jobs {

using app::audit::ActionType;
using telemetry::audit::AuditLogger;

namespace {

// Accepts a JSON number or numeric text, so 42 and "42" both give 42. Anything that does not
// convert gives -1, which keeps a failure distinct from a real 0.
int userIdOf(const QJsonValue& value)
{
    bool ok = false;
    const int id = value.toVariant().toInt(&ok);
    return ok ? id : -1;
}

void sendJobEvent(const QString& name, const ConnectionJob& job)
{
    telemetry::mirvak::MirvakLogger::instance().info(
        QJsonObject{{app::mirvak::KEY_NAME, name}, {app::mirvak::KEY_JOB_SID, job.sessionId()}});
}

} // namespace

JobLogger::JobLogger(QObject* parent)
    : QObject(parent)
{
}

void JobLogger::init(JobExecutor* executor, app::UserAccount* account)
{
    // Both pointers are QPointers and turn null if the object is destroyed first, which shutdown
    // checks for. The executor itself must not be null here.
    m_executor = executor;
    m_account = account;
    // Passing this as the context object ties the lambda to this logger, so shutdown can
    // disconnect it by receiver. A second init without a shutdown between would connect again and
    // record each event twice.
    connect(executor, &JobExecutor::sig_onJobStarted, this,
            [this](const ConnectionJob::_ptr& job) { onJobStarted(*job); });
    connect(executor, &JobExecutor::sig_onJobStateChanged, this,
            [this](const ConnectionJob::_ptr& job, ConnectionJob::JobState, ConnectionJob::JobState current) {
                onJobStateChanged(*job, current);
            });
    if (account) {
        connect(account, &app::UserAccount::sig_onUserLogin, this, [this] { writeAccountRecord(ActionType::Login); });
        // The session's headers and ids are still set: the record goes out
        // under them with the flush that ends the session.
        connect(account, &app::UserAccount::sig_onUserLoggingOut, this,
                [this] { writeAccountRecord(ActionType::Logout); });
    }
    setInitialized(true);
}

void JobLogger::shutdown()
{
    if (m_executor)
        disconnect(m_executor, nullptr, this, nullptr);
    if (m_account)
        disconnect(m_account, nullptr, this, nullptr);
    m_executor = nullptr;
    m_account = nullptr;
    // Comes after the disconnects, so no further job or account signal adds a record behind the
    // flush.
    emit AuditLogger::instance().flushQueues();
    common::Initializer::shutdown();
}

void JobLogger::onJobStarted(const ConnectionJob& job)
{
    sendJobEvent(app::mirvak::NAME_JOB_STARTED, job);
}

void JobLogger::onJobStateChanged(const ConnectionJob& job, ConnectionJob::JobState current)
{
    const bool fileJob = job.tool() == RemoteToolType::RemoteFile;
    if (current == ConnectionJob::LINKED) {
        writeSessionRecord(job, ActionType::SessionStarted);
        if (fileJob)
            writeFileSessionRecord(job, ActionType::FileTransferSessionStarted);
    } else if (current == ConnectionJob::FINISHED) {
        // A file job that failed before it was linked has no file session start record, so it gets
        // no end record either. The general end record below is written in both cases. The file
        // session ends first, which nests it inside the job's session.
        if (fileJob && job.wasLinked())
            writeFileSessionRecord(job, ActionType::FileTransferSessionEnded);
        writeSessionRecord(job, ActionType::SessionEnded);
        sendJobEvent(app::mirvak::NAME_JOB_FINISHED, job);
    }
}

void JobLogger::writeSessionRecord(const ConnectionJob& job, ActionType action)
{
    LogJobSession record;
    record.init(job.deviceId(), job.deviceName(), action);
    record.sessionId(job.sessionId());
    record.tool(QString::fromLatin1(job.className()));
    // Duration and error are known only at the end, so a start record leaves them out.
    if (action == ActionType::SessionEnded) {
        record.duration(job.runningMs());
        record.jobError(int(job.error()), QString::fromLatin1(jobErrorName(job.error())));
    }
    AuditLogger::instance().sendMessage(record);
}

void JobLogger::writeFileSessionRecord(const ConnectionJob& job, ActionType action)
{
    app::audit::FileLogRecord<> record;
    record.init(job.deviceId(), job.deviceName(), action);
    record.fileSessionId(job.sessionId());
    AuditLogger::instance().sendMessage(record);
}

// Id and name come from the stored login record and not from m_account, so that record must be in
// place when either account signal arrives.
void JobLogger::writeAccountRecord(ActionType action)
{
    const app::LoginRecord login = app::LoginRecord::stored();
    LogAccount record;
    record.init(userIdOf(login.userId), login.accountName, action);
    AuditLogger::instance().sendMessage(record);
}

} // namespace jobs
