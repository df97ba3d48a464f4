/*
 * Wraps RFB bytes in a packet and takes them out again. No counter is used, so packets from wrap()
 * carry sequence 0.
 */
#include "viewer/packets/RfbPacket.h"

#include <cstring>

namespace mdmchannel {

bool RfbPacket::serialize(QByteArray& out) const
{
    const bool ok = writeEnvelope(out, bodySize());
    if (!data.isEmpty())
        std::memcpy(out.data() + PACKET_HEADER_SIZE, data.constData(), size_t(data.size()));
    return ok;
}

bool RfbPacket::deserialize(const QByteArray& in)
{
    // Cleared first, so a rejected packet leaves no old bytes behind.
    data.clear();
    uint32_t size = 0;
    if (!readEnvelope(in, size))
        return false;
    // A header size of 0 skips checkSize(), which would refuse it, and takes whatever follows the
    // header, even nothing.
    if (size == 0) {
        data = in.mid(PACKET_HEADER_SIZE);
    } else {
        if (!checkSize(in, size))
            return false;
        data = in.mid(PACKET_HEADER_SIZE, int(size));
    }
    valid = true;
    return true;
}

QByteArray RfbPacket::wrap(const QByteArray& payload)
{
    RfbPacket packet;
    packet.data = payload;
    QByteArray out;
    packet.serialize(out);
    return out;
}

} // namespace mdmchannel
