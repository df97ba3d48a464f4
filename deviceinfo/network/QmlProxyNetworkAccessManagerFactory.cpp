#include "deviceinfo/network/QmlProxyNetworkAccessManagerFactory.h"

#include "deviceinfo/network/ProxyNetworkAccessManager.h"

namespace {

quint64 packFallback(bool enabled, int timeout) { return (quint64(enabled ? 1 : 0) << 32) | quint32(timeout); }

} // namespace

QmlProxyNetworkAccessManagerFactory::QmlProxyNetworkAccessManagerFactory(QObject* parent)
    : QObject(parent)
    , m_proxy(std::make_shared<const QNetworkProxy>(QNetworkProxy::DefaultProxy))
{
    // The changes travel to managers on other threads as queued calls.
    qRegisterMetaType<QNetworkProxy>();
}

QmlProxyNetworkAccessManagerFactory::~QmlProxyNetworkAccessManagerFactory() = default;

// Connected before the settings are read: a change made in between reaches
// the new manager either way. A manager on the GUI thread takes a change at
// once, one on another thread at its next event-loop pass.
QNetworkAccessManager* QmlProxyNetworkAccessManagerFactory::create(QObject* parent)
{
    auto* manager = new qml::network::ProxyNetworkAccessManager(parent);
    connect(this, &QmlProxyNetworkAccessManagerFactory::networkProxyChanged, manager,
            &qml::network::ProxyNetworkAccessManager::setProxy);
    connect(this, &QmlProxyNetworkAccessManagerFactory::networkDirectFallbackChanged, manager,
            &qml::network::ProxyNetworkAccessManager::setDirectFallback);
    manager->setProxy(networkProxy());
    manager->setDirectFallback(networkDirectFallback(), networkDirectFallbackTimeout());
    return manager;
}

void QmlProxyNetworkAccessManagerFactory::setNetworkProxy(const QNetworkProxy& proxy)
{
    std::atomic_store(&m_proxy, std::make_shared<const QNetworkProxy>(proxy));
    emit networkProxyChanged(proxy);
}

QNetworkProxy QmlProxyNetworkAccessManagerFactory::networkProxy() const { return *std::atomic_load(&m_proxy); }

void QmlProxyNetworkAccessManagerFactory::setNetworkDirectFallback(bool enabled, int timeout)
{
    m_directFallback.store(packFallback(enabled, timeout));
    emit networkDirectFallbackChanged(enabled, timeout);
}

bool QmlProxyNetworkAccessManagerFactory::networkDirectFallback() const
{
    return (m_directFallback.load() >> 32) != 0;
}

int QmlProxyNetworkAccessManagerFactory::networkDirectFallbackTimeout() const
{
    return int(quint32(m_directFallback.load()));
}
