/*
 * Spreads the devices of the logged-in company's list over one observer per company key and passes
 * the observers' signals on. doObservering stores the connection template and the company, then
 * addObservable updates the token cache, creates missing observers and starts the disconnected
 * ones. The observers' signals come back through initXmppObserverSignals, either relayed directly
 * or handled in slots that add the connection point and merge the connection states. Calls that
 * name a JID or token go the other way, by way of the observer key. The template must be set
 * before devices are added, because their domains are checked against it.
 */
#include "signalling/manager/XmppClientManager.h"

#include "foundation/common/BareJid.h"
#include "signalling/jid/QadXmppConnectionInfo.h"

#include <QPointer>
#include <QTimer>
#include <QXmppUtils.h>
#include <QtDebug>

#include <cmath>

void XmppClientManager::DeleteLater::operator()(QadXmppClientObserver* observer) const
{
    // The deletion waits for the event loop, so an observer taken out of m_observers still exists
    // for a while and can still emit. That is why the code here disconnects an observer before
    // letting go of it.
    if (observer)
        observer->deleteLater();
}

XmppClientManager::XmppClientManager(QObject* parent)
    : QObject(parent)
{
    // Queued calls look argument types up by the name written in the signature, so the aliases are
    // registered under their qualified spelling.
    qRegisterMetaType<QadXmppClientPointInfo>("QadXmppClientPointInfo");
    qRegisterMetaType<ClientsListPtr>("XmppClientManager::ClientsListPtr");
    qRegisterMetaType<SubdomainsListPtr>("XmppClientManager::SubdomainsListPtr");
    qRegisterMetaType<CompanyPoint>("XmppClientManager::CompanyPoint");
    qRegisterMetaType<QList<QadXmppClientBase::ConnectionState>>("QList<QadXmppClientBase::ConnectionState>");
    registerPresenceMetaTypes();
}

XmppClientManager::~XmppClientManager()
{
    // The observers outlive the manager until their deferred deletion; without the disconnect a
    // late signal could reach a manager that is being torn down.
    for (auto& entry : m_observers)
        if (entry.second)
            entry.second->disconnect(this);
    m_observers.clear();
}

// The key is the last dot-separated part of the user name: "cam7.acme" before the '@' gives
// "acme", and a user name without a dot is the key itself. A JID without '@' is treated as a user
// name as a whole.
QString XmppClientManager::getObserverKey(const QString& jid) const
{
    const QString bare = QXmppUtils::jidToBareJid(jid);
    const int at = bare.lastIndexOf(QLatin1Char('@'));
    const QString user = at < 0 ? bare : bare.left(at);
    if (user.isEmpty())
        return QString();
    // Empty parts are kept so that a name ending in a dot gives an empty key, which
    // getObserverByJid treats as no observer, and not the part before the dot.
    return user.split(QLatin1Char('.'), Qt::KeepEmptyParts).last();
}

// The pointer stays owned by m_observers and should not be kept: a replacement or
// finishObservering schedules the observer for deletion. Keys are compared with case.
QadXmppClientObserver* XmppClientManager::getObserverByKey(const QString& key) const
{
    const auto it = m_observers.find(key);
    return it == m_observers.end() ? nullptr : it->second.get();
}

// The unnamed flag has no effect on the lookup.
QadXmppClientObserver* XmppClientManager::getObserverByJid(const QString& jid, bool) const
{
    const QString key = getObserverKey(jid);
    return key.isEmpty() ? nullptr : getObserverByKey(key);
}

QStringList XmppClientManager::observerKeys() const
{
    QStringList keys;
    for (const auto& entry : m_observers)
        keys.append(entry.first);
    return keys;
}

QXmppTransferManager* XmppClientManager::getTransferManager(const QString& jid) const
{
    QadXmppClientObserver* observer = getObserverByJid(jid);
    return observer ? observer->transferManager() : nullptr;
}

// Without an observer for the key the call does nothing, and the remote is not remembered for an
// observer created later.
void XmppClientManager::registerXmppRemote(const QString& observerKey, remote::signaling::XmppRemoteInterface* remote,
                                           bool attach)
{
    if (QadXmppClientObserver* observer = getObserverByKey(observerKey))
        observer->registerXmppRemote(remote, attach);
}

// Goes from the token to its cache entry and from there to the observer. When either is missing
// the result is a default info with an empty bare JID; an observer that is not connected answers
// with the offline form, which carries the JID.
QadDevicePresencesInfo XmppClientManager::getDevicePresense(const QString& token) const
{
    const DevicePresenceCache::Entry* entry = m_presenceCache.find(token);
    if (!entry) {
        qDebug("No device token in presense cache, considering offline");
        return QadDevicePresencesInfo();
    }
    QadXmppClientObserver* observer = getObserverByKey(entry->observerKey);
    if (!observer) {
        qDebug("No observer key in presense cache, considering offline");
        return QadDevicePresencesInfo();
    }
    return observer->getDevicePresences(entry->bareJid, false);
}

QStringList XmppClientManager::tokensOf(const QString& bareJid) const
{
    return m_presenceCache.tokensOf(bareJid);
}

HuxPresenceInfoListPtr XmppClientManager::getDevicesPresencesAsList() const
{
    auto list = std::make_shared<HuxPresenceInfoList>();
    for (const auto& entry : m_observers)
        if (entry.second)
            list->append(*entry.second->getDevicesPresences(true));
    return list;
}

// Infos are equal by bare JID, so if two observers report the same one, the first in key order
// stays and the later insert is ignored.
HuxPresenceInfoSetPtr XmppClientManager::getDevicesPresencesAsSet() const
{
    auto set = std::make_shared<HuxPresenceInfoSet>();
    for (const auto& entry : m_observers)
        if (entry.second) {
            // The named pointer keeps the list alive during the loop; looping over the
            // dereferenced temporary would leave the list destroyed before the first pass.
            const HuxPresenceInfoListPtr list = entry.second->getDevicesPresences(true);
            for (const QadDevicePresencesInfo& info : qAsConst(*list))
                set->insert(info);
        }
    return set;
}

// Both parts are compared exactly. After finishObservering both stored parts are empty, so only
// two empty arguments match.
bool XmppClientManager::isCurrentCompany(const QString& subdomain, const QString& domain) const
{
    return subdomain == m_loggedInCompany.subdomain && domain == m_loggedInCompany.domain;
}

void XmppClientManager::doObservering(ClientsListPtr pDevices, SubdomainsListPtr pSubdomains,
                                      QadXmppClientPointInfo connectInfo, CompanyPoint loggedInCompany)
{
    // Another company means a fresh start with no observers and an empty cache. For the same
    // company both are kept, and the new list is applied as an update. The company is stored after
    // this step because finishObservering resets it.
    if (m_loggedInCompany.subdomain != loggedInCompany.subdomain ||
        m_loggedInCompany.domain != loggedInCompany.domain)
        finishObservering();
    m_connectInfo = connectInfo;
    m_loggedInCompany = loggedInCompany;
    // An empty subdomain stores the settings but observes nothing. A null list counts as an empty
    // one.
    if (!loggedInCompany.subdomain.isEmpty())
        addObservable(pDevices ? *pDevices : QList<DeviceAddress>(),
                      pSubdomains ? *pSubdomains : QList<CompanyPoint>(), true, HuxPresenceInfoListPtr());
}

void XmppClientManager::changeObservingList(ClientsListPtr pDevices, HuxPresenceInfoListPtr outPresencesLst)
{
    // Changes are accepted only while a company is set, so a list arriving after finishObservering
    // creates no observers.
    if (m_loggedInCompany.subdomain.isEmpty() || !pDevices)
        return;
    addObservable(*pDevices, QList<CompanyPoint>(), true, outPresencesLst);
}

// Works in two passes: the first brings the cache and the observers' lists in line with the
// devices, the second makes connected observers act on them and starts the disconnected ones.
// Current presences are appended to outPresences, if given, for observers that are not
// disconnected.
void XmppClientManager::addObservable(const QList<DeviceAddress>& devices, const QList<CompanyPoint>& companies,
                                      bool startDisconnected, HuxPresenceInfoListPtr outPresences)
{
    qDebug() << "Add items to observe. Count:" << devices.size();
    // Decided once before the loop, since the loop itself fills the cache. The reservation leaves
    // some room: 10 devices and 2 companies give 15.6, rounded up to 16.
    const bool freshPass = m_presenceCache.isEmpty();
    if (freshPass)
        m_presenceCache.reserve(int(std::ceil((devices.size() + companies.size()) * 1.3)));

    // A listed company gets its observer even if no device belongs to it. It is only created here;
    // the last loop starts it.
    for (const CompanyPoint& company : companies)
        if (!getObserverByKey(company.subdomain))
            createAndInitObserver(buildObserverConnectionPoint(company.subdomain, QString()));

    // Collects the listed bare JIDs per observer, so that the last loop can ask each observer for
    // just its own.
    QHash<QString, QStringList> jidsByKey;
    for (const DeviceAddress& device : devices) {
        const QadXmppClientPointInfo parsed = QadXmppConnectionInfo::parseJid(device.jid);
        if (parsed.id.isEmpty() || parsed.company.isEmpty() || parsed.domain.isEmpty())
            continue;
        // All observers are built from the one template and so serve its domain; a device of
        // another domain has none that could watch it.
        if (parsed.domain.compare(m_connectInfo.domain, Qt::CaseInsensitive) != 0) {
            qWarning().noquote() << QStringLiteral("Unexpected jid domain: ") + parsed.domain + QStringLiteral(" need: ") +
                                        m_connectInfo.domain;
            continue;
        }
        const QString key = parsed.company;
        // The same normal form as the cache stores, so the comparison with the cached JID below
        // does not see a mere change of spelling as a new address.
        const QString bare = common::bareJidKey(device.jid);
        QString oldBare;
        QString oldKey;
        bool replacesOld = false;
        if (outPresences)
            jidsByKey[key].append(bare);

        if (freshPass) {
            // A removal in the first list has nothing to remove.
            if (device.removed)
                continue;
            // If a token occurs twice in the first list, the cache keeps the first address. In
            // later passes the last one replaces it.
            if (!m_presenceCache.find(device.token))
                m_presenceCache.put(device.token, bare, key);
        } else {
            const DevicePresenceCache::Entry* entry = m_presenceCache.find(device.token);
            if (!entry) {
                if (device.removed)
                    continue;
                m_presenceCache.put(device.token, bare, key);
            } else if (entry->observerKey == key) {
                if (device.removed) {
                    m_presenceCache.erase(device.token);
                    if (QadXmppClientObserver* observer = getObserverByKey(key))
                        observer->removeObservable({device.jid});
                    continue;
                }
                // Token and address are unchanged, so the observer already has this device.
                if (entry->bareJid == bare)
                    continue;
                // A new JID in the same company: it is watched instead of the old one.
                oldBare = entry->bareJid;
                // The old address and key are copied before the put, which overwrites the entry
                // that the pointer refers to.
                oldKey = key;
                m_presenceCache.put(device.token, bare, key);
                replacesOld = true;
            } else {
                // The token moved to another company: the old address belongs to a different
                // observer than the new one. A removal therefore takes the listed address from the
                // new company's observer and the cached address from the old one's.
                oldBare = entry->bareJid;
                oldKey = entry->observerKey;
                if (device.removed) {
                    m_presenceCache.erase(device.token);
                    if (QadXmppClientObserver* observer = getObserverByKey(key))
                        observer->removeObservable({device.jid});
                    QadXmppClientObserver* old = getObserverByKey(oldKey);
                    if (old && !oldBare.isEmpty())
                        old->removeObservable({oldBare});
                    continue;
                }
                m_presenceCache.put(device.token, bare, key);
                replacesOld = true;
            }
        }

        // Observers are made on demand, so the first device of a company brings its observer into
        // being.
        QadXmppClientObserver* observer = getObserverByKey(key);
        if (!observer)
            observer = createAndInitObserver(buildObserverConnectionPoint(key, QString()));
        if (!observer)
            qWarning().noquote() << QStringLiteral("Can not create observer for key (company): ") + key;
        else
            observer->addToObservableList(QadXmppClientObserver::ObservableJid(device.jid, device.xmppOnline,
                                                                               device.httpOnline, device.resource));
        // The old address goes only after the new one was added. For a move from "a.acme" to
        // "b.beta", the "beta" observer gains the device and then the "acme" observer loses it;
        // within one company both steps reach the same observer.
        if (replacesOld && !oldBare.isEmpty())
            if (QadXmppClientObserver* old = getObserverByKey(oldKey))
                old->removeObservable({oldBare});
    }

    for (auto& entry : m_observers) {
        QadXmppClientObserver* observer = entry.second.get();
        if (!observer)
            continue;
        // Observers created in this call get the user name here, since setVeskUser reaches only
        // those that existed when it ran.
        observer->setVeskUser(m_veskUser);
        // An observer in state 0 is disconnected. The others got their devices one by one above,
        // so the list passed here is empty.
        if (observer->getConnectionState().state != 0) {
            observer->addObservable(QStringList(), false);
            // An observer without listed devices yields an empty list of JIDs and adds nothing.
            // Observers started just below add nothing either; their presences arrive later
            // through devicePresencesInfoChanged.
            if (outPresences)
                outPresences->append(*observer->getDevicesPresences(jidsByKey.value(entry.first)));
        } else if (startDisconnected) {
            observer->startObserver(false);
        }
    }
}

// Copies the template and changes only the company and, if given, the domain. The host is filled
// in last so that a default host follows the final domain; a host set in the template stays.
QadXmppClientPointInfo XmppClientManager::buildObserverConnectionPoint(const QString& company,
                                                                       const QString& domain) const
{
    QadXmppClientPointInfo point = m_connectInfo;
    point.company = company;
    if (!domain.isEmpty())
        point.domain = domain;
    if (point.host.isEmpty())
        point.host = QStringLiteral("xmpp.") + point.domain;
    return point;
}

QadXmppClientObserver* XmppClientManager::createAndInitObserver(const QadXmppClientPointInfo& point)
{
    // The company becomes the key in m_observers, so a point without one is refused with nullptr,
    // as is a point of another domain.
    if (point.domain.compare(m_connectInfo.domain, Qt::CaseInsensitive) != 0 || point.company.isEmpty()) {
        qWarning().noquote() << QStringLiteral("Unexpected jid domain: ") + point.domain + QStringLiteral(" need: ") +
                                    m_connectInfo.domain;
        return nullptr;
    }
    return createSubdomainObserver(point);
}

// Configures and connects the observer before storing it, but does not start it. The returned
// pointer is taken before ownership moves into the map.
QadXmppClientObserver* XmppClientManager::createSubdomainObserver(const QadXmppClientPointInfo& point)
{
    // No parent, because m_observers is the owner.
    ObserverPtr observer(new QadXmppClientObserver(nullptr));
    observer->setConnectionPoint(point);
    observer->setSyncTimings(m_timings);
    observer->setServiceAddress(m_serviceAddress);
    initXmppObserverSignals(observer.get());
    QadXmppClientObserver* created = observer.get();
    // An existing observer of the same company is replaced. It is disconnected first, because the
    // assignment only schedules its deletion and its signals would otherwise mix with the new
    // one's.
    auto& slot = m_observers[point.company];
    if (slot)
        slot->disconnect(this);
    slot = std::move(observer);
    return created;
}

void XmppClientManager::initXmppObserverSignals(QadXmppClientObserver* observer)
{
    if (!observer)
        return;
    using O = QadXmppClientObserver;
    using M = XmppClientManager;
    // The unique connections make a second call for the same observer harmless: no signal would
    // arrive twice. The first six signals are relayed as they are; the last four go to slots that
    // need to know the sender.
    connect(observer, &O::sigQadMessage, this, &M::sigQadMessage, Qt::UniqueConnection);
    connect(observer, &O::sigQadCommand, this, &M::sigQadCommand, Qt::UniqueConnection);
    connect(observer, &O::sigQadCommandResponse, this, &M::sigQadCommandResponse, Qt::UniqueConnection);
    connect(observer, &O::checkPointResult, this, &M::checkPointResult, Qt::UniqueConnection);
    connect(observer, &O::pingPointResult, this, &M::pingPointResult, Qt::UniqueConnection);
    connect(observer, &O::devicePresencesInfoChanged, this, &M::devicePresencesInfoChanged, Qt::UniqueConnection);
    connect(observer, &O::xmppConnected, this, &M::onXmppConnected, Qt::UniqueConnection);
    connect(observer, &O::xmppDisconnected, this, &M::onXmppDisconnected, Qt::UniqueConnection);
    connect(observer, &O::xmppError, this, &M::onXmppError, Qt::UniqueConnection);
    connect(observer, &O::rosterReceived, this, &M::onRosterReceived, Qt::UniqueConnection);
}

// Gives a result only inside a slot called by an observer's signal. On a direct call it is null,
// and the handlers below then return without emitting.
QadXmppClientObserver* XmppClientManager::senderObserver() const
{
    return qobject_cast<QadXmppClientObserver*>(sender());
}

void XmppClientManager::onXmppConnected()
{
    qDebug("Connected to xmpp OK !!!");
    QadXmppClientObserver* observer = senderObserver();
    if (!observer)
        return;
    const QXmppConfiguration& config = observer->xmppClient()->configuration();
    qDebug() << "xmpp config: certs: " << config.caCertificates().size() << " sasl:" << config.saslAuthMechanism()
             << " streamSecurityMode:" << int(config.streamSecurityMode());
    // A receiver may end the observing during this signal, so the observer is not used after it;
    // the merge below reads m_observers afresh.
    emit xmppConnected(observer->getConnectionState().point);
    processConnectionStates();
}

void XmppClientManager::onXmppDisconnected()
{
    qDebug("DisConnected from xmpp OK !!!");
    QadXmppClientObserver* observer = senderObserver();
    if (!observer)
        return;
    emit xmppDisconnected(observer->getConnectionState().point);
    processConnectionStates();
}

void XmppClientManager::onXmppError(QXmppClient::Error error)
{
    qWarning() << "Xmpp error. Code: " << int(error);
    QadXmppClientObserver* observer = senderObserver();
    if (!observer)
        return;
    // The error is passed on with the connection point, which tells receivers whose connection
    // failed.
    emit xmppError(error, observer->getConnectionState().point);
    processConnectionStates();
}

void XmppClientManager::onRosterReceived()
{
    QadXmppClientObserver* observer = senderObserver();
    if (!observer)
        return;
    // The roster may be handled after the connection has gone again; then no requests are sent,
    // but the roster is still reported.
    if (observer->isConnected()) {
        qDebug("Send subscriptions requests");
        observer->addObservable(QStringList(), false);
    }
    emit rosterReceived(observer->getConnectionState().point);
}

// Reports the states of all observers together, and only once each has settled. State 1, or state
// 0 without an error, counts as unsettled and ends the call silently. With states 2, 2 and 1
// nothing is sent; when the third turns to 0 with an error, one list of three goes out. Later
// changes send the list again while all are settled.
void XmppClientManager::processConnectionStates()
{
    QList<QadXmppClientBase::ConnectionState> states;
    for (const auto& entry : m_observers) {
        if (!entry.second)
            continue;
        const QadXmppClientBase::ConnectionState state = entry.second->getConnectionState();
        if (state.state == 1 || (state.state == 0 && state.error == 0))
            return;
        states.append(state);
    }
    emit xmppConnectionStates(states);
}

// Works on the given point only, so it serves both the template and a single observer's point.
// Empty strings and port 0 mean "not set" and keep the point's value; proxy, fallback and TLS mode
// are overwritten in every case.
void XmppClientManager::applyOptions(QadXmppClientPointInfo& point, const QNetworkProxy& proxy, bool directFallback,
                                     const settings::XmppOptions& options) const
{
    point.proxy = proxy;
    point.directFallback = directFallback;
    if (!options.domain.isEmpty())
        point.domain = options.domain;
    if (!options.host.isEmpty())
        point.host = options.host;
    if (!options.password.isEmpty())
        point.password = options.password;
    if (options.port != 0)
        point.port = options.port;
    point.tlsMode = options.tlsMode;
}

void XmppClientManager::useSettings(const QNetworkProxy& proxy, bool directFallback,
                                    const settings::XmppOptions& options)
{
    // Observers made later start from the new settings as well.
    applyOptions(m_connectInfo, proxy, directFallback, options);
    // An empty address is passed on too: the observers then take the domain of their own JID as
    // the service address.
    setServiceAddress(options.serviceAddress);
}

void XmppClientManager::startDisconnectedObserversLater(int delay, const QNetworkProxy& proxy, bool directFallback,
                                                        const settings::XmppOptions& options)
{
    QPointer<XmppClientManager> self(this);
    // With the manager as context the timer call is dropped if the manager is destroyed first. The
    // settings are captured by value because the caller's references are gone when the timer
    // fires.
    QTimer::singleShot(delay, this, [self, proxy, directFallback, options] {
        if (!self)
            return;
        for (auto& entry : self->m_observers) {
            QadXmppClientObserver* observer = entry.second.get();
            // The state is read when the delay is over, so an observer that has connected or begun
            // to in the meantime is left alone.
            if (!observer || observer->getConnectionState().state != 0)
                continue;
            // Starts from the observer's own point, which keeps its company, and lays the new
            // settings over it.
            QadXmppClientPointInfo point = observer->getConnectionState().point;
            self->applyOptions(point, proxy, directFallback, options);
            observer->startObserver(point, false);
        }
    });
}

void XmppClientManager::reconnectObserving(QNetworkProxy proxy, bool directConnectionFallback,
                                           settings::XmppOptions xmppOptions, int delay)
{
    // All observers are stopped first, because the delayed start passes over those that are not
    // disconnected. stopObserver keeps their device lists, so nothing has to be added again.
    for (auto& entry : m_observers)
        if (entry.second)
            entry.second->stopObserver();
    useSettings(proxy, directConnectionFallback, xmppOptions);
    startDisconnectedObserversLater(delay, proxy, directConnectionFallback, xmppOptions);
}

void XmppClientManager::restartDroppedObservers(QNetworkProxy proxy, bool directConnectionFallback,
                                                settings::XmppOptions xmppOptions)
{
    // An attempt still under way has failed by now; the connected observers
    // go on as they are.
    for (auto& entry : m_observers)
        if (entry.second && !entry.second->isConnected())
            entry.second->stopObserver();
    useSettings(proxy, directConnectionFallback, xmppOptions);
    // Even a delay of 0 goes through the event loop, so the states of the observers stopped above
    // are read on a later turn.
    startDisconnectedObserversLater(0, proxy, directConnectionFallback, xmppOptions);
}

void XmppClientManager::finishObservering()
{
    // The observers' last offline notices still find their devices' tokens.
    for (auto& entry : m_observers) {
        // Each observer is finished while still connected to the manager, so its offline notices
        // get through, and is cut off afterwards because its deletion is deferred. The cache and
        // the map are cleared only after this loop.
        if (!entry.second)
            continue;
        entry.second->finishObserver();
        entry.second->disconnect(this);
    }
    m_presenceCache.clear();
    qDebug("XmppClientManager::stopObservering()");
    m_observers.clear();
    // With an empty company changeObservingList does nothing until the next doObservering. The
    // template, timings, service address and user name stay.
    m_loggedInCompany = CompanyPoint();
}

void XmppClientManager::setServiceAddress(const QString& address)
{
    // Kept for observers created later, which get it in createSubdomainObserver.
    m_serviceAddress = address;
    for (auto& entry : m_observers)
        if (entry.second)
            entry.second->setServiceAddress(address);
}

void XmppClientManager::setVeskUser(QString veskUserName)
{
    // Kept for observers created later, which get it at the end of addObservable.
    m_veskUser = veskUserName;
    for (auto& entry : m_observers)
        if (entry.second)
            entry.second->setVeskUser(veskUserName);
}

// The JID's company chooses the observer. If there is none, the call ends without a
// checkPointResult, so a caller cannot count on an answer.
void XmppClientManager::checkPoint(QString jid, int timeout)
{
    if (QadXmppClientObserver* observer = getObserverByJid(jid))
        observer->checkPoint(jid, timeout, false);
}

void XmppClientManager::pingPoint(QString jid, int timeout)
{
    if (QadXmppClientObserver* observer = getObserverByJid(jid))
        observer->pingPoint(jid, timeout);
}

void XmppClientManager::sendQadCommand(QadCommandIq iq, int timeout)
{
    // The recipient's address picks the connection; without an observer for its company the
    // command is dropped without a response signal.
    if (QadXmppClientObserver* observer = getObserverByJid(iq.to()))
        observer->sendQadCommand(iq, timeout);
}

void XmppClientManager::sendQadCommandResponse(QadCommandIq iq, QString body)
{
    if (QadXmppClientObserver* observer = getObserverByJid(iq.to()))
        observer->sendQadCommandResponse(iq, body);
}
