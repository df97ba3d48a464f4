#include "foundation/crypt/ICrypt.h"

#include "foundation/crypt/SettingsCipherKey.h"
#include "foundation/crypt/SimpleCrypt.h"

namespace Orm::Ifaces {

QString ICrypt::encrypt(const QString& text)
{
    SimpleCrypt crypt(SettingsCipherKey::value());
    return crypt.encryptToString(text);
}

QString ICrypt::decrypt(const QString& cipherText)
{
    if (cipherText.isEmpty())
        return QString(QLatin1String(""));
    SimpleCrypt crypt(SettingsCipherKey::value());
    return crypt.decryptToString(cipherText);
}

} // namespace Orm::Ifaces
