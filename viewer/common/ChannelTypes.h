#pragma once

#include <QMetaType>

#include <cstdint>

// Framing on the data channel: 0 raw RFB stream, 1 packets.
enum class ProtocolVersion : uint8_t {
    Raw = 0,
    Packets = 1,
};
constexpr int MAX_PROTOCOL_VERSION = 1;

// What a payload handed to the channel is.
enum class DataSourceType : uint8_t {
    Raw = 0,
    Rfb = 1,
};

// The data channel as the command line asks for it.
struct ChannelOptions
{
    ProtocolVersion protocolVersion = ProtocolVersion::Raw;
    bool stress = false;
};

Q_DECLARE_METATYPE(ProtocolVersion)
Q_DECLARE_METATYPE(DataSourceType)
