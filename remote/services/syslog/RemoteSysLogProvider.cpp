/*
 * Passes each log operation on, with its arguments unchanged, to the object that delegate()
 * returns at the time of the call. The callback moves along with the call, so the target decides
 * when it runs.
 */
#include "remote/services/syslog/RemoteSysLogProvider.h"

namespace remote::syslog {

void RemoteSysLogProvider::fetchLogs(LogListCallback cb)
{
    // The result stays in a local so that the test and the call use the same object. If it is
    // empty, cb is destroyed uncalled when the method returns, and a caller must not count on an
    // answer.
    if (const auto target = delegate())
        target->fetchLogs(std::move(cb));
}

void RemoteSysLogProvider::fetchLogEntries(const QString& logName, bool reverseRead, qint32 lastSeen,
                                           qint32 readCount, LogEntriesCallback cb)
{
    if (const auto target = delegate())
        target->fetchLogEntries(logName, reverseRead, lastSeen, readCount, std::move(cb));
}

void RemoteSysLogProvider::fetchLogEntriesByFilter(const QString& logName, const LogFilterInfo& filter,
                                                   bool reverseRead, qint32 lastSeen, qint32 readCount,
                                                   LogEntriesCallback cb)
{
    if (const auto target = delegate())
        target->fetchLogEntriesByFilter(logName, filter, reverseRead, lastSeen, readCount, std::move(cb));
}

void RemoteSysLogProvider::clearLogEntries(const QString& logName, const QString& backupPath, LogClearCallback cb)
{
    if (const auto target = delegate())
        target->clearLogEntries(logName, backupPath, std::move(cb));
}

void RemoteSysLogProvider::getLogSettings(const QString& logName, LogSettingsCallback cb)
{
    if (const auto target = delegate())
        target->getLogSettings(logName, std::move(cb));
}

} // namespace remote::syslog
