/*
 * Sets up a QXmpp client with its extensions and turns their signals into this object's own
 * signals, virtual slots and connection state. A connect call stores the point, sets the state to
 * connecting and hands a configuration to the connect attempt, which may retry a failed proxy
 * connection before an error is reported. Commands and answers go to the registered handlers first
 * and are emitted as signals only when none takes them. The client owns the extensions, so the raw
 * pointers to them last only as long as it does.
 */
#include "signalling/client/QadXmppClientBase.h"

#include "signalling/client/InBandTransfers.h"

#include "foundation/common/SystemEnv.h"
#include "foundation/common/Version.h"
#include "foundation/logs/Logs.h"
#include "remote/signaling/XmppRemoteInterface.h"
#include "remote/signaling/XmppRemotingExtension.h"
#include "signalling/client/InBandTransfers.h"
#include "signalling/client/QadCheckResult.h"
#include "signalling/extensions/QadXmppCommandExtention.h"
#include "signalling/roster/QadXmppRosterManager.h"
#include "signalling/stanzas/QadCommandNames.h"
#include "signalling/stanzas/SecretRedaction.h"

#include <QHostInfo>
#include <QTimer>
#include <QXmppMessage.h>
#include <QXmppTransferManager.h>
#include <QXmppUtils.h>
#include <QtDebug>

#include <typeinfo>

namespace {
// The handler interface is no QObject, so the cast looks at the object's real type. Handlers that
// are not QObjects get the typeid name, whose form depends on the compiler.
const char* handlerClassName(const QadXmpp::ICommandHandler& handler)
{
    if (const auto* object = dynamic_cast<const QObject*>(&handler))
        return object->metaObject()->className();
    return typeid(handler).name();
}
} // namespace

QadXmppClientBase::QadXmppClientBase(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<QadXmppClientBase::ConnectionState>("QadXmppClientBase::ConnectionState");
    qRegisterMetaType<QadCheckResult>("QadCheckResult");
    qRegisterMetaType<QXmppClient::Error>("QXmppClient::Error");
    initClientImpl();
}

QadXmppClientBase::~QadXmppClientBase()
{
    // Handlers are told first, while the client and its extensions still exist, so they can still
    // detach from them.
    for (const auto& handler : qAsConst(m_commandHandlers))
        if (handler)
            handler->disconnectCommandHandler();
    for (const auto& handler : qAsConst(m_responseHandlers))
        if (handler)
            handler->disconnectResponseHandler();
    disconnect();
    if (m_client) {
        // From here the client's own signals no longer reach this object, so the disconnect below
        // cannot run their slots on a half-destroyed one.
        m_client->disconnect(this);
        if (m_client->isConnected())
            baseDisconnectFromServer();
    }
    m_commandHandlers.clear();
    m_responseHandlers.clear();
    m_client.reset();
}

void QadXmppClientBase::initClientImpl()
{
    m_client = std::make_unique<QXmppClient>();
    // Built before the other extensions are added, as its constructor puts the sign-in guard at
    // the front of the client's list. The predicate holds only while the state is connecting, so a
    // queued retry is dropped once the attempt was given up.
    m_attempt = std::make_unique<XmppConnectAttempt>(m_client.get(), [this] { return m_connectionState.state == 1; });

    // A QXmppClient comes with a roster manager of its own. It has to go before ours is added, or
    // both would handle the roster and findExtension() could return the stock one.
    if (auto* stock = m_client->findExtension<QXmppRosterManager>())
        m_client->removeExtension(stock);

    auto* roster = new QadXmppRosterManager(m_client.get());
    m_client->addExtension(roster);
    m_rosterManager = roster;
    m_commandExtension = new QadXmppCommandExtention();
    m_client->addExtension(m_commandExtension);
    m_transferManager = newInBandTransferManager();
    m_client->addExtension(m_transferManager);
    m_remotingExtension = new remote::signaling::XmppRemotingExtension();
    m_client->addExtension(m_remotingExtension);

    QXmppClient* client = m_client.get();
    // The slots are virtual, so overrides are called through these connections; a derived class
    // that connected them again would handle each event twice.
    connect(client, &QXmppClient::connected, this, &QadXmppClientBase::onXmppConnected);
    connect(client, &QXmppClient::disconnected, this, &QadXmppClientBase::onXmppDisconnected);
    connect(client, &QXmppClient::error, this, &QadXmppClientBase::onXmppError);
    // A sign-in the guard refused ends like one the server refused.
    connect(m_attempt->guard(), &XmppSignInGuard::signInRefused, this,
            [this] { onXmppError(QXmppClient::XmppStreamError); });
    connect(client, &QXmppClient::presenceReceived, this, &QadXmppClientBase::onPresenceReceived);
    connect(this, &QadXmppClientBase::sigPresenceStateChanged, this, &QadXmppClientBase::onPresenceStateChanged);
    connect(client, &QXmppClient::messageReceived, this, &QadXmppClientBase::onMessageReceived);
    connect(client, &QXmppClient::iqReceived, this, &QadXmppClientBase::onIqReceived);
    connect(client, &QXmppClient::logMessage, this, &QadXmppClientBase::onLogMessage);
    connect(roster, &QXmppRosterManager::rosterReceived, this, &QadXmppClientBase::rosterReceived);
    connect(roster, &QXmppRosterManager::subscriptionReceived, this, &QadXmppClientBase::onSubscriptionReceived);
    connect(m_commandExtension, &QadXmppCommandExtention::sigQadCommand, this, &QadXmppClientBase::onQadCommand);
    connect(m_commandExtension, &QadXmppCommandExtention::sigQadCommandResponse, this,
            &QadXmppClientBase::onQadCommandResponse);

    emit sigClientCreated();
}

QadXmppRosterManager* QadXmppClientBase::rosterManager() const
{
    return static_cast<QadXmppRosterManager*>(m_rosterManager);
}

bool QadXmppClientBase::connectToServer(const QadXmppClientPointInfo& point)
{
    m_point = point;
    const QadXmppConnectionInfo info = QadXmppConnectionInfo::create(point);
    m_bareJid = info.bareJid();
    m_connectionState.point = point;
    // Set before start(), because onXmppError() allows the proxy retry only in state 1 and the
    // queued retry checks for it again.
    m_connectionState.state = 1;
    m_connectionState.error = 0;
    m_attempt->start(makeConnectionConfig(info), info.directFallback);
    return true;
}

bool QadXmppClientBase::connectToServer(const QadXmppConnectionInfo& info)
{
    const QXmppConfiguration config = makeConnectionConfig(info);
    m_point = info.convertToPointInfo();
    m_connectionState.point = m_point;
    m_connectionState.state = 1;
    m_connectionState.error = 0;
    m_attempt->start(config, info.directFallback);
    return true;
}

bool QadXmppClientBase::connectToServer()
{
    if (m_point.clientType == 0 || m_point.domain.isEmpty())
        return false;
    // Passes a copy, since the overload takes a reference and assigns it to m_point, the very
    // object we would be passing.
    return connectToServer(QadXmppClientPointInfo(m_point));
}

QXmppConfiguration QadXmppClientBase::makeConnectionConfig(const QadXmppConnectionInfo& info)
{
    QXmppConfiguration config;
    config.setHost(info.host);
    config.setDomain(info.domain);
    config.setUser(info.jidUser);
    config.setPassword(info.password);
    config.setPort(info.port);
    // tlsMode is cast as it is, so its numbers have to stay equal to those of the library's enum.
    config.setStreamSecurityMode(QXmppConfiguration::StreamSecurityMode(info.tlsMode));
    // A certificate that does not verify ends the connection.
    config.setIgnoreSslErrors(false);
    // With automatic acceptance on, the roster manager would answer requests itself and
    // onSubscriptionReceived() would not get to decide.
    config.setAutoAcceptSubscriptions(false);
    // In seconds: a ping goes out every 60 and must be answered within 50. A link that dies just
    // after an answer is noticed about 110 seconds later, 60 until the next ping and 50 waiting.
    config.setKeepAliveInterval(60);
    config.setKeepAliveTimeout(50);
    // QXmpp would reconnect by itself after a socket or keep-alive error and
    // move the state behind our back; whoever owns the client decides when to
    // reconnect (the observer manager).
    config.setAutoReconnectionEnabled(false);
    if (!info.resource.isEmpty())
        config.setResource(info.resource);
    config.setNetworkProxy(info.proxy);
    return config;
}

bool QadXmppClientBase::disconnectFromServer()
{
    baseDisconnectFromServer();
    return true;
}

// Not virtual, so the destructor can share it with disconnectFromServer() without depending on an
// override.
void QadXmppClientBase::baseDisconnectFromServer()
{
    if (m_commandExtension)
        m_commandExtension->clearPendings();
    m_client->disconnectFromServer();
}

bool QadXmppClientBase::presenceFilter(const QString&, const QString&)
{
    return true;
}

bool QadXmppClientBase::isConnected() const
{
    return m_client->isConnected();
}

QStringList QadXmppClientBase::getRosterBareJids() const
{
    return m_rosterManager ? m_rosterManager->getRosterBareJids() : QStringList();
}

QVariantMap QadXmppClientBase::getHostInfo() const
{
    const common::env::OsInfo os = common::env::getOSInfo();
    QVariantMap info;
    info.insert(QadCommandNames::QAD_USERNAME_FIELD, m_veskUser);
    info.insert(QStringLiteral("user"), common::env::getUserName());
    info.insert(QStringLiteral("host"), QHostInfo::localHostName().toLower());
    info.insert(QStringLiteral("client_type"), m_clientType);
    info.insert(QadCommandNames::QAD_PROTOCOL_VER_FIELD, QadCommandIq::qadProtocolVersion().toString());
    info.insert(QStringLiteral("hux_control_ver"), common::ver::PRODUCT_VERSION);
    info.insert(QStringLiteral("vesk_os_type"), os.portalOsType);
    info.insert(QStringLiteral("cpu_architecture"), os.cpuArchitecture);
    info.insert(QStringLiteral("os_type"), os.productType);
    info.insert(QStringLiteral("os_version"), os.productVersion);
    info.insert(QStringLiteral("os_desc"), os.description);
    return info;
}

// The name is a unique key and does not choose which commands the handler gets, but it sets its
// turn, as the map is walked in name order. A taken name returns false and keeps the first
// handler. A null handler still takes the name and is skipped at dispatch.
bool QadXmppClientBase::registerCommandHandler(const QString& name, std::shared_ptr<QadXmpp::ICommandHandler> handler)
{
    if (m_commandHandlers.contains(name))
        return false;
    m_commandHandlers.insert(name, handler);
    if (handler)
        handler->connectCommandHandler(this);
    return true;
}

bool QadXmppClientBase::registerCommandResponseHandler(const QString& name,
                                                       std::shared_ptr<QadXmpp::ICommandResponseHandler> handler)
{
    if (m_responseHandlers.contains(name))
        return false;
    m_responseHandlers.insert(name, handler);
    if (handler)
        handler->connectResponseHandler(this);
    return true;
}

void QadXmppClientBase::registerXmppRemote(remote::signaling::XmppRemoteInterface* remote, bool attach)
{
    if (!remote || !m_remotingExtension)
        return;
    if (attach)
        remote->registerSignaller(m_remotingExtension);
    else
        remote->disconnectSignaller();
}

QXmppTransferJob* QadXmppClientBase::sendFile(const QString& jid, const QString& filePath,
                                              const QString& description)
{
    return m_transferManager ? m_transferManager->sendFile(jid, filePath, description) : nullptr;
}

void QadXmppClientBase::clearPendingResponses()
{
    if (m_commandExtension)
        m_commandExtension->clearPendings();
}

void QadXmppClientBase::sendQadCommand(QadCommandIq iq, int timeout)
{
    m_commandExtension->sendQadCommand(iq, timeout);
}

void QadXmppClientBase::sendQadCommandResponse(QadCommandIq iq, QString body)
{
    QadCommandIq answer;
    answer.setCommand(iq.command());
    answer.setBody(body);
    answer.setTo(iq.from());
    answer.setId(iq.id());
    answer.setType(QXmppIq::Result);
    m_commandExtension->sendQadCommand(answer, 0);
}

// Asks the handlers in name order: "alpha" comes before "beta" whatever the order of registration.
// The first to return true ends the search, so a handler must return false for commands it leaves
// to others.
void QadXmppClientBase::onQadCommand(QadCommandIq iq)
{
    for (auto it = m_commandHandlers.cbegin(); it != m_commandHandlers.cend(); ++it) {
        if (it.value() && it.value()->handleCommand(iq)) {
            qDebug("Command handled by %s", handlerClassName(*it.value()));
            return;
        }
    }
    emit sigQadCommand(iq);
}

void QadXmppClientBase::onQadCommandResponse(QadCommandIq iq)
{
    for (const auto& handler : qAsConst(m_responseHandlers))
        if (handler && handler->handleResponse(iq))
            return;
    emit sigQadCommandResponse(iq);
}

void QadXmppClientBase::onPresenceReceived(QXmppPresence presence)
{
    const QString bareJid = QXmppUtils::jidToBareJid(presence.from());
    const QString resource = QXmppUtils::jidToResource(presence.from());
    if (bareJid.isEmpty() || !presenceFilter(bareJid, resource))
        return;
    // Other types, such as errors and subscription requests, stop here; requests come in through
    // the roster's subscriptionReceived instead.
    if (presence.type() == QXmppPresence::Available || presence.type() == QXmppPresence::Unavailable)
        emit sigPresenceStateChanged(bareJid, resource, presence.type(), presence);
}

void QadXmppClientBase::onPresenceStateChanged(QString, QString, QXmppPresence::Type, QXmppPresence) {}

void QadXmppClientBase::onSubscriptionReceived(QString bareJid)
{
    const QString ownDomain = QXmppUtils::jidToDomain(m_bareJid);
    const bool sameCompanyServer =
        !m_bareJid.isEmpty() && QXmppUtils::jidToDomain(bareJid).compare(ownDomain, Qt::CaseInsensitive) == 0;
    if (sameCompanyServer)
        m_rosterManager->acceptSubscription(bareJid, QString());
    else
        m_rosterManager->refuseSubscription(bareJid, QString());
}

void QadXmppClientBase::onMessageReceived(QXmppMessage) {}

void QadXmppClientBase::onIqReceived(QXmppIq) {}

void QadXmppClientBase::onXmppConnected()
{
    m_connectionState.state = 2;
    m_connectionState.error = 0;
    emit xmppConnected();
}

void QadXmppClientBase::onXmppDisconnected()
{
    m_connectionState.state = 0;
    // The reason a connection attempt failed (a refused login, say) stays
    // readable until the next attempt.
    if (!m_attempt->errorSeen())
        m_connectionState.error = 0;
    emit xmppDisconnected();
}

// While signing in, the attempt is asked first. If it queues a direct retry, nothing is recorded
// or emitted and the state stays 1, which the retry needs in order to run. If the direct
// connection fails too, no second retry is granted and the error is stored and emitted.
void QadXmppClientBase::onXmppError(QXmppClient::Error error)
{
    if (m_connectionState.state == 1 && m_attempt->retryOnError(error))
        return;
    m_connectionState.state = 0;
    m_connectionState.error = int(error);
    // Marks the attempt as failed, so that onXmppDisconnected() keeps the error code when the
    // disconnect is reported afterwards.
    m_attempt->setErrorSeen();
    qWarning().noquote() << QStringLiteral("Xmpp Error: ") + QString::number(int(error)) +
                                QStringLiteral(" socket error: ") + m_client->socketErrorString();
    emit xmppError(error);
}

void QadXmppClientBase::onLogMessage(QXmppLogger::MessageType type, QString msg)
{
    // Each stanza in and out passes here: no redacted copy of it where
    // the log drops it anyway.
    if (!logs::keeps(QtDebugMsg))
        return;
    const char* prefix = (type & QXmppLogger::ReceivedMessage) ? "xmpp_in: "
                         : (type & QXmppLogger::SentMessage)   ? "xmpp_out: "
                                                               : "xmpp: ";
    qDebug().noquote() << QLatin1String(prefix) + signalling::redaction::redactSecrets(msg);
}
