/*
 * Formats numbers for display with a limited count of significant digits. memorySizeStr() scales a
 * byte count to a unit and passes the quotient to roundStr(), which counts the digits of the whole
 * part and spends what is left of the precision on decimals.
 */
#include "deviceinfo/models/MetricTexts.h"

#include "deviceinfo/models/UnitNames.h"

#include <algorithm>
#include <cmath>

namespace qml::device_info {

namespace {

constexpr int kMaxDigits = 20;
constexpr int kMaxPowerOfTen = 19;

// Decimal digits of a whole number, from 1 (0 to 9) up to 20.
int digitsOf(long double whole)
{
    int digits = 1;
    while (digits < kMaxDigits && whole >= 10) {
        whole /= 10;
        ++digits;
    }
    return digits;
}

QString withoutTrailingZeros(QString text)
{
    const int point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return text;
    int end = text.size();
    while (end > point + 1 && text.at(end - 1) == QLatin1Char('0'))
        --end;
    if (end == point + 1)
        end = point;
    text.truncate(end);
    return text;
}

} // namespace

QString roundStr(long double value, int precision)
{
    if (!std::isfinite(value))
        return QString::number(double(value));
    const bool negative = value < 0;
    const long double magnitude = std::fabs(value);
    const long double whole = std::trunc(magnitude);
    const int digits = digitsOf(whole);
    QString text;
    // No digits are left for decimals: 123.7 with precision 2 has three whole digits and becomes
    // "124".
    if (digits >= precision) {
        text = QString::number(double(std::round(magnitude)), 'f', 0);
    } else {
        const int decimals = precision - digits;
        const long double scale = std::pow(10.0L, std::min(decimals, kMaxPowerOfTen));
        // Only the fraction is scaled, and a carry reaches the whole part by the addition: 9.96
        // with precision 2 gives 9 + round(9.6) / 10 = 10, printed as "10.0" and cut to "10".
        const long double rounded = whole + std::round((magnitude - whole) * scale) / scale;
        text = withoutTrailingZeros(QString::number(double(rounded), 'f', decimals));
    }
    // Tested on the finished text, so that -0.04 with precision 2 shows "0" and not "-0".
    if (negative && text != QLatin1String("0"))
        text.prepend(QLatin1Char('-'));
    return text;
}

QString memorySizeStr(const unsigned long long& bytes)
{
    unsigned long long divisor = 1;
    const QString unit = app::strings::selectMemorySizeUnit(bytes, &divisor, 1024);
    return roundStr(static_cast<long double>(bytes) / divisor, 2) + QLatin1Char(' ') + unit;
}

} // namespace qml::device_info
