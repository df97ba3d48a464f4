/*
 * Turns each system log operation into a JSON command and the JSON answer back into the typed
 * result its callback takes. Both entry reads start from the same paging arguments and end in the
 * same page reader, so they differ in the command name and the filter alone. Clearing a log is the
 * one operation with no payload to decode.
 */
#include "remote/services/syslog/SysLogTransmitter.h"

#include "remote/handler/DataMessages.h"
#include "remote/services/syslog/SysLogCommands.h"
#include "remote/services/syslog/SysLogJson.h"

namespace remote::handler {

using namespace remote::syslog;

namespace {

QJsonObject pageQuery(const QString& logName, bool reverseRead, qint32 lastSeen, qint32 readCount)
{
    return QJsonObject{{CMD_OPT_LOG_NAME, logName},
                       {CMD_OPT_REVERSE_READ, reverseRead},
                       {CMD_OPT_LAST_SEEN, lastSeen},
                       {CMD_OPT_READ_COUNT, readCount}};
}

LogEntryListResponse readPage(const QJsonObject& reply)
{
    return base::deserialize<LogEntryListResponse>(reply).first;
}

} // namespace

void SysLogTransmitter::fetchLogs(LogListCallback cb)
{
    // The names sit in an array under a key of the reply, while a page or the settings are the
    // reply object itself. A missing key reads as an empty array and so as an empty list.
    query(QJsonObject{{DATA_CMD_NAME, CMD_SYSLOG_LIST}}, answerTo(std::move(cb), [](const QJsonObject& reply) {
              return base::deserialize<QStringList>(reply.value(CMD_OPT_LIST).toArray()).first;
          }));
}

void SysLogTransmitter::fetchLogEntries(const QString& logName, bool reverseRead, qint32 lastSeen, qint32 readCount,
                                        LogEntriesCallback cb)
{
    query(command(CMD_SYSLOG_CONTENT, pageQuery(logName, reverseRead, lastSeen, readCount)),
          answerTo(std::move(cb), readPage));
}

void SysLogTransmitter::fetchLogEntriesByFilter(const QString& logName, const LogFilterInfo& filter, bool reverseRead,
                                                qint32 lastSeen, qint32 readCount, LogEntriesCallback cb)
{
    QJsonObject arguments = pageQuery(logName, reverseRead, lastSeen, readCount);
    // The filter is nested under a key of its own, so its field names cannot clash with the paging
    // arguments.
    arguments.insert(CMD_OPT_FILTER, base::serialize<QJsonObject>(filter).first);
    query(command(CMD_SYSLOG_CONTENT_FILTERED, arguments), answerTo(std::move(cb), readPage));
}

void SysLogTransmitter::clearLogEntries(const QString& logName, const QString& backupPath, LogClearCallback cb)
{
    // The backup path is sent even when empty; the receiving side has to tell the two cases apart.
    const QJsonObject arguments{{CMD_OPT_LOG_NAME, logName}, {CMD_OPT_BACKUP_PATH, backupPath}};
    // The lambda calls the callback itself, hence the null check, and holds it until the query is
    // answered or dropped.
    query(command(CMD_SYSLOG_CLEAR, arguments), [cb = std::move(cb)](const QJsonObject& answer) {
        if (cb)
            (*cb)(readAnswer(answer).second);
    });
}

void SysLogTransmitter::getLogSettings(const QString& logName, LogSettingsCallback cb)
{
    query(command(CMD_SYSLOG_SETTINGS, QJsonObject{{CMD_OPT_LOG_NAME, logName}}),
          answerTo(std::move(cb), [](const QJsonObject& reply) {
              return base::deserialize<LogSettingsResponse>(reply).first;
          }));
}

} // namespace remote::handler
