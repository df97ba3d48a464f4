#pragma once

#include "viewer/rfb/RfbTypes.h"

#include <QObject>

namespace FenViewer {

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
    // one of them failed. Called before anything else draws and at the end of
    // every update.
    virtual bool flushPending() { return true; }

signals:
    void updateNotify();
};

} // namespace FenViewer
