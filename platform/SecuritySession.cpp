#include "platform/SecuritySession.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

QString SecuritySession::sessionScopedName(const QString& baseName)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty() || !QDir(runtime).exists())
        return baseName;
    return QDir(runtime).filePath(baseName);
}

} // namespace platform
