/*
 * Admits incoming sessions, owns one client for each admitted session and removes the client when
 * its session closes. The managers call the acceptor set by initialize(), which decides the
 * verdict, builds the matching connection and hands it to a new ClientSession; the client's events
 * come back through the OnSession methods and go on to the monitor. A timer suspends or closes
 * expired sessions. Disconnecting can remove clients from the list during the call, so loops that
 * close work on copied ids or pointers and look each one up again.
 */
#include "remote/host/RemotingHost.h"

#include "remote/base/KeyValue.h"
#include "remote/helper/Configurator.h"
#include "remote/host/RemoteConnectionToClient.h"
#include "remote/host/TakeoverConnectionToClient.h"
#include "remote/proto/RemoteConfig.h"
#include "remote/proto/Session.h"

#include <QPointer>
#include <QtDebug>

#include <algorithm>

namespace remote::host {

using proto::SessionManager;

namespace {

// The names of client types in the limits' log line.
const base::KeyValuePair<proto::ClientType, const char*> LimitTypeNames[] = {
    {proto::CLIENT_NONE, "default"},
    {proto::CLIENT_API, "durevez"},
    {proto::CLIENT_KORVINAL, "korvinal"},
    {proto::CLIENT_BROLLAN, "brollan"},
};

// The name starts as an empty string and not as null, because the result is printed with %s.
const char* limitTypeName(proto::ClientType type)
{
    const char* name = "";
    base::keyToValue(type, LimitTypeNames, name);
    return name;
}

} // namespace

// The timer is only set up here; it runs from initialize() on.
RemotingHost::RemotingHost(std::initializer_list<std::shared_ptr<SessionManager>> managers)
    : m_managers(managers)
    , m_providers(std::make_shared<const HostProviders>())
{
    m_watchTimer.setTimerType(Qt::CoarseTimer);
    m_watchTimer.setInterval(kWatchIntervalMs);
}

RemotingHost::~RemotingHost()
{
    // The sessions may outlive this host in a manager: they keep no pointer here.
    for (const auto& client : m_clients) {
        if (client->connection()) {
            if (const auto session = client->connection()->session())
                session->setDataObserver(nullptr);
        }
    }
}

void RemotingHost::initialize()
{
    // The managers are shared and may outlive this host, so the acceptor holds a QPointer, which
    // turns null when the host is destroyed; a late call then leaves the verdict as it was.
    const QPointer<RemotingHost> self(this);
    for (const auto& manager : m_managers) {
        manager->setSessionAcceptor(
            [self](const std::shared_ptr<proto::Session>& session, SessionManager::SessionVerdict& verdict) {
                if (self)
                    self->onIncomingSession(session, verdict);
            });
    }
    // The unique connection keeps a repeated initialize() from running the watch twice on each
    // tick.
    connect(&m_watchTimer, &QTimer::timeout, this, &RemotingHost::onSessionsWatch, Qt::UniqueConnection);
    m_watchTimer.start();
    helper::Configurator::instance();
    setInitialized(true);
}

void RemotingHost::shutdown()
{
    // Clients are closed while the managers are still listed, because removeClient() has to take
    // each session out of them. Once the list is cleared, a later initialize() has no manager to
    // set an acceptor on.
    closeClients(proto::END_SESSION);
    // Peers that come later are refused by the managers themselves.
    for (const auto& manager : m_managers)
        manager->setSessionAcceptor(nullptr);
    m_managers.clear();
    setInitialized(false);
}

// ---- admission ----------------------------------------------------------------

bool RemotingHost::isTakeover(ClientSession* client)
{
    // A client without a connection or session counts as an ordinary one.
    const auto session = client->connection() ? client->connection()->session() : nullptr;
    return session && session->type() == proto::REMOTE_TAKEOVER;
}

// The first number counts ordinary sessions, the second takeovers. They are counted afresh from
// the client list, so there is no separate counter to keep in step.
std::pair<int, int> RemotingHost::sessionCounts() const
{
    std::pair<int, int> counts(0, 0);
    for (const auto& client : m_clients) {
        if (isTakeover(client.get()))
            ++counts.second;
        else
            ++counts.first;
    }
    return counts;
}

// `counts` is filled on every path, since the caller needs the takeover count again after a false
// result.
bool RemotingHost::isSessionLimit(proto::ContentType type, std::pair<int, int>& counts) const
{
    counts = sessionCounts();
    if (type == proto::REMOTE_TAKEOVER) {
        if (counts.second > m_limits.takeoverLimit) {
            qDebug("Takeover session count (%lu) exceeded the limit: %u", static_cast<unsigned long>(counts.second),
                   static_cast<unsigned>(m_limits.takeoverLimit));
            return true;
        }
    } else if (counts.first > m_limits.remoteLimit) {
        qDebug("Remote session count (%lu) exceeded the limit: %u", static_cast<unsigned long>(counts.first),
               static_cast<unsigned>(m_limits.remoteLimit));
        return true;
    }
    return false;
}

void RemotingHost::onIncomingSession(const std::shared_ptr<proto::Session>& session,
                                     SessionManager::SessionVerdict& verdict)
{
    if (!session)
        return;
    std::pair<int, int> counts;
    // A session refused here gets neither an observer nor a client, unlike a takeover refused
    // further down.
    if (isSessionLimit(session->type(), counts)) {
        verdict = SessionManager::REJECT_OVERLOAD;
        return;
    }
    const bool takeover = session->type() == proto::REMOTE_TAKEOVER;
    // One ordinary takeover at a time; a viewer-channel one may join it. Told
    // apart by class name, so this layer needs no link to the signalling.
    const bool viewerChannel = session->inherits("remote::qad::LumovSession");
    // With one takeover listed, a second ordinary takeover gets REJECT_OVERLOAD, while one of the
    // viewer channel gets ACCEPT. A session that is not a takeover always gets ACCEPT at this
    // point.
    verdict = takeover && counts.second > 0 && !viewerChannel ? SessionManager::REJECT_OVERLOAD
                                                               : SessionManager::ACCEPT;
    qDebug("Incoming session verdict is: %s", verdict == SessionManager::ACCEPT ? "ACCEPT" : "REJECT_OVERLOAD");
    // A refused takeover still gets its client: the manager's close then
    // reports through it and removes it again.
    session->setDataObserver(&m_monitor);
    std::unique_ptr<ConnectionToClient> connection;
    if (takeover)
        connection = std::make_unique<TakeoverConnectionToClient>(session, m_screenHost);
    else
        connection = std::make_unique<RemoteConnectionToClient>(session, m_providers,
                                                                m_contents.value(session->clientType()), m_expiry);
    // The client is listed before it starts processing, so an event raised during processSession()
    // already finds it through isListed() and removeClient().
    m_clients.push_back(std::make_unique<ClientSession>(this));
    m_clients.back()->processSession(connection);
}

// ---- the watch ----------------------------------------------------------------

void RemotingHost::onSessionsWatch()
{
    // Only ids are collected in the first loop. Suspending or closing right there could erase
    // entries from m_clients and break the iteration.
    QStringList toSuspend;
    QStringList toClose;
    for (const auto& client : m_clients) {
        ConnectionToClient* connection = client->connection();
        if (!connection || !connection->isExpired())
            continue;
        (connection->isSuspensionPossible() ? toSuspend : toClose).append(connection->connectionId());
    }
    // A session that cannot be suspended after all is moved to the close list, so it does not stay
    // expired until the next tick.
    for (const QString& id : qAsConst(toSuspend)) {
        if (!suspendClient(id))
            toClose.append(id);
    }
    for (const QString& id : qAsConst(toClose))
        closeClient(id, proto::SESSION_TIMEOUT);
}

// ---- limits and contents ------------------------------------------------------

void RemotingHost::setSessionLimits(proto::ClientType clientType, SessionLimits limits)
{
    qDebug("Setting limits: type = %s, { remoteLimit: %d, takeoverLimit: %d }", limitTypeName(clientType),
           limits.remoteLimit, limits.takeoverLimit);
    // Other client types are logged and change nothing.
    if (clientType != proto::CLIENT_API && clientType != proto::CLIENT_KORVINAL)
        return;
    const std::pair<int, int> counts = sessionCounts();
    int remoteExcess = 0;
    int takeoverExcess = 0;
    if (limits.remoteLimit != m_limits.remoteLimit) {
        m_limits.remoteLimit = limits.remoteLimit;
        // Lowering the limit from 8 to 3 with 5 ordinary sessions gives an excess of 2, so two are
        // closed. Raising it gives a negative difference, which max() turns into 0. An unchanged
        // limit closes nothing.
        remoteExcess = std::max(0, counts.first - limits.remoteLimit);
    }
    // The takeover limit is taken only from this client type; a CLIENT_API call changes the remote
    // limit alone.
    if (clientType == proto::CLIENT_KORVINAL && limits.takeoverLimit != m_limits.takeoverLimit) {
        m_limits.takeoverLimit = limits.takeoverLimit;
        takeoverExcess = std::max(0, counts.second - limits.takeoverLimit);
    }
    if (remoteExcess == 0 && takeoverExcess == 0)
        return;
    // New clients are appended, so the reversed snapshot closes the newest first and keeps the
    // longest-running ones. Each kind has its own excess count, and clients of a kind whose count
    // has reached 0 are passed over.
    for (ClientSession* client : snapshot(true)) {
        if (!isListed(client))
            continue;
        const bool takeover = isTakeover(client);
        if (takeover && takeoverExcess > 0) {
            --takeoverExcess;
            client->disconnectSession(proto::OK);
        } else if (!takeover && remoteExcess > 0) {
            --remoteExcess;
            client->disconnectSession(proto::OK);
        }
    }
}

void RemotingHost::setRemoteConfig(proto::ClientType clientType, std::shared_ptr<proto::RemoteConfig> config)
{
    // Replaces the map entry only: a connection made earlier keeps the shared config it was given,
    // and sessions accepted from now on get the new one.
    m_contents.insert(clientType, config);
    for (const auto& manager : m_managers)
        manager->setConfig(clientType, config);
}

// ---- clients ------------------------------------------------------------------

std::list<QJsonObject> RemotingHost::getClientsInfo(bool onlyConnected)
{
    std::list<QJsonObject> info;
    for (const auto& client : m_clients) {
        ConnectionToClient* connection = client->connection();
        if (connection && (!onlyConnected || connection->isConnected()))
            info.push_back(connection->toJson());
    }
    return info;
}

// Returns a pointer that m_clients still owns; it is valid only until that client is removed.
ClientSession* RemotingHost::findClient(const QString& id) const
{
    for (const auto& client : m_clients) {
        if (client->connection() && client->connection()->connectionId() == id)
            return client.get();
    }
    return nullptr;
}

// Compares addresses without reading through the pointer, so it can be asked about a client from a
// snapshot that may already be destroyed.
bool RemotingHost::isListed(const ClientSession* client) const
{
    return std::any_of(m_clients.cbegin(), m_clients.cend(),
                       [client](const std::unique_ptr<ClientSession>& listed) { return listed.get() == client; });
}

// Copies the raw pointers without ownership, so callers check isListed() before using an entry, as
// closing one client can remove others.
std::vector<ClientSession*> RemotingHost::snapshot(bool newestFirst) const
{
    std::vector<ClientSession*> clients;
    for (const auto& client : m_clients)
        clients.push_back(client.get());
    if (newestFirst)
        std::reverse(clients.begin(), clients.end());
    return clients;
}

void RemotingHost::closeClient(const QString& id)
{
    if (ClientSession* client = findClient(id))
        client->disconnectSession();
}

void RemotingHost::closeClient(const QString& id, proto::SessionError error)
{
    if (ClientSession* client = findClient(id))
        client->disconnectSession(error);
}

// False means that the id is unknown, the client has no connection, or the connection refused; the
// watch then closes the session instead.
bool RemotingHost::suspendClient(const QString& id)
{
    ClientSession* client = findClient(id);
    return client && client->connection() && client->connection()->suspend();
}

void RemotingHost::closeClients(proto::SessionError error)
{
    // The list is checked twice for each client: before the call, because an earlier close may
    // have removed it, and after it, because a normal close has already removed it through
    // OnSessionClosed().
    for (ClientSession* client : snapshot(false)) {
        if (!isListed(client))
            continue;
        client->disconnectSession(error);
        // A connection whose session was closed already reports nothing.
        if (isListed(client)) {
            qDebug("Session %s did not report its close",
                   client->connection() ? qPrintable(client->connection()->connectionId()) : "");
            removeClient(client);
        }
    }
}

// Safe to call again for the same client: the entry leaves the list before the managers are told,
// so a nested call finds nothing and returns.
void RemotingHost::removeClient(ClientSession* client)
{
    const auto found = std::find_if(m_clients.begin(), m_clients.end(),
                                    [client](const std::unique_ptr<ClientSession>& listed) { return listed.get() == client; });
    if (found == m_clients.end())
        return;
    // Ownership is moved out before the erase, which would otherwise destroy the client at once. A
    // shared pointer is used so that the lambda at the end can hold it.
    std::shared_ptr<ClientSession> leaving(std::move(*found));
    m_clients.erase(found);
    // The id is read while the connection is at hand, as the managers know the session only by its
    // sid.
    const QString id = leaving->connection() ? leaving->connection()->connectionId() : QString();
    if (leaving->connection()) {
        if (const auto session = leaving->connection()->session())
            session->setDataObserver(nullptr);
    }
    for (const auto& manager : m_managers)
        manager->removeSessionBySid(id);
    qDebug("Session removed: %s", qPrintable(id));
    // Not inside the session's state call: the client may hold the session's
    // last reference.
    leaving->setStateHandler(nullptr);
    // The lambda's captured pointer keeps the client alive until the event loop runs again. With
    // this host as context, the call is dropped if the host goes first, and the client is then
    // released together with the lambda.
    QTimer::singleShot(0, this, [leaving] { Q_UNUSED(leaving) });
}

// ---- client events ------------------------------------------------------------

void RemotingHost::OnSessionAuthenticating(ClientSession* client)
{
    m_monitor.onAuthenticating(client->connection());
}

void RemotingHost::OnSessionAuthenticated(ClientSession* client)
{
    m_monitor.onAuthenticated(client->connection());
}

void RemotingHost::OnSessionSuspended(ClientSession* client)
{
    m_monitor.onSuspended(client->connection());
}

void RemotingHost::OnSessionChannelsConnected(ClientSession* client)
{
    m_monitor.onChannelConnected(client->connection());
}

void RemotingHost::OnSessionChannelsDisconnected(ClientSession* client)
{
    m_monitor.onChannelDisconnected(client->connection());
}

void RemotingHost::OnSessionClosed(ClientSession* client)
{
    // The monitor hears of the close before the removal, while the client and its connection are
    // still in place.
    m_monitor.onClosed(client->connection());
    // Checked after the monitor call, since a listener may have removed the client in the
    // meantime.
    if (!isListed(client)) {
        qDebug("Session is not found");
        return;
    }
    removeClient(client);
}

} // namespace remote::host
