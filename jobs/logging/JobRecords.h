#pragma once

#include "jobs/audit/LogRecord.h"

namespace jobs {

// The audit record of a job's session with a device: started (10003) or
// ended (10004).
class LogJobSession : public app::audit::LogRecord<app::audit::ObjectType::Device, app::audit::ActionType::SessionEnded>
{
public:
    void sessionId(const QString& id);
    // The job's class name.
    void tool(const QString& className);
    void duration(qint64 ms);
    // The job error's number and log name.
    void jobError(int code, const QString& name);
};

// The record of a sign-in (10000) or sign-out (10001).
using LogAccount = app::audit::LogRecord<app::audit::ObjectType::Account, app::audit::ActionType::Login>;

} // namespace jobs
