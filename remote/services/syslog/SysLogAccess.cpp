/*
 * Ignores its arguments and returns empty results with a default error, so a caller cannot tell
 * this from an empty log.
 */
#include "remote/services/syslog/SysLogAccess.h"

namespace remote::syslog {

LogListResult getLogs()
{
    return {QStringList(), base::Error()};
}

LogEntriesResult getLogEntries(const QString&, qint32, qint32)
{
    return {LogEntryListResponse(), base::Error()};
}

LogEntriesResult getLogEntriesByFilter(const QString&, const LogFilterInfo&, qint32, qint32)
{
    return {LogEntryListResponse(), base::Error()};
}

} // namespace remote::syslog
