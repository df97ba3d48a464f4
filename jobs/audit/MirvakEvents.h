/*
 * Holds the vocabulary of the log-collector events: the keys of their members, the labels, the
 * event names and the functions that format the outcome message. The strings are part of what the
 * collector receives, so changing one changes the output, while renaming a constant does not.
 */
#pragma once

#include <QString>

// Keys, labels and names of the log-collector events of jobs and file
// operations.
namespace app::mirvak {

inline const QString KEY_TYPE = QStringLiteral("type");
inline const QString KEY_NAME = QStringLiteral("name");
inline const QString KEY_MESSAGE = QStringLiteral("message");
// The key in the event is "session_id", unlike the name of the constant.
inline const QString KEY_JOB_SID = QStringLiteral("session_id");
// Label and value keys pair up by number: "co_1label" belongs with "co_1". There are three such
// pairs.
inline const QString KEY_LABEL1 = QStringLiteral("co_1label");
inline const QString KEY_VALUE1 = QStringLiteral("co_1");
inline const QString KEY_LABEL2 = QStringLiteral("co_2label");
inline const QString KEY_VALUE2 = QStringLiteral("co_2");
inline const QString KEY_LABEL3 = QStringLiteral("co_3label");
inline const QString KEY_VALUE3 = QStringLiteral("co_3");

inline const QString LABEL_PATH = QStringLiteral("path");
inline const QString LABEL_SOURCE = QStringLiteral("source");
inline const QString LABEL_DEST = QStringLiteral("destination");

// Deleting and renaming have separate names for files and folders, and the local forms put "local"
// in front.
inline const QString NAME_REMOTE_DELETE_FILE = QStringLiteral("delete file");
inline const QString NAME_REMOTE_DELETE_FOLDER = QStringLiteral("delete folder");
inline const QString NAME_LOCAL_DELETE_FILE = QStringLiteral("local delete file");
inline const QString NAME_LOCAL_DELETE_FOLDER = QStringLiteral("local delete folder");
inline const QString NAME_REMOTE_RENAME_FILE = QStringLiteral("rename file");
inline const QString NAME_REMOTE_RENAME_FOLDER = QStringLiteral("rename folder");
inline const QString NAME_LOCAL_RENAME_FILE = QStringLiteral("local rename file");
inline const QString NAME_LOCAL_RENAME_FOLDER = QStringLiteral("local rename folder");
// Making has only a folder form.
inline const QString NAME_REMOTE_MAKE_FOLDER = QStringLiteral("make folder");
inline const QString NAME_LOCAL_MAKE_FOLDER = QStringLiteral("local make folder");
// The alias names carry "local" at the end, not in front, so a search for the prefix "local"
// misses them.
inline const QString NAME_REMOTE_ADD_ALIAS = QStringLiteral("add alias");
inline const QString NAME_LOCAL_ADD_ALIAS = QStringLiteral("add alias local");
inline const QString NAME_REMOTE_DELETE_ALIAS = QStringLiteral("delete alias");
inline const QString NAME_LOCAL_DELETE_ALIAS = QStringLiteral("delete alias local");
inline const QString NAME_REMOTE_CHANGE_ALIAS = QStringLiteral("change alias");
inline const QString NAME_LOCAL_CHANGE_ALIAS = QStringLiteral("change alias local");

// The names of a job's start and end say nothing of success; the wording for that comes from the
// message functions below.
inline const QString NAME_JOB_STARTED = QStringLiteral("job started");
inline const QString NAME_JOB_FINISHED = QStringLiteral("job finished");

// "Completed".
QString messageCompleted();
// "Failed (<code>) <text>".
QString messageFailed(int code, const QString& text);

} // namespace app::mirvak
