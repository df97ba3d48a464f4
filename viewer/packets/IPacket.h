#pragma once

#include "viewer/packets/PacketHeader.h"

#include <QByteArray>

#include <cstdint>

namespace mdmchannel {

// One packet of the data channel. Values, used on one thread at a time.
class IPacket
{
public:
    virtual bool serialize(QByteArray& out) const = 0;
    // Reads a whole packet and sets the validity flag to the result.
    virtual bool deserialize(const QByteArray& in) = 0;
    virtual ~IPacket() = default;
    virtual uint32_t bodySize() const = 0;
    virtual PacketType type() const = 0;
    virtual bool isValid() const { return valid; }
    uint32_t fullSize() const { return bodySize() + PACKET_HEADER_SIZE; }

    mutable uint64_t sequence = 0;
    bool valid = true;

protected:
    // Sizes the array to the whole packet and writes the header; the body
    // is left to the caller, starting at offset 15.
    bool writeEnvelope(QByteArray& out, uint32_t body) const;
    // Common reading steps: header check, sequence (low 32 bits) and the
    // header's body size. False (and invalid) on a rejected header.
    bool readEnvelope(const QByteArray& in, uint32_t& size);
    // True when the header's size equals the received body length; logs
    // and invalidates otherwise.
    bool checkSize(const QByteArray& in, uint32_t size);
    // A fixed-size body: size must be non-zero, match and hold the fields.
    bool checkFixedBody(const QByteArray& in, uint32_t size, uint32_t needed);
};

} // namespace mdmchannel
