#pragma once

#include "viewer/rfb/DecoderInterface.h"
#include "viewer/rfb/RectDecodeQueue.h"
#include "viewer/rfb/TightDecode.h"

#include <memory>
#include <mutex>
#include <vector>

namespace FenViewer {

// Tight: reads each rectangle in place from the receive buffer and decodes it
// into the pixel buffer, small ones at once on the calling thread, larger ones
// on the decode queue's workers. Its four inflate streams live as long as the
// decoder; the queue keeps each stream's rectangles in stream order and any
// overlapping rectangles in stream order.
class TightDecoder : public DecoderInterface
{
    Q_OBJECT
public:
    using DecoderInterface::DecoderInterface;
    ~TightDecoder() override;

    bool init(const RfbServerSettings* settings, RfbPixelBuffer* buffer) override;
    int processRect(RfbReceiveBuffer& data, RfbRect* rect) override;
    bool copyRect(RfbRect* rect, RfbPixelBuffer* target) override;
    bool flushPending() override;
    bool drawHeldBack() override;
    int64_t failedRectLength() const override { return mFailedLength; }
    void setDecodeQueue(RectDecodeQueue* queue) override;
    void copyAll(RfbPixelBuffer*) {}

    // Workers of the decoder's own queue when no shared one is set (0: decode
    // everything inline); takes effect at the next init. Defaults to what the
    // machine offers.
    void setDecodeWorkers(int workers) { mWorkers = workers; }
    // Small zlib rectangles of one stream are held back and inflated with one
    // call (the cost of a call outweighs their data) before anything else the
    // decoder draws, or when the caller asks (drawHeldBack, flushPending). A
    // failure then loses the held rectangles together. Off by default.
    void setHoldBack(bool holdBack) { mHoldBack = holdBack; }
    // JPEG rectangles of more than rectPixels go to the workers; smaller
    // ones decode at once on the calling thread.
    static constexpr int64_t kPooledRectPixels = 2048;
    void setJpegPooling(int64_t rectPixels) { mPooledRectPixels = rectPixels; }

    QString lastError() const { return QString::fromLatin1(tight_decode_get_error(&mState)); }

private:
    RectDecodeQueue* queue() const { return mSharedQueue ? mSharedQueue : mOwnQueue.get(); }
    // Whether a rectangle goes to the workers on its own.
    bool worthQueueing(const td_rect& r) const;
    void queueRect(RectDecodeQueue* q, const RectDecodeQueue::Area& area, uint32_t lanes, const uint8_t* body,
                   size_t length);
    std::vector<uint8_t> takeBuffer(size_t length);
    void giveBack(std::vector<uint8_t> buffer);

    // A held rectangle without its palette, which lies in HeldBack::colours.
    struct HeldRect {
        int32_t x, y, w, h, filterId, numColors;
        int64_t raw;
    };
    struct HeldBack {
        int stream = -1;
        std::vector<HeldRect> rects;
        std::vector<uint32_t> colours;
        std::vector<uint8_t> data;
        int64_t raw = 0;
    };
    bool holdBack(const td_rect& r, const uint8_t* body, size_t length);

    bool mReady = false;
    bool mHoldBack = false;
    HeldBack mHeld;
    td_rect mDrawRect {}; // a held rectangle being drawn
    int mWorkers = RectDecodeQueue::defaultWorkers();
    std::unique_ptr<RectDecodeQueue> mOwnQueue;
    RectDecodeQueue* mSharedQueue = nullptr;
    RfbPixelBuffer* mPixelBuffer = nullptr;
    int64_t mFailedLength = -1;
    int64_t mPooledRectPixels = kPooledRectPixels;
    tight_decode_state mState {};
    // Copies of queued rectangles' bytes, reused.
    std::mutex mSpareLock;
    std::vector<std::vector<uint8_t>> mSpare;
};

// The compact length that follows the compression-control byte at the front.
int testSize(const QByteArray& data);

} // namespace FenViewer
