/*
 * Writes and reads pings whose 8-byte body is the sender's clock reading, and builds the matching
 * pong. The time is taken at construction, so any wait before sending counts as well.
 */
#include "viewer/packets/PingPacket.h"

#include "viewer/packets/PongPacket.h"

#include <QtEndian>

namespace mdmchannel {

std::atomic<uint64_t> PingPacket::counter{0};

PingPacket::PingPacket()
    : sendTime(steadyClockMicroseconds())
{
}

bool PingPacket::serialize(QByteArray& out) const
{
    // Each call draws a new number, even for the same object; the atomic counter keeps them
    // distinct across threads.
    sequence = counter.fetch_add(1);
    const bool ok = writeEnvelope(out, bodySize());
    qToLittleEndian<quint64>(sendTime, out.data() + PACKET_HEADER_SIZE);
    return ok;
}

bool PingPacket::deserialize(const QByteArray& in)
{
    uint32_t size = 0;
    if (!readEnvelope(in, size) || !checkFixedBody(in, size, bodySize()))
        return false;
    sendTime = qFromLittleEndian<quint64>(in.constData() + PACKET_HEADER_SIZE);
    valid = true;
    return true;
}

std::unique_ptr<PongPacket> PingPacket::factoryPongPacket() const
{
    auto pong = std::make_unique<PongPacket>();
    // The time means something only to the pinger's clock, so it goes back untouched.
    pong->pingTime = sendTime;
    pong->pingSequence = sequence;
    return pong;
}

} // namespace mdmchannel
