#pragma once

#include <QFile>

namespace SharedTools {

// A file with a POSIX advisory record lock over its whole length.
class QtLockedFile : public QFile
{
public:
    enum LockMode { NoLock = 0, ReadLock = 1, WriteLock = 2 };

    QtLockedFile() = default;
    explicit QtLockedFile(const QString& name);
    ~QtLockedFile() override;

    bool lock(LockMode mode, bool block = true);
    bool unlock();
    bool isLocked() const { return m_lockMode != NoLock; }
    LockMode lockMode() const { return m_lockMode; }
    // The errno of the last failed lock; EAGAIN or EACCES when another
    // process holds the lock.
    int lastLockError() const { return m_lastLockError; }

private:
    LockMode m_lockMode = NoLock;
    int m_lastLockError = 0;
};

} // namespace SharedTools
