/*
 * Declares the consumer of rectangles that carry no framebuffer pixels; init lends it the pixel
 * buffer, whose pixel size the length of a Cursor rectangle depends on.
 */
#pragma once

#include "viewer/rfb/RfbTypes.h"

namespace FenViewer {

class RfbHandler;
class RfbPixelBuffer;
class RfbReceiveBuffer;

// Consumes the pseudo-encoding rectangles; only DesktopSize changes anything.
class PseudoDecoder
{
public:
    enum Result { Done, NeedMoreData, Invalid };

    virtual ~PseudoDecoder() = default;

    bool init(const RfbServerSettings* settings, RfbPixelBuffer* buffer);
    Result processRect(RfbReceiveBuffer& data, RfbRect* rect, int encoding, RfbHandler* handler);

private:
    RfbPixelBuffer* pixelBuffer = nullptr;
};

} // namespace FenViewer
