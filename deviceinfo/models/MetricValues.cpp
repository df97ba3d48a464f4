/*
 * Reads single values out of loosely typed data maps. Each reader returns an empty optional for a
 * missing key or a value it cannot use, so callers can tell "no value" from a real 0 or an empty
 * text.
 */
#include "deviceinfo/models/MetricValues.h"

#include <cmath>

namespace qml::device_info::metric_values {

namespace {
// 2^64 as a double: the first value a 64-bit count cannot hold.
constexpr double kTwoTo64 = 18446744073709551616.0;

bool isFloating(const QVariant& value)
{
    const int type = value.userType();
    return type == QMetaType::Double || type == QMetaType::Float;
}
} // namespace

std::optional<double> finiteNumber(const QVariantMap& data, const QString& key)
{
    const auto found = data.constFind(key);
    if (found == data.constEnd() || !found->canConvert<double>())
        return std::nullopt;
    bool ok = false;
    const double number = found->toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<quint64> byteCount(const QVariantMap& data, const QString& key)
{
    const auto found = data.constFind(key);
    if (found == data.constEnd())
        return std::nullopt;
    // Floating values are range-checked first, because converting one that does not fit quint64 is
    // undefined in C++. The fraction is cut off: 3.9 gives 3.
    if (isFloating(*found)) {
        const double number = found->toDouble();
        if (!std::isfinite(number) || number < 0 || number >= kTwoTo64)
            return std::nullopt;
        return quint64(number);
    }
    if (!found->canConvert<qulonglong>())
        return std::nullopt;
    // A signed number below zero would wrap.
    bool isSigned = false;
    // Refuses -1 as a number or as text. The unsigned type is exempt because its values from 2^63
    // up would read as negative here; text that large fails the signed conversion and goes on to
    // toULongLong().
    if (found->toLongLong(&isSigned) < 0 && isSigned && found->userType() != QMetaType::ULongLong)
        return std::nullopt;
    bool ok = false;
    const quint64 count = found->toULongLong(&ok);
    return ok ? std::optional<quint64>(count) : std::nullopt;
}

std::optional<QString> text(const QVariantMap& data, const QString& key)
{
    const auto found = data.constFind(key);
    if (found == data.constEnd() || !found->canConvert<QString>())
        return std::nullopt;
    return found->toString();
}

} // namespace qml::device_info::metric_values
