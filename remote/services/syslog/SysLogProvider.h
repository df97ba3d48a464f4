#pragma once

#include "foundation/common/Callback.h"
#include "foundation/common/DeclarePtr.h"
#include "remote/base/Provider.h"
#include "remote/base/Result.h"
#include "remote/proto/ProtocolTypes.h"
#include "remote/services/syslog/SysLogRecords.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

namespace remote::syslog {

using LogListResult = std::pair<QStringList, base::Error>;
using LogEntriesResult = std::pair<LogEntryListResponse, base::Error>;
using LogSettingsResult = std::pair<LogSettingsResponse, base::Error>;

using LogListCallback = std::shared_ptr<common::Callback<LogListResult>>;
using LogEntriesCallback = std::shared_ptr<common::Callback<LogEntriesResult>>;
using LogClearCallback = std::shared_ptr<common::Callback<base::Error>>;
using LogSettingsCallback = std::shared_ptr<common::Callback<LogSettingsResult>>;

// The system log contract, for this machine (LocalSysLogProvider), a device
// (RemoteSysLogProvider) and the session's sending end
// (handler::SysLogTransmitter). Positions, counts and settings mean what the
// side reading the logs makes of them; this contract only carries them.
// Every operation returns at once and runs its callback at most once, later,
// on the calling thread; a call that can no longer be answered releases the
// callback unrun. Always owned by a shared pointer.
class SysLogProvider : public base::Provider<SysLogProvider>,
                       public common::DeclarePtr<SysLogProvider>,
                       public std::enable_shared_from_this<SysLogProvider>
{
public:
    static constexpr proto::MessageDataType kDataType = proto::DATA_SYSLOG_VIEW;

    explicit SysLogProvider(ProviderType type) : base::Provider<SysLogProvider>(type) {}

    virtual void fetchLogs(LogListCallback cb) = 0;
    virtual void fetchLogEntries(const QString& logName, bool reverseRead, qint32 lastSeen, qint32 readCount,
                                 LogEntriesCallback cb) = 0;
    virtual void fetchLogEntriesByFilter(const QString& logName, const LogFilterInfo& filter, bool reverseRead,
                                         qint32 lastSeen, qint32 readCount, LogEntriesCallback cb) = 0;
    // Clears the log, backing it up to `backupPath` first when one is given.
    virtual void clearLogEntries(const QString& logName, const QString& backupPath, LogClearCallback cb) = 0;
    virtual void getLogSettings(const QString& logName, LogSettingsCallback cb) = 0;
};

} // namespace remote::syslog
