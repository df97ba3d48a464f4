#pragma once

#include "viewer/rfb/RfbTypes.h"

#include <QByteArray>
#include <QStringRef>
#include <QVector>

// Builders of the client's RFB messages. Each appends one message, big-endian,
// to the given array and never clears it.
namespace FenViewer::RfbMessages {

namespace ProtocolMessageReply {
void messageData(int major, int minor, QByteArray& out);
}
namespace SetPixelClientMessage {
void messageData(const _RFB_PIXEL_FORMAT& format, QByteArray& out);
}
namespace SetEncoderClientMessage {
void messageData(const QVector<uint32_t>& encodings, QByteArray& out);
}
namespace SendUpdateRequestClientMessage {
void messageData(bool incremental, int width, int height, QByteArray& out);
}
namespace EnumDisplaysMessage {
void messageData(QByteArray& out);
}
namespace SetViewModeMessage {
void messageData(RfbViewModeType mode, QByteArray& out, int parameter1, int parameter2);
}
namespace CutTextEventClientMessage {
void messageData(const QStringRef& text, QByteArray& out);
}
namespace SendKeyEventClientMessage {
void messageData(bool down, uint32_t keysym, QByteArray& out);
}
namespace PointerEventClientMessage {
// Mask bits: 0 left, 1 middle, 2 right, 3 wheel up, 4 wheel down.
void messageData(uint8_t buttonMask, int x, int y, QByteArray& out);
}

} // namespace FenViewer::RfbMessages

namespace FenViewer {
// Name of a server message type for logs; empty for unknown types.
QString ClientMessageTypeToString(unsigned char type);
}
