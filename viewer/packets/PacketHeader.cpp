/*
 * Reads and writes the packet header field by field: magic at offset 0, type at 2, size at 3,
 * sequence at 7. The struct is not copied as a block, so its padding and the host's byte order do
 * not matter.
 */
#include "viewer/packets/PacketHeader.h"

#include <QtEndian>

#include <chrono>

namespace mdmchannel {

uint64_t steadyClockMicroseconds()
{
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    // Whole microseconds, rounded down: 1999 ns gives 1.
    return static_cast<uint64_t>(ns.count() / 1000);
}

int PacketHeader::readHeader(const QByteArray& bytes)
{
    if (bytes.size() < PACKET_HEADER_SIZE)
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    magic = qFromLittleEndian<quint16>(p);
    type = p[2];
    size = qFromLittleEndian<quint32>(p + 3);
    sequence = qFromLittleEndian<quint64>(p + 7);
    // A wrong magic gives 0 after the fields were overwritten, so check the result before using
    // them.
    return magic == PACKET_MAGIC ? PACKET_HEADER_SIZE : 0;
}

int PacketHeader::writeHeader(QByteArray& bytes) const
{
    if (bytes.size() < PACKET_HEADER_SIZE)
        return 0;
    auto* p = reinterpret_cast<uchar*>(bytes.data());
    qToLittleEndian<quint16>(magic, p);
    p[2] = type;
    qToLittleEndian<quint32>(size, p + 3);
    qToLittleEndian<quint64>(sequence, p + 7);
    return PACKET_HEADER_SIZE;
}

} // namespace mdmchannel
