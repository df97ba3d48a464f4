/*
 * Runs rename, copy, erase and folder creation on paths of the local disk, each returning a
 * response paired with an error. Sources go through resolveSource, which keeps a link as the link.
 * When rename or copy has to replace something, the order is fixed: ParkedDestination moves the
 * old target aside, the operation runs, and finish deletes or restores the old target according to
 * the result. Nothing is kept between calls.
 */
#include "remote/filesys/FileOperations.h"

#include "remote/filesys/EntryOperations.h"
#include "remote/filesys/PathRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace remote::filesys {

namespace {

bool isOk(const base::Error& error)
{
    return error.errorCode() == base::OK;
}

// The item a path names: its canonical path, except that a link stays the
// link (in its canonical folder), so operations never reach its target.
struct SourceItem
{
    QString path;
    bool isDir = false;
    bool isLink = false;
};

std::pair<SourceItem, base::Error> resolveSource(const QString& path)
{
    const base::Error malformed = checkPath(path);
    if (!isOk(malformed))
        return {SourceItem(), malformed};
    // Cleaning drops a trailing slash, so "/a/link/" is examined as "/a/link"; with the slash left
    // on, fileName() would be empty.
    const QFileInfo info(QDir::cleanPath(path));
    if (info.isSymLink()) {
        const auto [folder, error] = canonicalizePath(info.absolutePath());
        if (!isOk(error))
            return {SourceItem(), error};
        // isDir stays false even when the link leads to a folder. Erase relies on this to remove
        // the link itself instead of emptying the folder behind it.
        return {SourceItem{QDir(folder).filePath(info.fileName()), false, true}, base::Error()};
    }
    const auto [canonical, error] = canonicalizePath(info.filePath());
    if (!isOk(error))
        return {SourceItem(), error};
    return {SourceItem{canonical, QFileInfo(canonical).isDir(), false}, base::Error()};
}

FileOperationResponse responseOf(const SourceItem& item)
{
    FileOperationResponse response;
    response.path = item.path;
    response.isDir = item.isDir;
    return response;
}

bool entryExists(const QString& path)
{
    struct stat info;
    // lstat also finds a dangling link at the destination, which an existence check that follows
    // links would report as missing.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// A plain rename that never replaces what is at the destination.
bool renameNoReplace(const QString& from, const QString& to)
{
    return moveWithoutReplacing(AT_FDCWD, QFile::encodeName(from), AT_FDCWD, QFile::encodeName(to)) == 0;
}

bool renameItem(const QString& from, const QString& to)
{
    // A link to a folder takes the QFile branch, as a link is handled like a file throughout.
    if (QFileInfo(from).isDir() && !QFileInfo(from).isSymLink())
        return QDir().rename(from, to);
    // Moves files across volumes by copying.
    return QFile::rename(from, to);
}

// An existing destination moved aside, in the same folder under a name made
// exclusively for it, until the operation that replaces it has succeeded.
class ParkedDestination
{
public:
    ParkedDestination() = default;
    // Not copyable: two objects holding the same parked item would each try to restore or delete
    // it.
    ParkedDestination(const ParkedDestination&) = delete;
    ParkedDestination& operator=(const ParkedDestination&) = delete;

    bool park(const QString& destination)
    {
        const QFileInfo info(destination);
        m_isFolder = info.isDir() && !info.isSymLink();
        // A name in the destination's own folder lets plain rename calls move the item aside and
        // back, without copying its contents.
        QByteArray name = QFile::encodeName(info.absolutePath() + QStringLiteral("/.kv-parked-XXXXXX"));
        // The placeholder reserves the name; the rename then takes its place.
        if (m_isFolder) {
            // The placeholder must be of the item's kind: rename(2) puts a folder only over an
            // empty folder, and a file only over something that is not a folder.
            if (!::mkdtemp(name.data()))
                return false;
        } else {
            const int fd = ::mkstemp(name.data());
            if (fd < 0)
                return false;
            ::close(fd);
        }
        if (::rename(QFile::encodeName(destination).constData(), name.constData()) != 0) {
            // The item has not moved, so only the empty placeholder has to go.
            m_isFolder ? ::rmdir(name.constData()) : ::unlink(name.constData());
            return false;
        }
        // Recorded only once the move has succeeded. Until then isParked() is false, and restore
        // and discard leave the disk alone.
        m_destination = destination;
        m_parked = QFile::decodeName(name);
        return true;
    }

    bool isParked() const { return !m_parked.isEmpty(); }

    void restore()
    {
        if (isParked())
            ::rename(QFile::encodeName(m_parked).constData(), QFile::encodeName(m_destination).constData());
        m_parked.clear();
    }

    void discard()
    {
        if (!isParked())
            return;
        // For a parked link to a folder m_isFolder is false, so the link is removed and the
        // folder's contents stay.
        if (m_isFolder)
            QDir(m_parked).removeRecursively();
        else
            QFile::remove(m_parked);
        m_parked.clear();
    }

    // Puts the old destination back after a failure, drops it after success.
    void finish(const base::Error& result) { isOk(result) ? discard() : restore(); }

private:
    QString m_destination;
    QString m_parked;
    bool m_isFolder = false;
};

QString canonicalOrEmpty(const QString& path)
{
    return canonicalizePath(path).first;
}

// The resolved source and the cleaned destination of a rename or copy; the
// response names the source even when the destination is refused.
struct Operands
{
    SourceItem item;
    FileOperationResponse response;
    QString target;
};

std::pair<Operands, base::Error> resolveOperands(const QString& source, const QString& destination)
{
    const auto [item, error] = resolveSource(source);
    if (!isOk(error))
        return {Operands(), error};
    Operands operands{item, responseOf(item), QDir::cleanPath(destination)};
    return {operands, checkPath(destination)};
}

} // namespace

FileOperationPair rename(const QString& source, const QString& destination, bool overwrite)
{
    auto [operands, error] = resolveOperands(source, destination);
    if (!isOk(error))
        return {operands.response, error};
    const SourceItem& item = operands.item;
    FileOperationResponse& response = operands.response;
    const QString& target = operands.target;

    // The usual case, a free target, is settled here in one step. Any failure, whatever its
    // reason, goes on to the checks below, which find out whether the target is taken.
    if (renameNoReplace(item.path, target)) {
        response.newPath = canonicalOrEmpty(target);
        return {response, base::Error()};
    }
    ParkedDestination parked;
    if (entryExists(target)) {
        const QFileInfo existing(target);
        // Compared before `overwrite` is looked at, so a file and a folder never replace each
        // other, even with it set. A link counts as a file on both sides, as in resolveSource.
        if (item.isDir != (existing.isDir() && !existing.isSymLink()))
            return {response, base::Error(kInvalidObjectName)};
        if (!overwrite)
            return {response, base::Error(kAlreadyExists)};
        if (!parked.park(target))
            return {response, base::Error(base::FAIL)};
    }
    // Starts as a failure, so finish puts the parked target back unless the steps below reach
    // success.
    base::Error result(base::FAIL);
    if (renameItem(item.path, target)) {
        response.newPath = canonicalOrEmpty(target);
        if (!response.newPath.isEmpty())
            result = base::Error();
    }
    parked.finish(result);
    return {response, result};
}

FileOperationPair copy(const QString& source, const QString& destination, bool overwrite)
{
    auto [operands, error] = resolveOperands(source, destination);
    if (!isOk(error))
        return {operands.response, error};
    const SourceItem& item = operands.item;
    FileOperationResponse& response = operands.response;
    const QString& target = operands.target;

    ParkedDestination parked;
    if (entryExists(target)) {
        if (!overwrite)
            return {response, base::Error(kAlreadyExists)};
        if (!parked.park(target))
            return {response, base::Error(base::FAIL)};
    }
    base::Error result(base::FAIL);
    // A folder is refused here, after the parking, so finish restores the target. QFile::copy does
    // not overwrite, which is why an existing target must be out of the way by now.
    if (!item.isDir && QFile::copy(item.path, target)) {
        response.newPath = canonicalOrEmpty(target);
        result = base::Error();
    }
    parked.finish(result);
    return {response, result};
}

FileOperationPair erase(const QString& path)
{
    const auto [item, error] = resolveSource(path);
    if (!isOk(error))
        return {FileOperationResponse(), error};
    const FileOperationResponse response = responseOf(item);
    // removeRecursively goes on past items it cannot delete, so after an error part of the
    // folder's contents may be gone.
    const bool removed = item.isDir ? QDir(item.path).removeRecursively() : QFile::remove(item.path);
    return {response, removed ? base::Error() : base::Error(base::ACCESS_DENIED)};
}

FileOperationPair makeDir(const QString& path, File::Flags, File::Permissions)
{
    const base::Error malformed = checkPath(path);
    if (!isOk(malformed))
        return {FileOperationResponse(), malformed};
    FileOperationResponse response;
    response.isDir = true;
    // Checked first because mkpath also returns true for a folder that already exists, and the
    // caller is to be told the difference. A file of that name is not caught here; it makes mkpath
    // fail and gives FAIL.
    if (QFileInfo(path).isDir()) {
        response.path = canonicalOrEmpty(path);
        return {response, base::Error(kAlreadyExists)};
    }
    if (!QDir().mkpath(path))
        return {FileOperationResponse(), base::Error(base::FAIL)};
    // Canonicalized only now, as the folder has to exist before its links can be resolved.
    response.path = canonicalOrEmpty(path);
    return {response, base::Error()};
}

} // namespace remote::filesys
