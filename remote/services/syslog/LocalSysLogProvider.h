#pragma once

#include "remote/services/syslog/SysLogProvider.h"

namespace remote::syslog {

// This machine's logs, which this program does not read: every operation
// answers NOT_SUPPORTED "System logs are not available on this host" with an
// empty result, on a later event-loop turn, so a peer is never left waiting.
class LocalSysLogProvider : public SysLogProvider
{
public:
    LocalSysLogProvider() : SysLogProvider(LOCAL) {}

    void fetchLogs(LogListCallback cb) override;
    void fetchLogEntries(const QString& logName, bool reverseRead, qint32 lastSeen, qint32 readCount,
                         LogEntriesCallback cb) override;
    void fetchLogEntriesByFilter(const QString& logName, const LogFilterInfo& filter, bool reverseRead,
                                 qint32 lastSeen, qint32 readCount, LogEntriesCallback cb) override;
    void clearLogEntries(const QString& logName, const QString& backupPath, LogClearCallback cb) override;
    void getLogSettings(const QString& logName, LogSettingsCallback cb) override;
};

} // namespace remote::syslog
