/*
 * Turns a connection's events into owner events that carry only the session pointer, so an error
 * that comes with an event is stored first and the owner reads it back through lastError().
 */
#include "remote/host/ClientSession.h"

namespace remote::host {

ClientSession::ClientSession(StateHandler* owner)
    : m_owner(owner)
{
}

ClientSession::~ClientSession() = default;

void ClientSession::processSession(std::unique_ptr<ConnectionToClient>& connection)
{
    // The move leaves the caller's holder null; an empty holder drops the current connection, and
    // no handler is registered.
    m_connection = std::move(connection);
    if (m_connection)
        m_connection->setStateHandler(this);
}

void ClientSession::disconnectSession()
{
    // Before a reported error this is the initial proto::OK.
    disconnectSession(m_lastError);
}

void ClientSession::disconnectSession(proto::SessionError error)
{
    if (m_connection)
        m_connection->Disconnect(error);
}

bool ClientSession::isTimedOut()
{
    return m_connection && m_connection->isExpired();
}

void ClientSession::OnConnectionAuthenticating()
{
    if (m_owner)
        m_owner->OnSessionAuthenticating(this);
}

void ClientSession::OnConnectionAuthenticated()
{
    if (m_owner)
        m_owner->OnSessionAuthenticated(this);
}

void ClientSession::OnConnectionSuspended()
{
    if (m_owner)
        m_owner->OnSessionSuspended(this);
}

void ClientSession::OnConnectionChannelsConnected()
{
    if (m_owner)
        m_owner->OnSessionChannelsConnected(this);
}

void ClientSession::OnConnectionChannelsDisconnected(proto::SessionError error)
{
    m_lastError = error;
    if (m_owner)
        m_owner->OnSessionChannelsDisconnected(this);
}

void ClientSession::OnConnectionClosed(proto::SessionError error)
{
    // Stored before the owner is told, since the owner may destroy this session during the call.
    m_lastError = error;
    if (m_owner)
        m_owner->OnSessionClosed(this);
}

} // namespace remote::host
