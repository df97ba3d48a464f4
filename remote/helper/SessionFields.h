/*
 * Keeps the JSON keys in one place, so that the code writing a description and the code reading it
 * agree on the spelling. Being inline, the constants can be included by many source files and
 * remain single objects. Changing a text changes the format itself.
 */
#pragma once

#include <QString>

// Members of the JSON description of a session and of a connection.
namespace remote::helper {

inline const QString GUID_FIELD = QStringLiteral("guid");
inline const QString SID_FIELD = QStringLiteral("sid");
inline const QString JID_FIELD = QStringLiteral("jid");
inline const QString USER_FIELD = QStringLiteral("user");
inline const QString TIME_FIELD = QStringLiteral("time");
inline const QString DURATION_FIELD = QStringLiteral("duration");
// State, type and error are read as whole numbers, unlike time and duration, which are text.
inline const QString STATE_FIELD = QStringLiteral("state");
inline const QString TYPE_FIELD = QStringLiteral("type");
inline const QString ERROR_FIELD = QStringLiteral("error");
inline const QString CLIENT_TYPE_FIELD = QStringLiteral("client");
inline const QString ACCEPTION_REASON_FIELD = QStringLiteral("accepted");
inline const QString TOKEN_FIELD = QStringLiteral("token");
inline const QString PROTOCOL_FIELD = QStringLiteral("protocol");
// The prefix keeps this key distinct from "state", so one object can hold both.
inline const QString CONNECTION_STATE_FIELD = QStringLiteral("con_state");
inline const QString CONNECTION_ACTIVE_FIELD = QStringLiteral("con_active");
inline const QString HOST_STATUS_FIELD = QStringLiteral("Pellor");
// A key of its own, not to be confused with the singular "token".
inline const QString TOKENS_FIELD = QStringLiteral("tokens");

// A viewer link's channel report, {"channel": one of the three, "data"}.
inline const QString CHANNEL_FIELD = QStringLiteral("channel");
inline const QString CHANNEL_DATA_FIELD = QStringLiteral("data");
// From here on the constants are values of "channel", not keys.
inline const QString CHANNEL_CONNECTED = QStringLiteral("connected");
inline const QString CHANNEL_UPDATED = QStringLiteral("updated");
inline const QString CHANNEL_DISCONNECTED = QStringLiteral("disconnected");

} // namespace remote::helper
