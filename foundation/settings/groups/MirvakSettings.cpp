/*
 * Carries the collector's options to and from the settings store and JSON. The address is derived,
 * so both read paths rebuild it through updateUrl when they take a host. The token is ciphered in
 * the store but plain in JSON.
 */
#include "foundation/settings/groups/MirvakSettings.h"

#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/TypedValue.h"
#include "foundation/settings/TypedWrite.h"

#include <QJsonValue>

void MirvakOptions::updateUrl()
{
    // Joined as is: a host ending in a slash would give a double slash.
    url = host + QStringLiteral("/eventlogcollector/insert");
}

namespace settings {

using namespace typed;

bool MirvakSettings::read(QSettings& store)
{
    store.beginGroup(MIRVAK_KEY);
    enabled = readBool(store, MIRVAK_ENABLED, enabled);
    host = getStringValue(store.value(MIRVAK_HOST), host);
    const QString storedToken = readCiphered(store, MIRVAK_TOKEN);
    // An absent or undecipherable token reads as empty and must not wipe the current one.
    if (!storedToken.isEmpty())
        token = storedToken;
    store.endGroup();
    updateUrl();
    return true;
}

bool MirvakSettings::write(QSettings& store) const
{
    store.beginGroup(MIRVAK_KEY);
    store.setValue(MIRVAK_ENABLED, enabled);
    store.setValue(MIRVAK_HOST, host);
    writeCiphered(store, MIRVAK_TOKEN, token);
    store.endGroup();
    return true;
}

bool MirvakSettings::read(const QJsonObject& object)
{
    // The whole "telemetry/Mirvak" is one member name here, not two nested objects as the slash
    // means in QSettings.
    const QJsonObject group = object.value(MIRVAK_KEY).toObject();
    if (group.isEmpty())
        return true;
    // Keeps the current switch when the member is missing or is not a JSON bool.
    enabled = group.value(MIRVAK_ENABLED).toBool(enabled);
    const QString newHost = group.value(MIRVAK_HOST).toString();
    if (!newHost.isEmpty()) {
        host = newHost;
        updateUrl();
    }
    const QString newToken = group.value(MIRVAK_TOKEN).toString();
    if (!newToken.isEmpty())
        token = newToken;
    return true;
}

bool MirvakSettings::write(QJsonObject& object) const
{
    QJsonObject group;
    group.insert(MIRVAK_ENABLED, enabled);
    group.insert(MIRVAK_HOST, host);
    group.insert(MIRVAK_TOKEN, token);
    object.insert(MIRVAK_KEY, group);
    return true;
}

} // namespace settings
