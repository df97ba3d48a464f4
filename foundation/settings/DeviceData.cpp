/*
 * Keeps each device's favourite paths as ciphered JSON text under a key hashed from the device id.
 * Operations reach the store through favourites(), and the local machine uses the same route under
 * a fixed id.
 */
#include "foundation/settings/DeviceData.h"

#include "foundation/common/Identifiers.h"
#include "foundation/common/JsonText.h"
#include "foundation/settings/CfgStorage.h"
#include "foundation/settings/Store.h"

namespace settings {

namespace {

const QString DEVICES_KEY = QStringLiteral("Devices");
const QString FAVOURITES_SUFFIX = QStringLiteral("/FavouritesPaths");
const QString LOCAL_DEVICE = QStringLiteral("local");

CfgStorageEncrypted favourites()
{
    // Returned directly from the constructor expression, so there is no second view whose
    // destructor would close the shared store's group early.
    return CfgStorageEncrypted(std::shared_ptr<QSettings>(openUserStore()), DeviceData::groupKey(FAVOURITES_SUFFIX));
}

} // namespace

QString DeviceData::groupKey(const QString& suffix)
{
    return DEVICES_KEY + suffix;
}

QString DeviceData::deviceKey(const QString& deviceId)
{
    // Lower-casing first makes "AB12" and "ab12" share one entry.
    return common::getSha1String(deviceId.toLower());
}

void DeviceData::setFavouritesPaths(const QString& deviceId, const QJsonObject& paths)
{
    favourites().setValue(deviceKey(deviceId), common::jsonToString(paths));
}

QJsonObject DeviceData::getFavouritesPaths(const QString& deviceId) const
{
    return common::stringToJson(favourites().value(deviceKey(deviceId), QVariant()).toString());
}

void DeviceData::moveFavouritesPaths(const QString& oldId, const QString& newId)
{
    // Keys are compared, not ids: ids that differ only in case name the same entry, and nothing
    // needs moving.
    if (oldId.isEmpty() || newId.isEmpty() || deviceKey(oldId) == deviceKey(newId))
        return;
    CfgStorageEncrypted store = favourites();
    // Only an absent entry is invalid here; one that does not decipher reads as empty text and
    // still counts as present.
    if (!store.value(deviceKey(oldId), QVariant()).isValid() || store.value(deviceKey(newId), QVariant()).isValid())
        return;
    // Written before the old entry is removed, so the list is under at least one key throughout.
    store.setValue(deviceKey(newId), store.value(deviceKey(oldId), QVariant()));
    store.remove(deviceKey(oldId));
}

void DeviceData::setLocalFavouritesPaths(const QJsonObject& paths)
{
    setFavouritesPaths(LOCAL_DEVICE, paths);
}

QJsonObject DeviceData::getLocalFavouritesPaths() const
{
    return getFavouritesPaths(LOCAL_DEVICE);
}

} // namespace settings
