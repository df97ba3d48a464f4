#include "platform/SecuritySession.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
bool isPrivateFolderOfOurs(const QByteArray& path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid()
        && (info.st_mode & 0077) == 0;
}

QString privateFolderUnderTemp()
{
    const QString path = QDir::tempPath() + QStringLiteral("/kv-runtime-%1").arg(::getuid());
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        qWarning("Cannot create the runtime folder: %s", qPrintable(path));
        return {};
    }
    if (!isPrivateFolderOfOurs(native)) {
        qWarning("The runtime folder is not private to this user: %s", qPrintable(path));
        return {};
    }
    return path;
}
} // namespace

QString SecuritySession::userRuntimeFolder()
{
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && isPrivateFolderOfOurs(xdg))
        return QFile::decodeName(xdg);
    return privateFolderUnderTemp();
}

QString SecuritySession::sessionScopedName(const QString& baseName)
{
    const QString runtime = userRuntimeFolder();
    if (runtime.isEmpty())
        return baseName;
    return runtime + QLatin1Char('/') + baseName;
}

} // namespace platform
