/*
 * Steps over pseudo-encoding rectangles in the receive buffer and passes a DesktopSize on to the
 * handler. A Cursor is consumed without effect, but its length must be exact, since the next
 * rectangle starts right behind it. NeedMoreData and Invalid leave the buffer untouched.
 */
#include "viewer/rfb/PseudoDecoder.h"

#include "viewer/rfb/RfbEncodings.h"
#include "viewer/rfb/RfbHandler.h"
#include "viewer/rfb/RfbPixelBuffer.h"
#include "viewer/rfb/RfbReceiveBuffer.h"

#include <QDebug>

namespace FenViewer {

namespace {
constexpr size_t kRectHeader = 12;
}

bool PseudoDecoder::init(const RfbServerSettings* settings, RfbPixelBuffer* buffer)
{
    pixelBuffer = buffer;
    // A buffer that is already initialized is kept as it is, so a repeated handshake does not set
    // it up again here.
    if (buffer && !buffer->initialized && settings)
        buffer->init(settings->width, settings->height, settings->pixelFormat);
    if (buffer && buffer->initialized)
        return true;
    qWarning() << "Pixel Buffer Initialization failed";
    return false;
}

PseudoDecoder::Result PseudoDecoder::processRect(RfbReceiveBuffer& data, RfbRect* rect, int encoding, RfbHandler* handler)
{
    switch (encoding) {
    case RfbEncoding::DesktopSize:
        // The header goes before the call, because the handler clears the receive buffer when the
        // resize fails.
        data.consume(kRectHeader);
        if (handler)
            handler->updateDesktopSize(rect->width, rect->height);
        return Done;
    case RfbEncoding::PointerPos:
        data.consume(kRectHeader);
        return Done;
    case RfbEncoding::Cursor: {
        if (rect->width > RfbLimits::MaxCursorSide || rect->height > RfbLimits::MaxCursorSide) {
            qWarning() << "Cursor shape too large:" << rect->width << "x" << rect->height;
            return Invalid;
        }
        const uint64_t bpp = pixelBuffer ? pixelBuffer->bytesPerPixel() : 4;
        const uint64_t pixels = uint64_t(rect->width) * rect->height * bpp;
        // One mask bit a pixel, each row padded to whole bytes: a 10x4 cursor has 2 * 4 = 8 mask
        // bytes behind 160 pixel bytes at 4 bytes a pixel.
        const uint64_t mask = (uint64_t(rect->width) + 7) / 8 * rect->height;
        const uint64_t total = kRectHeader + pixels + mask;
        if (data.size() < total)
            return NeedMoreData;
        data.consume(static_cast<size_t>(total));
        return Done;
    }
    default:
        // Not reachable from the client, which refuses unknown encodings first;
        // the header is still consumed so the stream keeps moving.
        data.consume(kRectHeader);
        return Done;
    }
}

} // namespace FenViewer
