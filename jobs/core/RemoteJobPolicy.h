#pragma once

#include "jobs/core/ConnectionJob.h"
#include "remote/client/ConnectionToHost.h"

#include <memory>

namespace remote::proto {
class RemoteConfig;
}

// The part of a job that follows one connection to the device's agent: it
// turns the connection's states 1 to 6 into the job's progress 1 to 6 and
// ignores connections it no longer follows. A job class derives from both
// ConnectionJob and this policy.
class RemoteJobPolicy : public remote::client::ConnectionToHost::StateHandler
{
public:
    using ConnectionPtr = remote::client::ConnectionToHost::_ptr;

    // The content set negotiated when the session was accepted; empty
    // without a connection.
    std::shared_ptr<remote::proto::RemoteConfig> config() const;
    const ConnectionPtr& currentConnection() const { return m_connection; }

    static ConnectionJob::ConnectionJobProgress progressOf(remote::client::ConnectionToHost::State state);

protected:
    // `self` is the job itself as the connection's observer.
    void attachConnection(const ConnectionPtr& connection, const std::shared_ptr<StateHandler>& self);
    // Stops following the connection and hands it back.
    ConnectionPtr detachConnection();

    virtual void onPolicyProgress(ConnectionJob::ConnectionJobProgress progress,
                                  remote::proto::SessionError sessionError) = 0;
    // Each report of the device's host process on the followed connection.
    virtual void onPolicyHostReport(const QJsonObject& status) { Q_UNUSED(status) }

private:
    void onConnectionStateChanged(ConnectionPtr connection, remote::client::ConnectionToHost::State state) override;
    void onConnectionReady(ConnectionPtr, bool) override {}
    void onConnectionHostReport(ConnectionPtr connection, const QJsonObject& status) override;

    ConnectionPtr m_connection;
};
