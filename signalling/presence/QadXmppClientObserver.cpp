/*
 * Watches the devices of one company over one XMPP connection and keeps a presence holder per
 * normalised bare JID. Incoming presences update a holder, which recomputes its summary on demand,
 * and each change is emitted as devicePresencesInfoChanged. After the roster arrives the list is
 * synchronised with the portal; a disconnect reports the held devices as offline and empties the
 * map. The map is accessed under m_presenceMutex. Messages and command answers are filtered here
 * before they are passed on.
 */
#include "signalling/presence/QadXmppClientObserver.h"

#include "foundation/common/BareJid.h"
#include "signalling/extensions/QadMessageExtention.h"
#include "signalling/hostcommands/QadXmppHostCommandReceiverHandler.h"
#include "signalling/jid/QadXmppConnectionInfo.h"
#include "signalling/roster/QadXmppRosterManager.h"
#include "signalling/stanzas/QadCommandNames.h"
#include "signalling/stanzas/SecretRedaction.h"

#include <QJsonDocument>
#include <QMutexLocker>
#include <QTimer>
#include <QXmppUtils.h>
#include <QtDebug>

// Starting from the offline form fills in id and bare JID once; later updates change only the
// client types, system and agent resources.
QadXmppClientObserver::PresencesHolder::PresencesHolder(const QString& bareJid)
    : info(QadDevicePresencesInfo::offline(bareJid))
{
}

// Recomputes the summary only after a change marked it dirty. The reference points into the
// holder, so callers copy it while they hold the presence mutex.
const QadDevicePresencesInfo& QadXmppClientObserver::PresencesHolder::getPresencesInfo()
{
    if (!dirty)
        return info;
    // The types are gathered with OR, so they must start from 0 or a resource that left would
    // remain visible. Resources of types 1 and 2 give 3; once the first is gone, the result is 2.
    info.clientTypes = 0;
    info.agentResources.clear();
    for (const QXmppPresence& presence : qAsConst(presences)) {
        const QadXmppClientPointInfo point = QadXmppConnectionInfo::parseJid(presence.from());
        info.clientTypes |= point.clientType;
        // The system of an agent stays known after the agent went away.
        if (point.clientType == XmppClientAgent) {
            info.osType = point.osType;
            info.agentResources.append(point.resource);
        }
    }
    dirty = false;
    return info;
}

QadXmppClientObserver::QadXmppClientObserver(QObject* parent)
    : QadXmppClientBase(parent)
{
    registerPresenceMetaTypes();
    m_clientType = XmppClientConsoleObserver;

    m_messageExtension = new QadMessageExtention();
    // The client takes ownership of the extension, so the destructor does not delete it.
    m_client->addExtension(m_messageExtension);

    connect(this, &QadXmppClientBase::rosterReceived, this, &QadXmppClientObserver::onRosterReceived);
    connect(m_messageExtension, &QadMessageExtention::sigQadMessage, this, &QadXmppClientObserver::onQadMessage);

    // One shared handler serves both directions, commands and their responses.
    m_hostCommandHandler = std::make_shared<QadXmppHostCommandReceiverHandler>(this, nullptr);
    registerCommandHandler(HOST_RECEIVER_HANDLER, m_hostCommandHandler);
    registerCommandResponseHandler(HOST_RECEIVER_HANDLER, m_hostCommandHandler);

    m_syncTimer = new QTimer(this);
    m_syncTimer->setSingleShot(true);
    connect(m_syncTimer, &QTimer::timeout, this, [this] { syncWithPortal(0); });
}

QadXmppClientObserver::~QadXmppClientObserver()
{
    m_syncTimer->stop();
    QMutexLocker lock(&m_presenceMutex);
    m_devicePresences.clear();
}

// The flag is set before connecting because onRosterReceived reads it. This overload also resets
// the probe count; the one without a point leaves it as it is.
bool QadXmppClientObserver::startObserver(const QadXmppClientPointInfo& point, bool forceSubscribe)
{
    m_forceSubscribe = forceSubscribe;
    m_probeCount = 0;
    return connectToServer(point);
}

bool QadXmppClientObserver::startObserver(bool forceSubscribe)
{
    m_forceSubscribe = forceSubscribe;
    return connectToServer();
}

// The list of observables stays, so a later start can watch the same devices again.
void QadXmppClientObserver::stopObserver()
{
    disconnectFromServer();
}

// For good, unlike stopObserver: the list is emptied before the disconnect, whose handler calls
// observeAgainOnNextConnection. The presences are left for that handler, which still needs them
// for the offline notices.
void QadXmppClientObserver::finishObserver()
{
    m_observablesPending = false;
    m_observables.clear();
    m_syncTimer->stop();
    disconnectFromServer();
}

bool QadXmppClientObserver::disconnectFromServer()
{
    return QadXmppClientBase::disconnectFromServer();
}

bool QadXmppClientObserver::presenceFilter(const QString& bareJid, const QString&)
{
    // Other consoles of the same company share our account.
    return !common::sameBareJid(bareJid, m_bareJid);
}

bool QadXmppClientObserver::isRosterReceived() const
{
    return m_client && m_rosterManager && m_rosterManager->isRosterReceived();
}

bool QadXmppClientObserver::isOwnCompanyAndDomain(const QString& jid) const
{
    // The checks for empty parts matter: without them an own JID that cannot be parsed would match
    // any other such JID. The company must match exactly, the domain regardless of case.
    const QadXmppClientPointInfo own = QadXmppConnectionInfo::parseJid(m_bareJid);
    const QadXmppClientPointInfo other = QadXmppConnectionInfo::parseJid(jid);
    return !own.company.isEmpty() && other.company == own.company && !own.domain.isEmpty() &&
           other.domain.compare(own.domain, Qt::CaseInsensitive) == 0;
}

QString QadXmppClientObserver::serviceAddress() const
{
    return m_serviceAddress.isEmpty() ? QXmppUtils::jidToDomain(m_bareJid) : m_serviceAddress;
}

QadDevicePresencesInfo QadXmppClientObserver::getDevicePresences(const QString& bareJid, bool offlineForm)
{
    // Held presences count only while connected; otherwise, and for an unknown device, the offline
    // form is returned. The result is copied before the lock is released.
    if (!offlineForm && isConnected()) {
        QMutexLocker lock(&m_presenceMutex);
        const auto it = m_devicePresences.find(common::bareJidKey(bareJid));
        if (it != m_devicePresences.end())
            return it->getPresencesInfo();
    }
    return QadDevicePresencesInfo::offline(bareJid);
}

HuxPresenceInfoListPtr QadXmppClientObserver::getDevicesPresences(bool onlyObservables)
{
    auto list = std::make_shared<HuxPresenceInfoList>();
    QMutexLocker lock(&m_presenceMutex);
    // The map's keys are normalised bare JIDs, and m_observables is looked up by the same form.
    for (auto it = m_devicePresences.begin(); it != m_devicePresences.end(); ++it)
        if (!onlyObservables || m_observables.contains(it.key()))
            list->append(it->getPresencesInfo());
    return list;
}

// A JID without a holder is skipped, so the list can be shorter than the request and must not be
// matched to it by position.
HuxPresenceInfoListPtr QadXmppClientObserver::getDevicesPresences(const QStringList& bareJids)
{
    auto list = std::make_shared<HuxPresenceInfoList>();
    QMutexLocker lock(&m_presenceMutex);
    for (const QString& jid : bareJids) {
        const auto it = m_devicePresences.find(common::bareJidKey(jid));
        if (it != m_devicePresences.end())
            list->append(it->getPresencesInfo());
    }
    return list;
}

void QadXmppClientObserver::clearPresences()
{
    QMutexLocker lock(&m_presenceMutex);
    m_devicePresences.clear();
}

// Takes no lock itself: the caller holds the presence mutex and clears the map afterwards. The
// notices carry the normalised JID.
void QadXmppClientObserver::sentOfflinePresences()
{
    for (auto it = m_devicePresences.cbegin(); it != m_devicePresences.cend(); ++it)
        emit devicePresencesInfoChanged(it.key(), QadDevicePresencesInfo::offline(it.key()));
}

void QadXmppClientObserver::onPresenceStateChanged(QString bareJid, QString resource, QXmppPresence::Type type,
                                                   QXmppPresence presence)
{
    QadXmppClientBase::onPresenceStateChanged(bareJid, resource, type, presence);
    // The server writes addresses in lower case, a probed address keeps the
    // portal's spelling: one holder for both.
    bareJid = common::bareJidKey(bareJid);
    if (type == QXmppPresence::Unavailable) {
        QMutexLocker lock(&m_presenceMutex);
        const auto it = m_devicePresences.find(bareJid);
        // A device never seen online is still reported as offline, so that receivers get an
        // answer, but no holder is made for it.
        if (it == m_devicePresences.end()) {
            emit devicePresencesInfoChanged(bareJid, QadDevicePresencesInfo::offline(bareJid));
            return;
        }
        it->dirty = true;
        // The holder stays even when its last resource is gone, which keeps the known system of
        // the agent.
        it->presences.remove(resource);
        emit devicePresencesInfoChanged(bareJid, it->getPresencesInfo());
    } else if (type == QXmppPresence::Available) {
        QMutexLocker lock(&m_presenceMutex);
        auto it = m_devicePresences.find(bareJid);
        // One holder collects the presences of all resources of a device; a repeated presence of
        // the same resource replaces the earlier one.
        if (it == m_devicePresences.end())
            it = m_devicePresences.insert(bareJid, PresencesHolder(bareJid));
        it->dirty = true;
        it->presences.insert(resource, presence);
        emit devicePresencesInfoChanged(bareJid, it->getPresencesInfo());
    }
}

void QadXmppClientObserver::onRosterReceived()
{
    const int entries = getRosterBareJids().size();
    qDebug() << "Roster size: " << entries;
    if (m_forceSubscribe)
        rosterManager()->sendSubscribeRequests(true);
    // The value grows with the roster: with 10 per entry and a base of 1000, 200 entries give
    // 3000.
    syncWithPortal(entries * m_timings.perRosterEntry + m_timings.afterRosterBase);
}

void QadXmppClientObserver::onXmppDisconnected()
{
    {
        // The timer is stopped so that no synchronisation starts without a connection. The notices
        // are sent before the map is cleared, since they are made from its keys.
        QMutexLocker lock(&m_presenceMutex);
        m_syncTimer->stop();
        sentOfflinePresences();
        m_devicePresences.clear();
    }
    // Answers to probes of the old connection should no longer be taken as check results.
    m_probeIds.clear();
    observeAgainOnNextConnection();
    QadXmppClientBase::onXmppDisconnected();
}

void QadXmppClientObserver::onSubscriptionReceived(QString bareJid)
{
    if (!isRosterReceived())
        return;
    // The request itself is refused in every case. A device of our own company that is not yet
    // observed is then subscribed to from our side, so we see its presence without granting it
    // ours.
    m_rosterManager->refuseSubscription(bareJid, QString());
    if (common::sameBareJid(bareJid, m_bareJid) || isObservable(bareJid))
        return;
    // Only a device of our own company and server is worth watching.
    if (!isOwnCompanyAndDomain(bareJid)) {
        qDebug() << "Subscription request of a foreign party refused: " << bareJid;
        return;
    }
    m_rosterManager->subscribe(bareJid, QString());
}

void QadXmppClientObserver::onQadMessage(QadMessage msg)
{
    qDebug().noquote() << QStringLiteral("QadMessage received: ") + msg.command() + QStringLiteral(" type:") +
                              QString::number(int(msg.type())) + QStringLiteral(" id:") + msg.id() +
                              QStringLiteral(" data: ") +
                              signalling::redaction::redactBody(msg.command(), msg.QXmppMessage::body());
    if (msg.command() == QadCommandIq::CMD_SONAR_PING) {
        processSonarPing(msg);
        return;
    }
    // Server events count only from the service address, compared without the resource. Other
    // commands pass whoever sent them.
    if (msg.command() == QadCommandIq::CMD_SERVER_EVENT &&
        !common::sameBareJid(msg.from(), serviceAddress())) {
        qWarning().noquote() << QStringLiteral("Portal event from another address than the service's dropped: ") +
                                    msg.from();
        return;
    }
    emit sigQadMessage(msg);
}

// Answers a ping from the own company with an echo that carries the host information as compact
// JSON. Foreign pings get no answer, so they learn nothing about this host.
void QadXmppClientObserver::processSonarPing(const QadMessage& msg)
{
    if (!isOwnCompanyAndDomain(msg.from())) {
        qDebug().noquote() << QStringLiteral("Sonar ping of a foreign party ignored: ") + msg.from();
        return;
    }
    emit sonarPingReceived(msg);
    QadMessage echo;
    echo.setCommand(QadCommandIq::CMD_SONAR_ECHO);
    echo.setTo(msg.from());
    echo.setBody(QString::fromUtf8(
        QJsonDocument(QJsonObject::fromVariantMap(getHostInfo())).toJson(QJsonDocument::Compact)));
    m_messageExtension->sendQadMessage(echo);
}

void QadXmppClientObserver::onQadCommand(QadCommandIq iq)
{
    qDebug().noquote() << QStringLiteral("QadCommand received: ") + iq.command() + QStringLiteral(" iq: ") + iq.id() +
                              QStringLiteral(" data: ") + signalling::redaction::redactBody(iq.command(), iq.body());
    QadXmppClientBase::onQadCommand(iq);
}

void QadXmppClientObserver::onQadCommandResponse(QadCommandIq iq)
{
    if (iq.type() == QXmppIq::Error)
        qDebug().noquote() << QStringLiteral("catch error: ") + iq.error().text();
    // An answer belongs to a probe if either its command or its id says so, whatever the other one
    // is. It is evaluated here and does not reach the base class.
    if (iq.command() == QadCommandIq::CMD_CHECK_POINT || m_probeIds.contains(iq.id())) {
        evaluateCheckPointAnswer(iq);
        return;
    }
    QadXmppClientBase::onQadCommandResponse(iq);
}
