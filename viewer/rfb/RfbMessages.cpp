/*
 * Serialises client messages field by field with the wire helpers, in the exact order the server
 * reads them. The builders hold no state and check no ranges: values wider than their field lose
 * their high bits. Since each one only appends, a caller can put several messages into one array.
 * The name lookup at the end covers the opposite direction, the types a server sends.
 */
#include "viewer/rfb/RfbMessages.h"

#include "viewer/rfb/RfbWire.h"

namespace FenViewer::RfbMessages {

namespace {
constexpr uint8_t kSetPixelFormat = 0;
constexpr uint8_t kSetEncodings = 2;
constexpr uint8_t kFramebufferUpdateRequest = 3;
constexpr uint8_t kKeyEvent = 4;
constexpr uint8_t kPointerEvent = 5;
constexpr uint8_t kClientCutText = 6;
constexpr uint8_t kExtension = 252;
// These two travel in the fourth byte, after the extension type, and not as message types of their
// own.
constexpr uint8_t kEnumDisplaysRequest = 7;
constexpr uint8_t kSetViewModeRequest = 8;

void appendExtensionHeader(uint8_t request, QByteArray& out)
{
    wire::putU8(out, kExtension);
    wire::putU8(out, 0);
    wire::putU8(out, 0);
    wire::putU8(out, request);
}
} // namespace

void ProtocolMessageReply::messageData(int major, int minor, QByteArray& out)
{
    // Versions 3 and 8 give "RFB 003.008" and a newline, 12 bytes. The zeros are literal, so both
    // numbers must be single digits to keep that length.
    out.append(QStringLiteral("RFB 00%1.00%2\n").arg(major).arg(minor).toLatin1());
}

// Makes 20 bytes: 4 of type and padding, then the 16-byte pixel format. The byte order and true
// colour flags are fixed here, as the format record has no fields for them.
void SetPixelClientMessage::messageData(const _RFB_PIXEL_FORMAT& f, QByteArray& out)
{
    wire::putU8(out, kSetPixelFormat);
    wire::putZeros(out, 3);
    wire::putU8(out, f.bitsPerPixel);
    wire::putU8(out, f.depth);
    wire::putU8(out, 1); // big-endian
    wire::putU8(out, 1); // true colour
    wire::putU16(out, f.redMax);
    wire::putU16(out, f.greenMax);
    wire::putU16(out, f.blueMax);
    wire::putU8(out, f.redShift);
    wire::putU8(out, f.greenShift);
    wire::putU8(out, f.blueShift);
    wire::putZeros(out, 3);
}

// The list order matters, since RFB servers take it as the client's preference. Three encodings
// make 16 bytes: a 4-byte header and 4 bytes each.
void SetEncoderClientMessage::messageData(const QVector<uint32_t>& encodings, QByteArray& out)
{
    wire::putU8(out, kSetEncodings);
    wire::putU8(out, 0);
    wire::putU16(out, static_cast<uint32_t>(encodings.size()));
    for (uint32_t encoding : encodings)
        wire::putU32(out, encoding);
}

void SendUpdateRequestClientMessage::messageData(bool incremental, int width, int height, QByteArray& out)
{
    wire::putU8(out, kFramebufferUpdateRequest);
    wire::putU8(out, incremental ? 1 : 0);
    // The requested area starts at the origin, so width and height alone decide how much is
    // covered.
    wire::putU16(out, 0);
    wire::putU16(out, 0);
    wire::putU16(out, static_cast<uint32_t>(width));
    wire::putU16(out, static_cast<uint32_t>(height));
}

void EnumDisplaysMessage::messageData(QByteArray& out)
{
    appendExtensionHeader(kEnumDisplaysRequest, out);
    wire::putZeros(out, 4);
}

// Makes 16 bytes. SingleDisplay with display 2 gives FC 00 00 08, then 4, 2 and 0 as 32-bit
// values.
void SetViewModeMessage::messageData(RfbViewModeType mode, QByteArray& out, int parameter1, int parameter2)
{
    appendExtensionHeader(kSetViewModeRequest, out);
    wire::putU32(out, static_cast<uint32_t>(mode));
    wire::putU32(out, static_cast<uint32_t>(parameter1));
    wire::putU32(out, static_cast<uint32_t>(parameter2));
}

void CutTextEventClientMessage::messageData(const QStringRef& text, QByteArray& out)
{
    const QByteArray utf8 = text.toUtf8();
    wire::putU8(out, kClientCutText);
    wire::putZeros(out, 3);
    // The length counts UTF-8 bytes, not characters: a lone "é" is sent with length 2. Converting
    // first keeps it in step with the bytes appended.
    wire::putU32(out, static_cast<uint32_t>(utf8.size()));
    out.append(utf8);
}

void SendKeyEventClientMessage::messageData(bool down, uint32_t keysym, QByteArray& out)
{
    wire::putU8(out, kKeyEvent);
    wire::putU8(out, down ? 1 : 0);
    wire::putZeros(out, 2);
    wire::putU32(out, keysym);
}

void PointerEventClientMessage::messageData(uint8_t buttonMask, int x, int y, QByteArray& out)
{
    wire::putU8(out, kPointerEvent);
    wire::putU8(out, buttonMask);
    // Coordinates must lie within 0 to 65535; -1 would be sent as 65535.
    wire::putU16(out, static_cast<uint32_t>(x));
    wire::putU16(out, static_cast<uint32_t>(y));
}

} // namespace FenViewer::RfbMessages

namespace FenViewer {

// Server types are numbered separately from the client's: 3 is ServerCutText here but an update
// request when sent.
QString ClientMessageTypeToString(unsigned char type)
{
    switch (type) {
    case 0: return QStringLiteral("FramebufferUpdate");
    case 1: return QStringLiteral("SetColourMapEntries");
    case 2: return QStringLiteral("Bell");
    case 3: return QStringLiteral("ServerCutText");
    case 7: return QStringLiteral("DisplaysResult");
    case 8: return QStringLiteral("SetViewModeReply");
    default: return QString();
    }
}

} // namespace FenViewer
