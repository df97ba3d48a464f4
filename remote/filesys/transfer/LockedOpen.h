#pragma once

#include <QString>

// Opening files with an advisory lock taken without waiting. The locks are
// flock() locks: they belong to one open file, so a second open in this
// process conflicts with the first exactly as another process would, and
// closing the descriptor releases them. (fcntl record locks are per process
// and vanish when any descriptor of the file closes.)
namespace remote::filesys {

enum class FileLock { Shared, Exclusive };

// open(2) with `flags` (O_NONBLOCK and O_CLOEXEC added) and `mode`, then the
// lock. Returns the descriptor, or -1 with errno set (EWOULDBLOCK when
// another open holds a conflicting lock). A file system without locks logs
// "File locks are not supported on this file system" and the file stays
// open unlocked. Failures log "open failed: %s (%d)".
int openLocked(const QString& path, int flags, int mode, FileLock lock);
// The same for the entry `name` of an open folder (AT_FDCWD: a path).
int openLockedAt(int folderFd, const QByteArray& name, int flags, int mode, FileLock lock);

// The mode bits a new file gets from the process umask, from 0644.
int defaultFileMode();

} // namespace remote::filesys
