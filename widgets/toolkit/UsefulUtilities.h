#pragma once

// Short display texts of sizes, bit counts and dates for table models (the
// transfer queue, the file panels). GUI thread.

#include <QString>
#include <QVariant>

namespace UsefulUtilities {

// The divisors of the units, in steps of 1024.
enum eMetricPrefix : qint64 {
    NONE = 1,
    KILO = 1024,
    MEGA = 1048576,
    GIGA = 1073741824LL,
    TERA = 1099511627776LL,
    PETA = 1125899906842624LL,
    EXA = 1152921504606846976LL,
};

// The number of byte-size units, "B" to "EB".
constexpr int kByteUnitCount = 7;
// The byte-size unit `step` powers of the base above bytes (0 "B", 1 "KB" …
// 6 "EB"), translated in context "app::strings" at each call.
QString byteUnitName(int step);

// "<quotient> <unit>": the value divided by the largest unit it reaches,
// truncated toward zero; negative values keep unit 1 ("-2048 B"). With `bits`
// the bit names ("kbit"); the caller multiplies by 8 itself.
QString toHumanUsualView(qint64 value, bool bits = false);

// "yyyy/MM/dd HH:mm:ss", or "" when the value holds no date-time. A number,
// or a text that is a number, is milliseconds since the epoch in `spec`; any
// other text is parsed as a date-time.
QString dateTimeToHumanUsualView(const QVariant& value, Qt::TimeSpec spec = Qt::LocalTime);

} // namespace UsefulUtilities
