/*
 * Declares a packet that carries its own digest, so the receiver can judge the payload without
 * knowing it beforehand.
 */
#pragma once

#include "viewer/packets/IPacket.h"

#include <atomic>
#include <memory>

namespace mdmchannel {

class ResultStressPacket;

// Random data with its SHA-1 digest, for channel stress tests.
class StressPacket : public IPacket
{
public:
    bool serialize(QByteArray& out) const override;
    bool deserialize(const QByteArray& in) override;
    uint32_t bodySize() const override;
    PacketType type() const override { return PacketType::Stress; }

    void generateRandom(unsigned short length);
    // Must run again after data is changed by hand, or the receiver's digest check fails.
    void calcHashByData();
    std::unique_ptr<ResultStressPacket> factoryResultStressPacket() const;

    QByteArray data;
    QByteArray hash;
    uint16_t length = 0;
    int8_t flag = 0;
    // Mutable so that the const bodySize() and serialize() can store it; -1 means not measured
    // yet.
    mutable int32_t cachedBodySize = -1;
    static std::atomic<uint64_t> counter;

private:
    QByteArray streamBody() const;
};

} // namespace mdmchannel
