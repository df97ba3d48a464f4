#include "viewer/rfb/RfbPixelBuffer.h"

#include "viewer/rfb/RfbPixelFormats.h"

#include <QDebug>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace FenViewer {

RfbPixelBuffer::~RfbPixelBuffer()
{
    release();
}

uint64_t RfbPixelBuffer::storeSize() const
{
    return width * height * (pixelFormat.bitsPerPixel / 4);
}

void RfbPixelBuffer::freeStore()
{
    std::lock_guard<std::recursive_mutex> guard(mStoreMutex);
    ++mGeneration;
    std::free(data);
    data = nullptr;
    allocated = false;
}

bool RfbPixelBuffer::init(uint64_t w, uint64_t h, _RFB_PIXEL_FORMAT format)
{
    std::lock_guard<std::recursive_mutex> guard(mStoreMutex);
    freeStore();
    width = w;
    height = h;
    pixelFormat = format;
    initialized = true;
    return allocate();
}

bool RfbPixelBuffer::allocate()
{
    if (!initialized) {
        qWarning() << "Pixel Buffer hasn't been initialized";
        return false;
    }
    std::lock_guard<std::recursive_mutex> guard(mStoreMutex);
    freeStore();
    const uint64_t bytes = storeSize();
    // Sizes beyond the address space or zero-sized stores are not allocatable.
    if (bytes == 0 || bytes > SIZE_MAX / 2)
        return false;
    // Cleared: an area no rectangle painted yet shows black, never old heap
    // memory (large stores come as zero pages, so this costs nothing there).
    data = std::calloc(static_cast<size_t>(bytes), 1);
    allocated = data != nullptr;
    return allocated;
}

bool RfbPixelBuffer::reAllocate(uint64_t w, uint64_t h, _RFB_PIXEL_FORMAT format)
{
    return init(w, h, format);
}

void RfbPixelBuffer::release()
{
    std::lock_guard<std::recursive_mutex> guard(mStoreMutex);
    freeStore();
    initialized = false;
    width = 0;
    height = 0;
}

uint32_t RfbPixelBuffer::getPixel(uint64_t column, uint64_t row) const
{
    if (!allocated) {
        qWarning() << "Pixel buffer hasn't been allocated yet";
        return 0;
    }
    return rfbReadPixel(data, row * width + column, pixelFormat.bitsPerPixel);
}

void RfbPixelBuffer::setAs(uint8_t value)
{
    if (!allocated)
        return;
    std::memset(data, value, static_cast<size_t>(std::min(width * height * 4, storeSize())));
}

void RfbPixelBuffer::coptyTo(RfbPixelBuffer* target) const
{
    if (!target || !allocated)
        return;
    if (!target->allocated && !target->init(width, height, pixelFormat))
        return;
    std::memcpy(target->data, data, static_cast<size_t>(std::min(storeSize(), target->storeSize())));
}

} // namespace FenViewer
