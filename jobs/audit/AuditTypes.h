#pragma once

#include "foundation/telemetry/AuditActionType.h"

#include <QString>

// The numbers of the audit records' objects, transfer directions, item kinds
// and statuses.
namespace app::audit {

using telemetry::audit::ActionType;

enum class ObjectType : int {
    Account = 0,
    Device = 1,
};

enum class Direction : int {
    Send = 0,
    Receive = 1,
};

enum class FileType : int {
    File = 0,
    Folder = 1,
};

enum class FileOperationStatus : int {
    None = 0,
    Transferring = 1,
    Cancelled = 2,
    Completed = 3,
    Failed = 4,
    Paused = 5,
};

// "Transferring" ... "Paused"; empty for None and for unknown values.
QString statusText(FileOperationStatus status);

} // namespace app::audit
