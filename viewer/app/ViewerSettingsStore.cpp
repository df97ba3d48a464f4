/*
 * Reads settings straight from QSettings. The getters pass their key and a fallback to value(), so
 * a stored entry wins and the built-in one applies when the key is absent.
 */
#include "viewer/app/ViewerSettingsStore.h"

#include "foundation/common/Version.h"
#include "foundation/environment/ServiceDomains.h"

#include <QSettings>

namespace app::store {

namespace {
const QString PlaceholderXmppPassword = QStringLiteral("xmpp0000");
const QString BuiltinIceServers = QStringLiteral("stun:stun.l.google.com:19302");
} // namespace

QVariant value(const QString& key, const QVariant& defaultValue)
{
    // Each call opens its own QSettings. An entry stored as an empty string is returned as it is,
    // not replaced by the default.
    QSettings settings(common::ver::COMPANY_NAME, common::ver::PRODUCT_NAME_SHORT);
    return settings.value(key, defaultValue);
}

QString defaultXmppPassword()
{
    return value(DEFAULT_XMPP_PASSWORD, PlaceholderXmppPassword).toString();
}

QString statisticsApiKey()
{
    return value(STATISTICS_API_KEY, service::BUILTIN_STATISTICS_CREDENTIAL).toString();
}

QString statisticsUrl()
{
    return value(STATISTICS_URL, QString()).toString();
}

QString defaultIceServers()
{
    return value(DEFAULT_ICE_SERVERS, BuiltinIceServers).toString();
}

} // namespace app::store
