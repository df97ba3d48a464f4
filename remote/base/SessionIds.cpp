/*
 * Makes session identifiers from random UUIDs, hashes text and reads the login name from the
 * environment.
 */
#include "remote/base/SessionIds.h"

#include <QCryptographicHash>
#include <QUuid>

namespace remote::base {

QString createLongId(bool withDashes)
{
    QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    if (!withDashes)
        id.remove(QLatin1Char('-'));
    return id;
}

QString createShortId(bool withDashes)
{
    // From 01234567-89ab-4cde-8f01-23456789abcd this takes 1234567-89ab-4cde-8f, 20 characters of
    // which three are dashes; the dashed form is needed for that count.
    QString id = createLongId(true).mid(1, 20);
    if (!withDashes)
        id.remove(QLatin1Char('-'));
    return id;
}

QString sha1Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toLatin1(), QCryptographicHash::Sha1).toHex());
}

QString environmentUserName()
{
    const QByteArray user = qgetenv("USER");
    return user.isNull() ? QString() : QString::fromLocal8Bit(user);
}

} // namespace remote::base
