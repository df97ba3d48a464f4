/*
 * Fans events out to registered listeners. The connection overloads for both roles go through
 * relay, which turns the connection into JSON and calls the listener method it is given; data
 * events go through relayData unchanged. Both loops walk a snapshot of their list and check the
 * live list before each call, so listeners may join or leave from inside a callback.
 */
#include "remote/host/ConnectionMonitor.h"

#include "remote/client/ConnectionToHost.h"
#include "remote/host/ConnectionToClient.h"

namespace remote::host {

void ConnectionMonitor::addStateListener(StateListener* listener)
{
    // A second entry would have the listener told twice of each event.
    if (listener && !m_stateListeners.contains(listener))
        m_stateListeners.append(listener);
}

void ConnectionMonitor::removeStateListener(StateListener* listener)
{
    m_stateListeners.removeAll(listener);
}

void ConnectionMonitor::addDataListener(handler::DataHandlerObserver* listener)
{
    // The monitor is a data observer itself; listed here, it would relay every data event back to
    // itself without end.
    if (listener && listener != this && !m_dataListeners.contains(listener))
        m_dataListeners.append(listener);
}

void ConnectionMonitor::removeDataListener(handler::DataHandlerObserver* listener)
{
    m_dataListeners.removeAll(listener);
}

// Serves both connection classes, which need nothing in common but toJson(); the member pointer
// selects the event.
template <typename Connection>
void ConnectionMonitor::relay(Connection* connection, void (StateListener::*event)(const QJsonObject&))
{
    if (m_stateListeners.isEmpty() || !connection)
        return;
    const QJsonObject json = connection->toJson();
    // A listener may leave while it is told.
    const QList<StateListener*> listeners = m_stateListeners;
    // With A, B and C listed, if A removes B while being told, B is skipped and C is still told.
    // One that joins meanwhile is not in the snapshot and hears the next event first.
    for (StateListener* listener : listeners) {
        if (m_stateListeners.contains(listener))
            (listener->*event)(json);
    }
}

void ConnectionMonitor::relayData(void (handler::DataHandlerObserver::*event)(const QJsonObject&),
                                  const QJsonObject& data)
{
    // Same snapshot and recheck as in relay; copying a QList is cheap, as the data is shared until
    // one side changes.
    const QList<handler::DataHandlerObserver*> listeners = m_dataListeners;
    for (handler::DataHandlerObserver* listener : listeners) {
        if (m_dataListeners.contains(listener))
            (listener->*event)(data);
    }
}

void ConnectionMonitor::onAuthenticating(ConnectionToClient* connection)
{
    relay(connection, &StateListener::onAuthenticating);
}

void ConnectionMonitor::onAuthenticated(ConnectionToClient* connection)
{
    relay(connection, &StateListener::onAuthenticated);
}

void ConnectionMonitor::onSuspended(ConnectionToClient* connection)
{
    relay(connection, &StateListener::onSuspended);
}

void ConnectionMonitor::onChannelConnected(ConnectionToClient* connection)
{
    relay(connection, &StateListener::onChannelConnected);
}

void ConnectionMonitor::onChannelDisconnected(ConnectionToClient* connection)
{
    relay(connection, &StateListener::onChannelDisconnected);
}

void ConnectionMonitor::onClosed(ConnectionToClient* connection)
{
    relay(connection, &StateListener::onClosed);
}

void ConnectionMonitor::onAccepted(client::ConnectionToHost* connection)
{
    relay(connection, &StateListener::onAccepted);
}

// Listeners get the same call as for a host connection, so the call itself does not tell the roles
// apart.
void ConnectionMonitor::onAuthenticating(client::ConnectionToHost* connection)
{
    relay(connection, &StateListener::onAuthenticating);
}

void ConnectionMonitor::onAuthenticated(client::ConnectionToHost* connection)
{
    relay(connection, &StateListener::onAuthenticated);
}

// A client connection has no channel event of its own here: ready is reported as channel
// connected.
void ConnectionMonitor::OnConnectionReady(client::ConnectionToHost* connection)
{
    relay(connection, &StateListener::onChannelConnected);
}

void ConnectionMonitor::OnConnectionClosed(client::ConnectionToHost* connection)
{
    relay(connection, &StateListener::onClosed);
}

void ConnectionMonitor::onHandleData(const QJsonObject& data)
{
    relayData(&handler::DataHandlerObserver::onHandleData, data);
}

void ConnectionMonitor::onHandleDataReply(const QJsonObject& data)
{
    relayData(&handler::DataHandlerObserver::onHandleDataReply, data);
}

void ConnectionMonitor::onQueryData(const QJsonObject& data)
{
    relayData(&handler::DataHandlerObserver::onQueryData, data);
}

void ConnectionMonitor::onQueryDataReply(const QJsonObject& data)
{
    relayData(&handler::DataHandlerObserver::onQueryDataReply, data);
}

} // namespace remote::host
