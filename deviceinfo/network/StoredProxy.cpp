/*
 * Reads the stored proxy group once and hands it to the factory in two steps, the proxy first and
 * then the fallback switch.
 */
#include "deviceinfo/network/StoredProxy.h"

#include "deviceinfo/network/QmlProxyNetworkAccessManagerFactory.h"
#include "foundation/settings/Configuration.h"
#include "foundation/settings/groups/ProxySettings.h"

namespace qml::network {

void pushStoredProxy(QmlProxyNetworkAccessManagerFactory& factory)
{
    settings::ProxySettings proxy;
    settings::Configuration::instance()->getProxy(proxy);
    // Both flags are needed: with useSystem set but enabled off, the result comes from
    // networkProxy().
    factory.setNetworkProxy(proxy.enabled && proxy.useSystem ? QNetworkProxy(QNetworkProxy::DefaultProxy)
                                                             : proxy.networkProxy());
    factory.setNetworkDirectFallback(proxy.directFallback, proxy.directFallbackTimeout);
}

} // namespace qml::network
