#pragma once

#include "jobs/audit/AuditTypes.h"
#include "jobs/core/ConnectionJob.h"
#include "remote/base/Error.h"
#include "transfer/TransferState.h"

class TransferTask;

// The audit records and log-collector events of queued transfers: one for
// every start, pause, resume and end. Each names the task by its paths and
// direction and the job by its device and file-transfer session.
namespace transferrecords {

// Log-collector words of transfers.
inline const QString NAME_SEND_FILE = QStringLiteral("send file");
inline const QString NAME_SEND_FOLDER = QStringLiteral("send folder");
inline const QString NAME_RECEIVE_FILE = QStringLiteral("receive file");
inline const QString NAME_RECEIVE_FOLDER = QStringLiteral("receive folder");
inline const QString KEY_DURATION = QStringLiteral("duration");

using JobInfo = ConnectionJob::ConnectionJobInfo;

// The audit status of a task state: In progress "Transferring", Paused,
// Completed, Canceled "Cancelled", Error "Failed"; none for the others.
app::audit::FileOperationStatus auditStatus(TransferState state);

// Started, paused or resumed: the status from one logged state to the other.
void writeStateRecord(const TransferTask& task, const JobInfo& job, TransferState oldLogged,
                      TransferState newLogged);
// Completed, with an info event and the duration since the first start.
void writeCompletionRecords(const TransferTask& task, const JobInfo& job, TransferState oldLogged);
// Failed, or cancelled by the user (CANCELED), with an error event.
void writeFailureRecords(const TransferTask& task, const JobInfo& job, const remote::base::Error& error,
                         TransferState oldLogged);

} // namespace transferrecords
