#include "foundation/common/Identifiers.h"

#include <QCryptographicHash>
#include <QUuid>

namespace common {

namespace {

QString hexDigest(const QString& text, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toLatin1(), algorithm).toHex());
}

} // namespace

QString createUniqueId(bool withDashes)
{
    const QUuid::StringFormat format = withDashes ? QUuid::WithoutBraces : QUuid::Id128;
    return QUuid::createUuid().toString(format).toLower();
}

QString createUniqueIdShort(bool withDashes)
{
    QString id = createUniqueId(true).mid(1, 20);
    if (!withDashes)
        id.remove(QLatin1Char('-'));
    return id;
}

QString createToken()
{
    return getSha1String(createUniqueId(true));
}

QString getMd5String(const QString& text)
{
    return hexDigest(text, QCryptographicHash::Md5);
}

QString getSha1String(const QString& text)
{
    return hexDigest(text, QCryptographicHash::Sha1);
}

QString getSha256String(const QString& text)
{
    return hexDigest(text, QCryptographicHash::Sha256);
}

} // namespace common
