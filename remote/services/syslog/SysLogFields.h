/*
 * Names the members of one log entry and of a log filter, used by both the writers and the readers
 * in SysLogJson.cpp.
 */
#pragma once

#include <QString>

// JSON keys of the system log records.
namespace remote::base {

namespace LogEntryFields {
inline const QString RECORD_NUMBER = QStringLiteral("record");
inline const QString TIMESTAMP = QStringLiteral("timestamp");
inline const QString EVENT_ID = QStringLiteral("id");
inline const QString EVENT_TYPE = QStringLiteral("type");
inline const QString CATEGORY_ID = QStringLiteral("category");
inline const QString PROCESS_ID = QStringLiteral("pid");
// Source, host and user hold numeric ids here, not names, and are left out when 0.
inline const QString SOURCE_NAME_ID = QStringLiteral("source");
inline const QString HOST_NAME_ID = QStringLiteral("host");
inline const QString USER_NAME_ID = QStringLiteral("user");
inline const QString MESSAGE = QStringLiteral("message");
// Raw bytes, written as hex text because JSON has no byte type.
inline const QString EXTRA_DATA = QStringLiteral("data");
} // namespace LogEntryFields

namespace LogFilterFields {
// Both bounds are milliseconds since the epoch and are read back as UTC times.
inline const QString TIME_FROM = QStringLiteral("time_from");
inline const QString TIME_TO = QStringLiteral("time_to");
inline const QString EVENT_TYPES = QStringLiteral("event_types");
inline const QString SOURCE_NAMES = QStringLiteral("source_names");
// Event ids travel as texts, unlike the event types, which are numbers.
inline const QString EVENT_IDS = QStringLiteral("event_ids");
inline const QString USER_NAMES = QStringLiteral("user_names");
inline const QString HOST_NAMES = QStringLiteral("host_names");
inline const QString MESSAGE_REGEX = QStringLiteral("message_regex");
} // namespace LogFilterFields

} // namespace remote::base
