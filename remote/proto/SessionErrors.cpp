/*
 * Translates session errors into log and JSON names and back, and maps the codes of the host
 * process onto them.
 */
#include "remote/proto/SessionErrors.h"

#include "remote/proto/ProtocolTables.h"

#include <iterator>

namespace remote::proto {

namespace {
// Indexed by the error's value, so a new error needs its name at the matching place.
const char* const kLogNames[] = {
    "OK", "PEER_IS_OFFLINE", "SESSION_REJECTED", "INCOMPATIBLE_PROTOCOL", "AUTHENTICATION_FAILED",
    "INVALID_ACCOUNT", "CHANNEL_CONNECTION_ERROR", "SIGNALING_ERROR", "SIGNALING_TIMEOUT", "HOST_OVERLOAD",
    "MAX_SESSION_LENGTH", "HOST_CONFIGURATION_ERROR", "UNKNOWN_ERROR", "END_SESSION", "SESSION_TIMEOUT",
    "SESSION_REJECTED_BY_TIMEOUT", "INCOMPATIBLE_CONTENT",
};

bool inRange(SessionError error)
{
    // The cast turns a negative value into a huge one, so one comparison checks both ends.
    return static_cast<unsigned>(error) < std::size(kLogNames);
}
} // namespace

const char* sessionErrorToString(SessionError error)
{
    return inRange(error) ? kLogNames[error] : "?";
}

const char* sessionErrorToJson(SessionError error)
{
    QLatin1String name;
    return base::keyFromValue(error, SessionErrorsJson, name) ? name.data() : "";
}

SessionError jsonToSessionError(const QString& name)
{
    // Stays the answer for an empty name.
    SessionError error = UNKNOWN_ERROR;
    if (!name.isEmpty())
        base::keyToValue(name, SessionErrorsJson, error);
    return error;
}

SessionError remotingErrorCodeToSessionError(int code)
{
    // Codes up to UNKNOWN_ERROR equal the enum's values; the later errors have codes of their own.
    // So 101 gives SESSION_TIMEOUT, while 14, its place in the enum, gives UNKNOWN_ERROR.
    if (code >= OK && code <= UNKNOWN_ERROR)
        return static_cast<SessionError>(code);
    switch (code) {
    case 100:
        return END_SESSION;
    case 101:
        return SESSION_TIMEOUT;
    case 102:
        return SESSION_REJECTED_BY_TIMEOUT;
    case 103:
        return INCOMPATIBLE_CONTENT;
    default:
        return UNKNOWN_ERROR;
    }
}

} // namespace remote::proto
