/*
 * Reports the verdict on one stress packet: 8 bytes for its sequence, then one byte written as 0
 * or 1 and read as true for anything but 0.
 */
#include "viewer/packets/ResultStressPacket.h"

#include <QtEndian>

namespace mdmchannel {

bool ResultStressPacket::serialize(QByteArray& out) const
{
    // No counter is drawn on, so the header carries whatever sequence the member holds.
    const bool ok = writeEnvelope(out, bodySize());
    qToLittleEndian<quint64>(stressSequence, out.data() + PACKET_HEADER_SIZE);
    out[PACKET_HEADER_SIZE + 8] = result ? 1 : 0;
    return ok;
}

bool ResultStressPacket::deserialize(const QByteArray& in)
{
    uint32_t size = 0;
    if (!readEnvelope(in, size) || !checkFixedBody(in, size, bodySize()))
        return false;
    stressSequence = qFromLittleEndian<quint64>(in.constData() + PACKET_HEADER_SIZE);
    result = in.at(PACKET_HEADER_SIZE + 8) != 0;
    valid = true;
    return true;
}

} // namespace mdmchannel
