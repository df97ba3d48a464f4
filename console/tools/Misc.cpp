/*
 * Draws random characters from an alphabet; hexadecimal strings and passwords are built on the
 * same draw, so a change to getRandomString reaches them too.
 */
#include "console/tools/Misc.h"

#include <QRandomGenerator>

namespace assistant::utils::misc {

namespace {
const QString HEX_DIGITS = QStringLiteral("0123456789abcdef");
const QString UPPER_CASE = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString LOWER_CASE = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString DIGITS = QStringLiteral("0123456789");
} // namespace

QString getRandomString(int count, const QString& characters)
{
    QString text;
    if (count <= 0 || characters.isEmpty())
        return text;
    text.reserve(count);
    for (int i = 0; i < count; ++i)
        text.append(characters.at(int(QRandomGenerator::system()->bounded(quint32(characters.size())))));
    return text;
}

QString getRandomHexString(int count)
{
    return getRandomString(count, HEX_DIGITS);
}

QString generatePassword(int length)
{
    if (length <= 0)
        return QString();
    // Position i takes character i / 3 of its class, so the highest index read is (length - 1) /
    // 3. For length 8 that is 2, and 8 / 3 + 1 = 3 characters per class cover it.
    const int perClass = length / 3 + 1;
    const QString classes[] = {getRandomString(perClass, UPPER_CASE), getRandomString(perClass, LOWER_CASE),
                               getRandomString(perClass, DIGITS)};
    int current = int(QRandomGenerator::system()->bounded(3u));
    QString password;
    password.reserve(length);
    for (int i = 0; i < length; ++i) {
        password.append(classes[current].at(i / 3));
        current = (current + 1) % 3;
    }
    return password;
}

} // namespace assistant::utils::misc
