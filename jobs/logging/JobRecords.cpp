/*
 * Stores the details of a job's session as extra fields of its audit record, under keys that pair
 * an identifier with a readable label.
 */
#include "jobs/logging/JobRecords.h"

namespace jobs {

namespace {
const app::audit::keys::Extra SessionId{QLatin1String("jobSessionId"), QLatin1String("Session id")};
const app::audit::keys::Extra Tool{QLatin1String("jobTool"), QLatin1String("Tool")};
const app::audit::keys::Extra Duration{QLatin1String("jobDuration"), QLatin1String("Duration")};
const app::audit::keys::Extra ErrorCode{QLatin1String("jobErrorCode"), QLatin1String("Error code")};
const app::audit::keys::Extra Error{QLatin1String("jobError"), QLatin1String("Error")};
} // namespace

void LogJobSession::sessionId(const QString& id)
{
    setExtra(SessionId, id);
}

void LogJobSession::tool(const QString& className)
{
    setExtra(Tool, className);
}

void LogJobSession::duration(qint64 ms)
{
    // A double holds whole milliseconds exactly up to 2 to the power of 53.
    setExtra(Duration, double(ms));
}

void LogJobSession::jobError(int code, const QString& name)
{
    // Code 5, for instance, is passed both as the text "5" and as the number 5.
    setExtra(ErrorCode, QString::number(code), code);
    setExtra(Error, name);
}

} // namespace jobs
