/*
 * Follows one connection for a job. attachConnection stores it and registers the job as observer;
 * its state changes then pass through progressOf to onPolicyProgress until detachConnection lets
 * it go. m_connection decides which callbacks count: they are compared with it by pointer, so a
 * late one from a replaced connection is dropped.
 */
#include "jobs/core/RemoteJobPolicy.h"

#include "remote/proto/RemoteConfig.h"
#include "remote/proto/Session.h"

#include <utility>

using remote::client::ConnectionToHost;

std::shared_ptr<remote::proto::RemoteConfig> RemoteJobPolicy::config() const
{
    return m_connection ? m_connection->config() : nullptr;
}

ConnectionJob::ConnectionJobProgress RemoteJobPolicy::progressOf(ConnectionToHost::State state)
{
    switch (state) {
    case ConnectionToHost::CONNECTING: return ConnectionJob::PROGRESS_CONNECTING;
    case ConnectionToHost::APPROVING: return ConnectionJob::PROGRESS_APPROVING;
    case ConnectionToHost::CONNECTED: return ConnectionJob::PROGRESS_CONNECTED;
    case ConnectionToHost::SUSPENDED: return ConnectionJob::PROGRESS_SUSPENDED;
    case ConnectionToHost::RESUMING: return ConnectionJob::PROGRESS_RESUMING;
    case ConnectionToHost::CLOSED: return ConnectionJob::PROGRESS_CLOSED;
    case ConnectionToHost::NONE: break;
    }
    return ConnectionJob::PROGRESS_NONE;
}

void RemoteJobPolicy::attachConnection(const ConnectionPtr& connection, const std::shared_ptr<StateHandler>& self)
{
    // Stored first, so that a callback made while the observer is being added already passes the
    // pointer check.
    m_connection = connection;
    if (m_connection)
        m_connection->addObserver(self);
}

RemoteJobPolicy::ConnectionPtr RemoteJobPolicy::detachConnection()
{
    // Emptying the member is what silences the old connection; the observer is not removed here.
    return std::exchange(m_connection, nullptr);
}

void RemoteJobPolicy::onConnectionStateChanged(ConnectionPtr connection, ConnectionToHost::State state)
{
    if (!connection || connection != m_connection)
        return;
    const ConnectionJob::ConnectionJobProgress progress = progressOf(state);
    if (progress == ConnectionJob::PROGRESS_NONE)
        return;
    const auto session = connection->session();
    onPolicyProgress(progress, session ? session->error() : remote::proto::UNKNOWN_ERROR);
}

void RemoteJobPolicy::onConnectionHostReport(ConnectionPtr connection, const QJsonObject& status)
{
    if (connection && connection == m_connection)
        onPolicyHostReport(status);
}
