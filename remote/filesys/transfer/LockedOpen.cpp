/*
 * Opens a file and takes a flock() on the new descriptor in one call, so the caller gets either a
 * descriptor or -1 with errno telling why. The path form forwards to the folder-relative form,
 * which does the work; a separate helper derives the mode bits for new files.
 */
#include "remote/filesys/transfer/LockedOpen.h"

#include <QFile>
#include <QtDebug>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace remote::filesys {

int openLocked(const QString& path, int flags, int mode, FileLock lock)
{
    return openLockedAt(AT_FDCWD, QFile::encodeName(path), flags, mode, lock);
}

int openLockedAt(int folderFd, const QByteArray& name, int flags, int mode, FileLock lock)
{
    int fd;
    do {
        fd = ::openat(folderFd, name.constData(), flags | O_NONBLOCK | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        qDebug("open failed: %s (%d)", std::strerror(error), error);
        // Logging may overwrite errno, so the saved value is put back for the caller.
        errno = error;
        return -1;
    }
    // With LOCK_NB a conflicting lock fails at once instead of blocking the thread.
    const int operation = (lock == FileLock::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    int locked;
    do {
        locked = ::flock(fd, operation);
    } while (locked < 0 && errno == EINTR);
    if (locked < 0) {
        const int error = errno;
        if (error == EOPNOTSUPP || error == ENOLCK) {
            qDebug("File locks are not supported on this file system");
            return fd;
        }
        qDebug("open failed: %s (%d)", std::strerror(error), error);
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// The result is computed once, so a later umask change is not seen.
int defaultFileMode()
{
    // umask(2) can only be read by changing it, which races other threads;
    // the kernel shows it in the process status instead.
    static const int mode = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        int mask = 022;
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("Umask:")) {
                    bool ok = false;
                    // The kernel writes the mask in octal: "0077" gives 077, and 0644 & ~077 is
                    // 0600.
                    const int value = line.mid(6).trimmed().toInt(&ok, 8);
                    if (ok)
                        mask = value;
                    break;
                }
            }
        }
        return 0644 & ~mask;
    }();
    return mode;
}

} // namespace remote::filesys
