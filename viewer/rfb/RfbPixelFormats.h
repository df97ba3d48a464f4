#pragma once

#include "viewer/rfb/RfbTypes.h"
#include "viewer/rfb/RfbWire.h"

// The two pixel formats the viewer asks of a server, and the reading of a
// rectangle header.
namespace FenViewer {

// 32 bits per pixel, depth 24, 0x00RRGGBB.
inline _RFB_PIXEL_FORMAT rfbPixelFormat32()
{
    _RFB_PIXEL_FORMAT f;
    f.bitsPerPixel = 32;
    f.depth = 24;
    f.redMax = f.greenMax = f.blueMax = 255;
    f.redShift = 16;
    f.greenShift = 8;
    f.blueShift = 0;
    return f;
}

// 8 bits per pixel: 3 bits red, 3 green, 2 blue.
inline _RFB_PIXEL_FORMAT rfbPixelFormat8()
{
    _RFB_PIXEL_FORMAT f;
    f.bitsPerPixel = 8;
    f.depth = 8;
    f.redMax = 7;
    f.greenMax = 7;
    f.blueMax = 3;
    f.redShift = 0;
    f.greenShift = 3;
    f.blueShift = 6;
    return f;
}

// The rectangle of a 12-byte rectangle header.
inline RfbRect rfbRectFromHeader(const uint8_t* header)
{
    RfbRect r;
    r.x = wire::u16(header);
    r.y = wire::u16(header + 2);
    r.width = wire::u16(header + 4);
    r.height = wire::u16(header + 6);
    r.right = uint16_t(r.x + r.width);
    r.bottom = uint16_t(r.y + r.height);
    return r;
}

// One stored pixel of 8, 16 or 32 bits.
inline uint32_t rfbReadPixel(const void* pixels, uint64_t index, uint32_t bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 32: return static_cast<const uint32_t*>(pixels)[index];
    case 16: return static_cast<const uint16_t*>(pixels)[index];
    default: return static_cast<const uint8_t*>(pixels)[index];
    }
}

} // namespace FenViewer
