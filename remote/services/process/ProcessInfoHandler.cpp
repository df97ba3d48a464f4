/*
 * Connects the process commands of a session to its provider. A served command goes from the
 * registered method to the provider, and the provider's callback later turns the result into the
 * reply. The methods take part only as translators between JSON and the provider's types.
 */
#include "remote/services/process/ProcessInfoHandler.h"

#include "remote/handler/DataMessages.h"
#include "remote/services/JsonNumbers.h"
#include "remote/services/process/ProcessCommands.h"
#include "remote/services/process/ProcessInfoTransmitter.h"
#include "remote/services/process/ProcessJson.h"

namespace remote::handler {

using namespace remote::process;

ProcessInfoHandler::ProcessInfoHandler(const std::shared_ptr<ProcessInfoProvider>& provider,
                                       proto::ClientType clientType)
    : ProviderDataHandler<ProcessInfoProvider>(provider, proto::REMOTE_PROCESS, clientType)
{
    if (m_provider->providerType() == ProcessInfoProvider::REMOTE) {
        m_transmitter = linkTransmitter<ProcessInfoTransmitter>();
    }
    using namespace std::placeholders;
    // The bound functions hold a plain `this`, so they must not run after the handler is
    // destroyed.
    addServed(CMD_PROC_LIST, proto::DESCRIPTION_LIST, std::bind(&ProcessInfoHandler::onProcessList, this, _1, _2));
    addServed(CMD_PROC_KILL, proto::DESCRIPTION_KILL, std::bind(&ProcessInfoHandler::onProcessKill, this, _1, _2));
}

ProcessInfoHandler::~ProcessInfoHandler()
{
    // The pointer is null over a local provider, for which no transmitter was made.
    unlinkTransmitter(m_transmitter.get());
}

void ProcessInfoHandler::setImpersonation(proto::ImpersonationType type)
{
    m_impersonation = type;
    m_provider->setImpersonation(type);
}

void ProcessInfoHandler::onProcessList(const QJsonObject&, ReplyFunction reply)
{
    // The request carries no arguments, so its data is ignored. The reply function moves into the
    // callback, which may run after this method has returned.
    m_provider->fetchProcessList(answering<ProcessListResult>(std::move(reply), [](const ProcessList& list) {
        return QJsonObject{{CMD_OPT_PROC_LIST, base::serialize<QJsonArray>(list).first}};
    }));
}

void ProcessInfoHandler::onProcessKill(const QJsonObject& data, ReplyFunction reply)
{
    const QJsonObject query = queryOf(data);
    // The id travels as a signed number; the cast below restores it, so -1 becomes 4294967295.
    const qint32 pid = services::json::readInt32(query.value(CMD_OPT_PID));
    const QString name = query.value(CMD_OPT_PROC_NAME).toString();
    // Built before the call and captured by value, because the answer comes later, when `data` may
    // be gone. The peer gets it back on success and on failure.
    const QJsonObject echo{{CMD_OPT_PID, pid}, {CMD_OPT_PROC_NAME, name}};
    m_provider->killProcess(quint32(pid), name,
                            common::makeCallback<base::Error>([reply = std::move(reply), echo](const base::Error& error) {
                                reply(resultAnswer(echo, error));
                            }));
}

} // namespace remote::handler
