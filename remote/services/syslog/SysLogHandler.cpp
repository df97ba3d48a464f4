/*
 * Turns the peer's log commands into provider calls and the provider's results into JSON replies.
 * A command's query is unpacked into typed arguments, the provider is called with a callback that
 * owns the reply function, and the reply is sent when that callback runs. Over a remote provider
 * the constructor also links a transmitter, which the destructor unlinks.
 */
#include "remote/services/syslog/SysLogHandler.h"

#include "remote/handler/DataMessages.h"
#include "remote/services/JsonNumbers.h"
#include "remote/services/syslog/SysLogCommands.h"
#include "remote/services/syslog/SysLogJson.h"
#include "remote/services/syslog/SysLogTransmitter.h"

namespace remote::handler {

using namespace remote::syslog;

namespace {

// The arguments of a page read, with their defaults.
struct PageQuery
{
    // Converts without failing: a missing log name becomes an empty string, and a "reverse-read"
    // of "yes" gives false, because toBool accepts JSON booleans alone and otherwise returns its
    // default.
    explicit PageQuery(const QJsonObject& query)
        : logName(query.value(CMD_OPT_LOG_NAME).toString())
        , reverseRead(query.value(CMD_OPT_REVERSE_READ).toBool(false))
        , lastSeen(services::json::readInt32(query.value(CMD_OPT_LAST_SEEN)))
        , readCount(services::json::readInt32(query.value(CMD_OPT_READ_COUNT)))
    {
    }

    QString logName;
    bool reverseRead;
    qint32 lastSeen;
    qint32 readCount;
};

// Shared by both page reads. The serialized page leaves out the error, so page.second is handed to
// resultAnswer separately.
LogEntriesCallback answeringPage(DataHandler::ReplyFunction reply)
{
    return common::makeCallback<LogEntriesResult>([reply = std::move(reply)](const LogEntriesResult& page) {
        reply(resultAnswer(base::serialize<QJsonObject>(page).first, page.second));
    });
}

} // namespace

SysLogHandler::SysLogHandler(std::shared_ptr<SysLogProvider> provider, proto::ClientType clientType)
    : ProviderDataHandler<SysLogProvider>(std::move(provider), proto::REMOTE_SYSLOG, clientType)
{
    if (m_provider->providerType() == SysLogProvider::REMOTE) {
        m_transmitter = linkTransmitter<SysLogTransmitter>();
    }
    using namespace std::placeholders;
    // The bindings hold a plain pointer to this handler, so they must not be called once it is
    // destroyed.
    addServed(CMD_SYSLOG_LIST, proto::DESCRIPTION_LIST, std::bind(&SysLogHandler::onLogList, this, _1, _2));
    addServed(CMD_SYSLOG_CONTENT, proto::DESCRIPTION_LIST, std::bind(&SysLogHandler::onLogEntryList, this, _1, _2));
    addServed(CMD_SYSLOG_CONTENT_FILTERED, proto::DESCRIPTION_LIST,
              std::bind(&SysLogHandler::onLogEntryListByFilter, this, _1, _2));
    // Clearing is the one command registered under control instead of list.
    addServed(CMD_SYSLOG_CLEAR, proto::DESCRIPTION_CONTROL, std::bind(&SysLogHandler::onLogClear, this, _1, _2));
    addServed(CMD_SYSLOG_SETTINGS, proto::DESCRIPTION_LIST, std::bind(&SysLogHandler::onLogSettings, this, _1, _2));
}

SysLogHandler::~SysLogHandler()
{
    // Runs before m_transmitter is released, so the transmitter still exists while it is unlinked.
    // Over a local provider the pointer is null.
    unlinkTransmitter(m_transmitter.get());
}

void SysLogHandler::onLogList(const QJsonObject&, ReplyFunction reply)
{
    // The names are wrapped in an object under CMD_OPT_LIST, because a reply is an object and not
    // a bare array.
    m_provider->fetchLogs(answering<LogListResult>(std::move(reply), [](const QStringList& names) {
        return QJsonObject{{CMD_OPT_LIST, base::serialize<QJsonArray>(names).first}};
    }));
}

void SysLogHandler::onLogEntryList(const QJsonObject& data, ReplyFunction reply)
{
    const PageQuery page(queryOf(data));
    m_provider->fetchLogEntries(page.logName, page.reverseRead, page.lastSeen, page.readCount,
                                answeringPage(std::move(reply)));
}

void SysLogHandler::onLogEntryListByFilter(const QJsonObject& data, ReplyFunction reply)
{
    const QJsonObject query = queryOf(data);
    const PageQuery page(query);
    // A missing filter, or one that is no object, becomes an empty object and so a filter with no
    // criteria read. The success flag is dropped because this reader returns true in all cases.
    const LogFilterInfo filter = base::deserialize<LogFilterInfo>(query.value(CMD_OPT_FILTER).toObject()).first;
    m_provider->fetchLogEntriesByFilter(page.logName, filter, page.reverseRead, page.lastSeen, page.readCount,
                                        answeringPage(std::move(reply)));
}

void SysLogHandler::onLogClear(const QJsonObject& data, ReplyFunction reply)
{
    const QJsonObject query = queryOf(data);
    m_provider->clearLogEntries(query.value(CMD_OPT_LOG_NAME).toString(), query.value(CMD_OPT_BACKUP_PATH).toString(),
                                common::makeCallback<base::Error>([reply = std::move(reply)](const base::Error& error) {
                                    // The error is the whole answer and is written on success too,
                                    // so the peer learns that the clear has finished.
                                    reply(QJsonObject{{DATA_ERROR_INFO, writeError(error)}});
                                }));
}

void SysLogHandler::onLogSettings(const QJsonObject& data, ReplyFunction reply)
{
    m_provider->getLogSettings(queryOf(data).value(CMD_OPT_LOG_NAME).toString(),
                               answering<LogSettingsResult>(std::move(reply), [](const LogSettingsResponse& settings) {
                                   return base::serialize<QJsonObject>(settings).first;
                               }));
}

} // namespace remote::handler
