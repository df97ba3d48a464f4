#pragma once

#include "remote/proto/ProtocolTypes.h"

#include <QJsonObject>
#include <QString>

#include <memory>

namespace remote::proto {
class Session;
}

namespace remote::host {

// The host role's object for one session a peer opened: it follows the
// session's states for its owner (a ClientSession), answers whether the
// session has been idle too long and whether it may be suspended, and ends
// it. GUI thread.
class ConnectionToClient
{
public:
    // The owner's view of the connection's events.
    class StateHandler
    {
    public:
        virtual ~StateHandler() = default;
        virtual void OnConnectionAuthenticating() = 0;
        virtual void OnConnectionAuthenticated() = 0;
        virtual void OnConnectionSuspended() = 0;
        virtual void OnConnectionChannelsConnected() = 0;
        virtual void OnConnectionChannelsDisconnected(proto::SessionError error) = 0;
        virtual void OnConnectionClosed(proto::SessionError error) = 0;
    };

    virtual ~ConnectionToClient() = default;

    virtual void setStateHandler(StateHandler* handler) = 0;
    virtual std::shared_ptr<proto::Session> session() = 0;
    // Ends the session with `error`; a session already closed reports nothing.
    virtual void Disconnect(proto::SessionError error) = 0;
    virtual bool suspend() { return false; }
    virtual bool isSuspensionPossible() const { return false; }
    virtual bool isExpired() = 0;
    virtual bool isConnected() = 0;
    // The session's sid.
    virtual QString connectionId() const = 0;
    virtual QJsonObject toJson() = 0;
};

} // namespace remote::host
