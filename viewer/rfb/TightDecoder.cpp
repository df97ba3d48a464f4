#include "viewer/rfb/TightDecoder.h"

#include "viewer/rfb/RfbPixelBuffer.h"
#include "viewer/rfb/RfbReceiveBuffer.h"

#include <QDebug>

#include <cstring>

namespace FenViewer {

namespace {
constexpr size_t kRectHeader = 12;
}

TightDecoder::~TightDecoder()
{
    // The pixel buffer belongs to the screen; only the decoder's own state goes.
    mJpegPool.reset();
    if (mReady)
        tight_decode_cleanup(&mState);
}

bool TightDecoder::init(const RfbServerSettings*, RfbPixelBuffer* buffer)
{
    flushPending();
    mPixelBuffer = buffer;
    if (!buffer || !buffer->initialized)
        return false;
    if (!mReady)
        tight_decode_init(&mState);
    if (mJpegWorkers > 0 && !mJpegPool)
        mJpegPool = std::make_unique<TightJpegPool>(mJpegWorkers);
    if (mJpegWorkers <= 0)
        mJpegPool.reset();
    mState.jpeg_sink = mJpegPool ? &TightDecoder::jpegSink : nullptr;
    mState.jpeg_sink_context = this;
    const bool fits = buffer->width <= uint64_t(INT32_MAX) && buffer->height <= uint64_t(INT32_MAX);
    if (fits
        && tight_decode_set_framebuffer(&mState, buffer->allocated ? buffer->data : nullptr, int(buffer->width),
                                        int(buffer->height), int(buffer->width), &buffer->pixelFormat)) {
        mReady = true;
        return true;
    }
    if (mReady) {
        // Never keep drawing into a store that may have been replaced.
        mState.fb = nullptr;
        mState.fb_width = 0;
        mState.fb_height = 0;
    } else {
        tight_decode_cleanup(&mState);
    }
    qWarning() << "Frame Buffer couldn't be set";
    return false;
}

int TightDecoder::jpegSink(void* context, const uint8_t* jpeg, int length, uint8_t* destination, int width,
                           int height, int pitch, int pixelFormat, int x, int y)
{
    auto* self = static_cast<TightDecoder*>(context);
    if (self->mJpegPool->overlapsPending(x, y, width, height))
        self->flushPending();
    self->mJpegPool->submit(jpeg, length, destination, width, height, pitch, pixelFormat, x, y);
    return 0;
}

bool TightDecoder::flushPending()
{
    if (!mJpegPool || !mJpegPool->hasPending())
        return true;
    std::string error;
    if (mJpegPool->wait(&error))
        return true;
    qWarning() << "JPEG rectangle failed:" << error.c_str();
    return false;
}

int TightDecoder::processRect(RfbReceiveBuffer& data, RfbRect* rect)
{
    if (!mReady)
        return Error;
    // Only JPEG rectangles may be drawn while others are still in the workers.
    constexpr uint8_t kJpegKind = 9;
    if (mJpegPool && mJpegPool->hasPending() && data.size() > kRectHeader
        && (data.data()[kRectHeader] >> 4) != kJpegKind)
        flushPending();
    int result = tight_decode_start(&mState, rect->x, rect->y, rect->width, rect->height);
    size_t position = kRectHeader;
    while (result > 0) {
        if (data.size() < position + size_t(result))
            return NeedMoreData;
        const int asked = result;
        result = tight_decode_continue(&mState, data.data() + position);
        if (result < 0)
            return Error;
        position += size_t(asked);
    }
    if (result < 0)
        return Error;
    data.consume(position);
    return Done;
}

bool TightDecoder::copyRect(RfbRect* rect, RfbPixelBuffer* target)
{
    flushPending();
    if (!target || !mPixelBuffer || rect->right > target->width || rect->bottom > target->height || !target->allocated)
        return false;
    if (rect->height == 0)
        return true;
    if (!mPixelBuffer->allocated || rect->right > mPixelBuffer->width || rect->bottom > mPixelBuffer->height)
        return false;
    const uint64_t bpp = mPixelBuffer->bytesPerPixel();
    const size_t rowBytes = size_t(rect->width) * bpp;
    if (target->bytesPerPixel() != bpp)
        return false;
    const auto* src = static_cast<const uint8_t*>(mPixelBuffer->data);
    auto* dst = static_cast<uint8_t*>(target->data);
    for (uint64_t row = rect->y; row < rect->bottom; ++row)
        std::memcpy(dst + (row * target->width + rect->x) * bpp, src + (row * mPixelBuffer->width + rect->x) * bpp,
                    rowBytes);
    return true;
}

int testSize(const QByteArray& data)
{
    const auto byte = [&](int i) { return i < data.size() ? uint8_t(data[i]) : uint8_t(0); };
    int length = byte(1) & 0x7F;
    if (byte(1) & 0x80) {
        length += (byte(2) & 0x7F) << 7;
        if (byte(2) & 0x80)
            length += int(byte(3)) << 14;
    }
    return length;
}

} // namespace FenViewer
