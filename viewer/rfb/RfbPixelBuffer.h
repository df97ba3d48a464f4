#pragma once

#include "viewer/rfb/RfbDamage.h"
#include "viewer/rfb/RfbTypes.h"

#include <cstddef>
#include <cstdint>
#include <mutex>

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

    // Held while the store is (re)allocated or released; readers on other
    // threads hold it while they look at the memory. Every change of the
    // store's address raises the generation, so a reader can tell that an
    // image it made over the old memory must not be drawn.
    std::recursive_mutex& storeMutex() const { return mStoreMutex; }
    uint64_t generation() const { return mGeneration; }
    // What decoders wrote since the screen took it; a new store (another
    // generation) is new as a whole.
    RfbDamage& damage() { return mDamage; }

private:
    mutable std::recursive_mutex mStoreMutex;
    uint64_t mGeneration = 0;
    RfbDamage mDamage;
    size_t mMapped = 0; // bytes mapped for a large store, 0 when it came from calloc
    void freeStore();
};

} // namespace FenViewer
