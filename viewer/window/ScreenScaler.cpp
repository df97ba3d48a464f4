/*
 * Resamples an image in two passes, first across and then down, using fixed-point weights. Each
 * Axis caches, per target pixel, its first source pixel, the number of source pixels and where
 * their weights start; the tables are rebuilt only when a length changes. shownArea turns a
 * changed source area into the target area it affects, which can then be handed to scale. Both
 * calls prepare the tables themselves, so neither has to come first. The tables and mRows are
 * shared state without a lock.
 */
#include "viewer/window/ScreenScaler.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kWeightBits = 14;
constexpr int kOne = 1 << kWeightBits;
// The horizontal pass keeps 8 fraction bits per channel.
constexpr int kRowShift = kWeightBits - 8;
// Removes the weight bits of the second pass and the 8 fraction bits kept by the first.
constexpr int kOutShift = kWeightBits + 8;
} // namespace

// Both lengths must be above zero, since the clamp below needs from - 1 to be at least 0;
// shownArea and scale return early on empty sizes and null images.
void ScreenScaler::Axis::prepare(int sourceLength, int targetLength)
{
    if (from == sourceLength && to == targetLength)
        return;
    from = sourceLength;
    to = targetLength;
    first.assign(size_t(to), 0);
    count.assign(size_t(to), 0);
    offset.assign(size_t(to), 0);
    weights.clear();
    const double step = double(from) / to; // source pixels per target pixel
    std::vector<double> raw;
    for (int t = 0; t < to; ++t) {
        raw.clear();
        int start = 0;
        // Going from 5 to 2 pixels, step is 2.5 and target pixel 1 covers 2.5 to 5: start is 2 and
        // the shares are 0.5, 1 and 1.
        if (step > 1) {
            // The source span the target pixel covers, each pixel by its share.
            const double low = t * step, high = std::min(double(from), (t + 1) * step);
            start = int(std::floor(low));
            for (int i = start; i < from && i < high; ++i)
                raw.push_back(std::min(double(i + 1), high) - std::max(double(i), low));
        } else {
            // Between the two source pixels around the target pixel's centre.
            const double centre = (t + 0.5) * step - 0.5;
            // At the edges the centre can fall outside the source. Going from 2 to 4, target pixel
            // 0 has centre -0.25 and takes source pixel 0 alone, while pixel 1 has centre 0.25 and
            // mixes 0.75 with 0.25. At equal lengths the fraction is 0 and pixels are copied.
            start = std::clamp(int(std::floor(centre)), 0, from - 1);
            const double fraction = std::clamp(centre - start, 0.0, 1.0);
            raw.push_back(1 - fraction);
            if (start + 1 < from && fraction > 0)
                raw.push_back(fraction);
        }
        double sum = 0;
        for (double w : raw)
            sum += w;
        first[size_t(t)] = start;
        count[size_t(t)] = int(raw.size());
        offset[size_t(t)] = int(weights.size());
        int given = 0;
        for (double w : raw) {
            // Dividing by the sum also restores full weight where the last source pixel has no
            // right neighbour. In the 5 to 2 example the weights round to 3277, 6554 and 6554, one
            // too many, so the correction below makes the first 6554 a 6553.
            const int weight = int(std::lround(w / sum * kOne));
            weights.push_back(uint16_t(weight));
            given += weight;
        }
        // The rounding's remainder goes to the largest share: a flat area stays flat.
        auto largest = std::max_element(weights.begin() + offset[size_t(t)], weights.end());
        *largest = uint16_t(*largest + (kOne - given));
    }
}

void ScreenScaler::Axis::targetsOf(int sourceBegin, int sourceEnd, int* begin, int* end) const
{
    // Both a target pixel's first and its last source only grow along the axis.
    int b = 0;
    // Skips target pixels whose last source lies before the range. With 5 to 2, source pixel 2
    // feeds both target pixels, so [2, 3) gives [0, 2), while [0, 1) gives [0, 1).
    while (b < to && first[size_t(b)] + count[size_t(b)] <= sourceBegin)
        ++b;
    int e = b;
    while (e < to && first[size_t(e)] < sourceEnd)
        ++e;
    *begin = b;
    *end = e;
}

void ScreenScaler::prepare(const QSize& from, const QSize& to)
{
    mX.prepare(from.width(), to.width());
    mY.prepare(from.height(), to.height());
}

QRect ScreenScaler::shownArea(const QRect& sourceArea, const QSize& from, const QSize& to)
{
    if (from.isEmpty() || to.isEmpty())
        return QRect();
    prepare(from, to);
    // Clipping keeps the range inside the tables; an area wholly outside the source yields an
    // empty rectangle.
    const QRect area = sourceArea.intersected(QRect(QPoint(0, 0), from));
    if (area.isEmpty())
        return QRect();
    int left = 0, right = 0, top = 0, bottom = 0;
    // QRect's right and bottom are inclusive, hence the + 1 for the half-open ranges.
    mX.targetsOf(area.left(), area.right() + 1, &left, &right);
    mY.targetsOf(area.top(), area.bottom() + 1, &top, &bottom);
    return QRect(left, top, right - left, bottom - top);
}

// Both images must hold 32-bit pixels, as the lines are read and written as uint32_t. Pixels of
// out beyond the target area are left as they were.
void ScreenScaler::scale(const QImage& source, QImage& out, const QRect& target)
{
    if (source.isNull() || out.isNull())
        return;
    prepare(source.size(), out.size());
    const QRect area = target.intersected(out.rect());
    if (area.isEmpty())
        return;
    const int width = area.width();
    const int rowFirst = mY.first[size_t(area.top())];
    const int rowLast = mY.first[size_t(area.bottom())] + mY.count[size_t(area.bottom())] - 1;
    // Only the source rows this area draws on are kept, each with three values per target column.
    // The buffer stays allocated for the next call.
    mRows.resize(size_t(rowLast - rowFirst + 1) * size_t(width) * 3);

    // Across: every source row the area needs, at the area's columns.
    for (int row = rowFirst; row <= rowLast; ++row) {
        const auto* in = reinterpret_cast<const uint32_t*>(source.constScanLine(row));
        uint16_t* across = &mRows[size_t(row - rowFirst) * size_t(width) * 3];
        for (int x = 0; x < width; ++x) {
            const size_t t = size_t(area.left() + x);
            const uint16_t* w = &mX.weights[size_t(mX.offset[t])];
            const uint32_t* p = in + mX.first[t];
            uint32_t r = 0, g = 0, b = 0;
            for (int k = 0; k < mX.count[t]; ++k) {
                r += w[k] * ((p[k] >> 16) & 0xFF);
                g += w[k] * ((p[k] >> 8) & 0xFF);
                b += w[k] * (p[k] & 0xFF);
            }
            // Adds half a unit so the shift rounds to nearest: 255 * 16384 comes out as exactly
            // 65280.
            constexpr uint32_t half = 1u << (kRowShift - 1);
            across[x * 3] = uint16_t((r + half) >> kRowShift);
            across[x * 3 + 1] = uint16_t((g + half) >> kRowShift);
            across[x * 3 + 2] = uint16_t((b + half) >> kRowShift);
        }
    }
    // Down: the rows' weighted sum for each target row of the area.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uint16_t* w = &mY.weights[size_t(mY.offset[size_t(y)])];
        const int taps = mY.count[size_t(y)];
        // The taps are consecutive rows in mRows, counted from rowFirst, so tap k lies k * width *
        // 3 values further on.
        const uint16_t* rows = &mRows[size_t(mY.first[size_t(y)] - rowFirst) * size_t(width) * 3];
        auto* line = reinterpret_cast<uint32_t*>(out.scanLine(y)) + area.left();
        for (int x = 0; x < width; ++x) {
            uint32_t r = 0, g = 0, b = 0;
            for (int k = 0; k < taps; ++k) {
                const uint16_t* c = rows + size_t(k) * size_t(width) * 3 + size_t(x) * 3;
                r += w[k] * c[0];
                g += w[k] * c[1];
                b += w[k] * c[2];
            }
            constexpr uint32_t half = 1u << (kOutShift - 1);
            line[x] = 0xFF000000u | (std::min<uint32_t>(255, (r + half) >> kOutShift) << 16)
                      | (std::min<uint32_t>(255, (g + half) >> kOutShift) << 8)
                      | std::min<uint32_t>(255, (b + half) >> kOutShift);
        }
    }
}
