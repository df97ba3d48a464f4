/*
 * Answers the five log operations with an empty result and one shared NOT_SUPPORTED error. The
 * arguments are left unnamed because the answer does not depend on them, and the callback is moved
 * into answerLater rather than called here.
 */
#include "remote/services/syslog/LocalSysLogProvider.h"

#include "remote/services/PoolCall.h"

namespace remote::syslog {

using services::answerLater;

namespace {

// Built in one place so that the five operations report the same code and text.
base::Error notAvailable()
{
    return base::Error(base::NOT_SUPPORTED, QStringLiteral("System logs are not available on this host"));
}

} // namespace

void LocalSysLogProvider::fetchLogs(LogListCallback cb)
{
    answerLater<LogListResult>(std::move(cb), {QStringList(), notAvailable()});
}

void LocalSysLogProvider::fetchLogEntries(const QString&, bool, qint32, qint32, LogEntriesCallback cb)
{
    answerLater<LogEntriesResult>(std::move(cb), {LogEntryListResponse(), notAvailable()});
}

void LocalSysLogProvider::fetchLogEntriesByFilter(const QString&, const LogFilterInfo&, bool, qint32, qint32,
                                                  LogEntriesCallback cb)
{
    answerLater<LogEntriesResult>(std::move(cb), {LogEntryListResponse(), notAvailable()});
}

void LocalSysLogProvider::clearLogEntries(const QString&, const QString&, LogClearCallback cb)
{
    // A clear has no result besides its error. The backup path is ignored and no file is written.
    answerLater<base::Error>(std::move(cb), notAvailable());
}

void LocalSysLogProvider::getLogSettings(const QString&, LogSettingsCallback cb)
{
    answerLater<LogSettingsResult>(std::move(cb), {LogSettingsResponse(), notAvailable()});
}

} // namespace remote::syslog
