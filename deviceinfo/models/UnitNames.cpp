/*
 * Chooses a display unit for a frequency or a byte count and returns its name, handing the unit
 * index or the divisor back through an optional pointer. The caller scales the number itself with
 * that result.
 */
#include "deviceinfo/models/UnitNames.h"

#include "widgets/toolkit/UsefulUtilities.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace app::strings {

namespace {

constexpr const char* kContext = "app::strings";
constexpr int kMinFrequencyUnit = -4;
constexpr int kMaxFrequencyUnit = 5;
// Ordered by unit, so that unit u sits at index u + 4 and "Hz", unit 0, at index 4.
constexpr std::array<const char*, 10> kFrequencyUnits = {
    QT_TRANSLATE_NOOP("app::strings", "pHz"), QT_TRANSLATE_NOOP("app::strings", "nHz"),
    QT_TRANSLATE_NOOP("app::strings", "uHz"), QT_TRANSLATE_NOOP("app::strings", "mHz"),
    QT_TRANSLATE_NOOP("app::strings", "Hz"),  QT_TRANSLATE_NOOP("app::strings", "kHz"),
    QT_TRANSLATE_NOOP("app::strings", "MHz"), QT_TRANSLATE_NOOP("app::strings", "GHz"),
    QT_TRANSLATE_NOOP("app::strings", "THz"), QT_TRANSLATE_NOOP("app::strings", "PHz")};

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

} // namespace

QString selectFrequencyUnit(double hz, int* unit, int maxUnit, int minUnit)
{
    maxUnit = std::min(maxUnit, kMaxFrequencyUnit);
    minUnit = std::max(minUnit, kMinFrequencyUnit);
    int chosen = 0;
    if (hz != 0) {
        chosen = maxUnit;
        if (maxUnit > minUnit) {
            chosen = minUnit;
            for (int u = maxUnit; u > minUnit; --u) {
                // With units -4 to 5, 2500000 Hz fails at 10^9 and matches 10^6, giving unit 2,
                // "MHz". minUnit itself is not tested, being the fallback already chosen.
                if (hz >= std::pow(10.0, 3 * u)) {
                    chosen = u;
                    break;
                }
            }
        }
    }
    if (unit)
        *unit = chosen;
    // maxUnit is capped only from above, so a value such as -6 can get here and would index before
    // the table.
    if (chosen < kMinFrequencyUnit || chosen > kMaxFrequencyUnit)
        return translated("Hz");
    return translated(kFrequencyUnits[std::size_t(chosen - kMinFrequencyUnit)]);
}

QString selectMemorySizeUnit(const unsigned long long& bytes, unsigned long long* divisor, unsigned int base)
{
    int step = 0;
    unsigned long long scale = 1;
    if ((base == 1024 || base == 1000) && bytes >= base) {
        // The largest power of the base not above `bytes`, up to EB.
        while (step + 1 < UsefulUtilities::kByteUnitCount && bytes / scale >= base) {
            // Testing the quotient first keeps scale at or below the byte count, so it cannot
            // overflow. For 5000000 bytes in base 1024 the quotients 5000000, 4882 and 4 stop at
            // step 2 with divisor 1048576.
            scale *= base;
            ++step;
        }
    }
    if (divisor)
        *divisor = scale;
    return UsefulUtilities::byteUnitName(step);
}

} // namespace app::strings
