#pragma once

#include "viewer/packets/IPacket.h"

namespace mdmchannel {

// RFB stream bytes as they are.
class RfbPacket : public IPacket
{
public:
    bool serialize(QByteArray& out) const override;
    bool deserialize(const QByteArray& in) override;
    uint32_t bodySize() const override { return uint32_t(data.size()); }
    PacketType type() const override { return PacketType::Rfb; }

    // Builds the whole packet for payload in one buffer.
    static QByteArray wrap(const QByteArray& payload);

    QByteArray data;
};

} // namespace mdmchannel
