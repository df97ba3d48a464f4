/*
 * Joins two dispatchers through send functions that put each message on the event loop, so a
 * handler on the far side does not run inside the sender's own call. The answer takes a second
 * turn back to the message's reply callback. ServedHandler does without the loop: it feeds its
 * dispatcher directly and drops whatever the handler sends by itself.
 */
#include "remote/tests/support/DataLoopback.h"

#include "remote/handler/HandlerNames.h"
#include "remote/tests/support/HostFileService.h"

#include <QTimer>

namespace testsupport {

using namespace remote;
using handler::SessionDataDispatcher;

namespace {

void later(std::function<void()> step)
{
    // A zero timer fires from the event loop, so nothing arrives until the test lets the loop run.
    QTimer::singleShot(0, std::move(step));
}

} // namespace

DataLoopback::DataLoopback(proto::ClientType clientType)
    : m_asking(std::make_shared<SessionDataDispatcher>())
    , m_serving(std::make_shared<SessionDataDispatcher>())
{
    m_asking->init(nullptr, clientType);
    m_serving->init(nullptr, clientType);
    m_asking->start(QString(), wire(m_serving, &askingSent));
    m_serving->start(QString(), wire(m_asking, &servingSent));
}

// The weak pointer keeps the two dispatchers from owning each other through their send functions.
// The list behind `sent` is a member declared before the dispatchers, so it is destroyed after
// them.
handler::SessionDataHandler::SendFunction DataLoopback::wire(std::weak_ptr<SessionDataDispatcher> to,
                                                            QList<QJsonObject>* sent)
{
    return [to, sent](std::shared_ptr<proto::MessageData> message) {
        if (!message)
            return;
        // Noted at the time of sending, so the body is listed even if the peer is gone before
        // delivery.
        sent->append(message->json);
        later([to, message] {
            const auto peer = to.lock();
            if (!peer)
                return;
            // The copy leaves out the reply callback: the peer gets only what would cross a
            // network, and its answer comes through the function given to handle().
            auto request = std::make_shared<proto::MessageData>(message->type, message->format, message->encoding);
            request->json = message->json;
            peer->handle(request, [message](std::shared_ptr<proto::MessageData> answer) {
                // A null answer reaches the callback as an empty object; a message without a
                // callback drops its answer.
                later([message, answer] {
                    if (message->replyCallback)
                        message->replyCallback(answer ? answer->json : QJsonObject());
                });
            });
        });
    };
}

void DataLoopback::addAsking(handler::DataHandler::_ptr handler)
{
    m_asking->addHandler(std::move(handler));
}

void DataLoopback::addServing(handler::DataHandler::_ptr handler, std::initializer_list<proto::DescriptionType> granted)
{
    // The rights are in place before the dispatcher gets the handler.
    handler->setContentDescription(HostFileService::rights(granted));
    m_serving->addHandler(std::move(handler));
}

ServedHandler::ServedHandler(handler::DataHandler::_ptr handler, std::initializer_list<proto::DescriptionType> granted)
    : m_handler(std::move(handler))
{
    m_dispatcher.start(QString(), [](std::shared_ptr<proto::MessageData>) {});
    m_handler->setContentDescription(HostFileService::rights(granted));
    m_dispatcher.addHandler(m_handler);
}

void ServedHandler::send(const QJsonObject& command)
{
    auto message = std::make_shared<proto::MessageData>(m_handler->dataType(), handler::CMD_FORMAT_JSON,
                                                        handler::CMD_ENCODING_PLAIN);
    message->json = command;
    m_dispatcher.handle(message, [this](std::shared_ptr<proto::MessageData> answer) {
        answers.append(answer ? answer->json : QJsonObject());
    });
}

} // namespace testsupport
