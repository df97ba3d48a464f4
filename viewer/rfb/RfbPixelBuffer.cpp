#include "viewer/rfb/RfbPixelBuffer.h"

#include "viewer/rfb/RfbPixelFormats.h"

#include <QDebug>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace FenViewer {

namespace {
#ifdef __linux__
constexpr size_t kHugePage = size_t(2) << 20;

// A large store in 2 MiB pages: decoders write rectangles all over it, and
// with small pages every row of a small rectangle is a TLB miss of its own.
// Fresh anonymous memory reads as zeroes. Null when it cannot be had.
void* mapStore(size_t bytes, size_t* mapped)
{
    const size_t length = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    // Keep the 2 MiB aligned part only.
    const auto start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start)
        munmap(raw, aligned - start);
    const uintptr_t end = start + length + kHugePage;
    if (end > aligned + length)
        munmap(reinterpret_cast<void*>(aligned + length), end - aligned - length);
    madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    *mapped = length;
    return reinterpret_cast<void*>(aligned);
}
#endif
} // namespace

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
#ifdef __linux__
    if (mMapped > 0)
        munmap(data, mMapped);
    else
        std::free(data);
    mMapped = 0;
#else
    std::free(data);
#endif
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
#ifdef __linux__
    if (bytes >= kHugePage)
        data = mapStore(static_cast<size_t>(bytes), &mMapped);
#endif
    if (!data)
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
