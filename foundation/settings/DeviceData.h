#pragma once

#include <QJsonObject>
#include <QString>

namespace settings {

// Favourite paths per device, stored ciphered under "Devices/FavouritesPaths"
// with the SHA-1 of the lower-cased device id as key (the id itself is not
// stored).
class DeviceData
{
public:
    void setFavouritesPaths(const QString& deviceId, const QJsonObject& paths);
    QJsonObject getFavouritesPaths(const QString& deviceId) const;
    // Moves the paths kept under `oldId` to `newId` when `newId` has none
    // yet; a list `newId` already has stays, and so does the old one then.
    void moveFavouritesPaths(const QString& oldId, const QString& newId);

    void setLocalFavouritesPaths(const QJsonObject& paths);
    QJsonObject getLocalFavouritesPaths() const;

    // "Devices" followed by the suffix.
    static QString groupKey(const QString& suffix);
    // The store key of a device.
    static QString deviceKey(const QString& deviceId);
};

} // namespace settings
