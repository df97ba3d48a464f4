#pragma once

#include "remote/services/syslog/SysLogProvider.h"

namespace remote::syslog {

// The logs of the device at the other end of a session: every call goes to
// the session's transmitter, and is dropped without an answer once the
// session's handler is gone.
class RemoteSysLogProvider : public SysLogProvider
{
public:
    RemoteSysLogProvider() : SysLogProvider(REMOTE) {}

    void fetchLogs(LogListCallback cb) override;
    void fetchLogEntries(const QString& logName, bool reverseRead, qint32 lastSeen, qint32 readCount,
                         LogEntriesCallback cb) override;
    void fetchLogEntriesByFilter(const QString& logName, const LogFilterInfo& filter, bool reverseRead,
                                 qint32 lastSeen, qint32 readCount, LogEntriesCallback cb) override;
    void clearLogEntries(const QString& logName, const QString& backupPath, LogClearCallback cb) override;
    void getLogSettings(const QString& logName, LogSettingsCallback cb) override;
};

} // namespace remote::syslog
