/*
 * Carries a ping's time and sequence back in a 16-byte body, time first. The constructor stamps
 * the local clock, so a pong object made just before deserialize() records roughly when the answer
 * arrived.
 */
#include "viewer/packets/PongPacket.h"

#include <QtEndian>

namespace mdmchannel {

std::atomic<uint64_t> PongPacket::counter{0};

PongPacket::PongPacket()
    : arrivalTime(steadyClockMicroseconds())
{
}

bool PongPacket::serialize(QByteArray& out) const
{
    // The pong's own number, from a counter separate from the pings'; the sequence being answered
    // travels in the body.
    sequence = counter.fetch_add(1);
    const bool ok = writeEnvelope(out, bodySize());
    qToLittleEndian<quint64>(pingTime, out.data() + PACKET_HEADER_SIZE);
    qToLittleEndian<quint64>(pingSequence, out.data() + PACKET_HEADER_SIZE + 8);
    return ok;
}

bool PongPacket::deserialize(const QByteArray& in)
{
    uint32_t size = 0;
    if (!readEnvelope(in, size) || !checkFixedBody(in, size, bodySize()))
        return false;
    pingTime = qFromLittleEndian<quint64>(in.constData() + PACKET_HEADER_SIZE);
    pingSequence = qFromLittleEndian<quint64>(in.constData() + PACKET_HEADER_SIZE + 8);
    valid = true;
    return true;
}

} // namespace mdmchannel
