#pragma once

#include "remote/services/syslog/SysLogProvider.h"

// The machine's own log access. This platform reads no logs: each function
// gives an empty result with an OK error. Nothing calls them yet.
namespace remote::syslog {

LogListResult getLogs();
LogEntriesResult getLogEntries(const QString& logName, qint32 lastSeen, qint32 readCount);
LogEntriesResult getLogEntriesByFilter(const QString& logName, const LogFilterInfo& filter, qint32 lastSeen,
                                       qint32 readCount);

} // namespace remote::syslog
