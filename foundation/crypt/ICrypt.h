#pragma once

#include <QString>

namespace Orm::Ifaces {

// The one settings cipher: SimpleCrypt under the settings cipher key. Holds
// no state; safe from any thread.
class ICrypt
{
public:
    static QString encrypt(const QString& text);
    // An empty argument gives an empty text; a text that does not decipher
    // gives a null text.
    static QString decrypt(const QString& cipherText);
    // The same for the stored value of a setting: a value that does not
    // decipher (damaged, cut short, stored under another key, too large)
    // gives a null text and a warning that names the setting, never the
    // value.
    static QString decryptSetting(const QString& settingKey, const QString& cipherText);
};

} // namespace Orm::Ifaces
