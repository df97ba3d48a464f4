// What keeps the device list and the company observers in step with the
// device model, the queued presence statuses, the account and the proxy
// settings, and what the jobs ask of the device list.

#include "console/window/AssistantWindow.h"

#include "console/app/AppFacade.h"
#include "deviceinfo/network/StoredProxy.h"
#include "foundation/settings/Configuration.h"
#include "foundation/settings/groups/ProxySettings.h"
#include "foundation/settings/groups/XmppSettings.h"
#include "portal/account/UserAccount.h"
#include "signalling/manager/XmppClientManager.h"

#include <QDebug>

namespace {

// How long the observers stay down before they start with new settings.
constexpr int OBSERVER_RECONNECT_DELAY_MS = 3000;

settings::ProxySettings storedProxy()
{
    settings::ProxySettings proxy;
    settings::Configuration::instance()->getProxy(proxy);
    return proxy;
}

} // namespace

// --- the device model ---

void AssistantWindow::onDevicesListDataPresent()
{
    m_deviceDataPresent = true;
    doClientsObserver();
    syncDevicesPresences(HuxPresenceInfoListPtr());
    m_devicesFilter.sort();
    handleLumovLink();
}

void AssistantWindow::onDevicesListDataUpdated(ChangedDeviceInfoListPtr lst)
{
    auto presences = std::make_shared<HuxPresenceInfoList>();
    updateObservable(lst, presences);
    syncDevicesPresences(presences);
}

void AssistantWindow::onClosingSession(const QString& token)
{
    emit closingSession(token);
}

void AssistantWindow::onRefresh() {}

void AssistantWindow::onDeferredXmppStatusUpdate()
{
    if (m_pendingXmppStatuses.isEmpty())
        return;
    // Taken first: a status queued while the model announces the batch
    // belongs to the next one.
    const QVector<QPair<QString, XmppStatus>> batch = std::move(m_pendingXmppStatuses);
    m_pendingXmppStatuses.clear();
    for (const auto& [token, status] : batch)
        m_devicesModel.setDeviceXmppStatus(token, status);
    emit m_devicesFilter.modelChanged();
}

// --- the account and the proxy ---

void AssistantWindow::onUserAccountChanged()
{
    app::UserAccount* account = app::account();
    const bool loggedIn = account && account->isLoggedIn();
    if (!loggedIn) {
        m_deviceInit = false;
        m_deviceDataPresent = false;
        m_xmppResults = false;
        m_devicesModel.clearDevices();
        stopDeferredXmppStatusTimer();
    }
    if (!loggedIn || !m_xmppClientManager->isCurrentCompany(getActiveCompany().first, observerDomain()))
        finishClientsObserver();
}

void AssistantWindow::onProxyChanged()
{
    // The stored proxy reaches the managers of the QML engine, those made
    // and those to come.
    if (m_networkFactory)
        qml::network::pushStoredProxy(*m_networkFactory);
    const settings::ProxySettings proxy = storedProxy();
    reconnectObserversLater(proxy.networkProxy(), proxy.directFallback, true);
}

void AssistantWindow::reconnectClientsObserver()
{
    const settings::ProxySettings proxy = storedProxy();
    reconnectObserversLater(proxy.networkProxy(), proxy.directFallback, false);
}

void AssistantWindow::restartDroppedObservers()
{
    if (!m_xmppClientManager->isObserverving())
        return;
    const settings::ProxySettings proxy = storedProxy();
    // Only those that dropped: stopping the others would take their devices
    // off line at every attempt.
    m_xmppClientManager->restartDroppedObservers(proxy.networkProxy(), proxy.directFallback, observerXmppOptions());
}

void AssistantWindow::reconnectObserversLater(const QNetworkProxy& proxy, bool directFallback,
                                              bool onlyWhileObserving)
{
    // Not inside the settings write or the QML call that asked for it; the
    // timer goes with this controller.
    QTimer::singleShot(0, this, [this, proxy, directFallback, onlyWhileObserving] {
        if (onlyWhileObserving && !m_xmppClientManager->isObserverving())
            return;
        m_xmppClientManager->reconnectObserving(proxy, directFallback, observerXmppOptions(),
                                                OBSERVER_RECONNECT_DELAY_MS);
    });
}

// --- what the jobs ask ---

void AssistantWindow::updateDeviceSessionStatus(const QString& token, RemoteToolType tool, RemoteToolStatus status)
{
    qDebug().noquote() << QStringLiteral("updateDeviceSessionStatus: token=%1; tool=%2; status=%3")
                              .arg(token)
                              .arg(int(tool))
                              .arg(int(status));
    const std::shared_ptr<DeviceInfo> device = m_devicesModel.getDeviceInfo(token);
    if (!device || device->id == -1)
        return;
    // A tool without a recorded state is Ready, and recorded so.
    auto recorded = device->toolStatuses.find(tool);
    if (recorded == device->toolStatuses.end())
        recorded = device->toolStatuses.insert(tool, RemoteToolStatus::Ready);
    if (recorded.value() == status)
        return;
    m_devicesModel.updateSessionStatus(token, int(tool), int(status));
}

std::shared_ptr<DeviceInfo> AssistantWindow::getDeviceInfo(const QString& token) const
{
    return m_devicesModel.getDeviceInfo(token);
}

bool AssistantWindow::getDeviceInfoStatus(const QString& token, DeviceInfoStatus& status) const
{
    return m_devicesModel.getDeviceInfoStatus(token, status);
}
