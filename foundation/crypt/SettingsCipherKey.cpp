/*
 * Reads a hexadecimal key from the platform's key store, falls back to a constant when the entry
 * is missing or unusable, and keeps the outcome for the whole process.
 */
#include "foundation/crypt/SettingsCipherKey.h"

#include "platform/SecretStore.h"

#include <QtDebug>

namespace Orm::Ifaces {

namespace {

constexpr quint64 kBuiltInKey = 0x5a3c91e7d24b6f08ULL;

} // namespace

const QString SettingsCipherKey::kStoreService = QStringLiteral("settings-cipher");
const QString SettingsCipherKey::kStoreAccount = QStringLiteral("key");

quint64 SettingsCipherKey::builtInKey()
{
    return kBuiltInKey;
}

quint64 SettingsCipherKey::resolve()
{
    const QByteArray stored = platform::SecretStore::read(kStoreService, kStoreAccount).trimmed();
    if (stored.isEmpty())
        return kBuiltInKey;
    bool ok = false;
    const quint64 key = stored.toULongLong(&ok, 16);
    // Fewer digits are accepted, so "ff" gives 255; longer text is refused even when its value
    // would fit.
    if (!ok || stored.size() > 16 || key == 0) {
        qWarning() << "The stored settings cipher key is unreadable; the built-in key applies.";
        return kBuiltInKey;
    }
    return key;
}

quint64 SettingsCipherKey::value()
{
    static const quint64 key = resolve();
    return key;
}

} // namespace Orm::Ifaces
