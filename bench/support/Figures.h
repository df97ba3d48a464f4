#pragma once

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bench {

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

inline double ratio(double a, double b)
{
    return b > 0 ? a / b : 0;
}

// The median of rounds with the lowest and the highest.
struct Spread {
    double median = 0;
    double min = 0;
    double max = 0;
};

inline Spread spreadOf(const std::vector<double>& values)
{
    if (values.empty())
        return {};
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return {bench::median(values), *low, *high};
}

// Each round's a/b.
inline std::vector<double> ratios(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> out;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        out.push_back(ratio(a[i], b[i]));
    return out;
}

// Runs the two sides of a round, in turn first, so that neither always
// meets the machine the other left warm.
template <typename First, typename Second>
void inTurn(int round, First&& first, Second&& second)
{
    if (round % 2 == 0) {
        first();
        second();
    } else {
        second();
        first();
    }
}

// Runs the sides of a round one after the other, each round starting with
// the next side, so that none always comes first or after the same one.
inline void inRotation(int round, const std::vector<std::function<void()>>& sides)
{
    for (std::size_t i = 0; i < sides.size(); ++i)
        sides[(std::size_t(round) + i) % sides.size()]();
}

// "median [min-max]", each with the given decimals.
inline std::string shown(const Spread& spread, int decimals = 1)
{
    char text[96];
    snprintf(text, sizeof text, "%.*f [%.*f-%.*f]", decimals, spread.median, decimals, spread.min, decimals,
             spread.max);
    return text;
}

} // namespace bench
