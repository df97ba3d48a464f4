/*
 * Executes CopyRect rectangles, whose body is only a source position, by moving pixel rows inside
 * the framebuffer on the calling thread. As the pixels come from the framebuffer itself, it first
 * waits on the shared queue for rectangles still being drawn in the source or destination area.
 * Without an allocated buffer a rectangle is consumed and ignored.
 */
#include "viewer/rfb/CopyRectDecoder.h"

#include "viewer/rfb/RectDecodeQueue.h"
#include "viewer/rfb/RfbPixelBuffer.h"
#include "viewer/rfb/RfbReceiveBuffer.h"
#include "viewer/rfb/RfbWire.h"

#include <QDebug>

#include <cstring>

namespace FenViewer {

namespace {
constexpr size_t kCopyRectBytes = 16; // rectangle header + source position
}

bool CopyRectDecoder::init(const RfbServerSettings*, RfbPixelBuffer* buffer)
{
    pixelBuffer = buffer;
    initialized = buffer && buffer->initialized;
    return initialized;
}

int CopyRectDecoder::processRect(RfbReceiveBuffer& data, RfbRect* rect)
{
    if (data.size() < kCopyRectBytes)
        return NeedMoreData;
    // Both are read before consume moves the front of the buffer on, and held in 64 bits so that
    // the bounds sums below cannot wrap.
    const uint64_t srcX = wire::u16(data.data() + 12);
    const uint64_t srcY = wire::u16(data.data() + 14);
    data.consume(kCopyRectBytes);

    RfbPixelBuffer* pb = pixelBuffer;
    if (!pb || !pb->allocated || rect->width == 0 || rect->height == 0)
        return Done;
    // Blocks reaching outside the framebuffer are skipped: no write leaves it.
    if (srcX + rect->width > pb->width || srcY + rect->height > pb->height
        || uint64_t(rect->x) + rect->width > pb->width || uint64_t(rect->y) + rect->height > pb->height) {
        qWarning() << "CopyRect outside the framebuffer skipped";
        return Done;
    }
    // The source is read only after every pending write into it, and the
    // destination written after every pending write there.
    if (mQueue) {
        mQueue->waitFor({int(srcX), int(srcY), rect->width, rect->height}, 0);
        mQueue->waitFor({rect->x, rect->y, rect->width, rect->height}, 0);
    }
    const uint64_t stride = pb->rowStride();
    const size_t rowBytes = size_t(rect->width) * pb->bytesPerPixel();
    auto* base = static_cast<uint8_t*>(pb->data);
    const uint8_t* src = base + srcY * stride + srcX * pb->bytesPerPixel();
    uint8_t* dst = base + uint64_t(rect->y) * stride + uint64_t(rect->x) * pb->bytesPerPixel();
    if (srcY < rect->y) {
        for (int row = rect->height - 1; row >= 0; --row)
            std::memmove(dst + row * stride, src + row * stride, rowBytes);
    } else {
        for (uint64_t row = 0; row < rect->height; ++row)
            std::memmove(dst + row * stride, src + row * stride, rowBytes);
    }
    return Done;
}

bool CopyRectDecoder::copyRect(RfbRect*, RfbPixelBuffer*)
{
    return false;
}

} // namespace FenViewer
