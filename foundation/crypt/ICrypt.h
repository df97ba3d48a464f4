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
};

} // namespace Orm::Ifaces
