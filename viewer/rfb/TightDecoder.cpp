#include "viewer/rfb/TightDecoder.h"

#include "viewer/rfb/RfbPixelBuffer.h"
#include "viewer/rfb/RfbReceiveBuffer.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

namespace FenViewer {

namespace {
constexpr size_t kRectHeader = 12;
constexpr size_t kMaxSpareBuffers = 16;

// Only JPEG rectangles above 2048 pixels go to the workers on their own: a
// worker's wake-up costs about what a fill or a smaller JPEG takes, and a
// zlib stream's rectangles inflate one after the other wherever they run, so
// the decoding thread inflates them itself while the workers decompress
// JPEG. However little JPEG an update holds, it goes to them: a small
// video's two or four tiles decode side by side, and an update with a single
// one costs no wake-up, as the queue leaves a lone rectangle to the decoding
// thread. Any rectangle whose area or stream is still busy is queued behind
// what it waits for.

bool isJpeg(const td_rect& r)
{
    return r.body == TD_BODY_COMPRESSED && r.jpeg_flag;
}

// Held back rectangles: a few hundred bytes of pixels each, up to a batch
// whose data stays in the cache.
constexpr int64_t kHoldRawBytes = 1024;
constexpr size_t kHoldRects = 128;
constexpr size_t kHoldData = 16384;

bool holdable(const td_rect& r)
{
    return r.body == TD_BODY_COMPRESSED && !r.jpeg_flag && r.zlib_reset_mask == 0 && r.raw_data_size <= kHoldRawBytes;
}

// The lanes of a rectangle: the stream it inflates with and those it ends.
uint32_t lanesOf(const td_rect& r)
{
    return uint32_t(r.zlib_reset_mask) | (r.zlib_stream_id >= 0 ? 1u << r.zlib_stream_id : 0u);
}

// Decoding tools of each worker thread, made on its first rectangle.
struct ThreadTools {
    td_worker worker {};
    bool ready = false;
    ~ThreadTools()
    {
        if (ready)
            td_worker_cleanup(&worker);
    }
    td_worker* get()
    {
        if (!ready) {
            td_worker_init(&worker); // without a JPEG decompressor its JPEG rectangles fail
            ready = true;
        }
        return &worker;
    }
};
thread_local ThreadTools tThreadTools;
} // namespace

TightDecoder::~TightDecoder()
{
    // Queued rectangles use the streams and the framebuffer: they finish first.
    flushPending();
    mOwnQueue.reset();
    // The pixel buffer belongs to the screen; only the decoder's own state goes.
    if (mReady)
        tight_decode_cleanup(&mState);
}

void TightDecoder::setDecodeQueue(RectDecodeQueue* queue)
{
    flushPending();
    mSharedQueue = queue;
    if (queue)
        mOwnQueue.reset();
}

bool TightDecoder::init(const RfbServerSettings*, RfbPixelBuffer* buffer)
{
    flushPending();
    mPixelBuffer = buffer;
    if (!buffer || !buffer->initialized)
        return false;
    if (!mReady) {
        tight_decode_init(&mState);
        tight_decode_set_read_only(&mState, 1);
    }
    if (!mSharedQueue && (!mOwnQueue || mOwnQueue->workers() != mWorkers))
        mOwnQueue = mWorkers > 0 ? std::make_unique<RectDecodeQueue>(mWorkers) : nullptr;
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

bool TightDecoder::worthQueueing(const td_rect& r) const
{
    return isJpeg(r) && int64_t(r.w) * r.h > mPooledRectPixels;
}

bool TightDecoder::flushPending()
{
    const bool held = drawHeldBack();
    RectDecodeQueue* q = queue();
    if (!q)
        return held;
    std::string error;
    if (q->waitAll(&error))
        return held;
    qWarning().noquote() << QString::fromStdString(error);
    return false;
}

int TightDecoder::processRect(RfbReceiveBuffer& data, RfbRect* rect)
{
    mFailedLength = -1;
    if (!mReady)
        return Error;
    // Read the rectangle up to its data without drawing: a partial rectangle
    // is read again from its start when more bytes have come.
    int result = tight_decode_start(&mState, rect->x, rect->y, rect->width, rect->height);
    size_t position = kRectHeader;
    size_t bodyAt = position;
    while (result > 0) {
        if (data.size() < position + size_t(result))
            return NeedMoreData;
        const int asked = result;
        result = tight_decode_continue(&mState, data.data() + position);
        bodyAt = position;
        position += size_t(asked);
    }
    if (result < 0)
        return Error; // the rest of the rectangle cannot be found
    const td_rect& r = mState.rect;
    const uint8_t* body = data.data() + bodyAt;
    const RectDecodeQueue::Area area {r.x, r.y, r.w, r.h};
    const uint32_t lanes = lanesOf(r);
    RectDecodeQueue* q = queue();
    const bool queued = q && q->workers() > 0 && (worthQueueing(r) || !q->isClear(area, lanes));
    if (!queued && mHoldBack && holdable(r) && holdBack(r, body, position - bodyAt)) {
        data.consume(position);
        return Done;
    }
    drawHeldBack(); // everything read earlier is drawn first
    if (queued) {
        queueRect(q, area, lanes, body, position - bodyAt);
    } else if (tight_decode_body(&mState, &r, body, &mState.own) != 0) {
        mFailedLength = int64_t(position);
        return Error;
    }
    data.consume(position);
    return Done;
}

bool TightDecoder::holdBack(const td_rect& r, const uint8_t* body, size_t length)
{
    if (!mHeld.rects.empty() && mHeld.stream != r.zlib_stream_id)
        drawHeldBack();
    mHeld.stream = r.zlib_stream_id;
    const int colours = r.filter_id == 1 ? r.num_colors : 0;
    mHeld.rects.push_back({r.x, r.y, r.w, r.h, r.filter_id, r.num_colors, r.raw_data_size});
    mHeld.colours.insert(mHeld.colours.end(), r.palette, r.palette + colours);
    mHeld.data.insert(mHeld.data.end(), body, body + length);
    mHeld.raw += r.raw_data_size;
    if (mHeld.rects.size() >= kHoldRects || mHeld.data.size() >= kHoldData)
        drawHeldBack();
    return true;
}

bool TightDecoder::drawHeldBack()
{
    if (mHeld.rects.empty())
        return true;
    const bool ok = tight_decode_inflate(&mState, mHeld.stream, mHeld.data.data(), int(mHeld.data.size()), mHeld.raw,
                                         &mState.own)
                    == 0;
    if (ok) {
        const uint8_t* raw = mState.own.scratch;
        const uint32_t* colours = mHeld.colours.data();
        td_rect& r = mDrawRect;
        for (const HeldRect& h : mHeld.rects) {
            r.x = h.x;
            r.y = h.y;
            r.w = h.w;
            r.h = h.h;
            r.filter_id = h.filterId;
            r.num_colors = h.numColors;
            r.raw_data_size = h.raw;
            if (h.filterId == 1) {
                std::copy(colours, colours + h.numColors, r.palette);
                colours += h.numColors;
            }
            tight_decode_draw(&mState, &r, raw);
            raw += h.raw;
        }
    } else {
        qWarning() << mHeld.rects.size() << "small zlib rectangles failed:" << mState.own.error;
    }
    mHeld.rects.clear();
    mHeld.colours.clear();
    mHeld.data.clear();
    mHeld.raw = 0;
    return ok;
}

void TightDecoder::queueRect(RectDecodeQueue* q, const RectDecodeQueue::Area& area, uint32_t lanes,
                             const uint8_t* body, size_t length)
{
    std::vector<uint8_t> bytes = takeBuffer(length);
    std::memcpy(bytes.data(), body, length);
    q->submit(area, lanes, length, [this, rect = mState.rect, bytes = std::move(bytes)](std::string* error) mutable {
        td_worker* tools = tThreadTools.get();
        const bool ok = tight_decode_body(&mState, &rect, bytes.data(), tools) == 0;
        if (!ok)
            *error = std::string(rect.jpeg_flag ? "JPEG rectangle failed: " : "zlib rectangle failed: ")
                     + tools->error;
        giveBack(std::move(bytes));
        return ok;
    });
}

std::vector<uint8_t> TightDecoder::takeBuffer(size_t length)
{
    std::vector<uint8_t> buffer;
    {
        std::lock_guard<std::mutex> lock(mSpareLock);
        if (!mSpare.empty()) {
            buffer = std::move(mSpare.back());
            mSpare.pop_back();
        }
    }
    buffer.resize(length);
    return buffer;
}

void TightDecoder::giveBack(std::vector<uint8_t> buffer)
{
    std::lock_guard<std::mutex> lock(mSpareLock);
    if (mSpare.size() < kMaxSpareBuffers)
        mSpare.push_back(std::move(buffer));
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
