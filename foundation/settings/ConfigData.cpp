/*
 * Reads and writes top-level settings, each call through its own temporary view of the user's
 * store. The view dies at the end of the statement and its destructor synchronises, so a setter
 * has synced before it returns. The login record travels as ciphered JSON text, the activation
 * marker as a plain value.
 */
#include "foundation/settings/ConfigData.h"

#include "foundation/common/JsonText.h"
#include "foundation/settings/CfgStorage.h"
#include "foundation/settings/EncryptedSettingsKeys.h"
#include "foundation/settings/Store.h"

namespace settings {

namespace {

const QString KEY_ACTIVATING = QStringLiteral("Activating");

std::shared_ptr<QSettings> openStore()
{
    return std::shared_ptr<QSettings>(openUserStore());
}

} // namespace

void ConfigData::setAuthData(const QJsonObject& data)
{
    // The empty group name opens no group, so the key lands at the top level.
    CfgStorageEncrypted(openStore(), QString()).setValue(keys::KEY_AUTH_DATA, common::jsonToString(data));
}

QJsonObject ConfigData::getAuthData() const
{
    const QVariant stored = CfgStorageEncrypted(openStore(), QString()).value(keys::KEY_AUTH_DATA, QVariant());
    return common::stringToJson(stored.toString());
}

void ConfigData::setDataValue(const QString& key, QVariant value)
{
    CfgStorageEncrypted(openStore(), QString()).setValue(key, value);
}

QVariant ConfigData::getDataValue(const QString& key) const
{
    return CfgStorageEncrypted(openStore(), QString()).value(key, QVariant());
}

void ConfigData::setAppActivated(bool activated)
{
    CfgStoragePlain(openStore(), QString()).setValue(KEY_ACTIVATING, activated);
}

bool ConfigData::getAppActivated() const
{
    // A marker that was never written reads as false.
    return CfgStoragePlain(openStore(), QString()).value(KEY_ACTIVATING, false).toBool();
}

} // namespace settings
