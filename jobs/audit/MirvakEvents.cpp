/*
 * Formats the outcome messages of log-collector events.
 */
#include "jobs/audit/MirvakEvents.h"

namespace app::mirvak {

QString messageCompleted()
{
    return QStringLiteral("Completed");
}

QString messageFailed(int code, const QString& text)
{
    // Code 5 with "No access" gives "Failed (5) No access".
    return QStringLiteral("Failed (%1) %2").arg(code).arg(text);
}

} // namespace app::mirvak
