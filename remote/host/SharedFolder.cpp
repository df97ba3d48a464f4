#include "remote/host/SharedFolder.h"

#include "remote/filesys/FolderBound.h"
#include "remote/filesys/PathRules.h"

#include <QDir>
#include <QFileInfo>

namespace remote::host {

namespace {

bool isOk(const base::Error& error)
{
    return error.errorCode() == base::OK;
}

// A path worth resolving: absolute and well-formed. A relative path names
// nothing in the folder; Qt takes ":name" for a resource, so only a leading
// "/" makes a path absolute here.
base::Error admit(const QString& path)
{
    if (!path.isEmpty() && !path.startsWith(QLatin1Char('/')))
        return SharedFolder::outside();
    return filesys::checkPath(path);
}

} // namespace

SharedFolder::SharedFolder(const QString& root)
    // A relative path names no folder here.
    : m_held(root.startsWith(QLatin1Char('/')) ? filesys::BoundFolder(root) : filesys::BoundFolder::holdingNothing())
    , m_root(m_held.path())
{
}

base::Error SharedFolder::outside()
{
    return filesys::outsideSharedFolder();
}

bool SharedFolder::contains(const QString& canonical) const
{
    return !m_root.isEmpty() && filesys::pathLiesIn(canonical, m_root);
}

std::pair<QString, base::Error> SharedFolder::inFolder(const QString& cleanPath) const
{
    const QFileInfo info(cleanPath);
    const QString name = info.fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {QString(), outside()};
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (!contains(folder))
        return {QString(), outside()};
    // Not QDir::filePath: it keeps a name such as ":x" as it stands.
    return {folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name, base::Error()};
}

std::pair<QString, base::Error> SharedFolder::resolveTarget(const QString& path) const
{
    const base::Error refused = admit(path);
    if (!isOk(refused))
        return {QString(), refused};
    const QString clean = QDir::cleanPath(path);
    const QFileInfo info(clean);
    // exists() follows links: a dangling one is left to its folder's check.
    if (info.exists()) {
        const QString canonical = info.canonicalFilePath();
        if (!contains(canonical))
            return {QString(), outside()};
        return {canonical, base::Error()};
    }
    return inFolder(clean);
}

std::pair<QString, base::Error> SharedFolder::resolveEntry(const QString& path) const
{
    const base::Error refused = admit(path);
    if (!isOk(refused))
        return {QString(), refused};
    return inFolder(QDir::cleanPath(path));
}

} // namespace remote::host
