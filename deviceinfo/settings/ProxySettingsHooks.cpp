/*
 * Translates between the stored proxy options and the map of values the proxy model edits. Reading
 * folds the two flags enabled and useSystem into one mode, and writing unfolds them again. Writing
 * starts from a copy of the stored options, so whatever the chosen mode does not touch survives,
 * and stores the copy only if it differs.
 */
#include "deviceinfo/settings/QmlProxySettingsModel.h"
#include "deviceinfo/settings/SettingsHooks.h"
#include "foundation/settings/Configuration.h"
#include "foundation/settings/groups/ProxySettings.h"

namespace qml::settings {

namespace {

using Mode = QmlProxySettingsModel::ProxyMode;

const QString LOOPBACK_ADDRESS = QStringLiteral("127.0.0.1");
const QString LOCALHOST = QStringLiteral("localhost");

// Must cover each option that writeProxy can change; one left out here would not be saved when it
// is the sole change.
bool sameOptions(const ::settings::ProxyOptions& a, const ::settings::ProxyOptions& b)
{
    return a.enabled == b.enabled && a.host == b.host && a.port == b.port && a.authEnabled == b.authEnabled
        && a.user == b.user && a.password == b.password && a.directFallback == b.directFallback
        && a.directFallbackTimeout == b.directFallbackTimeout && a.useSystem == b.useSystem;
}

Mode modeOf(const ::settings::ProxyOptions& stored)
{
    // Tested first, so a useSystem flag left on in a disabled group still reads as DoNotUse.
    if (!stored.enabled)
        return QmlProxySettingsModel::DoNotUse;
    return stored.useSystem ? QmlProxySettingsModel::UseSystem : QmlProxySettingsModel::UseLocal;
}

QVariantMap readProxy()
{
    ::settings::ProxySettings stored;
    ::settings::Configuration::instance()->getProxy(stored);
    // The port travels as text, 8080 as "8080", and writeProxy turns it back into a number.
    return {
        {QmlProxySettingsModel::ProxyModeKey, int(modeOf(stored))},
        {QmlProxySettingsModel::HostKey, stored.host},
        {QmlProxySettingsModel::PortKey, QString::number(stored.port)},
        {QmlProxySettingsModel::UseAuthenticationKey, stored.authEnabled},
        {QmlProxySettingsModel::UserKey, stored.user},
        {QmlProxySettingsModel::PasswordKey, stored.password},
        {QmlProxySettingsModel::FallbackKey, stored.directFallback},
    };
}

// Only local mode changes the address and the credentials; the fallback
// timeout is not edited here and stays as stored.
bool writeProxy(const QVariantMap& data)
{
    ::settings::Configuration* configuration = ::settings::Configuration::instance();
    ::settings::ProxySettings stored;
    // Without the stored options there is no base to edit, so nothing is written.
    if (!configuration->getProxy(stored))
        return true;
    ::settings::ProxySettings next = stored;
    bool converted = false;
    const int modeValue = data.value(QmlProxySettingsModel::ProxyModeKey).toInt(&converted);
    // A missing or non-numeric mode turns the proxy off. A number outside the known modes does so
    // too, since it equals neither value compared below.
    const Mode mode = converted ? Mode(modeValue) : QmlProxySettingsModel::DoNotUse;
    next.enabled = mode == QmlProxySettingsModel::UseLocal || mode == QmlProxySettingsModel::UseSystem;
    next.useSystem = mode == QmlProxySettingsModel::UseSystem;
    next.directFallback = data.value(QmlProxySettingsModel::FallbackKey).toBool();
    if (mode == QmlProxySettingsModel::UseLocal) {
        const QString host = data.value(QmlProxySettingsModel::HostKey).toString();
        // "localhost" in any letter case is stored as the numeric loopback address; other hosts
        // are kept as typed.
        next.host = host.compare(LOCALHOST, Qt::CaseInsensitive) == 0 ? LOOPBACK_ADDRESS : host;
        next.port = quint16(data.value(QmlProxySettingsModel::PortKey).toUInt());
        next.authEnabled = data.value(QmlProxySettingsModel::UseAuthenticationKey).toBool();
        // With authentication off, the stored user and password stay and are there again when it
        // is switched back on.
        if (next.authEnabled) {
            next.user = data.value(QmlProxySettingsModel::UserKey).toString();
            next.password = data.value(QmlProxySettingsModel::PasswordKey).toString();
        }
    }
    // Saving unchanged values must not count as a proxy change, which would push the settings to
    // the network managers again.
    if (!sameOptions(stored, next))
        configuration->setProxy(next);
    return true;
}

} // namespace

void initProxySettingsModel(QmlProxySettingsModel& model)
{
    model.setReader(readProxy);
    model.setWriter(writeProxy);
}

} // namespace qml::settings
