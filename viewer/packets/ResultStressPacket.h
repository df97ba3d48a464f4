#pragma once

#include "viewer/packets/IPacket.h"

namespace mdmchannel {

// Whether a received stress packet passed its digest check.
class ResultStressPacket : public IPacket
{
public:
    bool serialize(QByteArray& out) const override;
    bool deserialize(const QByteArray& in) override;
    uint32_t bodySize() const override { return 9; }
    PacketType type() const override { return PacketType::ResultStress; }

    uint64_t stressSequence = 0;
    bool result = false;
};

} // namespace mdmchannel
