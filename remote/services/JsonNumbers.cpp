#include "remote/services/JsonNumbers.h"

#include "remote/filesys/JsonValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace remote::services::json {

namespace {

// 2^64 as a double: every double at or above it is out of the unsigned range.
constexpr double kUInt64Bound = 18446744073709551616.0;

} // namespace

qint32 readInt32(const QJsonValue& value)
{
    return filesys::json::readInt32(value, 0);
}

qint64 readInt64(const QJsonValue& value)
{
    // The file-system reader also takes decimal strings; these records don't.
    return value.isDouble() ? filesys::json::readInt64(value, 0) : 0;
}

quint64 readUInt64(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (std::isnan(number) || number <= 0.0)
        return 0;
    if (number >= kUInt64Bound)
        return std::numeric_limits<quint64>::max();
    return static_cast<quint64>(number);
}

float readFloat(const QJsonValue& value)
{
    const double number = value.toDouble();
    if (!std::isfinite(number))
        return static_cast<float>(number);
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(number, -largest, largest));
}

QJsonValue writeUInt64(quint64 value)
{
    return QJsonValue(static_cast<double>(value));
}

} // namespace remote::services::json
