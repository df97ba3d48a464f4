#pragma once

#include "viewer/packets/IPacket.h"

#include <atomic>

namespace mdmchannel {

// Answer to a ping: the ping's time and sequence travel back unchanged.
class PongPacket : public IPacket
{
public:
    PongPacket();
    bool serialize(QByteArray& out) const override;
    bool deserialize(const QByteArray& in) override;
    uint32_t bodySize() const override { return 16; }
    PacketType type() const override { return PacketType::Pong; }

    uint64_t pingTime = 0;
    uint64_t pingSequence = 0;
    // When this object was made; never sent.
    uint64_t arrivalTime = 0;
    static std::atomic<uint64_t> counter;
};

} // namespace mdmchannel
