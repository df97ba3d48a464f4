#include "foundation/ipc/IpcSocketPath.h"

#include <QDir>
#include <QStandardPaths>

namespace remote::ipc {

QString localSocketPath(const QString& name)
{
    if (name.isEmpty() || QDir::isAbsolutePath(name))
        return name;
    // The runtime location is created by Qt with owner-only access when it
    // is missing, and refused when someone else owns it.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        return name;
    return dir + QLatin1Char('/') + name;
}

} // namespace remote::ipc
