// The company observers: which companies the console watches over XMPP and
// with which connection point, the manager's signals, the queue of device
// presences that reaches the device model in batches, and the XMPP state
// the QML side shows.

#include "console/window/AssistantWindow.h"

#include "console/app/AppFacade.h"
#include "foundation/environment/CEnvironment.h"
#include "foundation/environment/EnvironmentTypes.h"
#include "foundation/settings/Configuration.h"
#include "foundation/settings/groups/ProxySettings.h"
#include "foundation/settings/groups/XmppSettings.h"
#include "portal/account/UserAccount.h"
#include "portal/bridge/JsTransport.h"
#include "signalling/jid/QadXmppConnectionInfo.h"
#include "signalling/manager/XmppClientManager.h"

#include <QDateTime>
#include <QDebug>
#include <QRegularExpression>
#include <QXmppUtils.h>

namespace {

// Used both as the length asked of the generator and as the check on the stored value, so the two
// must stay equal: otherwise each start would make a new resource. With the prefix in front, the
// full resource is 4 + 32 = 36 characters.
constexpr int OBSERVER_RESOURCE_LENGTH = 32;
constexpr quint16 DEFAULT_OBSERVER_PORT = 443;
const QString OBSERVER_RESOURCE_PREFIX = QStringLiteral("hux-");
const QString OBSERVER_HOST_PREFIX = QStringLiteral("xmpp.");
const QString JID_EVENT_TOKEN = QStringLiteral("token");
const QString JID_EVENT_JID = QStringLiteral("jid");

// The stored observer node when it is one (32 letters and digits), else
// the built-in one.
QString observerNode()
{
    static const QRegularExpression node(QStringLiteral("^[A-Za-z0-9]{32}$"));
    const QString stored = settings::Configuration::instance()->getXmppObserverNode();
    // Tested before the pattern, so an installation that never set a node gets the built-in one
    // silently, while a malformed value is also reported in the log.
    if (stored.isEmpty())
        return QLatin1String(XMPP_COMPANY_OBSERVER_USER);
    if (!node.match(stored).hasMatch()) {
        qWarning("The stored console-observer node is not 32 letters and digits; the built-in one is used");
        return QLatin1String(XMPP_COMPANY_OBSERVER_USER);
    }
    return stored;
}

// The stored observer resource, made and stored when it is not 32
// characters long, so every start of this installation uses the same one.
QString observerResource()
{
    settings::Configuration* configuration = settings::Configuration::instance();
    QString resource = configuration->getXmppResource();
    if (resource.size() != OBSERVER_RESOURCE_LENGTH) {
        // Written back before it is returned, so the next call finds 32 characters and keeps them.
        resource = QXmppUtils::generateStanzaHash(OBSERVER_RESOURCE_LENGTH);
        configuration->setXmppResource(resource);
    }
    return resource;
}

// An observed device as the manager takes it.
XmppClientManager::DeviceAddress deviceEntry(const DeviceInfo& device)
{
    // The JID is cut to its bare form, "a@b/c" becoming "a@b", because the resource travels in a
    // field of its own, derived from the device's system type.
    XmppClientManager::DeviceAddress entry;
    entry.token = device.mdmToken;
    entry.jid = QXmppUtils::jidToBareJid(device.jid);
    entry.xmppOnline = device.xmppOnline;
    entry.httpOnline = device.httpOnline;
    entry.resource = QadXmppConnectionInfo::getDeviceResourceName(device.osType);
    return entry;
}

XmppClientManager::ClientsListPtr newClientsList()
{
    return std::make_shared<QList<XmppClientManager::DeviceAddress>>();
}

} // namespace

// The lazy group takes as little as it can while the rest is nothing but "-msp" parts. So
// "north-msp-east" comes back whole, and "-msp" alone stays "-msp" because the group needs at
// least one character. An empty company matches nothing and gives an empty string. The argument is
// read, not changed.
QString getBaseCompanyName(QString& company)
{
    if (CEnvironment::instance()->locationName() == ENVIRONMENT_LOCATION_ONPREMISE)
        return company;
    static const QRegularExpression base(QStringLiteral("^((.+?)(-msp){0,})$"));
    const QRegularExpressionMatch match = base.match(company);
    return match.hasMatch() ? match.captured(2) : QString();
}

// --- connection point ---

settings::XmppOptions AssistantWindow::observerXmppOptions()
{
    // A copy, so the address filled in below does not end up in the environment's own options.
    settings::XmppOptions options = CEnvironment::instance()->xmppOptions;
    // The portal does not send the address of its events; it is a setting.
    if (options.serviceAddress.isEmpty()) {
        settings::XmppSettings stored;
        settings::Configuration::instance()->getXmpp(stored);
        options.serviceAddress = stored.serviceAddress;
    }
    return options;
}

QString AssistantWindow::observerDomain() const
{
    // The environment's domain wins over the account's. The connection point, the filter on
    // changed JIDs and the check for a changed company all take the domain from here, so they
    // agree on which server is meant. Without an account and a configured domain the result is
    // empty.
    const QString domain = CEnvironment::instance()->xmppOptions.domain;
    return domain.isEmpty() ? getActiveCompany().second : domain;
}

QadXmppClientPointInfo AssistantWindow::observerConnectionPoint()
{
    const settings::XmppOptions options = observerXmppOptions();
    settings::ProxySettings proxy;
    settings::Configuration::instance()->getProxy(proxy);

    QadXmppClientPointInfo point;
    // The company stays unset here: doClientsObserver hands the companies over as a separate list
    // beside this one point.
    point.id = observerNode();
    point.domain = observerDomain();
    // Needs point.domain, so it comes after it: with the domain "example.org" and no configured
    // host, the host is "xmpp.example.org".
    point.host = options.host.isEmpty() ? OBSERVER_HOST_PREFIX + point.domain : options.host;
    // An empty one becomes the connection layer's default.
    point.password = options.password;
    point.port = options.port == 0 ? DEFAULT_OBSERVER_PORT : options.port;
    point.clientType = XmppClientConsoleObserver;
    point.tlsMode = options.tlsMode;
    point.resource = OBSERVER_RESOURCE_PREFIX + observerResource();
    point.proxy = proxy.networkProxy();
    point.directFallback = proxy.directFallback;
    return point;
}

// --- observing ---

void AssistantWindow::doClientsObserver()
{
    // Without an account this returns before the signals are connected or the manager is touched.
    app::UserAccount* account = app::account();
    if (!account)
        return;
    QString company = account->activeCompany();

    auto devices = newClientsList();
    m_devicesModel.forEach([&devices](const DeviceInfo& device) { devices->append(deviceEntry(device)); });

    const QadXmppClientPointInfo point = observerConnectionPoint();

    auto companies = std::make_shared<QList<XmppClientManager::CompanyPoint>>();
    companies->append({company, QString()});
    // For "north-msp" the list holds "north-msp" and "north"; for "north" the base equals the
    // company, and the comparison keeps it from being listed twice.
    const QString base = getBaseCompanyName(company);
    if (base != company)
        companies->append({base, QString()});

    // Connected before doObservering, so that no notice sent while the observers start is missed.
    // It has to happen at every start because finishClientsObserver cuts these connections.
    initXmppObserverSignals();
    m_xmppClientManager->setServiceAddress(observerXmppOptions().serviceAddress);
    m_xmppClientManager->setVeskUser(account->displayUserName());
    // The company is served on the domain its observers sign in to, which
    // the portal's configuration may set apart from the portal's domain:
    // their connection notices name that one.
    m_xmppClientManager->doObservering(devices, companies, point, {company, point.domain});
}

void AssistantWindow::initXmppObserverSignals()
{
    XmppClientManager* manager = m_xmppClientManager.get();
    using M = XmppClientManager;
    using W = AssistantWindow;
    // doClientsObserver can run many times; Qt::UniqueConnection refuses a second identical
    // connection, which would otherwise run the slot twice for each signal.
    connect(manager, &M::xmppConnectionStates, this, &W::onXmppConnectionStates, Qt::UniqueConnection);
    connect(manager, &M::devicePresencesInfoChanged, this, &W::onDevicePresencesInfoChanged, Qt::UniqueConnection);
    connect(manager, &M::sigQadMessage, this, &W::onQadMessage, Qt::UniqueConnection);

    // The connection notices come on a later turn; they are made anew at
    // every start, so first the earlier ones go.
    qRegisterMetaType<QadXmppClientPointInfo>("QadXmppClientPointInfo");
    disconnect(manager, &M::xmppConnected, this, &W::onXmppConnected);
    disconnect(manager, &M::xmppDisconnected, this, &W::onXmppDisconnected);
    disconnect(manager, &M::xmppError, this, &W::onXmppError);
    // Queued, so the handlers run after the manager's emit has returned and not in the middle of
    // its own work.
    connect(manager, &M::xmppConnected, this, &W::onXmppConnected, Qt::QueuedConnection);
    connect(manager, &M::xmppDisconnected, this, &W::onXmppDisconnected, Qt::QueuedConnection);
    connect(manager, &M::xmppError, this, &W::onXmppError, Qt::QueuedConnection);
}

void AssistantWindow::updateObservable(ChangedDeviceInfoListPtr changed, HuxPresenceInfoListPtr outPresences)
{
    // A null change list still reaches the manager, as an empty one.
    auto devices = newClientsList();
    if (changed) {
        for (const ChangedDeviceInfo& change : qAsConst(*changed)) {
            if (change.change == ChangedDeviceInfo::Removed) {
                // Built from the change record alone, without asking the model, which may no
                // longer hold a removed device. The token and the bare JID tell the manager which
                // device goes.
                XmppClientManager::DeviceAddress removal;
                removal.token = change.token;
                removal.jid = QXmppUtils::jidToBareJid(change.jid);
                removal.removed = true;
                devices->append(removal);
                continue;
            }
            const std::shared_ptr<DeviceInfo> device = m_devicesModel.getDeviceInfo(change.token);
            // The model answers an unknown token with its shared record of id -1, so a null check
            // alone would let an entry through that describes no device.
            if (!device || device->id == -1) {
                qWarning().noquote() << QStringLiteral("Not found device info for: ") + change.token;
                continue;
            }
            devices->append(deviceEntry(*device));
        }
    }
    m_xmppClientManager->changeObservingList(devices, outPresences);
}

void AssistantWindow::onChangeJidsEvent(QList<QJsonObject> objects)
{
    const QString domain = observerDomain();
    auto devices = newClientsList();
    for (const QJsonObject& object : qAsConst(objects)) {
        if (!object.contains(JID_EVENT_TOKEN) || !object.contains(JID_EVENT_JID))
            continue;
        const QString token = object.value(JID_EVENT_TOKEN).toString();
        const QString jid = object.value(JID_EVENT_JID).toString();
        // The manager observes nothing of another server; a JID there would
        // only mislead the jobs that address the device.
        if (QXmppUtils::jidToDomain(jid) != domain) {
            qWarning().noquote() << QStringLiteral("JID of another domain than ") + domain +
                                        QStringLiteral(" skipped for device: ") + token;
            continue;
        }
        // Only a device whose new JID the model took goes on to the manager; a false result leaves
        // it out.
        if (!m_devicesModel.setDeviceJid(token, jid))
            continue;
        XmppClientManager::DeviceAddress entry;
        entry.token = token;
        entry.jid = QXmppUtils::jidToBareJid(jid);
        devices->append(entry);
    }
    m_xmppClientManager->changeObservingList(devices);
}

void AssistantWindow::finishClientsObserver()
{
    // Signing out ends what a drop started: no attempt comes after it.
    m_observerRetry.reset();
    // Right after the call the observers are therefore still up; they stop once control is back in
    // the event loop. Having this controller as context, the timer does nothing if the controller
    // is gone by then.
    QTimer::singleShot(0, this, [this] {
        qDebug("Delay stop observing performed");
        m_xmppClientManager->finishObservering();
        // Cuts every connection from the manager to this controller, not just the connection
        // notices.
        m_xmppClientManager->disconnect(this);
        // With the set empty, an error notice that arrives later is not taken for a drop, since
        // onXmppError retries only companies found in it.
        m_observersUp.clear();
        // Reset a second time because a queued error notice may have been handled between the call
        // and this turn and have started a retry.
        m_observerRetry.reset();
    });
}

// --- the presence queue ---

void AssistantWindow::handleDevicePresenceInfoChange(const QadDevicePresencesInfo& info)
{
    // Only the agent's bit counts: a device on which just another kind of client is present is
    // queued as XmppStatusNone. This method queues without starting the timer, which is left to
    // its callers. A token may be queued several times; the batch is applied in order, so the last
    // status wins.
    const XmppStatus status = (info.clientTypes & XmppClientAgent) ? XmppStatusAvailable : XmppStatusNone;
    // The server writes the address in lower case and a device's token
    // need not be its address's id: the row is the one of the device the
    // manager observes under that address.
    for (const QString& token : m_xmppClientManager->tokensOf(info.bareJid))
        m_pendingXmppStatuses.append({token, status});
}

void AssistantWindow::onDevicePresencesInfoChanged(QString bareJid, QadDevicePresencesInfo data)
{
    // The address is taken from the data itself.
    Q_UNUSED(bareJid)
    handleDevicePresenceInfoChange(data);
    startDeferredXmppStatusTimer();
}

void AssistantWindow::syncDevicesPresences(HuxPresenceInfoListPtr presences)
{
    // Null and empty differ: null asks for all presences the manager knows, while an empty list,
    // as onDevicesListDataUpdated may pass, adds nothing.
    if (!presences) {
        qDebug("getDevicesPresencesAsList");
        presences = m_xmppClientManager->getDevicesPresencesAsList();
    }
    // Reckons one row for each presence; an address with several tokens makes the queue grow
    // further.
    m_pendingXmppStatuses.reserve(m_pendingXmppStatuses.size() + presences->size());
    for (const QadDevicePresencesInfo& info : qAsConst(*presences))
        handleDevicePresenceInfoChange(info);
    startDeferredXmppStatusTimer();
}

void AssistantWindow::startDeferredXmppStatusTimer()
{
    // Starting a running QTimer begins its interval anew, so a steady stream of presences could
    // hold the batch back without end. With changes at 0, 400 and 900 ms the batch goes out at
    // 1000 ms, not at 1900.
    if (!m_deferredXmppStatusTimer.isActive())
        m_deferredXmppStatusTimer.start();
}

void AssistantWindow::stopDeferredXmppStatusTimer()
{
    // The queue goes together with the timer; statuses left in it would be applied with the next
    // batch, after the account they belong to has signed out.
    m_pendingXmppStatuses.clear();
    m_deferredXmppStatusTimer.stop();
}

// --- connection notices ---

void AssistantWindow::onXmppConnectionStates(QList<QadXmppClientBase::ConnectionState> lst)
{
    qDebug("All xmpp observers have connection results");
    for (const QadXmppClientBase::ConnectionState& state : qAsConst(lst))
        qDebug().noquote() << QStringLiteral("Observer:%1@%2 state: %3 error: %4")
                                  .arg(state.point.company, state.point.domain)
                                  .arg(state.state)
                                  .arg(state.error);
    // Set whatever the states are: a failed sign-in is a result too, so it does not hold back the
    // start-up link.
    m_xmppResults = true;
    handleLumovLink();
}

void AssistantWindow::onXmppConnected(QadXmppClientPointInfo pt)
{
    // Inserted before the check below, so the company just connected is counted. If "north-msp"
    // and "north" both dropped, the first to return leaves the retry running and the second ends
    // it.
    m_observersUp.insert(pt.company);
    if (observersBackUp())
        m_observerRetry.reset();
    // The QML side shows one state, that of the current company; the other observers matter only
    // to the retry.
    if (m_xmppClientManager->isCurrentCompany(pt.company, pt.domain) && m_transport)
        emit m_transport->xmppStatusChanged(1);
}

void AssistantWindow::onXmppDisconnected(QadXmppClientPointInfo pt)
{
    // A plain disconnect changes the shown state but starts no retry; that is left to onXmppError.
    if (m_xmppClientManager->isCurrentCompany(pt.company, pt.domain) && m_transport)
        emit m_transport->xmppStatusChanged(0);
}

void AssistantWindow::onXmppError(QXmppClient::Error error, QadXmppClientPointInfo pt)
{
    onXmppDisconnected(pt);
    // The observers never come back by themselves; one whose sign-in never
    // worked is not asked again and again.
    if (m_observersUp.contains(pt.company)) {
        qInfo("The XMPP observer of %s dropped with error %d", qPrintable(pt.company), int(error));
        // The company stays in m_observersUp, so a failed attempt counts as a drop again and
        // observersBackUp goes on waiting for it.
        m_observerRetry.onDropped();
    }
}

bool AssistantWindow::observersBackUp() const
{
    for (const QString& company : m_observersUp) {
        const QadXmppClientObserver* observer = m_xmppClientManager->getObserverByKey(company);
        // A company without an observer is passed over, since nothing there could connect and the
        // retry would never be reset. An empty set counts as back up.
        if (observer && !observer->isConnected())
            return false;
    }
    return true;
}

// --- addresses and small accessors ---

QString AssistantWindow::buildJid(const QString& token, XmppClientTypes type)
{
    // The account's company and domain are only fallbacks, each applied on its own: a stored JID
    // that yields a domain but no company keeps its domain and takes the account's company.
    const auto [company, domain] = getActiveCompany();
    const std::shared_ptr<DeviceInfo> device = m_devicesModel.getDeviceInfo(token);
    QadXmppClientPointInfo stored;
    if (device && !device->jid.isEmpty())
        stored = QadXmppConnectionInfo::parseJid(device->jid);

    QadXmppClientPointInfo point;
    point.id = token;
    point.company = stored.company.isEmpty() ? company : stored.company;
    point.domain = stored.domain.isEmpty() ? domain : stored.domain;
    point.clientType = type;
    point.resource = QadXmppConnectionInfo::getDeviceResourceName(device ? device->osType : 0);
    return QadXmppConnectionInfo::create(point).fullJid;
}

QPair<QString, QString> AssistantWindow::getActiveCompany() const
{
    const app::UserAccount* account = app::account();
    // Without an account both strings are empty, and callers get them without a warning.
    if (!account)
        return {};
    return {account->activeCompany(), account->activeDomain()};
}

void AssistantWindow::startUserSession()
{
    // A start during a running session replaces the start time, so the duration counts from the
    // latest call.
    m_userSessionStart = QDateTime::currentMSecsSinceEpoch();
}

void AssistantWindow::stopAndClearUserSession()
{
    m_userSessionStart = 0;
}

qint64 AssistantWindow::getUserSessionDuration() const
{
    // Zero marks that no session runs; without this test the result would be the milliseconds
    // since 1970.
    return m_userSessionStart == 0 ? 0 : QDateTime::currentMSecsSinceEpoch() - m_userSessionStart;
}
