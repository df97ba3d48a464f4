#pragma once

#include <cstdint>

namespace mdmchannel {

// Type byte of a data-channel packet.
enum class PacketType : uint8_t {
    Rfb = 1,
    Ping = 2,
    Pong = 3,
    Stress = 4,
    ResultStress = 5,
};

constexpr uint16_t PACKET_MAGIC = 0xAB75;
constexpr int PACKET_HEADER_SIZE = 15;

// Microseconds of the process's monotonic clock; only meaningful to the
// process that read it.
uint64_t steadyClockMicroseconds();

} // namespace mdmchannel
