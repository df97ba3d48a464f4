#pragma once

#include "remote/handler/DataTransmitter.h"
#include "remote/services/syslog/SysLogProvider.h"

namespace remote::handler {

// The sending end of the "remote-syslog" commands of one session. An answer
// without "reply" gives an empty list, a default page or default settings,
// one without "error" OK; the callback runs whatever the error. Without a
// session to carry it a query is dropped and its callback never run. GUI
// thread only.
class SysLogTransmitter : public DataTransmitter, public syslog::SysLogProvider
{
public:
    SysLogTransmitter() : syslog::SysLogProvider(LOCAL) {}

    // Sent without "query".
    void fetchLogs(syslog::LogListCallback cb) override;
    void fetchLogEntries(const QString& logName, bool reverseRead, qint32 lastSeen, qint32 readCount,
                         syslog::LogEntriesCallback cb) override;
    void fetchLogEntriesByFilter(const QString& logName, const syslog::LogFilterInfo& filter, bool reverseRead,
                                 qint32 lastSeen, qint32 readCount, syslog::LogEntriesCallback cb) override;
    // The answer's "error" alone.
    void clearLogEntries(const QString& logName, const QString& backupPath, syslog::LogClearCallback cb) override;
    void getLogSettings(const QString& logName, syslog::LogSettingsCallback cb) override;
};

} // namespace remote::handler
