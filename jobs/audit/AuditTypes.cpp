/*
 * Turns a file operation status into the English word written to the audit records.
 */
#include "jobs/audit/AuditTypes.h"

namespace app::audit {

QString statusText(FileOperationStatus status)
{
    switch (status) {
    case FileOperationStatus::Transferring: return QStringLiteral("Transferring");
    case FileOperationStatus::Cancelled: return QStringLiteral("Cancelled");
    case FileOperationStatus::Completed: return QStringLiteral("Completed");
    case FileOperationStatus::Failed: return QStringLiteral("Failed");
    case FileOperationStatus::Paused: return QStringLiteral("Paused");
    // Without a default label compilers can warn about a new enumerator that has no text here.
    case FileOperationStatus::None: break;
    }
    return QString();
}

} // namespace app::audit
