#pragma once

#include "viewer/packets/PacketType.h"

#include <QByteArray>

#include <cstdint>

namespace mdmchannel {

// The 15-byte little-endian header in front of every packet body.
struct PacketHeader
{
    uint16_t magic = PACKET_MAGIC;
    uint8_t type = 0;
    uint32_t size = 0;
    uint64_t sequence = 0;

    // 15 when the array starts with a header carrying the magic, else 0.
    // Arrays shorter than a header leave the fields untouched.
    int readHeader(const QByteArray& bytes);
    // Overwrites the first 15 bytes; 0 when the array is shorter than that.
    int writeHeader(QByteArray& bytes) const;
};

} // namespace mdmchannel
