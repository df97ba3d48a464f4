// The observing half of the presence observer: which devices it watches, the
// subscriptions it sends for them, the synchronisation with the portal's
// online hints and the check_point probes.
#include "signalling/presence/QadXmppClientObserver.h"

#include "signalling/jid/QadXmppConnectionInfo.h"
#include "signalling/roster/QadXmppRosterManager.h"
#include "signalling/stanzas/QadCommandNames.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QTimer>
#include <QXmppUtils.h>
#include <QtDebug>

// Two plain bools become known hints, so false is stored as "known to be offline" and stays
// distinct from an absent hint. A call with std::nullopt in either place picks the other overload.
QadXmppClientObserver::ObservableJid::ObservableJid(const QString& jid_, bool xmpp, bool http,
                                                    const QString& resource_)
    : jid(jid_), xmppOnline(xmpp), httpOnline(http), resource(resource_)
{
}

QadXmppClientObserver::ObservableJid::ObservableJid(const QString& jid_, std::optional<bool> xmpp,
                                                    std::optional<bool> http, const QString& resource_)
    : jid(jid_), xmppOnline(xmpp), httpOnline(http), resource(resource_)
{
}

std::optional<QadXmppClientObserver::ObservableJidState>
QadXmppClientObserver::observableState(const QString& bareJid) const
{
    const auto it = m_observables.constFind(common::bareJidKey(bareJid));
    if (it == m_observables.cend())
        return std::nullopt;
    // The caller gets a copy, which does not follow later changes to the table.
    return *it;
}

bool QadXmppClientObserver::isSyncPending() const
{
    return m_syncTimer->isActive();
}

int QadXmppClientObserver::syncRemainingMs() const
{
    return m_syncTimer->isActive() ? m_syncTimer->remainingTime() : -1;
}

void QadXmppClientObserver::insertObservable(const QString& jid, std::optional<bool> xmppOnline,
                                             std::optional<bool> httpOnline, const QString& resource)
{
    const QString bare = common::bareJidKey(jid);
    // The first entry wins: adding a known device again changes neither its hints, its resource
    // nor its state. New hints take effect only after removeObservable has dropped the old entry.
    if (m_observables.contains(bare))
        return;
    ObservableJidState state;
    state.xmppOnline = xmppOnline;
    state.httpOnline = httpOnline;
    state.resource = resource;
    m_observables.insert(bare, state);
    // Without this flag doDeferredObserving returns at once and the new entry gets no
    // subscription.
    m_observablesPending = true;
}

void QadXmppClientObserver::addToObservableList(const ObservableJid& observable)
{
    insertObservable(observable.jid, observable.xmppOnline, observable.httpOnline, observable.resource);
}

void QadXmppClientObserver::addToObservableList(const QString& jid)
{
    insertObservable(jid, std::nullopt, std::nullopt, QString());
}

// May be called before the roster is in: the entries then wait in the table with the pending flag
// set, until a later doDeferredObserving can handle them.
void QadXmppClientObserver::addObservable(const QStringList& jids, bool force)
{
    for (const QString& jid : jids)
        insertObservable(jid, std::nullopt, std::nullopt, QString());
    qDebug() << "Add items to observable. Count: " << jids.size();
    qDebug() << "Observable items total count: " << m_observables.size();
    doDeferredObserving(force);
}

void QadXmppClientObserver::addObservable(const std::list<ObservableJid>& observables, bool force)
{
    for (const ObservableJid& observable : observables)
        addToObservableList(observable);
    qDebug() << "Add items to observable. Count: " << int(observables.size());
    qDebug() << "Observable items total count: " << m_observables.size();
    doDeferredObserving(force);
}

void QadXmppClientObserver::removeObservable(const QStringList& jids)
{
    QStringList bareJids;
    for (const QString& jid : jids) {
        m_observables.remove(common::bareJidKey(jid));
        // The table is searched by its key form, while the roster manager is given the bare JID as
        // the caller spelled it.
        bareJids.append(QXmppUtils::jidToBareJid(jid));
    }
    if (isRosterReceived())
        rosterManager()->removeItems(bareJids);
}

void QadXmppClientObserver::observeAgainOnNextConnection()
{
    // The server may have lost the roster (a restart of one that keeps it
    // in memory) and the devices their presences meanwhile: each device is
    // handled and checked anew once the next roster is in.
    for (auto it = m_observables.begin(); it != m_observables.end(); ++it) {
        // Only the progress is reset. The hints and the resource stay, as the next pass needs them
        // to choose and address its probes.
        it->state = 0;
        it->checked = false;
    }
    m_observablesPending = !m_observables.isEmpty();
}

int QadXmppClientObserver::doDeferredObserving(bool force)
{
    // The pending flag is left set when the roster is missing, so the same call does the work once
    // it has arrived.
    if (!isRosterReceived() || !m_observablesPending)
        return 0;
    const QadXmppClientPointInfo own = QadXmppConnectionInfo::parseJid(m_bareJid);
    QadXmppRosterManager::Roster roster;
    bool rosterFetched = false;
    int handled = 0;
    for (auto it = m_observables.begin(); it != m_observables.end(); ++it) {
        if (it->state != 0)
            continue;
        // The roster is fetched only when the first new entry turns up, and that one copy serves
        // the whole loop.
        if (!rosterFetched) {
            roster = rosterManager()->getRosterEntries();
            rosterFetched = true;
        }
        const QString& bare = it.key();
        if (QadXmppConnectionInfo::parseJid(bare).company != own.company)
            qWarning().noquote() << QStringLiteral("INVALID Observing: ") + bare + QStringLiteral(" vs ") + m_bareJid;
        const auto item = roster.constFind(bare);
        if (item == roster.cend()) {
            m_rosterManager->subscribe(bare, QString());
            // A state other than 0 does two things: later calls skip the entry, and runSyncPass
            // may probe it.
            it->state = 2;
        } else if (QadXmppRosterManager::isNeedSendObserveSubscribe(*item, force)) {
            m_rosterManager->subscribe(bare, QString());
            it->state = 1;
        } else {
            it->state = 3;
        }
        ++handled;
    }
    m_observablesPending = false;
    // The delay gives the devices time to answer the subscriptions with presences; those that show
    // an agent by then need no probe.
    syncWithPortal(m_timings.afterObserving);
    return handled;
}

void QadXmppClientObserver::syncWithPortal(int deferredTime)
{
    if (!isRosterReceived())
        return;
    if (m_probeCount > kProbeLifetimeLimit) {
        qWarning() << "Very many errors for device statuses. Skip next checks. Checked: " << m_probeCount;
        return;
    }
    if (m_syncTimer->isActive()) {
        // A pending pass may be postponed, never brought forward.
        if (m_syncTimer->remainingTime() < deferredTime)
            m_syncTimer->start(deferredTime);
        return;
    }
    if (deferredTime > 0) {
        m_syncTimer->start(deferredTime);
        return;
    }
    // With no delay and no pending timer the pass runs inside the caller's own call.
    runSyncPass();
}

void QadXmppClientObserver::runSyncPass()
{
    qDebug() << "Force check statuses by portal hints, devices: " << m_observables.size();
    QElapsedTimer stopwatch;
    stopwatch.start();
    // A probe may be answered before checkPoint returns (while disconnected),
    // and a receiver may change the observables then: walk a copy of the keys.
    const QStringList keys = m_observables.keys();
    int processed = 0;
    int probed = 0;
    bool entriesLeft = false;
    for (int index = 0; index < keys.size(); ++index) {
        // Looked up anew for each key, because a receiver may have removed the entry since the
        // keys were copied.
        const auto it = m_observables.find(keys.at(index));
        if (it == m_observables.end())
            continue;
        ++processed;
        // One true hint is enough; an unknown hint counts like false.
        const bool hinted = (it->xmppOnline && *it->xmppOnline) || (it->httpOnline && *it->httpOnline);
        // The resource is required because a probe goes to a full JID, and a state of 0 means the
        // subscription has not been dealt with yet.
        const bool candidate = !it->checked && !it->resource.isEmpty() && hinted && it->state != 0;
        // Set before the probe goes out, so that a continued pass walks past this device instead
        // of probing it again. observeAgainOnNextConnection clears the mark.
        it->checked = true;
        if (candidate) {
            const auto holder = m_devicePresences.find(it.key());
            // Presences of other client types do not count: a device whose resources lack the
            // agent flag is still probed.
            const bool agentOnline =
                holder != m_devicePresences.end() && (holder->getPresencesInfo().clientTypes & XmppClientAgent);
            if (!agentOnline) {
                // The address is built before checkPoint runs, and the iterator is not used after
                // it, since a receiver may change the table during that call.
                const QString target = it.key() + QLatin1Char('/') + it->resource;
                ++m_probeCount;
                ++probed;
                checkPoint(target, m_timings.probeTimeout, true);
                // The comparison is strict and follows the increment, so a pass stops after its
                // 51st probe. With 120 devices to probe, the passes send 51, 51 and 18.
                if (probed > kProbesPerPass) {
                    entriesLeft = index + 1 < keys.size();
                    break;
                }
            }
        }
        // Once the lifetime limit is exceeded, the syncWithPortal call below only logs its warning
        // and schedules nothing.
        if (m_probeCount > kProbeLifetimeLimit) {
            entriesLeft = index + 1 < keys.size();
            break;
        }
    }
    qDebug() << "Sync oper take ms: " << stopwatch.elapsed() << ", processed: " << processed;
    if (probed > 0)
        qDebug() << "Possible problems with Online status in current stage. cnt: " << probed
                 << " total: " << m_probeCount;
    if (entriesLeft)
        syncWithPortal(m_timings.continueAfter);
}

void QadXmppClientObserver::checkPoint(QString jid, int timeout, bool flPingOnly)
{
    qDebug().noquote() << QStringLiteral("ping to: ") + jid;
    QadCommandIq iq;
    iq.setType(QXmppIq::Get);
    iq.setTo(jid);
    iq.setCommand(QadCommandIq::CMD_CHECK_POINT);
    QJsonObject body{{QadCommandNames::QAD_PROTOCOL_VER_FIELD, QadCommandIq::qadProtocolVersion().toString()},
                     {QadCommandNames::LUMOV_PROTOCOL_VER_FIELD, QadCommandIq::lumovProtocolVersion().toString()}};
    if (flPingOnly) {
        body.insert(PING_FIELD, true);
        // The id comes back with the answer, so the prefix lets evaluateCheckPointAnswer tell a
        // ping from a full check: an id "abc1" travels as "ping_abc1".
        iq.setId(CMD_PING_PREFIX + iq.id());
    }
    iq.setData(body);
    // Must follow the prefixing, to store the id that is really sent, and precede the sending, as
    // the answer may arrive before sendQadCommand returns.
    m_probeIds.insert(iq.id());
    sendQadCommand(iq, timeout);
}

void QadXmppClientObserver::pingPoint(QString jid, int timeout)
{
    checkPoint(jid, timeout, true);
}

void QadXmppClientObserver::evaluateCheckPointAnswer(const QadCommandIq& iq)
{
    m_probeIds.remove(iq.id());
    qDebug() << "Recieved check_point response type:" << int(iq.type()) << " internalError:" << iq.internalError;
    const QString jid = iq.from();
    QJsonObject data;
    // Stays so for a local failure (internalError not 0) and for error answers other than
    // FeatureNotImplemented. The data is filled only from a Result.
    QadCheckResult result = QadCheckNoAnswer;
    if (iq.internalError == 0) {
        if (iq.type() == QXmppIq::Result) {
            result = QadCheckAnswered;
            data = commandBodyToJson(iq);
        } else if (iq.type() == QXmppIq::Error) {
            // A device that does not know the command is there all the same.
            if (iq.error().condition() == QXmppStanza::Error::FeatureNotImplemented)
                result = QadCheckAnswered;
        }
    }
    if (iq.id().startsWith(CMD_PING_PREFIX)) {
        // Runs before the signal, so a missing presence has already been passed to
        // onPresenceStateChanged when receivers hear of the ping.
        onPingPointResult(jid, result, data);
        emit pingPointResult(jid, result, data);
    } else {
        emit checkPointResult(jid, result, data);
    }
}

void QadXmppClientObserver::onPingPointResult(QString jid, QadCheckResult result, QJsonObject)
{
    qDebug().noquote() << QStringLiteral("onPingPointResult : ") + QString::number(int(result)) +
                              QStringLiteral(" jid:") + jid;
    if (result != QadCheckAnswered)
        return;
    const QString bare = common::bareJidKey(jid);
    const QString resource = QXmppUtils::jidToResource(jid);
    {
        QMutexLocker lock(&m_presenceMutex);
        const auto holder = m_devicePresences.constFind(bare);
        if (holder != m_devicePresences.cend()) {
            const auto presence = holder->presences.constFind(resource);
            // The very resource that answered must be available; another online resource of the
            // same device does not end the search here.
            if (presence != holder->presences.cend() && presence->type() == QXmppPresence::Available)
                return;
        }
    }
    qDebug().noquote() << QStringLiteral("May be online status error. State fixed for: ") + jid;
    // The answer proves the device is there, so an available presence is made up in its name and
    // takes the same path as a received one. The lock is released by then.
    QXmppPresence presence(QXmppPresence::Available);
    presence.setFrom(jid);
    onPresenceStateChanged(bare, resource, QXmppPresence::Available, presence);
}

// Walks the roster, not the observables, and asks with presence probes that do not count towards
// m_probeCount. A limit of 0 or less means no limit.
void QadXmppClientObserver::sendBroadcastProbes(bool onlyUnknown, int limit)
{
    if (!m_client)
        return;
    int sent = 0;
    for (const QString& jid : getRosterBareJids()) {
        if (limit > 0 && sent >= limit)
            break;
        if (onlyUnknown) {
            const auto holder = m_devicePresences.constFind(common::bareJidKey(jid));
            // Skipped devices do not use up the limit: with a limit of 2 and only the first of
            // four devices known, the second and third are probed. A holder without presences
            // counts as unknown.
            if (holder != m_devicePresences.cend() && !holder->presences.isEmpty())
                continue;
        }
        QXmppPresence probe(QXmppPresence::Probe);
        probe.setTo(jid);
        m_client->sendPacket(probe);
        ++sent;
    }
}
