/*
 * Builds and checks the envelope that the packet classes share. A reader calls readEnvelope() and
 * then a size check; a failure in either logs, clears valid and returns false. Nothing here sets
 * valid back to true, which is left to each deserialize().
 */
#include "viewer/packets/IPacket.h"

#include <QtGlobal>

namespace mdmchannel {

bool IPacket::writeEnvelope(QByteArray& out, uint32_t body) const
{
    out.resize(int(body) + PACKET_HEADER_SIZE);
    PacketHeader header;
    header.type = static_cast<uint8_t>(type());
    header.size = body;
    header.sequence = sequence;
    return header.writeHeader(out) == PACKET_HEADER_SIZE;
}

bool IPacket::readEnvelope(const QByteArray& in, uint32_t& size)
{
    PacketHeader header;
    if (in.size() < PACKET_HEADER_SIZE || header.readHeader(in) != PACKET_HEADER_SIZE) {
        qCritical("Invalid packet header.");
        valid = false;
        return false;
    }
    size = header.size;
    sequence = header.sequence & 0xFFFFFFFFu;
    return true;
}

bool IPacket::checkSize(const QByteArray& in, uint32_t size)
{
    // Signed 64-bit values let a header size above the int range compare correctly. A 23-byte
    // packet has a real body of 8.
    const qint64 real = qint64(in.size()) - PACKET_HEADER_SIZE;
    // A zero size is refused even when it matches; RfbPacket handles that case before calling
    // this.
    if (qint64(size) == real && size != 0)
        return true;
    qCritical("Invalid packet size. Expected: %d, real: %d", int(size), int(real));
    valid = false;
    return false;
}

bool IPacket::checkFixedBody(const QByteArray& in, uint32_t size, uint32_t needed)
{
    if (!checkSize(in, size))
        return false;
    // Only a lower bound, so a longer body passes and its extra bytes go unread.
    if (size < needed) {
        qCritical("Invalid packet body. Expected at least: %d, real: %d", int(needed), int(size));
        valid = false;
        return false;
    }
    return true;
}

} // namespace mdmchannel
