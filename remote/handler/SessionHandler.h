#pragma once

#include "remote/base/Error.h"
#include "remote/proto/ProtocolTypes.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>

namespace remote::proto {
class RemoteConfig;
class MessageData;
class MessageInfo;
} // namespace remote::proto

namespace remote::handler {

// The interface through which a session drives a handler of one kind of
// message body.
template <typename M>
class SessionHandler
{
public:
    using MessagePtr = std::shared_ptr<M>;
    using SendFunction = std::function<void(MessagePtr)>;
    using ReplyFunction = std::function<void(MessagePtr)>;

    virtual ~SessionHandler() = default;
    // The session is accepted: its contents and the peer's kind are known.
    virtual void init(const std::shared_ptr<proto::RemoteConfig>& config, proto::ClientType clientType) = 0;
    // The session is authenticated (again after each renewed authentication).
    virtual void start(const QString& key, SendFunction send) = 0;
    // The session is suspended.
    virtual void pause() = 0;
    // A message from the peer; `reply` answers it.
    virtual void handle(MessagePtr message, ReplyFunction reply) = 0;
    // The answer to one of our messages, or its failure.
    virtual void handleReply(MessagePtr message, const base::Error& error) = 0;
};

using SessionDataHandler = SessionHandler<proto::MessageData>;
using SessionInfoHandler = SessionHandler<proto::MessageInfo>;

// Told of a session's data traffic; each call gets the message's JSON with
// the session's summary under "session".
class DataHandlerObserver
{
public:
    virtual ~DataHandlerObserver() = default;
    virtual void onHandleData(const QJsonObject& data) = 0;
    virtual void onHandleDataReply(const QJsonObject& data) = 0;
    virtual void onQueryData(const QJsonObject& data) = 0;
    virtual void onQueryDataReply(const QJsonObject& data) = 0;
};

} // namespace remote::handler
