/*
 * Counts the 8x8 blocks where the average red, green or blue of two images lies further apart than
 * a fixed tolerance.
 */
#include "testsupport/PictureBlocks.h"

#include <array>

namespace testsupport {

int differingBlocks(const QImage& seen, const QImage& expected)
{
    constexpr int BLOCK = 8;
    constexpr int TOLERANCE = 12;
    const auto mean = [](const QImage& image, int x0, int y0) {
        int r = 0, g = 0, b = 0;
        for (int y = y0; y < y0 + BLOCK; ++y) {
            for (int x = x0; x < x0 + BLOCK; ++x) {
                const QRgb p = image.pixel(x, y);
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
        }
        return std::array<int, 3>{r / (BLOCK * BLOCK), g / (BLOCK * BLOCK), b / (BLOCK * BLOCK)};
    };
    int count = 0;
    // Only whole blocks are compared: at a width of 20, x takes 0 and 8, and columns 16 to 19 are
    // skipped.
    for (int y = 0; y + BLOCK <= expected.height(); y += BLOCK) {
        for (int x = 0; x + BLOCK <= expected.width(); x += BLOCK) {
            const auto a = mean(seen, x, y);
            const auto b = mean(expected, x, y);
            // One channel is enough to fail a block: means of 100 and 112 still match, 100 and 113
            // do not.
            if (qAbs(a[0] - b[0]) > TOLERANCE || qAbs(a[1] - b[1]) > TOLERANCE || qAbs(a[2] - b[2]) > TOLERANCE)
                ++count;
        }
    }
    return count;
}

} // namespace testsupport
