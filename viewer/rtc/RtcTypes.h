#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// Outcome of a peer check.
enum XmppPingCheckResult {
    PingOk = 0,
    PingTimeout = 1,
    AuthError = 2,
    BusyError = 3,
    XmppServiceUnavailable = 4,
    AccessDenied = 5,
    AnyErrorAnswer = 7,
};
const char* XmppPingCheckResultToString(XmppPingCheckResult result);

// WebRTC logging settings handed to the plug-in driver.
struct WebRtcLoggingData
{
    bool valid = false;
    bool enabled = false;
    int32_t level = 0;
    QString logFilePath;
};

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

Q_DECLARE_METATYPE(XmppPingCheckResult)
Q_DECLARE_METATYPE(WebRtcLoggingData)
Q_DECLARE_METATYPE(ProtocolVersion)
Q_DECLARE_METATYPE(DataSourceType)
