#pragma once

#include <QString>
#include <QtGlobal>

namespace Orm::Ifaces {

// The key under which every ciphered settings value is stored. It is a
// setting of its own, held in the platform's key store (never in the settings
// file it protects); without an entry there the built-in key applies, so
// values stored by earlier builds stay readable. The key is never logged.
class SettingsCipherKey
{
public:
    // Service and account of the key store entry: 16 hexadecimal digits.
    static const QString kStoreService;
    static const QString kStoreAccount;

    // The key for this process, resolved on first use.
    static quint64 value();

    // Resolves the key from the key store now, without caching.
    static quint64 resolve();

    static quint64 builtInKey();
};

} // namespace Orm::Ifaces
