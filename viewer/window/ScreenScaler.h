#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

// Scales a picture of 32-bit 0x..RRGGBB pixels to another size, one target
// area at a time. A target pixel comes out the same whichever area it is
// asked with, so the picture can be rebuilt where the screen changed only.
// Shrinking averages every source pixel a target pixel covers, as the
// toolkit's smooth scaling does (thin lines and small text keep their weight
// at a third of their size); growing interpolates linearly.
class ScreenScaler
{
public:
    // Writes the part `target` of `source` scaled to the size of `out`
    // (Format_RGB32) into `out`.
    void scale(const QImage& source, QImage& out, const QRect& target);
    // The part of a picture of size `to` that a source area of a picture of
    // size `from` shows in.
    QRect shownArea(const QRect& sourceArea, const QSize& from, const QSize& to);

private:
    // The source pixels and weights each target pixel of one axis takes.
    struct Axis {
        int from = 0, to = 0;
        std::vector<int> first, count, offset; // per target pixel
        std::vector<uint16_t> weights;         // summing to kOne per target pixel
        void prepare(int sourceLength, int targetLength);
        // Target pixels [begin, end) whose sources meet [sourceBegin, sourceEnd).
        void targetsOf(int sourceBegin, int sourceEnd, int* begin, int* end) const;
    };
    void prepare(const QSize& from, const QSize& to);

    Axis mX, mY;
    std::vector<uint16_t> mRows; // the horizontal pass: 3 channels, 8.8 fixed point
};
