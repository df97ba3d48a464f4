#pragma once

#include "remote/host/ConnectionToClient.h"

#include <memory>

namespace remote::host {

// The host's bookkeeping for one accepted session: it owns the session's
// connection, is its state handler, keeps the last error the connection
// reported, and relays every event to the owner with itself as subject.
// The owner may destroy it inside OnSessionClosed; it touches nothing after
// that call. GUI thread.
class ClientSession : public ConnectionToClient::StateHandler
{
public:
    // The session owner (RemotingHost).
    class StateHandler
    {
    public:
        virtual ~StateHandler() = default;
        virtual void OnSessionAuthenticating(ClientSession* client) = 0;
        virtual void OnSessionAuthenticated(ClientSession* client) = 0;
        virtual void OnSessionSuspended(ClientSession* client) = 0;
        virtual void OnSessionChannelsConnected(ClientSession* client) = 0;
        virtual void OnSessionChannelsDisconnected(ClientSession* client) = 0;
        // No client session calls it.
        virtual void OnSessionAuthenticationFailed(ClientSession* client) = 0;
        virtual void OnSessionClosed(ClientSession* client) = 0;
    };

    explicit ClientSession(StateHandler* owner = nullptr);
    ~ClientSession() override;

    ClientSession(const ClientSession&) = delete;
    ClientSession& operator=(const ClientSession&) = delete;

    void setStateHandler(StateHandler* owner) { m_owner = owner; }
    // Takes the connection out of the holder (destroying one held before)
    // and becomes its state handler.
    void processSession(std::unique_ptr<ConnectionToClient>& connection);
    // Ends the session with the last error reported, or with `error`;
    // nothing without a connection.
    void disconnectSession();
    void disconnectSession(proto::SessionError error);
    // The connection's expiry; false without one.
    bool isTimedOut();

    ConnectionToClient* connection() const { return m_connection.get(); }
    proto::SessionError lastError() const { return m_lastError; }

    void OnConnectionAuthenticating() override;
    void OnConnectionAuthenticated() override;
    void OnConnectionSuspended() override;
    void OnConnectionChannelsConnected() override;
    void OnConnectionChannelsDisconnected(proto::SessionError error) override;
    void OnConnectionClosed(proto::SessionError error) override;

private:
    proto::SessionError m_lastError = proto::OK;
    StateHandler* m_owner = nullptr;
    std::unique_ptr<ConnectionToClient> m_connection;
};

} // namespace remote::host
