#pragma once

#include "jobs/audit/FileEntries.h"
#include "jobs/audit/LogRecord.h"

namespace app::audit {

// A record about files of one device: object type 1, the device's name and
// id as the object, the file-transfer session and the kind of item.
template <ActionType Action = ActionType::FileTransfer>
class FileLogRecord : public LogRecord<ObjectType::Device, Action>
{
public:
    void fileSessionId(const QString& id) { file_entries::sessionId(*this, id); }
    // "ftType": "Folder" or "File".
    void fileType(FileType type) { file_entries::fileType(*this, type); }
};

} // namespace app::audit
