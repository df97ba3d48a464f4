/*
 * Holds the command and member names that the log handler and the JSON converters share, so that
 * writer and reader spell them alike. A changed text changes the messages exchanged with the peer.
 */
#pragma once

#include "remote/handler/HandlerNames.h" // CMD_OPT_LIST

#include <QString>

// The vocabulary of the "remote-syslog" content: its commands, their query
// members, and the members of a page and of a log's settings.
namespace remote::handler {

// SysLogHandler registers these five, the clear command under the control description and the
// other four under the list description.
inline const QString CMD_SYSLOG_LIST = QStringLiteral("syslog-list");
inline const QString CMD_SYSLOG_CONTENT = QStringLiteral("syslog-content");
inline const QString CMD_SYSLOG_CONTENT_FILTERED = QStringLiteral("syslog-content-filtered");
inline const QString CMD_SYSLOG_CLEAR = QStringLiteral("syslog-clear");
inline const QString CMD_SYSLOG_SETTINGS = QStringLiteral("syslog-settings");

// Query members. The log name is also written into a page, while the filter is a nested object.
inline const QString CMD_OPT_LOG_NAME = QStringLiteral("log-name");
inline const QString CMD_OPT_REVERSE_READ = QStringLiteral("reverse-read");
inline const QString CMD_OPT_LAST_SEEN = QStringLiteral("last-seen");
inline const QString CMD_OPT_READ_COUNT = QStringLiteral("read-count");
inline const QString CMD_OPT_FILTER = QStringLiteral("filter");
inline const QString CMD_OPT_BACKUP_PATH = QStringLiteral("backup-path");

// The lookup members are objects from decimal id to text. The total count is read back as a 64-bit
// number.
inline const QString CMD_OPT_CATEGORY_LOOKUP = QStringLiteral("category-lookup");
inline const QString CMD_OPT_SOURCE_LOOKUP = QStringLiteral("source-lookup");
inline const QString CMD_OPT_HOST_LOOKUP = QStringLiteral("host-lookup");
inline const QString CMD_OPT_USER_LOOKUP = QStringLiteral("user-lookup");
inline const QString CMD_OPT_TOTAL_COUNT = QStringLiteral("total-count");
inline const QString CMD_OPT_HAS_MORE_EVENTS = QStringLiteral("has-more-events");

// Settings members: the sizes are read as 64-bit numbers, the two flags as JSON booleans.
inline const QString CMD_OPT_LOG_PATH = QStringLiteral("log-path");
inline const QString CMD_OPT_LOG_SIZE = QStringLiteral("log-size");
inline const QString CMD_OPT_MAX_SIZE = QStringLiteral("max-size");
inline const QString CMD_OPT_RETENTION_TIME = QStringLiteral("retention-time");
inline const QString CMD_OPT_RETENTION = QStringLiteral("retention");
inline const QString CMD_OPT_AUTO_BACKUP = QStringLiteral("auto-backup");
inline const QString CMD_OPT_OPTIONS = QStringLiteral("options");

} // namespace remote::handler
