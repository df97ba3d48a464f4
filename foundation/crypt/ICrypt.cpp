#include "foundation/crypt/ICrypt.h"

#include "foundation/crypt/SettingsCipherKey.h"
#include "foundation/crypt/SimpleCrypt.h"

#include <QtDebug>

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

QString ICrypt::decryptSetting(const QString& settingKey, const QString& cipherText)
{
    const QString clear = decrypt(cipherText);
    if (clear.isNull())
        qWarning().noquote() << QStringLiteral("The stored value of the setting %1 does not decipher; it reads as empty")
                                    .arg(settingKey);
    return clear;
}

} // namespace Orm::Ifaces
