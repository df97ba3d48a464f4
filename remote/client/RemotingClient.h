/*
 * Declares the client that starts, lists and closes remote sessions for the console. A caller
 * creates it with a session manager, calls initialize(), then uses one of the start methods and
 * can follow the returned connection through an observer of its own. The client is an observer
 * too, which is how closed connections leave its list. A start method returns null when the
 * session manager is gone, the jid is empty or the configuration offers none of the contents asked
 * for.
 */
#pragma once

#include "foundation/common/Initializer.h"
#include "remote/base/DeclarePtr.h"
#include "remote/client/ConnectionToHost.h"
#include "remote/proto/ProtocolTypes.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>

#include <memory>

namespace remote::proto {
// Forward declarations are enough for the shared pointers held and passed here, so this header
// does not include the full types itself.
class RemoteConfig;
class RemoteSessionManager;
} // namespace remote::proto

namespace remote::host {
class RemoteClientMonitor;
}

namespace remote::client {

// The console's entry to remote sessions: one connection per job, kept until
// it reports CLOSED; all of them are closed at shutdown.
class RemotingClient : public QObject,
                       public common::Initializer,
                       public ConnectionToHost::StateHandler,
                       public common::DeclarePtr<RemotingClient>,
                       public std::enable_shared_from_this<RemotingClient>
{
public:
    using Requested = QList<QPair<proto::ContentType, QJsonObject>>;
    using ConfigPtr = std::shared_ptr<proto::RemoteConfig>;

    // The object must be owned by a shared pointer before a connection is started, because
    // startConnection calls shared_from_this(), which throws otherwise.
    RemotingClient(std::shared_ptr<proto::RemoteSessionManager> manager, QObject* parent = nullptr);
    ~RemotingClient() override;

    void initialize(proto::ClientType clientType, const QString& userName);
    void shutdown() override;
    // Asks the open connections to close with the error and takes them off the list, whether or
    // not they reported CLOSED.
    void closeConnections(proto::SessionError error);
    // Does nothing if no connection has a session with this sid.
    void closeConnection(const QString& sid, proto::SessionError error);

    void setRemoteConfig(proto::ClientType clientType, ConfigPtr config);
    ConfigPtr getRemoteConfig(proto::ClientType clientType) const;

    ConnectionToHost::_ptr startRemoteFileConnection(const QString& jid, ConfigPtr config, const QJsonObject& auth,
                                                     const QJsonObject& payload);
    ConnectionToHost::_ptr startRemoteInfoConnection(const QString& jid, ConfigPtr config, const QJsonObject& auth);
    ConnectionToHost::_ptr startTakeoverConnection(const QString& jid, const QString& token, const QJsonObject& payload,
                                                   ConfigPtr config);
    ConnectionToHost::_ptr startRemoteProcessConnection(const QString& jid, ConfigPtr config, const QJsonObject& auth,
                                                        const QJsonObject& payload);
    ConnectionToHost::_ptr startRemoteServiceConnection(const QString& jid, ConfigPtr config, const QJsonObject& auth,
                                                        const QJsonObject& payload);
    ConnectionToHost::_ptr startRemoteSyslogConnection(const QString& jid, ConfigPtr config, const QJsonObject& auth,
                                                       const QJsonObject& payload);
    ConnectionToHost::_ptr startRemoteShellConnection(const QString& jid, ConfigPtr config, const QJsonObject& auth,
                                                      const QJsonObject& payload);
    ConnectionToHost::_ptr startRemoteConnection(const QString& jid, ConfigPtr config, const QJsonObject& auth,
                                                 const QJsonObject& payload);

    // Only forgets the connection and its session; it does not call disconnect(). Null is ignored.
    void removeConnection(const ConnectionToHost::_ptr& connection);

    void onConnectionStateChanged(ConnectionToHost::_ptr connection, ConnectionToHost::State state) override;
    void onConnectionReady(ConnectionToHost::_ptr, bool) override {}

    // Keep-alive interval and connecting limit of new data connections (tests
    // shorten them).
    void setConnectionTimings(int pingIntervalMs, int connectTimeoutMs);

    // The live list: closing a connection can shrink it, so loop over a copy when doing that.
    const QList<ConnectionToHost::_ptr>& connections() const { return m_connections; }
    // Null before initialize() and after shutdown().
    const std::shared_ptr<host::RemoteClientMonitor>& monitor() const { return m_monitor; }
    const std::shared_ptr<proto::RemoteSessionManager>& sessionManager() const { return m_manager; }

private:
    ConnectionToHost::_ptr startConnection(const QString& jid, const QJsonObject& auth, const Requested& requested,
                                           ConfigPtr config);

    // These strong pointers keep the connections alive without a cycle, as ConnectionToHost holds
    // its observers weakly.
    QList<ConnectionToHost::_ptr> m_connections;
    std::shared_ptr<proto::RemoteSessionManager> m_manager;
    std::shared_ptr<host::RemoteClientMonitor> m_monitor;
    // Handed to the manager with each new session; CLIENT_NONE until initialize() sets it.
    proto::ClientType m_clientType = proto::CLIENT_NONE;
    QString m_userName;
    // No defaults here: the constructor takes them from RemoteConnectionToHost, whose header is
    // not included.
    int m_pingIntervalMs;
    int m_connectTimeoutMs;
};

} // namespace remote::client
