/*
 * Declares the ping, stamped when constructed and numbered when serialized.
 */
#pragma once

#include "viewer/packets/IPacket.h"

#include <atomic>
#include <memory>

namespace mdmchannel {

// A forward declaration is enough for the unique_ptr return type; code that uses the returned pong
// needs PongPacket.h too.
class PongPacket;

// Channel ping carrying the sender's steady-clock time.
class PingPacket : public IPacket
{
public:
    PingPacket();
    bool serialize(QByteArray& out) const override;
    bool deserialize(const QByteArray& in) override;
    uint32_t bodySize() const override { return 8; }
    PacketType type() const override { return PacketType::Ping; }

    std::unique_ptr<PongPacket> factoryPongPacket() const;

    uint64_t sendTime = 0;
    // Shared by the pings of the whole process.
    static std::atomic<uint64_t> counter;
};

} // namespace mdmchannel
