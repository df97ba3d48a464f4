/*
 * Reports the steps of a transfer to two places: the audit logger gets a record from each of the
 * three writers, the log collector an event only when a transfer ends. auditRecord() and
 * collectorEvent() build the shared part from the task and the job, and the writer adds times,
 * status or duration before sending. The previous logged state comes in as an argument, because
 * the task itself may already have moved on when the writer runs.
 */
#include "transfer/queue/TransferRecords.h"

#include "foundation/telemetry/AuditLogger.h"
#include "foundation/telemetry/MirvakLogger.h"
#include "jobs/audit/LogFileTransfer.h"
#include "jobs/audit/MirvakEvents.h"
#include "transfer/TransferErrorText.h"
#include "transfer/tasks/TransferTask.h"

#include <QDateTime>
#include <QJsonObject>

namespace transferrecords {

namespace {

using app::audit::FileOperationStatus;

bool isFolder(const TransferTask& task)
{
    return task.taskType() == 1;
}

app::audit::LogFileTransfer auditRecord(const TransferTask& task, const JobInfo& job)
{
    app::audit::LogFileTransfer record(
        job.deviceName, job.deviceId,
        task.type() == TransferType::Upload ? app::audit::Direction::Send : app::audit::Direction::Receive,
        isFolder(task) ? app::audit::FileType::Folder : app::audit::FileType::File);
    record.fileSessionId(job.fileSessionId);
    return record;
}

QString eventName(const TransferTask& task)
{
    if (task.type() == TransferType::Upload)
        return isFolder(task) ? NAME_SEND_FOLDER : NAME_SEND_FILE;
    return isFolder(task) ? NAME_RECEIVE_FOLDER : NAME_RECEIVE_FILE;
}

QJsonObject collectorEvent(const TransferTask& task, const JobInfo& job, const QString& message)
{
    using namespace app::mirvak;
    return QJsonObject{{KEY_JOB_SID, job.fileSessionId}, {KEY_NAME, eventName(task)},
                       {KEY_LABEL1, LABEL_SOURCE},       {KEY_VALUE1, task.source()},
                       {KEY_LABEL2, LABEL_DEST},         {KEY_VALUE2, task.destination()},
                       {KEY_MESSAGE, message}};
}

} // namespace

FileOperationStatus auditStatus(TransferState state)
{
    switch (state) {
    case TransferState::InProgress:
        return FileOperationStatus::Transferring;
    case TransferState::Paused:
        return FileOperationStatus::Paused;
    case TransferState::Completed:
        return FileOperationStatus::Completed;
    case TransferState::Canceled:
        return FileOperationStatus::Cancelled;
    case TransferState::Error:
        return FileOperationStatus::Failed;
    // Pending lands here, so a first start is recorded as None to Transferring, while a resume
    // reads Paused to Transferring.
    default:
        return FileOperationStatus::None;
    }
}

void writeStateRecord(const TransferTask& task, const JobInfo& job, TransferState oldLogged,
                      TransferState newLogged)
{
    app::audit::LogFileTransfer record = auditRecord(task, job);
    record.transferStarted(task.startedAt());
    record.fileNames(task.source(), task.destination());
    record.status(auditStatus(oldLogged), auditStatus(newLogged));
    telemetry::audit::AuditLogger::instance().sendMessage(record);
}

void writeCompletionRecords(const TransferTask& task, const JobInfo& job, TransferState oldLogged)
{
    // Read once, so that the end time in the audit record and the duration in the event agree.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    app::audit::LogFileTransfer record = auditRecord(task, job);
    record.transferEnded(task.startedAt(), now);
    record.fileNames(task.source(), task.destination());
    record.status(auditStatus(oldLogged), FileOperationStatus::Completed);
    telemetry::audit::AuditLogger::instance().sendMessage(record);

    QJsonObject event = collectorEvent(task, job, app::mirvak::messageCompleted());
    // startedAt() has to be in milliseconds since the epoch, like `now`: a start at 1000 and an
    // end at 4500 give 3500.
    event.insert(KEY_DURATION, double(now - task.startedAt()));
    telemetry::mirvak::MirvakLogger::instance().info(event);
}

void writeFailureRecords(const TransferTask& task, const JobInfo& job, const remote::base::Error& error,
                         TransferState oldLogged)
{
    // The error code alone separates a cancellation from a failure, so a caller must pass CANCELED
    // for the former, as TransferManager::recordCancellation() does.
    const bool cancelled = error.errorCode() == remote::base::CANCELED;
    app::audit::LogFileTransfer record = auditRecord(task, job);
    record.transferEnded(task.startedAt(), QDateTime::currentMSecsSinceEpoch());
    record.fileNames(task.source(), task.destination());
    record.status(auditStatus(oldLogged), cancelled ? FileOperationStatus::Cancelled : FileOperationStatus::Failed);
    // The audit record of a cancellation carries no error code or description. The collector event
    // below makes no such difference: both cases go out at error level with the error's text.
    if (!cancelled)
        record.transferError(int(error.errorCode()), fileTransferErrorDescription(error.errorCode()));
    telemetry::audit::AuditLogger::instance().sendMessage(record);

    telemetry::mirvak::MirvakLogger::instance().error(collectorEvent(
        task, job, app::mirvak::messageFailed(error.platformErrorCode(), error.text())));
}

} // namespace transferrecords
