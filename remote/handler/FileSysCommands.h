/*
 * Gives each file command, member and sort option one shared constant, so sender and receiver
 * cannot drift apart in spelling. The texts travel in the JSON itself: changing one breaks
 * exchange with a peer that still uses the old text, while renaming a constant affects only this
 * code. The constants are inline, so all units that include the header share one object for each.
 */
#pragma once

#include "remote/handler/HandlerNames.h"

#include <QString>

// The vocabulary of the "remote-file" content: command names, query and reply
// members, and the sort object. Both ends use these names.
namespace remote::handler {

// A handler's table looks names up by exact, case-sensitive text, so a command must be sent just
// as it is written here.
inline const QString CMD_DRIVE_LIST = QStringLiteral("drive-list");
inline const QString CMD_FILE_LIST = QStringLiteral("file-list");
inline const QString CMD_FILE_COPY = QStringLiteral("file-copy"); // reserved: nobody sends or serves it
inline const QString CMD_FILE_RENAME = QStringLiteral("file-rename");
inline const QString CMD_FILE_ERASE = QStringLiteral("file-erase");
inline const QString CMD_FILE_UPLOAD = QStringLiteral("file-upload");
inline const QString CMD_FILE_DOWNLOAD = QStringLiteral("file-download");
inline const QString CMD_TRANSFER_PROGRESS = QStringLiteral("transfer-progress");
inline const QString CMD_TRANSFER_ADJUST = QStringLiteral("transfer-adjust");
inline const QString CMD_TRANSFER_CANCEL = QStringLiteral("transfer-cancel");
inline const QString CMD_TRANSFER_PAUSE = QStringLiteral("transfer-pause");
inline const QString CMD_TRANSFER_RESUME = QStringLiteral("transfer-resume");
inline const QString CMD_PATH_CANONICALIZE = QStringLiteral("path-canonicalize");
inline const QString CMD_MAKE_DIR = QStringLiteral("make-dir");
inline const QString CMD_TRANSFER_STATUS = QStringLiteral("transfer-status");
inline const QString CMD_ERASE_MULTIPLE = QStringLiteral("erase-multiple");
inline const QString CMD_ERASE_MULTIPLE_CANCEL = QStringLiteral("erase-multiple-cancel");
inline const QString CMD_ERASE_MULTIPLE_ADJUST = QStringLiteral("erase-multiple-adjust");
inline const QString CMD_ERASE_MULTIPLE_PROGRESS = QStringLiteral("erase-multiple-progress");
// A member of the deletion's progress notification, not a command.
inline const QString CMD_ERASE_MULTIPLE_ITEMS_PROGRESS = QStringLiteral("erase-multiple-items-progress");

// These members share the CMD_OPT_ prefix and the namespace with options declared for other
// services, so a new one needs a name not yet taken there.
inline const QString CMD_OPT_PATH = QStringLiteral("path");
// Spelled without a hyphen, unlike "new-path" below; a reader looking for "native-path" would find
// nothing.
inline const QString CMD_OPT_NATIVE_PATH = QStringLiteral("nativepath");
inline const QString CMD_OPT_SEPARATOR = QStringLiteral("separator");
inline const QString CMD_OPT_NEW_PATH = QStringLiteral("new-path");
inline const QString CMD_OPT_ISDIR = QStringLiteral("is-dir");
inline const QString CMD_OPT_OVERWRITE = QStringLiteral("overwrite");
inline const QString CMD_OPT_CONFLICT_RESOLUTION = QStringLiteral("conflict-resolution");
inline const QString CMD_OPT_UNPACK = QStringLiteral("unpack");
inline const QString CMD_OPT_URL = QStringLiteral("url");
inline const QString CMD_OPT_OFFSET = QStringLiteral("offset");
inline const QString CMD_OPT_COUNT = QStringLiteral("count");
inline const QString CMD_OPT_TOTAL = QStringLiteral("total");
// The one member here in camel case; it has to stay so to match on both ends.
inline const QString CMD_OPT_FILES_SIZE = QStringLiteral("filesSize");
inline const QString CMD_OPT_REQUESTED_COUNT = QStringLiteral("requested-count");
inline const QString CMD_OPT_CASE_SENSITIVE = QStringLiteral("case-sensitive");
inline const QString CMD_OPT_REFRESH = QStringLiteral("refresh");
inline const QString CMD_OPT_RECURSIVE = QStringLiteral("recursive");
inline const QString CMD_OPT_SIZE = QStringLiteral("size");
inline const QString CMD_OPT_PERMISSIONS = QStringLiteral("permissions");
inline const QString CMD_OPT_FLAGS = QStringLiteral("flags");
// The constant's name and its text differ: in a captured message, look for "transferred".
inline const QString CMD_OPT_PROGRESS_VALUE = QStringLiteral("transferred");
inline const QString CMD_OPT_HASH = QStringLiteral("hash");
inline const QString CMD_OPT_CHECK_HASH = QStringLiteral("check-hash");
// The key of the sort object, whose own members are the SORT_OPTION_ constants at the end of this
// header.
inline const QString CMD_OPT_SORT = QStringLiteral("sort");
inline const QString CMD_OPT_CLEAR_AFTER_FETCHING = QStringLiteral("clear-after-fetching");
inline const QString CMD_OPT_PROGRESS_STAGE = QStringLiteral("progress-stage");
inline const QString CMD_OPT_PROGRESS_STRATEGY = QStringLiteral("progress-strategy");
inline const QString CMD_OPT_NAME = QStringLiteral("name");

// Keys and values of the sort object are listed together: "field", "order", "dirs" and
// "ignore_case" are keys, while "desc", "first" and "last" are values, as in
// {"order":"desc","dirs":"first"}.
inline const QString SORT_OPTION_FIELD = QStringLiteral("field");
inline const QString SORT_OPTION_ORDER = QStringLiteral("order");
// Only the descending order has a constant; there is none for ascending.
inline const QString SORT_OPTION_ORDER_DESC = QStringLiteral("desc");
inline const QString SORT_OPTION_DIRS = QStringLiteral("dirs");
inline const QString SORT_OPTION_DIRS_FIRST = QStringLiteral("first");
inline const QString SORT_OPTION_DIRS_LAST = QStringLiteral("last");
// Written with an underscore where the other compound names in this header use hyphens.
inline const QString SORT_OPTION_IGNORE_CASE = QStringLiteral("ignore_case");

} // namespace remote::handler
