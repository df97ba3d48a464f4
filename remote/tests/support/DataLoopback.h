#pragma once

#include "remote/handler/DataHandler.h"
#include "remote/handler/DataTransmitter.h"
#include "remote/handler/SessionDataDispatcher.h"
#include "remote/proto/RemoteConfig.h"

#include <QJsonObject>
#include <QList>

#include <initializer_list>
#include <memory>

namespace testsupport {

// The two data dispatchers of one session joined in this process: what
// either side sends reaches the other's handlers on a later event-loop turn,
// as over the network, and the answer comes back to the sender's reply
// function the same way. The handlers stand as the session's negotiation
// left them: the serving side holds the rights a test grants. GUI thread.
class DataLoopback
{
public:
    DataLoopback(remote::proto::ClientType clientType = remote::proto::CLIENT_KORVINAL);

    void addAsking(remote::handler::DataHandler::_ptr handler);
    void addServing(remote::handler::DataHandler::_ptr handler,
                    std::initializer_list<remote::proto::DescriptionType> granted);

    remote::handler::SessionDataDispatcher& asking() { return *m_asking; }
    remote::handler::SessionDataDispatcher& serving() { return *m_serving; }

    // Every body that went out, in order, on either side.
    QList<QJsonObject> askingSent;
    QList<QJsonObject> servingSent;

private:
    static remote::handler::SessionDataHandler::SendFunction wire(std::weak_ptr<remote::handler::SessionDataDispatcher> to,
                                                                 QList<QJsonObject>* sent);

    std::shared_ptr<remote::handler::SessionDataDispatcher> m_asking;
    std::shared_ptr<remote::handler::SessionDataDispatcher> m_serving;
};

// A dispatcher serving one handler with the rights a test grants, and the
// answers it gave, synchronously.
class ServedHandler
{
public:
    ServedHandler(remote::handler::DataHandler::_ptr handler,
                  std::initializer_list<remote::proto::DescriptionType> granted);

    // Hands a command to the dispatcher as a data message of the handler's type.
    void send(const QJsonObject& command);

    QList<QJsonObject> answers;

private:
    remote::handler::SessionDataDispatcher m_dispatcher;
    remote::handler::DataHandler::_ptr m_handler;
};

// Takes a transmitter's queries: the test reads what went out and answers
// each when it likes.
class QueryWire
{
public:
    template <typename Transmitter>
    explicit QueryWire(Transmitter& transmitter)
    {
        transmitter.setQueryFunction([this](QJsonObject query, remote::handler::DataTransmitter::ReplyFunction reply) {
            sent.append(query);
            replies.append(std::move(reply));
        });
    }

    // Answers the oldest unanswered query.
    void answer(const QJsonObject& body) { replies.takeFirst()(body); }

    QList<QJsonObject> sent;
    QList<remote::handler::DataTransmitter::ReplyFunction> replies;
};

} // namespace testsupport
