#include "foundation/crypt/HmacSha256.h"

#include <QMessageAuthenticationCode>

QByteArray HmacSha256(const QString& message, const QByteArray& key)
{
    return QMessageAuthenticationCode::hash(message.toUtf8(), key, QCryptographicHash::Sha256);
}
