/*
 * Loads and saves the telemetry proxy within its store group. Each member is paired with one key,
 * used alike in both directions, and the password passes through the ciphered helpers instead of
 * the plain ones.
 */
#include "foundation/settings/groups/TelemetrySettings.h"

#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/TypedValue.h"
#include "foundation/settings/TypedWrite.h"

namespace settings {

using namespace typed;

bool TelemetrySettings::read(QSettings& store)
{
    store.beginGroup(TELEMETRY_KEY);
    proxyEnabled = readBool(store, TELEMETRY_PROXY_ENABLED, false);
    proxyHost = readText(store, TELEMETRY_PROXY_HOST);
    proxyPort = readPort(store, TELEMETRY_PROXY_PORT, 0);
    proxyUser = readText(store, TELEMETRY_PROXY_USER);
    // Must stay paired with writeCiphered() in write(); a plain read would put the cipher text
    // into the member.
    proxyPassword = readCiphered(store, TELEMETRY_PROXY_PASSWORD);
    store.endGroup();
    return true;
}

bool TelemetrySettings::write(QSettings& store) const
{
    store.beginGroup(TELEMETRY_KEY);
    store.setValue(TELEMETRY_PROXY_ENABLED, proxyEnabled);
    store.setValue(TELEMETRY_PROXY_HOST, proxyHost);
    store.setValue(TELEMETRY_PROXY_PORT, proxyPort);
    store.setValue(TELEMETRY_PROXY_USER, proxyUser);
    writeCiphered(store, TELEMETRY_PROXY_PASSWORD, proxyPassword);
    store.endGroup();
    return true;
}

// Both JSON overloads return true without moving any data, so success here does not mean that the
// members were filled.
bool TelemetrySettings::read(const QJsonObject&) { return true; }

bool TelemetrySettings::write(QJsonObject&) const { return true; }

} // namespace settings
