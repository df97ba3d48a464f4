/*
 * Places and removes fcntl locks on an open file. m_lockMode records what this object holds and
 * changes only after fcntl succeeds, so asking for the mode already held needs no system call.
 */
#include "foundation/app/QtLockedFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>

namespace SharedTools {

QtLockedFile::QtLockedFile(const QString& name)
    : QFile(name)
{
}

QtLockedFile::~QtLockedFile()
{
    if (isOpen())
        unlock();
}

bool QtLockedFile::lock(LockMode mode, bool block)
{
    if (!isOpen()) {
        qWarning("QtLockedFile::lock(): file is not opened");
        m_lastLockError = EBADF;
        return false;
    }
    if (mode == NoLock)
        return unlock();
    if (mode == m_lockMode)
        return true;
    // A change of mode releases the old lock first, so callers cannot count on holding the file
    // throughout.
    if (m_lockMode != NoLock)
        unlock();

    struct flock request {};
    request.l_whence = SEEK_SET;
    request.l_start = 0;
    // A length of 0 reaches to the end of the file however far it grows, so even an empty file can
    // be locked.
    request.l_len = 0;
    request.l_type = mode == ReadLock ? F_RDLCK : F_WRLCK;
    if (::fcntl(handle(), block ? F_SETLKW : F_SETLK, &request) == -1) {
        m_lastLockError = errno;
        // An interrupted wait or a lock held elsewhere is an ordinary outcome, left to the caller
        // through lastLockError().
        if (m_lastLockError != EINTR && m_lastLockError != EAGAIN && m_lastLockError != EACCES)
            qWarning("QtLockedFile::lock(): fcntl: %s", std::strerror(m_lastLockError));
        return false;
    }
    m_lockMode = mode;
    return true;
}

bool QtLockedFile::unlock()
{
    if (!isOpen()) {
        qWarning("QtLockedFile::unlock(): file is not opened");
        return false;
    }
    if (!isLocked())
        return true;

    struct flock request {};
    request.l_whence = SEEK_SET;
    request.l_start = 0;
    request.l_len = 0;
    request.l_type = F_UNLCK;
    if (::fcntl(handle(), F_SETLKW, &request) == -1) {
        qWarning("QtLockedFile::unlock(): fcntl: %s", std::strerror(errno));
        return false;
    }
    m_lockMode = NoLock;
    return true;
}

} // namespace SharedTools
