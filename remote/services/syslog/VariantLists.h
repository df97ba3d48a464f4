#pragma once

#include <QList>
#include <QVariant>
#include <QVariantList>

#include <cmath>
#include <limits>
#include <type_traits>

// Number lists to and from Qt variant lists.
namespace util {

// A double rounded as QVariant rounds it to an integer, with a NaN as 0 and
// a value beyond the 64-bit range clamped to it rather than left undefined.
inline qint64 roundedInt64(double number)
{
    constexpr double bound = 9223372036854775808.0; // 2^63
    if (std::isnan(number))
        return 0;
    if (number >= bound)
        return std::numeric_limits<qint64>::max();
    if (number < -bound)
        return std::numeric_limits<qint64>::min();
    return std::llround(number);
}

template <typename T>
QVariantList toVariantList(const QList<T>& list)
{
    QVariantList variants;
    variants.reserve(list.size());
    for (const T& value : list)
        variants.append(QVariant::fromValue(value));
    return variants;
}

// Each element as a T: one that already is a T is taken as it is, any other
// converted as QVariant converts it (a number rounded, then narrowed), and
// one that does not convert gives 0.
template <typename T>
QList<T> fromVariantList(const QVariantList& variants)
{
    static_assert(std::is_integral_v<T>, "integral elements only");
    QList<T> list;
    list.reserve(variants.size());
    for (const QVariant& variant : variants) {
        const int type = variant.userType();
        if (type == qMetaTypeId<T>())
            list.append(variant.value<T>());
        else if (type == QMetaType::Double || type == QMetaType::Float)
            list.append(T(roundedInt64(variant.toDouble())));
        else
            list.append(variant.canConvert<T>() ? variant.value<T>() : T(0));
    }
    return list;
}

} // namespace util
