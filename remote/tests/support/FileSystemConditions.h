#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <functional>
#include <vector>

// States a host's file system can be in that a plain temporary folder is
// not: few descriptors left, a tree deeper than a path can name, folders a
// superuser cannot open, a read-only mount, access lists. Each is made for
// the calling thread or process only while its object lives; what cannot
// be made here (not root, no mount namespace, no access lists) says so, for
// the test to skip.
namespace testsupport {

// The process's soft limit of open descriptors lowered to `limit` (or to
// the lowest free descriptor with -1, so that the next open fails) while
// the object lives.
class DescriptorLimit
{
public:
    explicit DescriptorLimit(long limit);
    ~DescriptorLimit();
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;

    bool isSet() const { return m_set; }

private:
    unsigned long m_saved = 0;
    bool m_set = false;
};

// A new temporary folder in memory (under /dev/shm where there is one),
// where thousands of folders are quick to make and remove, removed with
// all it holds however deep.
class MemoryFolder
{
public:
    MemoryFolder();
    ~MemoryFolder();
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;

    // Empty when it could not be made.
    QString path() const { return m_path; }
    QString at(const QString& relative) const { return m_path + QLatin1Char('/') + relative; }

private:
    QString m_path;
};

// A chain of `depth` folders named "d" below `root` (a new folder), each
// holding one file whose name and size tell its depth; made and later
// removed relative to descriptors, so no path must name its bottom. The
// entries as a recursive listing of `root` names them, in no order.
struct DeepTree
{
    QStringList entries;
    qint64 filesSize = 0;
};
DeepTree makeDeepTree(const QString& root, int depth);
// The same chain with a file only at the levels `holdsFile` picks.
DeepTree makeDeepTree(const QString& root, int depth, const std::function<bool(int level)>& holdsFile);
// What a chain of folders at `root` (one sub-folder in each) holds, read
// down through descriptors and named as makeDeepTree names it; `ok` false
// when a folder cannot be read or holds two sub-folders.
DeepTree readDeepTree(const QString& root, bool& ok);
// The folder `depth` levels down the chain of a deep tree at `root`, opened
// through the folders above it (no path names it); -1 when it is not there.
int openDeepFolder(const QString& root, int depth);
// Removes a tree of any depth holding one descriptor at a time.
bool removeDeepTree(const QString& root);

// While it lives, the calling thread's effective capabilities lack the
// override of file modes, so a superuser is refused what a mode refuses
// anyone else. Does nothing for another user, whom modes bind anyway.
class ModesBindThisThread
{
public:
    ModesBindThisThread();
    ~ModesBindThisThread();
    ModesBindThisThread(const ModesBindThisThread&) = delete;
    ModesBindThisThread& operator=(const ModesBindThisThread&) = delete;

    bool holds() const { return m_holds; }

private:
    unsigned m_saved[2] = {0, 0};
    bool m_dropped = false;
    bool m_holds = false;
};

// The calling thread in a mount namespace of its own (other threads, and
// other processes, keep theirs), in which tmpfs folders are mounted and
// mounted again with other flags; all are unmounted when the object goes.
class ThreadMounts
{
public:
    ThreadMounts();
    ~ThreadMounts();
    ThreadMounts(const ThreadMounts&) = delete;
    ThreadMounts& operator=(const ThreadMounts&) = delete;

    // False where this thread cannot have a namespace of its own (not root).
    bool isOwn() const { return m_own; }
    bool mountTmpfs(const QString& folder);
    // The mount at `folder` with the flags of mount(2) (MS_RDONLY,
    // MS_NOEXEC ...) in place of those it had.
    bool remount(const QString& folder, unsigned long flags);

private:
    std::vector<QString> m_mounted;
    bool m_own = false;
};

// While it lives, the calling thread's real and effective user is "nobody"
// with no groups, so access(2) answers for that user; the process keeps its
// own. Only a superuser can switch.
class ThreadAsNobody
{
public:
    ThreadAsNobody();
    ~ThreadAsNobody();
    ThreadAsNobody(const ThreadAsNobody&) = delete;
    ThreadAsNobody& operator=(const ThreadAsNobody&) = delete;

    bool holds() const { return m_holds; }
    static uid_t user();

private:
    std::vector<gid_t> m_groups;
    bool m_holds = false;
};

// An access list on `path` that gives `nobody` the rights `nobodyRights`
// (4 read, 2 write, 1 execute) beside the owner's, the owning group's and
// others' bits of `mode`; the mask becomes the group bits of `mode` joined
// with `nobodyRights`, as setfacl makes it. False where the file system
// keeps no access lists.
bool setAccessListForNobody(const QString& path, mode_t mode, int nobodyRights);

} // namespace testsupport
