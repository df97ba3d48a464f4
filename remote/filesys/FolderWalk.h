#pragma once

#include <QByteArray>
#include <QString>

#include <set>
#include <utility>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace remote::filesys {

// One entry of a folder walk with the attributes of what it names: a link's
// target, or, for a link that leads nowhere the walk may go (dangling, or
// out of the walk's bound), the link itself with `reachable` false.
struct WalkEntry
{
    QString path; // the walk's start path followed by the names below it
    QString name;
    bool isLink = false;
    bool reachable = false;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    qint64 size = 0;
    // Milliseconds since 1970 UTC; `created` is 0 where the file system
    // keeps no birth time.
    qint64 created = 0;
    qint64 modified = 0;
    qint64 accessed = 0;

    bool isDir() const { return reachable && S_ISDIR(mode); }
    bool isFile() const { return reachable && S_ISREG(mode); }
    // The mode in Qt's permission bits (QFileDevice::Permission), with
    // `user` (4 read, 2 write, 1 execute) as this user's.
    int permissionBits(int user) const
    {
        const int bits = int(mode);
        return (bits >> 6 & 7) << 12 | user << 8 | (bits >> 3 & 7) << 4 | (bits & 7);
    }
};

// Walks a folder of this computer from descriptors: every folder is opened
// relative to the one holding it and every entry read relative to its
// folder, with one statx per entry (two for a link). A name that is swapped
// for a link while the walk runs is therefore never entered as the folder
// it was.
//
// Without a bound, links are read as their targets and a recursive walk
// enters the folders they lead to. With a bound folder, the start folder
// and every link target must lie in it, checked on the descriptor that was
// opened (not on a path opened again later); a link that leads out of it is
// read as one that leads nowhere and never entered. Either way a recursive
// walk enters each folder once, so link cycles end.
//
// Entries come in pre-order: a folder's entries follow it at once. One
// descriptor stays open per level of depth. Not thread-safe; use one walk
// on one thread.
class FolderWalk
{
public:
    // `start`: a cleaned absolute path. `bound`: empty, or an existing folder.
    FolderWalk(const QString& start, bool recursive, const QString& bound = QString());
    ~FolderWalk();
    FolderWalk(const FolderWalk&) = delete;
    FolderWalk& operator=(const FolderWalk&) = delete;

    // Whether the start folder is open; if not, `openError` is its errno.
    bool isOpen() const { return m_opened; }
    int openError() const { return m_openError; }
    // The start folder opened but lies outside the bound.
    bool startsOutsideBound() const { return m_outsideBound; }

    // The next entry, valid until the next call; null at the end.
    const WalkEntry* next();
    // The entry that `next` returned last, opened read-only without
    // blocking, when it is a regular file the walk may read; else -1.
    // Valid until the next call of `next`; the caller closes it.
    int openFile() const;

private:
    struct Level
    {
        DIR* dir;
        QString prefix; // the folder's path ending in "/"
    };

    // Whether an open descriptor lies in the bound (always without one).
    bool isWithinBound(int fd) const;
    void readEntry(int folderFd, const char* name, WalkEntry& entry);
    // Enters the folder open at `fd` next, unless the walk was there already.
    void enterLater(int fd, const QString& path);
    void push(int fd, const QString& path);


    bool m_recursive;
    QString m_bound;
    bool m_bounded;
    std::vector<Level> m_levels;
    std::set<std::pair<dev_t, ino_t>> m_entered;
    int m_pendingFd = -1;
    QString m_pendingPath;
    // The folder opened through the current entry when it is a link within
    // the bound (an O_PATH descriptor), to enter or read from.
    int m_linkFd = -1;
    QByteArray m_currentName;
    WalkEntry m_current;
    int m_openError = 0;
    bool m_outsideBound = false;
    bool m_opened = false;
};

// Whether the open descriptor lies in `folder` (a canonical path) now, as
// the kernel tells where it is; false when that cannot be told. Checked on
// what was opened, it holds however the path was swapped before.
bool descriptorLiesIn(int fd, const QString& folder);

// What this process may do with a file of the given mode, owner and group,
// as access(2) answers it for the real user, from the mode alone: bits 4
// read, 2 write, 1 execute (search, for a folder).
class AccessRights
{
public:
    AccessRights();
    int of(mode_t mode, uid_t owner, gid_t group) const;

private:
    uid_t m_user;
    std::vector<gid_t> m_groups;
};

} // namespace remote::filesys
