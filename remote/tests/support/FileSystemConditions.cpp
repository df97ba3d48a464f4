/*
 * Puts the calling thread or the process into unusual file-system states and takes it out again:
 * each constructor makes a state and records whether that worked, and its destructor undoes what
 * was recorded. The tree functions walk chains of folders through descriptors, opening each step
 * relative to the one before, so only the root has to fit in a path. makeDeepTree and readDeepTree
 * name their entries alike, which lets a test compare the two results. Objects that change
 * capabilities, mounts or users must be destroyed on the thread that made them, because their
 * system calls act on the caller.
 */
#include "remote/tests/support/FileSystemConditions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace testsupport {

// ---- descriptors --------------------------------------------------------------------

DescriptorLimit::DescriptorLimit(long limit)
{
    struct rlimit current {};
    if (::getrlimit(RLIMIT_NOFILE, &current) != 0)
        return;
    // An open takes the lowest free number, so the probe finds where the limit must lie. With 0 to
    // 9 in use it gets 10, and a soft limit of 10 permits numbers up to 9: the next open fails.
    // Descriptors already open above the limit stay usable.
    if (limit < 0) {
        limit = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (limit < 0)
            return;
        ::close(int(limit));
    }
    m_saved = current.rlim_cur;
    struct rlimit lowered = current;
    // The hard limit is passed on unchanged; lowering it too would keep a process without
    // privileges from raising the soft limit again.
    lowered.rlim_cur = rlim_t(limit);
    m_set = ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
}

DescriptorLimit::~DescriptorLimit()
{
    if (!m_set)
        return;
    // Read again so that the hard limit goes back as it is now; only the soft limit is restored.
    struct rlimit current {};
    ::getrlimit(RLIMIT_NOFILE, &current);
    current.rlim_cur = m_saved;
    ::setrlimit(RLIMIT_NOFILE, &current);
}

// ---- deep trees ---------------------------------------------------------------------

MemoryFolder::MemoryFolder()
{
    const QString parent = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                                             : QDir::tempPath();
    // mkdtemp writes the chosen name over the X's in this buffer, so it must be a writable copy.
    // On failure m_path stays empty, which the destructor takes as nothing to remove.
    QByteArray pattern = QFile::encodeName(parent + QStringLiteral("/kv-memory-XXXXXX"));
    if (::mkdtemp(pattern.data()))
        m_path = QFile::decodeName(pattern);
}

MemoryFolder::~MemoryFolder()
{
    if (!m_path.isEmpty())
        removeDeepTree(m_path);
}

DeepTree makeDeepTree(const QString& root, int depth)
{
    return makeDeepTree(root, depth, [](int) { return true; });
}

// With depth 2 and a file at each level the entries are root/d, root/d/f1, root/d/d and
// root/d/d/f2, and filesSize is 2 + 3 = 5. The root itself is not listed. A failure on the way
// ends the chain early and returns what was made so far, so a caller notices it by the missing
// entries.
DeepTree makeDeepTree(const QString& root, int depth, const std::function<bool(int level)>& holdsFile)
{
    DeepTree tree;
    const QByteArray native = QFile::encodeName(root);
    // An existing root fails here and gives an empty tree, so the chain is not mixed with older
    // content.
    if (::mkdir(native.constData(), 0755) != 0)
        return tree;
    int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QString path = root;
    for (int level = 1; level <= depth && fd >= 0; ++level) {
        if (::mkdirat(fd, "d", 0755) != 0)
            break;
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(fd);
        // The child's descriptor takes the place of its parent's, so the number of open
        // descriptors does not grow with depth. After a failed open it is -1, which ends the loop.
        fd = next;
        path += QStringLiteral("/d");
        tree.entries << path;
        if (!holdsFile(level))
            continue;
        // Names that differ by level sort before "d" in some folders and
        // after it in others, whatever order the file system keeps.
        const QByteArray name = "f" + QByteArray::number(level);
        const int file = ::openat(fd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (file < 0)
            break;
        // Sizes run from 1 to 7 bytes and repeat: level 1 gives 2, level 6 gives 7, level 7 gives
        // 1. No file is empty, so each one counts in filesSize.
        const QByteArray content(level % 7 + 1, 'x');
        const bool written = ::write(file, content.constData(), size_t(content.size())) == content.size();
        ::close(file);
        if (!written)
            break;
        tree.entries << path + QLatin1Char('/') + QString::fromLatin1(name);
        tree.filesSize += content.size();
    }
    if (fd >= 0)
        ::close(fd);
    return tree;
}

// Depth 0 gives the root itself. The caller owns the returned descriptor and has to close it.
int openDeepFolder(const QString& root, int depth)
{
    int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 1; level <= depth && fd >= 0; ++level) {
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(fd);
        fd = next;
    }
    return fd;
}

namespace {

struct FolderEntry
{
    QByteArray name;
    // When false, `info` holds nothing usable and the entry's type is unknown.
    bool known = false; // its lstat could be taken
    struct stat info {};
};

// The entries of the open folder ("." and ".." left out), each with its
// lstat where it could be taken; false when the folder cannot be read.
bool readEntries(int fd, std::vector<FolderEntry>& entries)
{
    entries.clear();
    // closedir closes the descriptor it was given, so the listing works on a duplicate and `fd`
    // stays open for the caller. The two share one read position: to list a folder again, open it
    // anew, as removeDeepTree does through "..".
    const int listing = ::dup(fd);
    DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!dir) {
        // fdopendir takes the descriptor over only when it succeeds, so after a failure it is
        // still ours to close.
        if (listing >= 0)
            ::close(listing);
        return false;
    }
    while (const struct dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        FolderEntry found;
        found.name = entry->d_name;
        // Links are not followed: a link to a folder counts as a plain entry, to be listed or
        // unlinked but not entered.
        found.known = ::fstatat(fd, entry->d_name, &found.info, AT_SYMLINK_NOFOLLOW) == 0;
        entries.push_back(found);
    }
    ::closedir(dir);
    return true;
}

} // namespace

DeepTree readDeepTree(const QString& root, bool& ok)
{
    DeepTree tree;
    ok = false;
    int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QString path = root;
    std::vector<FolderEntry> entries;
    // Each round lists one folder, then steps into its only sub-folder. An unreadable folder or a
    // failed open ends the loop with `ok` still false, and the tree keeps what was gathered until
    // then.
    while (fd >= 0 && readEntries(fd, entries)) {
        QByteArray folder;
        bool readable = true;
        for (const FolderEntry& entry : entries) {
            // A second sub-folder would make this a branching tree, of which only one branch could
            // be followed; an entry of unknown type might be such a folder. Both stop the walk.
            if (!entry.known || (S_ISDIR(entry.info.st_mode) && !folder.isEmpty())) {
                readable = false;
                break;
            }
            if (S_ISDIR(entry.info.st_mode)) {
                folder = entry.name;
                continue;
            }
            tree.entries << path + QLatin1Char('/') + QFile::decodeName(entry.name);
            tree.filesSize += entry.info.st_size;
        }
        if (!readable)
            break;
        // The bottom of the chain: the only place where `ok` becomes true.
        if (folder.isEmpty()) {
            ok = true;
            break;
        }
        const int below = ::openat(fd, folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(fd);
        fd = below;
        path += QLatin1Char('/') + QFile::decodeName(folder);
        tree.entries << path;
    }
    if (fd >= 0)
        ::close(fd);
    return tree;
}

namespace {

// Removes every entry of the open folder but sub-folders and names the
// first sub-folder, if any.
bool emptyAllButFolders(int fd, QByteArray& folder)
{
    folder.clear();
    std::vector<FolderEntry> entries;
    if (!readEntries(fd, entries))
        return false;
    bool ok = true;
    for (const FolderEntry& entry : entries) {
        // An entry of unknown type is left alone without being an error here. If it is still
        // there, removing the folder that holds it fails later.
        if (!entry.known)
            continue;
        if (S_ISDIR(entry.info.st_mode)) {
            if (folder.isEmpty())
                folder = entry.name;
            continue;
        }
        // The call stands before `&& ok` so that the remaining entries are still removed after one
        // has failed.
        ok = ::unlinkat(fd, entry.name.constData(), 0) == 0 && ok;
    }
    return ok;
}

} // namespace

// Branching trees work too. With root/a and root/b it goes down into one, empties it, comes back
// up, removes it, lists the root again and finds the other; when no sub-folder is left, the root
// goes last.
bool removeDeepTree(const QString& root)
{
    const QByteArray native = QFile::encodeName(root);
    int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // A root that is not there counts as removed. A symbolic link in its place is not followed and
    // gives false.
    if (fd < 0)
        return errno == ENOENT;
    // Down to a folder without sub-folders, then up through ".." removing
    // it; the names on the way down are all that is kept.
    std::vector<QByteArray> names;
    for (;;) {
        QByteArray folder;
        if (!emptyAllButFolders(fd, folder)) {
            ::close(fd);
            return false;
        }
        if (!folder.isEmpty()) {
            const int below = ::openat(fd, folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (below < 0) {
                ::close(fd);
                return false;
            }
            ::close(fd);
            fd = below;
            names.push_back(folder);
            continue;
        }
        // No names left means the descriptor is at the root again, which is now empty and can be
        // removed by its path.
        if (names.empty()) {
            ::close(fd);
            return ::rmdir(native.constData()) == 0;
        }
        // The folder just emptied is removed from its parent under the name kept on the way down,
        // so `names` has to match the current depth exactly.
        const int above = ::openat(fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        if (above < 0 || ::unlinkat(above, names.back().constData(), AT_REMOVEDIR) != 0) {
            if (above >= 0)
                ::close(above);
            return false;
        }
        names.pop_back();
        // The parent has a fresh descriptor, so the next round lists it from the start and finds
        // any further sub-folder.
        fd = above;
    }
}

// ---- capabilities -------------------------------------------------------------------

namespace {

// Both capabilities have numbers below 32 (1 and 2, so the mask is 6) and therefore lie in the
// first of the two data words.
constexpr unsigned kModeOverrides = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;

} // namespace

ModesBindThisThread::ModesBindThisThread()
{
    if (::geteuid() != 0) {
        m_holds = true;
        return;
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the interface passes 64 capability bits as two structures, so the array must
    // have two elements. The 0 in the header names the calling thread.
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return;
    m_saved[0] = data[0].effective;
    m_saved[1] = data[1].effective;
    // Only the effective set loses the bits. They stay in the permitted set, without which the
    // destructor could not raise them again.
    data[0].effective &= ~kModeOverrides;
    // The capabilities of a thread are its own: the raw call changes this one.
    m_dropped = ::syscall(SYS_capset, &header, data) == 0;
    m_holds = m_dropped;
}

ModesBindThisThread::~ModesBindThisThread()
{
    if (!m_dropped)
        return;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    // Fetched again so that the permitted and inheritable sets are written back as they are now,
    // with only the effective set replaced.
    if (::syscall(SYS_capget, &header, data) != 0)
        return;
    data[0].effective = m_saved[0];
    data[1].effective = m_saved[1];
    ::syscall(SYS_capset, &header, data);
}

// ---- mounts -------------------------------------------------------------------------

ThreadMounts::ThreadMounts()
{
    // A mount namespace belongs to a thread: only this one moves, and its
    // mounts stay private so that none reaches the namespace it came from.
    m_own = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0
            && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

ThreadMounts::~ThreadMounts()
{
    // Last mounted goes first, since a later mount may lie inside an earlier one. MNT_DETACH lets
    // a mount go even while something in it is still open.
    for (auto it = m_mounted.rbegin(); it != m_mounted.rend(); ++it)
        ::umount2(QFile::encodeName(*it).constData(), MNT_DETACH);
}

bool ThreadMounts::mountTmpfs(const QString& folder)
{
    const QByteArray native = QFile::encodeName(folder);
    // Without a namespace of its own the thread does not reach the mount call, so the mounts that
    // others see cannot change.
    if (!m_own || ::mount("tmpfs", native.constData(), "tmpfs", 0, "size=4m,mode=0755") != 0)
        return false;
    m_mounted.push_back(folder);
    return true;
}

bool ThreadMounts::remount(const QString& folder, unsigned long flags)
{
    return m_own && ::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | flags, nullptr) == 0;
}

// ---- users --------------------------------------------------------------------------

uid_t ThreadAsNobody::user()
{
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? nobody->pw_uid : uid_t(-1);
}

ThreadAsNobody::ThreadAsNobody()
{
    // The result lies in storage that another getpwnam call may overwrite, so user() must not be
    // called while this pointer is in use.
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || !nobody)
        return;
    // A size of 0 only asks for the number of groups; the second call fetches them for the
    // destructor to restore.
    const int count = ::getgroups(0, nullptr);
    m_groups.resize(size_t(count > 0 ? count : 0));
    if (count > 0 && ::getgroups(count, m_groups.data()) != count)
        return;
    // The raw calls change the calling thread alone (the library's wrappers
    // would change every thread); the saved ids stay root's, to come back.
    if (::syscall(SYS_setgroups, 0, nullptr) != 0)
        return;
    // The group changes before the user: once the effective user is not root, the thread may no
    // longer set its groups. The destructor goes the other way round and takes root back first.
    if (::syscall(SYS_setresgid, nobody->pw_gid, nobody->pw_gid, 0) != 0
        || ::syscall(SYS_setresuid, nobody->pw_uid, nobody->pw_uid, 0) != 0) {
        ::syscall(SYS_setresgid, 0, 0, 0);
        ::syscall(SYS_setgroups, m_groups.size(), m_groups.data());
        return;
    }
    m_holds = true;
}

ThreadAsNobody::~ThreadAsNobody()
{
    if (!m_holds)
        return;
    ::syscall(SYS_setresuid, 0, 0, 0);
    ::syscall(SYS_setresgid, 0, 0, 0);
    ::syscall(SYS_setgroups, m_groups.size(), m_groups.data());
}

// ---- access lists -------------------------------------------------------------------

bool setAccessListForNobody(const QString& path, mode_t mode, int nobodyRights)
{
    // The kernel's form of an access list (linux/posix_acl_xattr.h): a
    // version, then the entries sorted by tag and id.
    struct Entry
    {
        std::uint16_t tag;
        std::uint16_t rights;
        std::uint32_t id;
    };
    constexpr std::uint32_t kVersion = 2;
    constexpr std::uint32_t kNoId = 0xffffffff;
    // A mode of 0640 splits into 6 for the owner, 4 for the group and 0 for others.
    const int owner = int(mode >> 6) & 7;
    const int group = int(mode >> 3) & 7;
    const int others = int(mode) & 7;
    // The mask caps what the named user gets, so it has to include nobodyRights. Mode 0600 with
    // nobodyRights 4 gives owner 6, nobody 4, group 0, mask 4 and others 0; stat then shows the
    // mask as the group bits, 0640.
    const Entry entries[] = {
        {0x01, std::uint16_t(owner), kNoId},
        {0x02, std::uint16_t(nobodyRights), std::uint32_t(ThreadAsNobody::user())},
        {0x04, std::uint16_t(group), kNoId},
        {0x10, std::uint16_t(group | nobodyRights), kNoId},
        {0x20, std::uint16_t(others), kNoId},
    };
    // The value is the 4-byte version followed by five entries of 8 bytes, 44 bytes in all; the
    // fields of Entry leave no padding between them.
    QByteArray value(reinterpret_cast<const char*>(&kVersion), sizeof(kVersion));
    value.append(reinterpret_cast<const char*>(entries), sizeof(entries));
    return ::setxattr(QFile::encodeName(path).constData(), "system.posix_acl_access", value.constData(),
                      size_t(value.size()), 0)
           == 0;
}

} // namespace testsupport
