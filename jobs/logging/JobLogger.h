#pragma once

#include "foundation/common/Initializer.h"
#include "jobs/audit/AuditTypes.h"
#include "jobs/core/ConnectionJob.h"

#include <QObject>
#include <QPointer>

namespace app {
class UserAccount;
}

namespace jobs {

class JobExecutor;

// Writes the audit records and log-collector events of sign-ins and of
// jobs. Audit action types:
//
//   event                                          action
//   sign-in                                        10000
//   sign-out (before the session's identity goes)  10001
//   a job becomes linked                           10003
//   a job finishes (duration, error)               10004
//   a file job's session starts / ends             10103 / 10104
//
// and the log-collector events "job started" and "job finished" with the
// job's session id. GUI thread.
class JobLogger : public QObject, public common::Initializer
{
    Q_OBJECT

public:
    explicit JobLogger(QObject* parent = nullptr);

    // The account may be null: no sign-in records then.
    void init(JobExecutor* executor, app::UserAccount* account);
    // Stops listening and sends what the audit logger holds.
    void shutdown() override;

private:
    void onJobStarted(const ConnectionJob& job);
    void onJobStateChanged(const ConnectionJob& job, ConnectionJob::JobState current);
    void writeSessionRecord(const ConnectionJob& job, app::audit::ActionType action);
    void writeFileSessionRecord(const ConnectionJob& job, app::audit::ActionType action);
    void writeAccountRecord(app::audit::ActionType action);

    QPointer<JobExecutor> m_executor;
    QPointer<app::UserAccount> m_account;
};

} // namespace jobs
