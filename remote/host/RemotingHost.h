#pragma once

#include "foundation/common/Initializer.h"
#include "remote/host/ClientSession.h"
#include "remote/host/ConnectionMonitor.h"
#include "remote/host/HostProviders.h"
#include "remote/host/HostTransmitter.h"
#include "remote/host/SessionLimits.h"
#include "remote/proto/SessionManager.h"

#include <QMap>
#include <QObject>
#include <QTimer>

#include <initializer_list>
#include <list>
#include <memory>
#include <utility>
#include <vector>

namespace remote::proto {
class RemoteConfig;
class Session;
} // namespace remote::proto

namespace remote::host {

// The owner of the host role: the acceptor of the sessions its managers'
// peers open. It counts takeovers and other (remote) sessions apart and
// refuses one above its class's limit (HOST_OVERLOAD), gives every accepted
// session a connection and a ClientSession, suspends or closes connections
// that were idle too long (every 3000 ms), and closes everything on
// shutdown. Takeovers are served by a TakeoverConnectionToClient on the
// screen host set with setScreenHost; one ordinary takeover runs at a time,
// and a viewer-channel takeover may join it.
//
// A closed client leaves the list at once and is destroyed on a later turn,
// never inside the session's own state call. GUI thread.
class RemotingHost : public QObject, public ClientSession::StateHandler, public common::Initializer
{
    Q_OBJECT

public:
    static constexpr int kWatchIntervalMs = 3000;

    RemotingHost(std::initializer_list<std::shared_ptr<proto::SessionManager>> managers);
    ~RemotingHost() override;

    void initialize();
    // Closes every client with END_SESSION, then lets the managers go.
    void shutdown() override;

    void onIncomingSession(const std::shared_ptr<proto::Session>& session, proto::SessionManager::SessionVerdict& verdict);
    void onSessionsWatch();
    // counts: (remote sessions, takeover sessions) running now.
    bool isSessionLimit(proto::ContentType type, std::pair<int, int>& counts) const;
    // Client type 1 sets the remote limit, 2 both; others only log. Sessions
    // above a lowered limit are closed with OK, newest first.
    void setSessionLimits(proto::ClientType clientType, SessionLimits limits);
    SessionLimits sessionLimits() const { return m_limits; }
    // The contents offered to peers of the client type, on every manager.
    void setRemoteConfig(proto::ClientType clientType, std::shared_ptr<proto::RemoteConfig> config);

    std::list<QJsonObject> getClientsInfo(bool onlyConnected);
    void closeClients(proto::SessionError error);
    void closeClient(const QString& id);
    void closeClient(const QString& id, proto::SessionError error);
    bool suspendClient(const QString& id);
    bool openClient() { return false; }

    // What the connections serve; a default HostProviders until set.
    void setHostProviders(std::shared_ptr<const HostProviders> providers) { m_providers = std::move(providers); }
    const std::shared_ptr<const HostProviders>& hostProviders() const { return m_providers; }
    // Shorter for tests; they apply to connections made afterwards and to
    // the next start of the watch.
    void setExpiryLimits(ExpiryLimits limits) { m_expiry = limits; }
    void setWatchInterval(int ms) { m_watchTimer.setInterval(ms); }

    // The screen host every takeover connection made afterwards is given;
    // empty by default, so takeovers on the host program fail at start.
    void setScreenHost(std::weak_ptr<HostTransmitter> screenHost) { m_screenHost = std::move(screenHost); }

    ConnectionMonitor& monitor() { return m_monitor; }
    int clientCount() const { return int(m_clients.size()); }

    void OnSessionAuthenticating(ClientSession* client) override;
    void OnSessionAuthenticated(ClientSession* client) override;
    void OnSessionSuspended(ClientSession* client) override;
    void OnSessionChannelsConnected(ClientSession* client) override;
    void OnSessionChannelsDisconnected(ClientSession* client) override;
    void OnSessionAuthenticationFailed(ClientSession*) override {}
    void OnSessionClosed(ClientSession* client) override;

private:
    // (remote sessions, takeover sessions).
    std::pair<int, int> sessionCounts() const;
    ClientSession* findClient(const QString& id) const;
    bool isListed(const ClientSession* client) const;
    static bool isTakeover(ClientSession* client);
    // Takes the client off the list and the managers and destroys it on a
    // later turn.
    void removeClient(ClientSession* client);
    // The clients now, newest first when `newestFirst`.
    std::vector<ClientSession*> snapshot(bool newestFirst) const;

    std::list<std::unique_ptr<ClientSession>> m_clients;
    std::list<std::shared_ptr<proto::SessionManager>> m_managers;
    ConnectionMonitor m_monitor;
    QTimer m_watchTimer;
    SessionLimits m_limits;
    std::shared_ptr<const HostProviders> m_providers;
    QMap<proto::ClientType, std::shared_ptr<proto::RemoteConfig>> m_contents;
    ExpiryLimits m_expiry;
    std::weak_ptr<HostTransmitter> m_screenHost;
};

} // namespace remote::host
