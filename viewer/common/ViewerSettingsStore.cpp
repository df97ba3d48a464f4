/*
 * Reads the viewer's settings from the user store. Plain entries go through value() with a
 * fallback, while the XMPP password and the statistics key come from the secrets helpers.
 */
#include "viewer/common/ViewerSettingsStore.h"

#include "foundation/environment/ServiceDomains.h"
#include "foundation/settings/EncryptedSettingsKeys.h"
#include "foundation/settings/Secrets.h"
#include "foundation/settings/Store.h"

namespace app::store {

namespace {
const QString BuiltinIceServers = QStringLiteral("stun:") + settings::BUILTIN_STUN_SERVER;
} // namespace

QVariant value(const QString& key, const QVariant& defaultValue)
{
    // The result leaves as a QVariant by value, so it does not depend on how long the store opened
    // here lives.
    return settings::openUserStore()->value(key, defaultValue);
}

QString defaultXmppPassword()
{
    return settings::secrets::defaultXmppPassword();
}

QString statisticsApiKey()
{
    return settings::secrets::readCiphered(settings::keys::KEY_STATISTICS_API_KEY, STATISTICS_API_KEY,
                                           service::BUILTIN_STATISTICS_CREDENTIAL);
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
