#pragma once

#include <QString>

namespace qml::device_info {

// `value` with `precision` significant digits in all, but never fewer than
// its whole part: halves round away from zero, and trailing zeros of the
// decimals (then the point) go. (2.44, 2) gives "2.4", (9.96, 2) "10",
// (123.7, 2) "124".
QString roundStr(long double value, int precision);

// A byte count in 1024-steps with at most two significant decimals, e.g.
// "1.5 GB", "1023 B".
QString memorySizeStr(const unsigned long long& bytes);

} // namespace qml::device_info
