/*
 * Takes a peer's request through three lookups, by data type, by command name and by required
 * right, and then runs the command or answers with the error of the step that failed. Answers are
 * built from the request, so they keep its type, format and encoding. In the other direction,
 * handleReply() passes the outcome of a message sent from this side to its stored callback.
 * Handlers are normally added once start() has stored the send function.
 */
#include "remote/handler/SessionDataDispatcher.h"

#include "remote/handler/HandlerNames.h"

namespace remote::handler {

void SessionDataDispatcher::init(const std::shared_ptr<proto::RemoteConfig>& config, proto::ClientType clientType)
{
    m_config = config;
    m_clientType = clientType;
}

// The send function is stored before doStart(), so that handlers added by an override receive it
// through addHandler().
void SessionDataDispatcher::start(const QString&, SendFunction send)
{
    m_send = std::move(send);
    doStart();
}

// Handlers are frozen but stay registered.
void SessionDataDispatcher::pause()
{
    for (const auto& [type, handler] : m_handlers)
        handler->freeze();
}

void SessionDataDispatcher::addHandler(DataHandler::_ptr handler)
{
    if (!handler || m_handlers.count(handler->dataType()))
        return;
    // Hands over what m_send holds at this moment; before start() that is an empty function.
    handler->setSendFunction(m_send);
    // std::move is only a cast here; the pointer is emptied inside emplace, after dataType() has
    // been evaluated.
    m_handlers.emplace(handler->dataType(), std::move(handler));
}

DataHandler::_ptr SessionDataDispatcher::handlerOf(proto::MessageDataType type) const
{
    const auto found = m_handlers.find(type);
    return found == m_handlers.end() ? nullptr : found->second;
}

// The map is keyed by data type, so finding a content type takes a scan.
bool SessionDataDispatcher::hasHandlerFor(proto::ContentType content) const
{
    for (const auto& [type, handler] : m_handlers) {
        if (handler->content() == content)
            return true;
    }
    return false;
}

void SessionDataDispatcher::handle(MessagePtr message, ReplyFunction reply)
{
    if (!message || !reply)
        return;
    const DataHandler::_ptr handler = handlerOf(message->type);
    if (!handler) {
        reply(createErrorReplyByRequest(*message, base::Error(base::CONTENT_NOT_FOUND, QStringLiteral("Data content is not supported"))));
        return;
    }
    // A missing or non-text command name is looked up as an empty string.
    const DataHandler::DescriptionHandler* command = handler->findCommand(message->json.value(DATA_CMD_NAME).toString());
    if (!command) {
        reply(createErrorReplyByRequest(*message, base::Error(base::NOT_SUPPORTED, QStringLiteral("Data request is not supported"))));
        return;
    }
    // DESCRIPTION_NONE marks a command that needs no right; any other right must be listed in the
    // handler's content description.
    if (command->right != proto::DESCRIPTION_NONE && !handler->contentDescription().items.contains(command->right)) {
        reply(createErrorReplyByRequest(*message, base::Error(base::NOT_PERMITTED, QStringLiteral("Data request is not permitted"))));
        return;
    }
    if (!command->handler)
        return;
    // Copied into the closure, so the command may answer after handle() has returned, whatever
    // becomes of the message.
    const proto::MessageData request = *message;
    command->handler(message->json, [request, reply](const QJsonObject& object) {
        reply(createReplyByRequest(request, object));
    });
}

void SessionDataDispatcher::handleReply(MessagePtr message, const base::Error& error)
{
    if (!message || !message->replyCallback)
        return;
    // Taken out so that the callback can run only once.
    const proto::MessageData::ReplyCallback callback = std::move(message->replyCallback);
    // A moved-from std::function is left in an unspecified state, so only this assignment
    // guarantees that a second call stops at the check above.
    message->replyCallback = nullptr;
    // A failure is turned into a reply carrying an error member, so the callback receives JSON
    // either way.
    if (error.errorCode() != base::OK)
        message = createErrorReplyByRequest(*message, error);
    callback(message->json);
}

// Echoes "cmd" and "persist" only if the request had them, then adds the reply's members, which
// win on equal names. A request with "cmd" and "query" answered by {"reply": ...} gives "cmd" and
// "reply"; the query is not sent back.
SessionDataDispatcher::MessagePtr SessionDataDispatcher::createReplyByRequest(const proto::MessageData& request,
                                                                              const QJsonObject& reply)
{
    auto message = std::make_shared<proto::MessageData>(request.type, request.format, request.encoding);
    for (const QString& key : {DATA_CMD_NAME, DATA_CMD_PERSIST}) {
        if (request.json.contains(key))
            message->json.insert(key, request.json.value(key));
    }
    for (auto member = reply.begin(); member != reply.end(); ++member)
        message->json.insert(member.key(), member.value());
    return message;
}

SessionDataDispatcher::MessagePtr SessionDataDispatcher::createErrorReplyByRequest(const proto::MessageData& request,
                                                                                   const base::Error& error)
{
    auto message = createReplyByRequest(request, {});
    message->json.insert(DATA_ERROR_INFO, base::serialize<QJsonObject>(error).first);
    return message;
}

} // namespace remote::handler
