/*
 * Picks a name at construction, creates the file in createExclusive() and moves it into place in
 * rename(). Each system call on a name takes the pair folder() and nameThere(), which switch
 * together once placeIn() has stored a folder. The open descriptor, not the name, tells which file
 * is ours, and m_remove decides whether the destructor unlinks the name.
 */
#include "remote/filesys/transfer/TempFile.h"

#include "remote/filesys/EntryOperations.h"
#include "remote/filesys/FileOperations.h"
#include "remote/filesys/transfer/LockedOpen.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace remote::filesys {

namespace {

constexpr int kCreateTries = 8;

} // namespace

TempFile::TempFile(const QString& templateName, QObject* parent)
    : QFile(parent)
    , m_template(templateName)
    , m_name(getTempFileName(templateName))
{
    setFileName(m_name);
}

TempFile::~TempFile()
{
    close();
    if (m_remove && !m_name.isEmpty())
        ::unlinkat(folder(), nameThere(m_name).constData(), 0);
}

void TempFile::placeIn(int folderFd)
{
    // A duplicate of its own, closed on exec, so the caller may close folderFd.
    m_folder.reset(::fcntl(folderFd, F_DUPFD_CLOEXEC, 0));
}

int TempFile::folder() const
{
    return m_folder.isOpen() ? m_folder.get() : AT_FDCWD;
}

QByteArray TempFile::nameThere(const QString& path) const
{
    // In a placed folder "/a/b/x.tmp" becomes "x.tmp"; otherwise the path stays whole, and
    // AT_FDCWD matters only when it is relative.
    return QFile::encodeName(m_folder.isOpen() ? QFileInfo(path).fileName() : path);
}

int TempFile::createExclusive()
{
    for (int attempt = 0; attempt < kCreateTries; ++attempt) {
        if (m_name.isEmpty()) {
            errno = EEXIST;
            return -1;
        }
        const int fd = openLockedAt(folder(), nameThere(m_name), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0600,
                                    FileLock::Exclusive);
        // Only a taken name is worth another try; other errors go to the caller with errno
        // untouched.
        if (fd >= 0 || errno != EEXIST)
            return fd;
        m_name = getTempFileName(m_template);
        setFileName(m_name);
    }
    errno = EEXIST;
    return -1;
}

bool TempFile::holdsThisFile(const QByteArray& name) const
{
    struct stat open = {};
    struct stat named = {};
    // Inode numbers are unique only within a device, so both are compared. A symbolic link is
    // examined itself, so even one pointing to the open file does not match.
    return ::fstat(handle(), &open) == 0
           && ::fstatat(folder(), name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
           && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool TempFile::rename(const QString& newName, bool replace)
{
    m_renameError = 0;
    m_foundAnotherFile = false;
    const QByteArray from = nameThere(m_name);
    const QByteArray to = nameThere(newName);
    if (isOpen() && !holdsThisFile(from)) {
        // m_renameError stays 0 here, so only this flag explains the failure.
        m_foundAnotherFile = true;
        return false;
    }
    // renameat() replaces an existing target in one step.
    const int result = replace ? ::renameat(folder(), from.constData(), folder(), to.constData())
                               : moveWithoutReplacing(folder(), from, folder(), to);
    if (result != 0) {
        m_renameError = errno;
        return false;
    }
    // Swapped between the look and the rename: what was moved goes back,
    // or at least away from the new name.
    if (isOpen() && !holdsThisFile(to)) {
        if (moveWithoutReplacing(folder(), to, folder(), from) != 0)
            ::unlinkat(folder(), to.constData(), 0);
        m_foundAnotherFile = true;
        return false;
    }
    m_name = newName;
    // From here the destructor must leave the file alone, as m_name is now the final name.
    m_remove = false;
    return true;
}

} // namespace remote::filesys
