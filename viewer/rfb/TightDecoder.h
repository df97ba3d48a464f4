#pragma once

#include "viewer/rfb/DecoderInterface.h"
#include "viewer/rfb/TightDecode.h"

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
    void copyAll(RfbPixelBuffer*) {}

    QString lastError() const { return QString::fromLatin1(tight_decode_get_error(&mState)); }

private:
    bool mReady = false;
    RfbPixelBuffer* mPixelBuffer = nullptr;
    tight_decode_state mState {};
};

// The compact length that follows the compression-control byte at the front.
int testSize(const QByteArray& data);

} // namespace FenViewer
