#pragma once

#include "remote/handler/SessionHandler.h"

#include <QJsonObject>
#include <QList>

namespace remote::client {
class ConnectionToHost;
}

namespace remote::host {

class ConnectionToClient;

// Relays connection events (of the host's connections and of a client's)
// and data events to two lists of listeners, in the order they joined. A
// connection's JSON is taken once per event, and only when someone listens.
// Listeners are not owned and leave before they go. GUI thread.
class ConnectionMonitor : public handler::DataHandlerObserver
{
public:
    class StateListener
    {
    public:
        virtual ~StateListener() = default;
        virtual void onAccepted(const QJsonObject& connection) = 0;
        virtual void onAuthenticating(const QJsonObject& connection) = 0;
        virtual void onAuthenticated(const QJsonObject& connection) = 0;
        virtual void onSuspended(const QJsonObject& connection) = 0;
        virtual void onClosed(const QJsonObject& connection) = 0;
        virtual void onChannelConnected(const QJsonObject& connection) = 0;
        virtual void onChannelDisconnected(const QJsonObject& connection) = 0;
    };

    // A listener joins once; removing one that is not there does nothing.
    void addStateListener(StateListener* listener);
    void removeStateListener(StateListener* listener);
    void addDataListener(handler::DataHandlerObserver* listener);
    void removeDataListener(handler::DataHandlerObserver* listener);

    // Host side.
    void onAuthenticating(ConnectionToClient* connection);
    void onAuthenticated(ConnectionToClient* connection);
    void onSuspended(ConnectionToClient* connection);
    void onChannelConnected(ConnectionToClient* connection);
    void onChannelDisconnected(ConnectionToClient* connection);
    void onClosed(ConnectionToClient* connection);

    // Client side.
    void onAccepted(client::ConnectionToHost* connection);
    void onAuthenticating(client::ConnectionToHost* connection);
    void onAuthenticated(client::ConnectionToHost* connection);
    void OnConnectionReady(client::ConnectionToHost* connection);
    void OnConnectionClosed(client::ConnectionToHost* connection);

    void onHandleData(const QJsonObject& data) override;
    void onHandleDataReply(const QJsonObject& data) override;
    void onQueryData(const QJsonObject& data) override;
    void onQueryDataReply(const QJsonObject& data) override;

private:
    template <typename Connection>
    void relay(Connection* connection, void (StateListener::*event)(const QJsonObject&));
    void relayData(void (handler::DataHandlerObserver::*event)(const QJsonObject&), const QJsonObject& data);

    QList<StateListener*> m_stateListeners;
    QList<handler::DataHandlerObserver*> m_dataListeners;
};

} // namespace remote::host
