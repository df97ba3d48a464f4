#pragma once

#include "viewer/rfb/RfbTypes.h"

#include <cstdint>

namespace FenViewer {

// The remote framebuffer: one block of memory, rows without padding, pixels in
// the format asked of the server. Owned by the screen; decoders only write it.
class RfbPixelBuffer
{
public:
    RfbPixelBuffer() = default;
    ~RfbPixelBuffer();
    RfbPixelBuffer(const RfbPixelBuffer&) = delete;
    RfbPixelBuffer& operator=(const RfbPixelBuffer&) = delete;

    bool init(uint64_t width, uint64_t height, _RFB_PIXEL_FORMAT format);
    bool allocate();
    bool reAllocate(uint64_t width, uint64_t height, _RFB_PIXEL_FORMAT format);
    void release();
    uint32_t getPixel(uint64_t column, uint64_t row) const;
    void setAs(uint8_t value);
    void coptyTo(RfbPixelBuffer* target) const;

    // Bytes of the pixel store (twice the packed size of the pixels).
    uint64_t storeSize() const;
    uint32_t bytesPerPixel() const { return pixelFormat.bitsPerPixel / 8; }
    uint64_t rowStride() const { return width * bytesPerPixel(); }

    bool initialized = false;
    bool allocated = false;
    uint64_t width = 0;
    uint64_t height = 0;
    _RFB_PIXEL_FORMAT pixelFormat;
    void* data = nullptr;

private:
    void freeStore();
};

} // namespace FenViewer
