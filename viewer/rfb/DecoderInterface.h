#pragma once

#include "viewer/rfb/RfbTypes.h"

#include <QObject>

namespace FenViewer {

class RectDecodeQueue;
class RfbPixelBuffer;
class RfbReceiveBuffer;

// A decoder of one real encoding. It decodes the rectangle whose 12-byte header
// stands at the front of the receive buffer, straight into the pixel buffer.
class DecoderInterface : public QObject
{
    Q_OBJECT
public:
    enum Result { Done = 0, NeedMoreData = 1, Error = 2 };

    using QObject::QObject;

    // Attaches the pixel buffer; true when the decoder can decode into it.
    virtual bool init(const RfbServerSettings* settings, RfbPixelBuffer* buffer) = 0;
    // 0: done, the rectangle's bytes (header included) consumed; 1: more bytes
    // needed, nothing consumed; any other value: error.
    virtual int processRect(RfbReceiveBuffer& data, RfbRect* rect) = 0;
    virtual bool copyRect(RfbRect* rect, RfbPixelBuffer* target) = 0;
    // Finishes rectangles still being decoded in the background; false when
    // one of them failed. Called before the pixel buffer changes and at the
    // end of every update.
    virtual bool flushPending() { return true; }
    // Draws rectangles read but held back to be decoded together; the client
    // calls it before a rectangle of another decoder. False when one failed.
    virtual bool drawHeldBack() { return true; }
    // After an error: the bytes the failed rectangle takes, header included,
    // when they are known (a corrupt body of known length), so the client can
    // step over it; -1 when the stream can no longer be followed.
    virtual int64_t failedRectLength() const { return -1; }
    // The queue the client's decoders share for decoding off the calling
    // thread; a decoder reading or writing the pixel buffer waits there for
    // pending rectangles in its way. Null: nothing is pending elsewhere.
    virtual void setDecodeQueue(RectDecodeQueue*) {}

signals:
    void updateNotify();
};

} // namespace FenViewer
