#pragma once

#include "jobs/audit/LogRecord.h"

#include <QString>
#include <QtGlobal>

// The entries the file records share, written into any record. Paths may
// come from the device in either form ("/Users/a.txt", "C:\Data\a.txt"):
// they are split at the last "/" or "\".
namespace app::audit::file_entries {

// The last component, trailing separators ignored; the path itself when
// it has no component.
QString fileNameOf(const QString& path);
// Everything before the last component; a root ("/", "C:\") keeps its
// separator. Empty for a bare name.
QString folderOf(const QString& path);

void sessionId(LogRecordData& record, const QString& id);
void fileType(LogRecordData& record, FileType type);
// Old value "name" and "ftSourceName".
void sourceName(LogRecordData& record, const QString& name);
// New value "name" and "ftDestName".
void destName(LogRecordData& record, const QString& name);
// "ftRemotePath" or "ftLocalPath".
void folder(LogRecordData& record, bool remote, const QString& folder);
void endedAt(LogRecordData& record, qint64 ms);
// "ftErrorCode" with the code as raw value and as decimal text.
void errorCode(LogRecordData& record, int code);
void errorText(LogRecordData& record, const QString& text);
void status(LogRecordData& record, FileOperationStatus status);

} // namespace app::audit::file_entries
