#include "platform/SecuritySession.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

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

// The folder, made 0700 when it is missing; empty when it cannot be made or
// is not ours alone.
QString privateFolder(const QString& path)
{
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

QString folderUnderTemp() { return QDir::tempPath() + QStringLiteral("/kv-runtime-%1").arg(::getuid()); }

// Any user can take the name under the temporary folder first; the cache
// folder lies in the user's home, where only the user creates folders.
QString folderUnderCache()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return {};
    return cache + QStringLiteral("/kv-runtime");
}

} // namespace

QString SecuritySession::userRuntimeFolder()
{
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && isPrivateFolderOfOurs(xdg))
        return QFile::decodeName(xdg);
    const QString underTemp = privateFolder(folderUnderTemp());
    if (!underTemp.isEmpty())
        return underTemp;
    const QString underCache = folderUnderCache();
    return underCache.isEmpty() ? QString() : privateFolder(underCache);
}

QString SecuritySession::runtimeFolderProblem()
{
    return QStringLiteral("no private runtime folder: XDG_RUNTIME_DIR is not a folder of this user alone, and "
                          "neither %1 nor the cache folder's kv-runtime can be made one")
        .arg(folderUnderTemp());
}

QString SecuritySession::sessionScopedName(const QString& baseName)
{
    const QString runtime = userRuntimeFolder();
    if (runtime.isEmpty()) {
        qWarning("Local socket %s not available: %s", qPrintable(baseName), qPrintable(runtimeFolderProblem()));
        return {};
    }
    return runtime + QLatin1Char('/') + baseName;
}

} // namespace platform
