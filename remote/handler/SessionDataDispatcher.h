#pragma once

#include "remote/handler/DataHandler.h"
#include "remote/handler/SessionHandler.h"

#include <map>

namespace remote::handler {

// Routes a session's data messages to the handler of their data type and
// builds the replies.
class SessionDataDispatcher : public SessionDataHandler
{
public:
    void init(const std::shared_ptr<proto::RemoteConfig>& config, proto::ClientType clientType) override;
    void start(const QString& key, SendFunction send) override;
    void pause() override;
    void handle(MessagePtr message, ReplyFunction reply) override;
    void handleReply(MessagePtr message, const base::Error& error) override;

    virtual void doStart() {}

    // A handler of a data type already present is not stored.
    void addHandler(DataHandler::_ptr handler);
    DataHandler::_ptr handlerOf(proto::MessageDataType type) const;
    bool hasHandlerFor(proto::ContentType content) const;

    static MessagePtr createReplyByRequest(const proto::MessageData& request, const QJsonObject& reply);
    static MessagePtr createErrorReplyByRequest(const proto::MessageData& request, const base::Error& error);

protected:
    std::map<proto::MessageDataType, DataHandler::_ptr> m_handlers;
    SendFunction m_send;
    std::shared_ptr<proto::RemoteConfig> m_config;
    proto::ClientType m_clientType = proto::CLIENT_NONE;
};

} // namespace remote::handler
