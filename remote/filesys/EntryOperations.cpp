#include "remote/filesys/EntryOperations.h"

#include "remote/filesys/FolderWalk.h"
#include "remote/filesys/PathRules.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace remote::filesys {

namespace {

// Draws for a free name beside an entry.
constexpr int kFreeNameTries = 16;

bool isOk(const base::Error& error)
{
    return error.errorCode() == base::OK;
}

// The answer's record of the entry an operation starts from (the path as
// reached, and whether it is a folder itself); NOT_FOUND when it is not there.
FileOperationPair recordOf(const PlacedEntry& entry)
{
    struct stat info;
    if (!statEntry(entry, info))
        return {FileOperationResponse(), base::Error(base::NOT_FOUND, QString(), -1)};
    FileOperationResponse response;
    response.path = entry.path;
    response.isDir = S_ISDIR(info.st_mode);
    return {response, base::Error()};
}

// Why an entry of a removal stayed, naming it.
base::Error notRemoved(const QByteArray& name, int error)
{
    return base::Error(base::FAIL,
                       QStringLiteral("Unable to remove '%1': %2 (%3)")
                           .arg(QFile::decodeName(name), QString::fromLocal8Bit(std::strerror(error)))
                           .arg(error),
                       error);
}

// A folder another file system is mounted on, which a removal never enters.
base::Error mountedOn(const QByteArray& name)
{
    return base::Error(
        base::FAIL,
        QStringLiteral("Unable to remove folder '%1': another file system is mounted on it").arg(QFile::decodeName(name)),
        EBUSY);
}

// A folder that is replaced: moved aside in its folder under a free name
// until what replaces it is in place, then removed; put back on failure.
class ParkedFolder
{
public:
    explicit ParkedFolder(const PlacedEntry& entry)
        : m_entry(entry)
    {
        m_name = claimFreeName(QStringLiteral(".kv-parked-XXXXXX"), [this](const QByteArray& name) {
            return moveWithoutReplacing(folder(), m_entry.name, folder(), name);
        });
    }
    ParkedFolder(const ParkedFolder&) = delete;
    ParkedFolder& operator=(const ParkedFolder&) = delete;

    bool isParked() const { return !m_name.isEmpty(); }
    void restore() { moveWithoutReplacing(folder(), m_name, folder(), m_entry.name); }
    void discard() { removeTree(folder(), m_name); }

private:
    int folder() const { return m_entry.folder.get(); }

    const PlacedEntry& m_entry;
    QByteArray m_name;
};

} // namespace

bool statEntry(const PlacedEntry& entry, struct stat& info)
{
    return ::fstatat(entry.folder.get(), entry.name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

int moveWithoutReplacing(int fromFolder, const QByteArray& from, int toFolder, const QByteArray& to)
{
    if (::renameat2(fromFolder, from.constData(), toFolder, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    return moveWithoutTheNoReplaceFlag(fromFolder, from, toFolder, to);
}

int moveWithoutTheNoReplaceFlag(int fromFolder, const QByteArray& from, int toFolder, const QByteArray& to)
{
    // A hard link never replaces; a folder cannot have one, and its check
    // and rename are not one step.
    if (::linkat(fromFolder, from.constData(), toFolder, to.constData(), 0) == 0) {
        if (::unlinkat(fromFolder, from.constData(), 0) == 0)
            return 0;
        // Not moved, then: the new name goes again, while it still is the
        // file that stayed under the old one.
        const int error = errno;
        struct stat moved;
        struct stat stayed;
        if (::fstatat(toFolder, to.constData(), &moved, AT_SYMLINK_NOFOLLOW) == 0
            && ::fstatat(fromFolder, from.constData(), &stayed, AT_SYMLINK_NOFOLLOW) == 0
            && moved.st_dev == stayed.st_dev && moved.st_ino == stayed.st_ino) {
            ::unlinkat(toFolder, to.constData(), 0);
        }
        errno = error;
        return -1;
    }
    if (errno != EPERM)
        return -1;
    struct stat info;
    if (::fstatat(toFolder, to.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat(fromFolder, from.constData(), toFolder, to.constData());
}

QList<QByteArray> entryNames(int folderFd)
{
    QList<QByteArray> names;
    const Descriptor folder(::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        return names;
    // What was read before a failure to read on is what there is to tell.
    std::string read;
    std::vector<char> buffer;
    readFolderNames(folder.get(), read, buffer);
    for (size_t at = 0; at < read.size(); at = read.find('\0', at) + 1)
        names.append(QByteArray(read.c_str() + at));
    return names;
}

QByteArray claimFreeName(const QString& nameTemplate, const std::function<int(const QByteArray&)>& claim)
{
    for (int i = 0; i < kFreeNameTries; ++i) {
        const QByteArray name = QFile::encodeName(randomTempName(nameTemplate));
        if (claim(name) == 0)
            return name;
        if (errno != EEXIST)
            break;
    }
    return QByteArray();
}

base::Error removeTree(int folderFd, const QByteArray& name)
{
    FolderWalk walk(folderFd, name);
    if (walk.startsOnOtherMount())
        return mountedOn(name);
    if (!walk.isOpen())
        return walk.failure();
    base::Error stayed;
    while (const WalkEntry* entry = walk.next()) {
        // A folder goes at its second coming, once all in it went.
        if (entry->isDir() && !entry->done)
            continue;
        if (::unlinkat(walk.folderFd(), walk.entryName(), entry->isDir() ? AT_REMOVEDIR : 0) == 0)
            continue;
        // Another remover may have been first with an entry; a folder the
        // walk emptied that is not there to remove was moved away.
        const int error = errno;
        if ((error == ENOENT && !entry->isDir()) || !isOk(stayed))
            continue;
        const QByteArray entryName(walk.entryName());
        stayed = entry->onOtherMount ? mountedOn(entryName) : notRemoved(entryName, error);
    }
    if (!isOk(stayed))
        return stayed;
    if (walk.hasFailed())
        return walk.failure();
    if (::unlinkat(folderFd, name.constData(), AT_REMOVEDIR) != 0) {
        const int error = errno;
        return notRemoved(name, error);
    }
    return base::Error();
}

FileOperationPair erase(const EntryResolver& entries, const QString& path)
{
    const auto [entry, error] = entries.place(path);
    if (!isOk(error))
        return {FileOperationResponse(), error.errorCode() == base::FAIL ? base::Error(base::ACCESS_DENIED) : error};
    const auto [response, missing] = recordOf(entry);
    if (!isOk(missing))
        return {response, missing};
    if (!response.isDir) {
        const bool removed = ::unlinkat(entry.folder.get(), entry.name.constData(), 0) == 0;
        return {response, removed ? base::Error() : base::Error(base::ACCESS_DENIED)};
    }
    // Whatever kept the folder, the erase answers it as refused, with why.
    const base::Error stayed = removeTree(entry.folder.get(), entry.name);
    if (isOk(stayed))
        return {response, stayed};
    return {response, base::Error(base::ACCESS_DENIED, stayed.text(), stayed.platformErrorCode())};
}

FileOperationPair rename(const EntryResolver& entries, const QString& source, const QString& destination,
                         bool overwrite)
{
    const auto [from, fromError] = entries.place(source);
    if (!isOk(fromError))
        return {FileOperationResponse(), fromError};
    auto [response, missing] = recordOf(from);
    if (!isOk(missing))
        return {response, missing};
    const auto [to, toError] = entries.place(destination);
    if (!isOk(toError))
        return {response, toError};

    const int fromFolder = from.folder.get();
    const int toFolder = to.folder.get();
    if (moveWithoutReplacing(fromFolder, from.name, toFolder, to.name) == 0) {
        response.newPath = to.path;
        return {response, base::Error()};
    }
    struct stat existing;
    if (errno != EEXIST || !statEntry(to, existing))
        return {response, base::Error(base::FAIL)};
    if (response.isDir != S_ISDIR(existing.st_mode))
        return {response, base::Error(kInvalidObjectName)};
    if (!overwrite)
        return {response, base::Error(kAlreadyExists)};
    // A file or link is replaced in one rename; a folder only when empty,
    // so a full one is parked first.
    bool moved = false;
    if (!response.isDir) {
        moved = ::renameat(fromFolder, from.name.constData(), toFolder, to.name.constData()) == 0;
    } else {
        ParkedFolder parked(to);
        if (!parked.isParked())
            return {response, base::Error(base::FAIL)};
        moved = moveWithoutReplacing(fromFolder, from.name, toFolder, to.name) == 0;
        moved ? parked.discard() : parked.restore();
    }
    if (!moved)
        return {response, base::Error(base::FAIL)};
    response.newPath = to.path;
    return {response, base::Error()};
}

FileOperationPair makeDir(const EntryResolver& entries, const QString& path)
{
    const auto [entry, error] = entries.place(path, true);
    if (!isOk(error)) {
        // A folder on the way that cannot be made or entered: the folder cannot be made.
        const bool cannotMake = error.errorCode() == base::NOT_FOUND
                                || (error.errorCode() == base::FAIL && !entries.tellsLimits());
        return {FileOperationResponse(), cannotMake ? base::Error(base::FAIL) : error};
    }
    FileOperationResponse response;
    response.path = entry.path;
    response.isDir = true;
    if (::mkdirat(entry.folder.get(), entry.name.constData(), 0777) == 0)
        return {response, base::Error()};
    const int failure = errno;
    struct stat info;
    if (failure == EEXIST && statEntry(entry, info) && S_ISDIR(info.st_mode))
        return {response, base::Error(kAlreadyExists)};
    return {FileOperationResponse(), entries.tellsLimits() && failure != EEXIST ? folderFailure(failure)
                                                                                  : base::Error(base::FAIL)};
}

} // namespace remote::filesys
