#pragma once

#include "viewer/rfb/DecoderInterface.h"

namespace FenViewer {

// CopyRect: moves a block of the framebuffer to the rectangle's position.
class CopyRectDecoder : public DecoderInterface
{
    Q_OBJECT
public:
    using DecoderInterface::DecoderInterface;

    bool init(const RfbServerSettings* settings, RfbPixelBuffer* buffer) override;
    int processRect(RfbReceiveBuffer& data, RfbRect* rect) override;
    bool copyRect(RfbRect* rect, RfbPixelBuffer* target) override;
    void setDecodeQueue(RectDecodeQueue* queue) override { mQueue = queue; }

private:
    RectDecodeQueue* mQueue = nullptr;
    bool initialized = false;
    RfbPixelBuffer* pixelBuffer = nullptr;
};

} // namespace FenViewer
