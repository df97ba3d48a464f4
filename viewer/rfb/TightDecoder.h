#pragma once

#include "viewer/rfb/DecoderInterface.h"
#include "viewer/rfb/TightDecode.h"
#include "viewer/rfb/TightJpegPool.h"

#include <memory>

namespace FenViewer {

// Tight: decodes each rectangle in place from the receive buffer into the
// pixel buffer. Its four inflate streams live as long as the decoder.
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
    void copyAll(RfbPixelBuffer*) {}

    // Worker threads for large JPEG rectangles (0: decode inline); takes
    // effect at the next init. Defaults to what the machine offers.
    void setJpegWorkers(int workers) { mJpegWorkers = workers; }

    QString lastError() const { return QString::fromLatin1(tight_decode_get_error(&mState)); }

private:
    static int jpegSink(void* context, const uint8_t* jpeg, int length, uint8_t* destination, int width, int height,
                        int pitch, int pixelFormat, int x, int y);

    bool mReady = false;
    int mJpegWorkers = TightJpegPool::defaultWorkers();
    std::unique_ptr<TightJpegPool> mJpegPool;
    RfbPixelBuffer* mPixelBuffer = nullptr;
    tight_decode_state mState {};
};

// The compact length that follows the compression-control byte at the front.
int testSize(const QByteArray& data);

} // namespace FenViewer
