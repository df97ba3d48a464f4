#pragma once

#include "remote/base/Error.h"
#include "remote/filesys/FolderBound.h"
#include "remote/filesys/FileRecords.h"
#include "remote/filesys/FolderIdentity.h"

#include <QByteArray>
#include <QString>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace remote::filesys {

// Every name of the open folder `fd` but "." and "..", each ended by NUL,
// read on from the descriptor's place: 0, or the errno where the reading
// stopped (`names` then holds those read before). `buffer` is room to read
// into, kept between calls.
int readFolderNames(int fd, std::string& names, std::vector<char>& buffer);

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
    // A removal walk's second coming of a folder, once everything in it
    // came: the walk is back in the folder that holds it.
    bool done = false;
    // A removal walk's folder on another mount than the folder holding it
    // (a file system mounted on it): never entered, its second coming
    // follows at once.
    bool onOtherMount = false;

    bool isDir() const { return reachable && S_ISDIR(mode); }
    bool isFile() const { return reachable && S_ISREG(mode); }
    // The mode in Qt's permission bits (QFileDevice::Permission), with
    // `user` (4 read, 2 write, 1 execute) as this user's.
    int permissionBits(int user) const { return int(File::permissionsOf(mode, user)); }
};

// What this process may do with a file of the given mode, owner and group,
// as access(2) answers it for the real user, from the mode alone: bits 4
// read, 2 write, 1 execute (search, for a folder). The mode tells it for
// the superuser and the file's owner, whose rights no access list changes,
// on a writable local file system; for anyone else an access list may
// (FolderWalk::rights asks the system then).
class AccessRights
{
public:
    AccessRights();
    int of(mode_t mode, uid_t owner, gid_t group) const;
    bool modeTellsFor(uid_t owner) const { return m_user == 0 || owner == m_user; }
    // The most an access list may give: the superuser everything, the owner
    // the owner's bits, anyone else the group's (the list's mask) or others'.
    int mostOf(mode_t mode, uid_t owner) const;

private:
    uid_t m_user;
    std::vector<gid_t> m_groups;
};

// Walks a folder of this computer from descriptors: every folder is opened
// relative to the one holding it and every entry read relative to its
// folder, with one statx per entry (two for a link). A name that is swapped
// for a link while the walk runs is therefore never entered as the folder
// it was.
//
// Without a bound, links are read as their targets and a recursive walk
// enters the folders they lead to. With a bound folder (held open,
// BoundFolder), the start is opened from the bound's descriptor one name
// at a time, never through a link, and every link target must lie in it,
// checked on the descriptor that was opened against the folder held (not
// on a path resolved again), however deep (FolderBound.h);
// a link that leads out of it is read as one that leads nowhere and never
// entered. A folder taken by its name, not following a link, lies where
// the one that holds it does; one the walk is back in through its parents
// is checked again. Either way a recursive
// walk enters each folder once, so link cycles end.
//
// Entries come in pre-order: a folder's entries follow it at once. A
// folder's names are read whole when it is entered, so however deep the
// tree, only the folders nearest the walk's place (and the start) stay
// open: one further up is closed, and opened again when the walk is back
// in it, through the parents of a folder below or down from the start, and
// taken only when it is the very folder that was left (device and inode);
// those above it that it will be back in are opened again with it.
// A folder that cannot be opened, or is no longer there to go back to,
// ends the walk with `failure`. Not thread-safe; use one walk on one
// thread.
//
// A removal walk (an erase's) goes through a folder reached from the one
// holding it, to remove what it finds: links are read as links (they lead
// nowhere it goes) and never entered, and every folder comes twice, first
// as it is read and then, with `done`, once everything in it came, when
// `folderFd` is the folder that holds it again, so that it can go by its
// name there. A folder it cannot enter or read is not entered and its
// second coming follows at once: removing it tells. It stays on the mount
// of its start, as `rm --one-file-system` does: a folder on another mount
// is not entered either (`onOtherMount`), and a start on another mount
// than the folder holding it is not opened (`startsOnOtherMount`), so no
// mounted file system is emptied by it. Entries carry no path,
// however deep the tree. The folders it goes back to are taken only when
// they are the very ones it left, through the parent of the folder below,
// so a folder moved or replaced meanwhile ends the walk with `failure`
// (FAIL, ENOENT) rather than leading it into what took its place.
class FolderWalk
{
public:
    // `start`: a cleaned absolute path. `bound`: empty for none.
    FolderWalk(const QString& start, bool recursive, const BoundFolder& bound = BoundFolder());
    // A removal walk of the folder `name` in the open folder `holderFd`.
    FolderWalk(int holderFd, const QByteArray& name);
    ~FolderWalk();
    FolderWalk(const FolderWalk&) = delete;
    FolderWalk& operator=(const FolderWalk&) = delete;

    // Whether the start folder is open; if not, `openError` is its errno.
    bool isOpen() const { return m_opened; }
    int openError() const { return m_openError; }
    // The start lies outside the bound, or is reached through a link.
    bool startsOutsideBound() const { return m_outsideBound; }
    // A removal walk's start lies on another mount than the folder holding
    // it, so it was not opened.
    bool startsOnOtherMount() const { return m_startsOnOtherMount; }

    // The next entry, valid until the next call; null at the end.
    const WalkEntry* next();
    // The entry that `next` returned last, opened read-only without
    // blocking, when it is a regular file the walk may read; else -1.
    // Valid until the next call of `next`; the caller closes it.
    int openFile() const;
    // The open folder that holds the entry `next` returned last, and the
    // entry's name there as the file system keeps it: the place to act on
    // it relative to (unlinkat, for one). Valid until the next call of
    // `next`; -1 and null at the end.
    int folderFd() const { return m_levels.empty() ? -1 : m_levels.back().fd; }
    const char* entryName() const { return m_currentName; }
    // What this process may do with the entry that `next` returned last, as
    // access(2) answers it for the real user: bits 4 read, 2 write, 1
    // execute (search, for a folder); 0 for one that leads nowhere. From the
    // mode where it tells (this user's own or the superuser's, on a local
    // file system), else asked of the system relative to the folder.
    int rights() const;

    // Why the walk could not read all it had to, OK when it could: the
    // start or a folder below could not be opened or read (ACCESS_DENIED
    // where permission was refused, FAIL otherwise, with the folder's path
    // and the system's reason as text and errno), or a folder the walk had
    // closed was moved or replaced before it was back in it (FAIL, ENOENT).
    // A folder gone, or swapped for a link or a file, between reading its
    // name and entering it is passed over, as one never entered (a removal
    // walk's comes back at once instead). The start outside the bound is
    // `startsOutsideBound`, not a failure.
    base::Error failure() const;
    bool hasFailed() const { return m_failedError != 0 || (!m_opened && m_openError != 0); }

private:
    // A folder of the walk, from the start down to the walk's place.
    struct Level
    {
        int fd = -1; // -1 while it is closed
        QString prefix; // the folder's path ending in "/"
        QByteArray name; // its name in the folder above
        bool throughLink = false; // entered through a link of that name
        FolderIdentity identity;
        mode_t mode = 0; // as the folder above listed it
        bool readOnly = false;
        bool noExec = false; // its files do not run
        bool serverDecides = true; // its rights are the file server's
        std::string names; // its entries' names, each ended by NUL
        size_t nextName = 0;
    };

    // Whether an open descriptor lies in the bound (always without one).
    bool isWithinBound(int fd) const;
    void readEntry(int folderFd, const char* name, WalkEntry& entry);
    void noteTarget(const struct statx& target);
    // Enters the folder open at `fd` next, unless the walk was there
    // already (then false, and `fd` closed).
    bool enterLater(int fd, const QString& path, const char* name, bool throughLink);
    // Reads the folder's names and makes it the walk's place: 0, or the
    // errno with the folder closed and `level` as it was.
    int enter(Level& level);
    // Closes the folder the walk is done with, and those above it that are
    // done too; opens the one it goes back to again when it was closed.
    void leave();
    // A removal walk's step up: the folder it is done with closed and
    // made the current entry (done), the one above open again; false at
    // the end or when the one above is not there as it was.
    bool leaveDone();
    QString folderPath(const Level& level) const;
    // The closed folder at `index` opened again, from the open one at
    // `below` up through its parents or else down from the start by the
    // names the walk took; -1 and `error` when it is not there as it was.
    int reopen(size_t index, int belowFd, size_t below, int& error) const;
    // Back in the folder at `index`, opened again: the closed folders
    // above it that have names left opened too, through their parents, as
    // many as the walk holds, and the highest checked against the bound
    // for all. 0, or the errno with `failed` the level that was not there
    // as it was, or no longer in the bound (ENOENT).
    int holdAbove(size_t index, size_t& failed);
    int climbTo(size_t index, int belowFd, size_t steps, int& error) const;
    int descendTo(size_t index, int& error) const;
    // Whether the open folder is that level's (and in the bound).
    bool isLevel(int fd, const Level& level) const;
    void fail(int error, const QString& path);
    int askedRights(const Level& folder, int candidates) const;

    bool m_recursive;
    QString m_start;
    BoundFolder m_bound;
    bool m_bounded;
    bool m_removal = false;
    // The current folder entry (of a removal walk) could not be entered:
    // its second coming is next.
    bool m_doneAtOnce = false;
    QByteArray m_doneName;
    std::vector<Level> m_levels;
    // The open levels below the start are in [m_heldFrom, top]; a level
    // there the walk is done with may be closed.
    size_t m_heldFrom = 1;
    std::vector<char> m_buffer;
    std::set<std::pair<dev_t, ino_t>> m_entered;
    Level m_pending;
    // The folder opened through the current entry when it is a link within
    // the bound (an O_PATH descriptor), to enter or read from.
    int m_linkFd = -1;
    const char* m_currentName = nullptr;
    quint64 m_currentMount = 0;
    bool m_currentImmutable = false;
    WalkEntry m_current;
    AccessRights m_access;
    int m_openError = 0;
    int m_failedError = 0;
    QString m_failedPath;
    bool m_outsideBound = false;
    bool m_startsOnOtherMount = false;
    bool m_opened = false;
};

} // namespace remote::filesys
