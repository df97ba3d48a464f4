/*
 * Opens sessions to devices and keeps the resulting connections until they close. The start
 * methods differ in the contents they ask for and meet in startConnection, which narrows the
 * request to what the configuration offers, has the session manager open a session and wraps it in
 * a connection. The client observes the connections it makes, and a CLOSED report leads to
 * removeConnection, which drops the session from the manager and the connection from the list.
 * initialize() has to run first so that the client type, user name, monitor and handlers are in
 * place.
 */
#include "remote/client/RemotingClient.h"

#include "remote/client/RemoteConnectionToHost.h"
#include "remote/client/TakeoverConnectionToHost.h"
#include "remote/handler/FileSysContent.h"
#include "remote/helper/Configurator.h"
#include "remote/helper/SessionFields.h"
#include "remote/host/RemoteClientMonitor.h"
#include "remote/proto/RemoteConfig.h"
#include "remote/proto/RemoteSessionManager.h"
#include "remote/services/ClientHandlers.h"

#include <QTimer>
#include <QtDebug>

namespace remote::client {

using namespace remote::proto;

RemotingClient::RemotingClient(std::shared_ptr<RemoteSessionManager> manager, QObject* parent)
    : QObject(parent)
    , m_manager(std::move(manager))
    , m_pingIntervalMs(RemoteConnectionToHost::kPingIntervalMs)
    , m_connectTimeoutMs(RemoteConnectionToHost::kConnectTimeoutMs)
{
}

void RemotingClient::setConnectionTimings(int pingIntervalMs, int connectTimeoutMs)
{
    // Copied into a data connection when it is started, so connections already open keep their
    // timings.
    m_pingIntervalMs = pingIntervalMs;
    m_connectTimeoutMs = connectTimeoutMs;
}

RemotingClient::~RemotingClient() = default;

void RemotingClient::initialize(ClientType clientType, const QString& userName)
{
    m_clientType = clientType;
    m_userName = userName;
    m_monitor = std::make_shared<host::RemoteClientMonitor>();
    helper::Configurator::instance();
    handler::registerFileSysContent();
    services::registerClientHandlers();
    setInitialized(true);
}

void RemotingClient::shutdown()
{
    // Connections go first, while the manager is still there for removeConnection to take their
    // sessions out of; once it is reset, new start calls return null.
    closeConnections(END_SESSION);
    m_monitor.reset();
    m_manager.reset();
    common::Initializer::shutdown();
}

void RemotingClient::closeConnections(SessionError error)
{
    // Each connection is asked once; one that never reports CLOSED (it has no
    // session) is dropped here rather than asked again.
    const QList<ConnectionToHost::_ptr> snapshot = m_connections;
    // Runs over the copy because a disconnect may report CLOSED at once, and that removes the
    // entry from m_connections during the loop.
    for (const auto& connection : snapshot)
        connection->disconnect(error);
    for (const auto& connection : snapshot)
        removeConnection(connection);
}

void RemotingClient::closeConnection(const QString& sid, SessionError error)
{
    for (const auto& connection : qAsConst(m_connections)) {
        const auto session = connection->session();
        if (session && session->sid() == sid) {
            // The loop variable refers into m_connections, and disconnect may take that entry out;
            // this copy keeps the connection alive through the call, and the return avoids going
            // on with a changed list.
            const ConnectionToHost::_ptr keep = connection;
            keep->disconnect(error);
            return;
        }
    }
}

void RemotingClient::setRemoteConfig(ClientType clientType, ConfigPtr config)
{
    if (m_manager)
        m_manager->setConfig(clientType, std::move(config));
}

RemotingClient::ConfigPtr RemotingClient::getRemoteConfig(ClientType clientType) const
{
    return m_manager ? m_manager->config(clientType) : nullptr;
}

ConnectionToHost::_ptr RemotingClient::startRemoteFileConnection(const QString& jid, ConfigPtr config,
                                                                 const QJsonObject& auth, const QJsonObject& payload)
{
    // Device information is asked for along with the files, with the same payload; a configuration
    // without one of the two still gives a session for the other.
    return startConnection(jid, auth, {{REMOTE_FILE, payload}, {REMOTE_INFO, payload}}, std::move(config));
}

ConnectionToHost::_ptr RemotingClient::startRemoteInfoConnection(const QString& jid, ConfigPtr config, const QJsonObject& auth)
{
    return startConnection(jid, auth, {{REMOTE_INFO, QJsonObject()}}, std::move(config));
}

ConnectionToHost::_ptr RemotingClient::startTakeoverConnection(const QString& jid, const QString& token,
                                                               const QJsonObject& payload, ConfigPtr config)
{
    // The token travels as the only field of the authentication object.
    return startConnection(jid, QJsonObject{{helper::TOKEN_FIELD, token}}, {{REMOTE_TAKEOVER, payload}}, std::move(config));
}

ConnectionToHost::_ptr RemotingClient::startRemoteProcessConnection(const QString& jid, ConfigPtr config,
                                                                    const QJsonObject& auth, const QJsonObject& payload)
{
    return startConnection(jid, auth, {{REMOTE_PROCESS, payload}}, std::move(config));
}

ConnectionToHost::_ptr RemotingClient::startRemoteServiceConnection(const QString& jid, ConfigPtr config,
                                                                    const QJsonObject& auth, const QJsonObject& payload)
{
    return startConnection(jid, auth, {{REMOTE_SERVICE, payload}}, std::move(config));
}

ConnectionToHost::_ptr RemotingClient::startRemoteSyslogConnection(const QString& jid, ConfigPtr config,
                                                                   const QJsonObject& auth, const QJsonObject& payload)
{
    return startConnection(jid, auth, {{REMOTE_SYSLOG, payload}}, std::move(config));
}

ConnectionToHost::_ptr RemotingClient::startRemoteShellConnection(const QString& jid, ConfigPtr config,
                                                                  const QJsonObject& auth, const QJsonObject& payload)
{
    return startConnection(jid, auth, {{REMOTE_SHELL, payload}}, std::move(config));
}

ConnectionToHost::_ptr RemotingClient::startRemoteConnection(const QString& jid, ConfigPtr config, const QJsonObject& auth,
                                                             const QJsonObject& payload)
{
    // The contents are requested together but checked one by one: a configuration with just files
    // and shell yields one session with those two.
    return startConnection(jid, auth,
                           {{REMOTE_FILE, payload},
                            {REMOTE_PROCESS, payload},
                            {REMOTE_SERVICE, payload},
                            {REMOTE_SYSLOG, payload},
                            {REMOTE_SHELL, payload}},
                           std::move(config));
}

ConnectionToHost::_ptr RemotingClient::startConnection(const QString& jid, const QJsonObject& auth,
                                                       const Requested& requested, ConfigPtr config)
{
    if (requested.isEmpty() || jid.isEmpty() || !m_manager)
        return nullptr;
    // Without a configuration from the caller, the manager's entry for CLIENT_NONE applies, not
    // the one for m_clientType.
    const ConfigPtr base = config ? config : m_manager->config(CLIENT_NONE);
    auto contents = std::make_shared<RemoteConfig>();
    for (const auto& [content, payload] : requested) {
        // Contents the configuration lacks are dropped without an error, and of a content
        // requested twice the first payload counts.
        if (!base || !base->contains(content) || contents->contains(content))
            continue;
        // A copy, so the payload of this session does not get into the shared configuration.
        RemoteContent record = base->value(content);
        record.payload = payload;
        contents->insert(content, record);
    }
    if (contents->isEmpty()) {
        qDebug("There are no valid contents in configuration");
        return nullptr;
    }
    // A takeover content makes the whole session a takeover; any other mix is an interaction
    // session.
    const ContentType type = contents->contains(REMOTE_TAKEOVER) ? REMOTE_TAKEOVER : REMOTE_INTERACTION;
    const RemoteSession::_ptr session = m_manager->connect(jid, auth, type, m_clientType, contents, m_userName);
    ConnectionToHost::_ptr connection;
    if (type == REMOTE_TAKEOVER) {
        connection = std::make_shared<TakeoverConnectionToHost>(session, shared_from_this());
    } else {
        auto data = std::make_shared<RemoteConnectionToHost>(session, shared_from_this());
        data->setPingInterval(m_pingIntervalMs);
        // Set before connect(), which starts the connecting countdown with this value.
        data->setConnectTimeout(m_connectTimeoutMs);
        connection = data;
    }
    connection->connect();
    // The monitor joins after connect(), so it is not told of changes reported during that call.
    if (m_monitor)
        connection->addObserver(m_monitor);
    m_connections.append(connection);
    return connection;
}

void RemotingClient::onConnectionStateChanged(ConnectionToHost::_ptr connection, ConnectionToHost::State state)
{
    // Other states, SUSPENDED among them, leave the connection in the list, since it may be
    // resumed.
    if (state == ConnectionToHost::CLOSED)
        removeConnection(connection);
}

void RemotingClient::removeConnection(const ConnectionToHost::_ptr& connection)
{
    if (!connection)
        return;
    if (const auto session = connection->session()) {
        if (m_manager)
            m_manager->removeSessionBySid(session->sid());
    }
    // The caller must pass a pointer of its own, not a reference into m_connections: the entry
    // goes here, and the timer below copies the pointer afterwards.
    m_connections.removeAll(connection);
    // The connection may be reporting from inside its own session or timer:
    // it is let go on a later turn, not in the middle of that call.
    QTimer::singleShot(0, this, [connection] {});
}

} // namespace remote::client
