#pragma once

#include <QJsonObject>

#include <functional>

namespace remote::handler {

// Turns the provider calls of a service into JSON queries over the session.
// A concrete transmitter also derives from its provider contract.
class DataTransmitter
{
public:
    using ReplyFunction = std::function<void(const QJsonObject&)>;
    using QueryFunction = std::function<void(QJsonObject query, ReplyFunction reply)>;

    virtual ~DataTransmitter() = default;

    void setQueryFunction(QueryFunction function) { m_query = std::move(function); }
    // Without a query function the call ends and `reply` is never called.
    void query(QJsonObject query, ReplyFunction reply)
    {
        if (m_query)
            m_query(std::move(query), std::move(reply));
    }

private:
    QueryFunction m_query;
};

} // namespace remote::handler
