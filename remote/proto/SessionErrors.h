#pragma once

#include "remote/proto/ProtocolTypes.h"

#include <QString>

namespace remote::proto {

// Upper-case log name; "?" for a value outside 0..16.
const char* sessionErrorToString(SessionError error);
// JSON (underscore) name; empty for a value outside 0..16.
const char* sessionErrorToJson(SessionError error);
// The value of a JSON name (exact match); anything else is UNKNOWN_ERROR.
SessionError jsonToSessionError(const QString& name);
// An error code of the remote-desktop host process as a session error.
SessionError remotingErrorCodeToSessionError(int code);

} // namespace remote::proto
