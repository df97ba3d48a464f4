#include "foundation/ipc/IpcSocketPath.h"

#include "platform/SecuritySession.h"

#include <QDir>

namespace remote::ipc {

QString localSocketPath(const QString& name)
{
    if (name.isEmpty() || QDir::isAbsolutePath(name))
        return name;
    return platform::SecuritySession::sessionScopedName(name);
}

} // namespace remote::ipc
