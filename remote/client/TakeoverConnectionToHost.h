/*
 * Declares a connection that is itself the state handler of its session and leaves information
 * messages to a nested handler. That handler writes straight into the connection's private fields,
 * which the accessors and toJson() then read.
 */
#pragma once

#include "remote/client/ConnectionToHost.h"
#include "remote/handler/SessionHandler.h"

namespace remote::client {

// The connection of a screen takeover: ready once the host reports.
class TakeoverConnectionToHost : public ConnectionToHost
{
public:
    // Takes the host's information messages for its connection.
    class HostHandler : public handler::SessionInfoHandler
    {
    public:
        explicit HostHandler(TakeoverConnectionToHost* connection) : m_connection(connection) {}

        void init(const std::shared_ptr<proto::RemoteConfig>&, proto::ClientType) override {}
        void start(const QString& key, SendFunction send) override;
        void pause() override {}
        void handle(MessagePtr message, ReplyFunction reply) override;
        void handleReply(MessagePtr, const base::Error&) override {}

    private:
        // Not owning: the connection holds this handler by shared pointer, so a shared pointer
        // back would keep both alive forever.
        TakeoverConnectionToHost* m_connection;
        SendFunction m_send;
    };

    TakeoverConnectionToHost(std::shared_ptr<proto::Session> session, std::shared_ptr<ConnectionToHost::StateHandler> handler);
    ~TakeoverConnectionToHost() override;

    void onStateChanged(proto::Session::State previous, proto::Session::State current) override;
    std::shared_ptr<proto::Session> session() const override { return m_session; }
    void connect() override;
    void disconnect(proto::SessionError error) override;
    QJsonObject toJson() const override;

    // Refers to the live field, so its content changes with the next message; copy it to keep a
    // snapshot.
    const QJsonObject& hostStatus() const { return m_hostStatus; }
    const QString& authKey() const { return m_authKey; }

private:
    std::shared_ptr<proto::Session> m_session;
    std::shared_ptr<HostHandler> m_hostHandler;
    // Empty until a message brings a status; each non-null message replaces it whole.
    QJsonObject m_hostStatus;
    // Empty until the handler's start() delivers the key.
    QString m_authKey;
};

} // namespace remote::client
