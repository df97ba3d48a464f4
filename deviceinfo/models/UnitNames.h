#pragma once

#include <QString>

// Unit names of frequencies and sizes, translated in context "app::strings".
namespace app::strings {

// The unit for `hz`: unit u names 10^(3u) Hz, from -4 ("pHz") to 5 ("PHz"),
// limited to [minUnit, maxUnit]; the largest unit not above `hz`, or
// minUnit when none is, and 0 ("Hz") for 0 Hz. Writes u to `unit` when given.
QString selectFrequencyUnit(double hz, int* unit, int maxUnit, int minUnit);

// The unit for `bytes` in steps of `base` (1024 or 1000; any other base and
// sizes below one step give "B"): "KB" … "EB", the largest whose divisor is
// not above `bytes`. Writes the divisor to `divisor` when given.
QString selectMemorySizeUnit(const unsigned long long& bytes, unsigned long long* divisor, unsigned int base);

} // namespace app::strings
