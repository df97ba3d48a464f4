/*
 * Moves the proxy settings between the store, a variant map and a QNetworkProxy. The members hold
 * the password in usable form: it is ciphered on the way to the store or the map, and
 * networkProxy() hands it over as it is. Configuration's getter and setter reach the store form
 * through readGroup and writeGroup. Reading a map and both JSON directions are refused with false.
 */
#include "foundation/settings/groups/ProxySettings.h"

#include "foundation/crypt/ICrypt.h"
#include "foundation/settings/Configuration.h"
#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/TypedValue.h"
#include "foundation/settings/TypedWrite.h"

#include <QVariantMap>

namespace settings {

using namespace typed;

// The password is kept ciphered in the store.
bool ProxySettings::read(QSettings& store)
{
    // The keys below are relative to this group. The matching endGroup() must be reached on every
    // path, or later keys on the same store would resolve inside it.
    store.beginGroup(PROXY_KEY);
    enabled = readBool(store, PROXY_ENABLED, false);
    host = readText(store, PROXY_HOST);
    port = readPort(store, PROXY_PORT, 0);
    authEnabled = readBool(store, PROXY_AUTH, false);
    user = readText(store, PROXY_USER);
    password = readCiphered(store, PROXY_PASSWORD);
    directFallback = readBool(store, PROXY_FALLBACK, false);
    directFallbackTimeout = readInt(store, PROXY_FALLBACK_TIMEOUT, DEFAULT_FALLBACK_TIMEOUT);
    useSystem = readBool(store, NETPROXY_PROXY_USE_SYSTEM, false);
    store.endGroup();
    return true;
}

bool ProxySettings::write(QSettings& store) const
{
    store.beginGroup(PROXY_KEY);
    store.setValue(PROXY_ENABLED, enabled);
    store.setValue(PROXY_HOST, host);
    store.setValue(PROXY_PORT, port);
    store.setValue(PROXY_AUTH, authEnabled);
    store.setValue(PROXY_USER, user);
    writeCiphered(store, PROXY_PASSWORD, password);
    store.setValue(PROXY_FALLBACK, directFallback);
    // Written only when it differs from what a read would give: with no stored key and a timeout
    // of 300000 the key stays absent.
    if (directFallbackTimeout != readInt(store, PROXY_FALLBACK_TIMEOUT, DEFAULT_FALLBACK_TIMEOUT))
        store.setValue(PROXY_FALLBACK_TIMEOUT, directFallbackTimeout);
    store.setValue(NETPROXY_PROXY_USE_SYSTEM, useSystem);
    store.endGroup();
    return true;
}

bool ProxySettings::write(QVariantMap& map) const
{
    map.insert(PROXY_ENABLED, enabled);
    map.insert(PROXY_HOST, host);
    map.insert(PROXY_PORT, port);
    map.insert(PROXY_AUTH, authEnabled);
    map.insert(PROXY_USER, user);
    // The member is not ciphered, so it has to be encrypted before it leaves in the map.
    map.insert(PROXY_PASSWORD, Orm::Ifaces::ICrypt::encrypt(password));
    map.insert(PROXY_FALLBACK, directFallback);
    map.insert(NETPROXY_PROXY_USE_SYSTEM, useSystem);
    return true;
}

bool ProxySettings::read(const QVariantMap&) { return false; }

bool ProxySettings::read(const QJsonObject&) { return false; }

bool ProxySettings::write(QJsonObject&) const { return false; }

QNetworkProxy ProxySettings::networkProxy() const
{
    // NoProxy is named explicitly because a default-constructed QNetworkProxy means the
    // application-wide proxy, not a direct connection.
    if (!enabled)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, host, port);
    // A user and password may still be held while authentication is off; they are then kept out of
    // the proxy.
    if (authEnabled) {
        proxy.setUser(user);
        proxy.setPassword(password);
    }
    return proxy;
}

bool Configuration::getProxy(ProxySettings& settings) const { return readGroup(settings); }

void Configuration::setProxy(const ProxySettings& settings) { writeGroup(settings, ProxySettings::event); }

} // namespace settings
