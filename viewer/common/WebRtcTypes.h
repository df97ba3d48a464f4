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

// The name of the value, "?" for values without one.
const char* XmppPingCheckResultToString(XmppPingCheckResult result);

// WebRTC logging settings handed to the plug-in driver.
struct WebRtcLoggingData
{
    bool valid = false;
    bool enabled = false;
    int32_t level = 5;
    QString logFilePath;
};

// The session token in a viewer JID's user part ("<prefix>-<token>.<company>");
// leaves token untouched and gives false when there is none.
bool ExtractTokenFromLumovUsername(const QString& user, QString& token);

Q_DECLARE_METATYPE(XmppPingCheckResult)
Q_DECLARE_METATYPE(WebRtcLoggingData)
