/*
 * Turns JSON members into integers and bytes, and writes hashes and numbers back as text. Apart
 * from parseDecimal, which returns false on bad text, the readers report no error: a value of the
 * wrong kind becomes the caller's fallback, or empty bytes for a hash. Numbers too large are
 * treated in two ways: readInt64 and readCount clamp them, while readInt32 and readUInt32 give the
 * fallback. A 64-bit value may also come as a decimal string, because a double holds every integer
 * exactly only up to 2^53.
 */
#include "remote/filesys/JsonValues.h"

#include <cmath>
#include <limits>

namespace remote::filesys::json {

namespace {

// 2^63 as a double: every double at or above it is out of the signed range.
constexpr double kInt64Bound = 9223372036854775808.0;

qint64 clampToInt64(double number)
{
    // NaN has to be caught first: it fails both comparisons below, and casting it to an integer is
    // undefined.
    if (std::isnan(number))
        return 0;
    if (number >= kInt64Bound)
        return std::numeric_limits<qint64>::max();
    if (number < -kInt64Bound)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(number);
}

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

} // namespace

bool parseDecimal(const QString& text, qint64& number)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    const int first = negative ? 1 : 0;
    if (text.size() == first)
        return false;
    // Accumulate toward the negative side, which holds one more value.
    qint64 value = 0;
    for (int i = first; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        const int digit = c.unicode() - '0';
        // Tested before multiplying, since signed overflow is undefined. With value at
        // -922337203685477580, the digit 8 passes and gives exactly the minimum, while 9 moves the
        // limit to -922337203685477579 and is refused.
        if (value < (std::numeric_limits<qint64>::min() + digit) / 10)
            return false;
        value = value * 10 - digit;
    }
    if (!negative) {
        // The minimum has no positive counterpart, so 9223372036854775808 without a sign is
        // refused.
        if (value == std::numeric_limits<qint64>::min())
            return false;
        value = -value;
    }
    number = value;
    return true;
}

qint64 readDecimalString(const QJsonValue& value, qint64 fallback)
{
    qint64 number = 0;
    return value.isString() && parseDecimal(value.toString(), number) ? number : fallback;
}

qint64 readInt64(const QJsonValue& value, qint64 fallback)
{
    if (value.isDouble())
        return clampToInt64(value.toDouble());
    return readDecimalString(value, fallback);
}

namespace {

// An integral JSON number that fits T; anything else gives the fallback.
template <typename T>
T readIntegral(const QJsonValue& value, T fallback)
{
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    // NaN never equals its own floor and infinities lie outside the range, so both give the
    // fallback here.
    if (number != std::floor(number) || number < double(std::numeric_limits<T>::min())
        || number > double(std::numeric_limits<T>::max()))
        return fallback;
    return static_cast<T>(number);
}

} // namespace

qint32 readInt32(const QJsonValue& value, qint32 fallback)
{
    return readIntegral<qint32>(value, fallback);
}

quint32 readUInt32(const QJsonValue& value, quint32 fallback)
{
    return readIntegral<quint32>(value, fallback);
}

quint32 readCount(const QJsonValue& value, quint32 fallback)
{
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    if (std::isnan(number) || number < 0.0)
        return fallback;
    if (number >= 4294967295.0)
        return std::numeric_limits<quint32>::max();
    return static_cast<quint32>(number);
}

QByteArray readHash(const QJsonValue& value)
{
    const QString text = value.toString();
    if (text.size() % 2 != 0)
        return {};
    // QByteArray::fromHex skips characters that are not hexadecimal, so without this check "1g2h"
    // would pass as the single byte 0x12.
    for (const QChar c : text) {
        if (!isHexDigit(c))
            return {};
    }
    return QByteArray::fromHex(text.toLatin1());
}

QString writeHash(const QByteArray& hash)
{
    return QString::fromLatin1(hash.toHex());
}

QString writeDecimal(qint64 number)
{
    return QString::number(number);
}

} // namespace remote::filesys::json
