/*
 * Works byte by byte, so host byte order and pointer alignment do not matter. Reads check no
 * length; the caller must have the bytes.
 */
#pragma once

#include <QByteArray>

#include <cstdint>

// Big-endian reads and writes of RFB fields.
namespace FenViewer::wire {

inline uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
inline uint32_t u32(const uint8_t* p)
{
    // Widened before shifting, as a top byte of 128 or more would overflow a signed int.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

inline void putU8(QByteArray& out, uint32_t v) { out.append(static_cast<char>(v & 0xFF)); }
inline void putU16(QByteArray& out, uint32_t v)
{
    putU8(out, v >> 8);
    putU8(out, v);
}
inline void putU32(QByteArray& out, uint32_t v)
{
    putU16(out, v >> 16);
    putU16(out, v);
}
inline void putZeros(QByteArray& out, int n) { out.append(n, '\0'); }

} // namespace FenViewer::wire
