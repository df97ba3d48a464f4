#include "remote/filesys/FolderWalk.h"

#include "remote/filesys/FolderBound.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace remote::filesys {

namespace {

constexpr unsigned kAttributes = STATX_TYPE | STATX_MODE | STATX_UID | STATX_GID | STATX_SIZE | STATX_INO
                                 | STATX_ATIME | STATX_MTIME | STATX_BTIME | STATX_MNT_ID;

// Folders kept open below the start, those nearest the walk's place.
constexpr size_t kHeldLevels = 32;
constexpr size_t kNamesBufferBytes = 32768;

qint64 msecs(const struct statx_timestamp& time)
{
    return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
}

void takeTimes(const struct statx& info, WalkEntry& entry)
{
    entry.created = (info.stx_mask & STATX_BTIME) ? msecs(info.stx_btime) : 0;
    entry.modified = msecs(info.stx_mtime);
    entry.accessed = msecs(info.stx_atime);
}

void takeTarget(const struct statx& info, WalkEntry& entry)
{
    entry.reachable = true;
    entry.mode = info.stx_mode;
    entry.owner = info.stx_uid;
    entry.group = info.stx_gid;
    entry.size = qint64(info.stx_size);
    takeTimes(info, entry);
}

bool isDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

// A folder gone, or swapped for a link or a file, since its name was read:
// passed over, as a folder the walk never found.
bool isGoneOrSwapped(int error)
{
    return error == ENOENT || error == ELOOP || error == ENOTDIR;
}

// File systems on which the server decides what a user may do, whatever
// the mode says.
bool serverDecides(__fsword_t type)
{
    switch (std::uint32_t(type)) {
    case NFS_SUPER_MAGIC:
    case SMB_SUPER_MAGIC:
    case CIFS_SUPER_MAGIC:
    case SMB2_SUPER_MAGIC:
    case FUSE_SUPER_MAGIC:
    case V9FS_MAGIC:
    case CEPH_SUPER_MAGIC:
    case AFS_SUPER_MAGIC:
    case AFS_FS_MAGIC:
    case CODA_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

// Whether a folder lies on another mount than the one holding it; not
// where the system does not tell.
bool liesOnAnotherMount(quint64 mount, quint64 holderMount)
{
    return mount != 0 && holderMount != 0 && mount != holderMount;
}

// Whether the descriptor has the file of those attributes open.
bool isOpenAt(int fd, const struct stat& file)
{
    struct stat info = {};
    return fd >= 0 && ::fstat(fd, &info) == 0 && info.st_dev == file.st_dev && info.st_ino == file.st_ino;
}

} // namespace

int readFolderNames(int fd, std::string& names, std::vector<char>& buffer)
{
    buffer.resize(kNamesBufferBytes);
    for (;;) {
        const ssize_t got = ::getdents64(fd, buffer.data(), buffer.size());
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const struct dirent64*>(buffer.data() + at);
            at += entry->d_reclen;
            if (!isDotOrDotDot(entry->d_name))
                names.append(entry->d_name, std::strlen(entry->d_name) + 1);
        }
    }
}

FolderWalk::FolderWalk(const QString& start, bool recursive, const BoundFolder& bound)
    : m_recursive(recursive)
    , m_start(start)
    , m_bound(bound)
    , m_bounded(!bound.isEmpty())
{
    // Within a bound the start lies in it as it is reached: from the
    // bound's descriptor, never through a link.
    constexpr int kStartFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    const int fd = m_bounded ? m_bound.openInside(start, kStartFlags)
                             : ::open(QFile::encodeName(start).constData(), kStartFlags);
    if (fd < 0) {
        if (m_bounded && (errno == EXDEV || errno == ELOOP))
            m_outsideBound = true;
        else
            m_openError = errno;
        return;
    }
    Level level;
    level.fd = fd;
    if (!identify(fd, level.identity)) {
        m_openError = errno;
        ::close(fd);
        return;
    }
    m_opened = true;
    m_entered.insert({level.identity.device, level.identity.inode});
    level.prefix = start.endsWith(QLatin1Char('/')) ? start : start + QLatin1Char('/');
    if (const int error = enter(level))
        fail(error, folderPath(level));
}

FolderWalk::FolderWalk(int holderFd, const QByteArray& name)
    : m_recursive(true)
    , m_start(QFile::decodeName(name))
    , m_bounded(false)
    , m_removal(true)
{
    const int fd = ::openat(holderFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        m_openError = errno;
        return;
    }
    Level level;
    level.fd = fd;
    level.name = name;
    if (!identify(fd, level.identity)) {
        m_openError = errno;
        ::close(fd);
        return;
    }
    FolderIdentity holder;
    if (identify(holderFd, holder) && liesOnAnotherMount(level.identity.mount, holder.mount)) {
        ::close(fd);
        m_startsOnOtherMount = true;
        return;
    }
    m_opened = true;
    m_entered.insert({level.identity.device, level.identity.inode});
    if (const int error = enter(level))
        fail(error, folderPath(level));
}

FolderWalk::~FolderWalk()
{
    if (m_pending.fd >= 0)
        ::close(m_pending.fd);
    if (m_linkFd >= 0)
        ::close(m_linkFd);
    for (const Level& level : m_levels) {
        if (level.fd >= 0)
            ::close(level.fd);
    }
}

bool FolderWalk::isWithinBound(int fd) const
{
    return !m_bounded || descriptorLiesIn(fd, m_bound);
}

bool FolderWalk::isLevel(int fd, const Level& level) const
{
    FolderIdentity found;
    return identify(fd, found) && found.isSameFolder(level.identity);
}

QString FolderWalk::folderPath(const Level& level) const
{
    // A removal walk keeps names only.
    if (level.prefix.isEmpty())
        return QFile::decodeName(level.name);
    return level.prefix.size() > 1 ? level.prefix.chopped(1) : level.prefix;
}

void FolderWalk::fail(int error, const QString& path)
{
    if (m_failedError != 0)
        return;
    m_failedError = error;
    m_failedPath = path;
}

base::Error FolderWalk::failure() const
{
    const int error = m_opened ? m_failedError : m_openError;
    if (error == 0)
        return base::Error();
    const QString& path = m_opened ? m_failedPath : m_start;
    const base::ErrorCode code = (error == EACCES || error == EPERM) ? base::ACCESS_DENIED : base::FAIL;
    return base::Error(code,
                       QStringLiteral("Unable to open folder '%1': %2 (%3)")
                           .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error)))
                           .arg(error),
                       error);
}

int FolderWalk::enter(Level& level)
{
    struct statfs system;
    if (::fstatfs(level.fd, &system) == 0) {
        level.readOnly = system.f_flags & ST_RDONLY;
        level.noExec = system.f_flags & ST_NOEXEC;
        level.serverDecides = serverDecides(system.f_type);
    }
    const int error = readFolderNames(level.fd, level.names, m_buffer);
    if (error != 0) {
        ::close(level.fd);
        level.fd = -1;
        return error;
    }
    m_levels.push_back(std::move(level));
    // However deep the walk goes, only the folders nearest its place stay
    // open; their names are all read.
    if (m_levels.size() - m_heldFrom > kHeldLevels) {
        // A folder done with may have stayed closed.
        if (m_levels[m_heldFrom].fd >= 0)
            ::close(m_levels[m_heldFrom].fd);
        m_levels[m_heldFrom].fd = -1;
        ++m_heldFrom;
    }
    return 0;
}

bool FolderWalk::enterLater(int fd, const QString& path, const char* name, bool throughLink)
{
    Level level;
    level.fd = fd;
    if (!identify(fd, level.identity) || !m_entered.insert({level.identity.device, level.identity.inode}).second) {
        ::close(fd);
        return false;
    }
    if (!m_removal)
        level.prefix = path + QLatin1Char('/');
    level.name = QByteArray(name);
    level.throughLink = throughLink;
    level.mode = m_current.mode;
    m_pending = std::move(level);
    return true;
}

void FolderWalk::leave()
{
    const size_t done = m_levels.size() - 1;
    // Back to the nearest folder above that is open or has names left; the
    // closed ones between are done too.
    size_t back = done;
    while (back > 0) {
        --back;
        const Level& level = m_levels[back];
        if (back == 0 || level.fd >= 0 || level.nextName < level.names.size())
            break;
    }
    if (done > 0 && m_levels[back].fd < 0) {
        int error = 0;
        size_t failed = back;
        const int fd = reopen(back, m_levels[done].fd, done, error);
        if (fd >= 0) {
            m_levels[back].fd = fd;
            error = holdAbove(back, failed);
        }
        if (error != 0) {
            fail(error, folderPath(m_levels[failed]));
            ::close(m_levels[done].fd);
            m_levels[done].fd = -1;
            return;
        }
    }
    for (size_t index = back + 1; index <= done; ++index) {
        if (m_levels[index].fd >= 0)
            ::close(m_levels[index].fd);
    }
    if (done == 0) {
        ::close(m_levels[0].fd);
        m_levels.clear();
        return;
    }
    m_levels.resize(back + 1);
    m_heldFrom = std::min(m_heldFrom, m_levels.size());
}

bool FolderWalk::leaveDone()
{
    const size_t done = m_levels.size() - 1;
    if (done == 0) {
        ::close(m_levels[0].fd);
        m_levels.clear();
        return false;
    }
    Level& left = m_levels[done];
    const size_t back = done - 1;
    if (m_levels[back].fd < 0) {
        // Only through the parent of the folder left: found from the start
        // by its names instead, the folder above would be taken even when
        // the one left had been moved out of it, emptied but not removed.
        int error = 0;
        const int fd = climbTo(back, left.fd, 1, error);
        if (fd < 0) {
            fail(error, folderPath(m_levels[back]));
            ::close(left.fd);
            left.fd = -1;
            return false;
        }
        m_levels[back].fd = fd;
        m_heldFrom = back;
    }
    ::close(left.fd);
    m_current = WalkEntry();
    m_current.name = QFile::decodeName(left.name);
    m_current.reachable = true;
    m_current.mode = left.mode;
    m_current.done = true;
    m_currentMount = 0;
    m_currentImmutable = false;
    m_doneName = std::move(left.name);
    m_currentName = m_doneName.constData();
    m_levels.pop_back();
    m_heldFrom = std::min(m_heldFrom, m_levels.size());
    return true;
}

int FolderWalk::holdAbove(size_t index, size_t& failed)
{
    // The way up is through parents only from folders not entered through
    // a link; folders done with stay closed.
    size_t top = index;
    size_t above = index;
    while (above > 1 && index - above + 1 < kHeldLevels && !m_levels[above].throughLink) {
        --above;
        Level& level = m_levels[above];
        if (level.fd >= 0)
            break;
        if (level.nextName >= level.names.size())
            continue;
        int error = 0;
        const int fd = climbTo(above, m_levels[top].fd, top - above, error);
        if (fd < 0) {
            failed = above;
            return error;
        }
        level.fd = fd;
        top = above;
    }
    m_heldFrom = top;
    // Moved out of the bound while it was closed, the highest would take
    // those below it along.
    if (!isWithinBound(m_levels[top].fd)) {
        failed = top;
        return ENOENT;
    }
    return 0;
}

int FolderWalk::reopen(size_t index, int belowFd, size_t below, int& error) const
{
    // The parents of a folder below are the folders above it only where no
    // link was taken on the way down.
    bool throughLinks = false;
    for (size_t level = index + 1; level <= below; ++level)
        throughLinks = throughLinks || m_levels[level].throughLink;
    if (!throughLinks) {
        const int fd = climbTo(index, belowFd, below - index, error);
        if (fd >= 0)
            return fd;
    }
    return descendTo(index, error);
}

int FolderWalk::climbTo(size_t index, int belowFd, size_t steps, int& error) const
{
    const int fd = openAbove(belowFd, steps, O_RDONLY);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    if (!isLevel(fd, m_levels[index])) {
        ::close(fd);
        error = ENOENT;
        return -1;
    }
    return fd;
}

int FolderWalk::descendTo(size_t index, int& error) const
{
    // By the names the walk took, each folder checked to be the one it was;
    // all those above `index` but the start are closed. Taken by its name
    // without following a link, a folder lies where the one above it does;
    // only one entered through a link is checked against the bound.
    int current = m_levels[0].fd;
    for (size_t level = 1; level <= index; ++level) {
        const Level& step = m_levels[level];
        const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (step.throughLink ? 0 : O_NOFOLLOW);
        const int fd = ::openat(current, step.name.constData(), flags);
        error = errno;
        if (current != m_levels[0].fd)
            ::close(current);
        if (fd < 0)
            return -1;
        if (!isLevel(fd, step) || (step.throughLink && !isWithinBound(fd))) {
            ::close(fd);
            error = ENOENT;
            return -1;
        }
        current = fd;
    }
    return current;
}

void FolderWalk::noteTarget(const struct statx& target)
{
    m_currentMount = (target.stx_mask & STATX_MNT_ID) ? target.stx_mnt_id : 0;
    m_currentImmutable = (target.stx_attributes_mask & STATX_ATTR_IMMUTABLE)
                         && (target.stx_attributes & STATX_ATTR_IMMUTABLE);
}

void FolderWalk::readEntry(int folderFd, const char* name, WalkEntry& entry)
{
    struct statx own;
    // An entry gone since its name was read is listed as leading nowhere.
    if (::statx(folderFd, name, AT_SYMLINK_NOFOLLOW, kAttributes, &own) != 0)
        return;
    if (!S_ISLNK(own.stx_mode)) {
        takeTarget(own, entry);
        noteTarget(own);
        return;
    }
    entry.isLink = true;
    takeTimes(own, entry); // kept when the link leads nowhere
    if (m_removal)
        return;
    struct statx target;
    if (!m_bounded) {
        if (::statx(folderFd, name, 0, kAttributes, &target) == 0) {
            takeTarget(target, entry);
            noteTarget(target);
        }
        return;
    }
    // Opened once and checked where it landed: the same object is read and,
    // for a folder, entered.
    const int fd = ::openat(folderFd, name, O_PATH | O_CLOEXEC);
    if (fd < 0)
        return;
    if (!linkLeadsInto(folderFd, name, fd, m_bound) || ::statx(fd, "", AT_EMPTY_PATH, kAttributes, &target) != 0) {
        ::close(fd);
        return;
    }
    takeTarget(target, entry);
    noteTarget(target);
    m_linkFd = fd;
}

const WalkEntry* FolderWalk::next()
{
    if (m_linkFd >= 0) {
        ::close(m_linkFd);
        m_linkFd = -1;
    }
    if (m_pending.fd >= 0) {
        Level pending = std::move(m_pending);
        m_pending = Level();
        if (const int error = enter(pending)) {
            if (m_removal)
                m_doneAtOnce = true;
            else
                fail(error, folderPath(pending));
        }
    }
    // The folder entry that could not be entered, with its name in the
    // folder the walk is still in.
    if (m_doneAtOnce) {
        m_doneAtOnce = false;
        m_current.done = true;
        return &m_current;
    }
    m_currentName = nullptr;
    while (!hasFailed() && !m_levels.empty()) {
        Level& level = m_levels.back();
        if (level.nextName >= level.names.size()) {
            if (!m_removal)
                leave();
            else if (leaveDone())
                return &m_current;
            continue;
        }
        const char* name = level.names.data() + level.nextName;
        level.nextName += std::strlen(name) + 1;
        m_currentName = name;
        m_current = WalkEntry();
        m_currentMount = 0;
        m_currentImmutable = false;
        m_current.name = QFile::decodeName(name);
        if (!m_removal)
            m_current.path = level.prefix + m_current.name;
        readEntry(level.fd, name, m_current);
        if (m_recursive && m_current.isDir()) {
            if (m_removal && liesOnAnotherMount(m_currentMount, level.identity.mount)) {
                m_current.onOtherMount = true;
                m_doneAtOnce = true;
                return &m_current;
            }
            int fd = -1;
            if (!m_current.isLink)
                fd = ::openat(level.fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            else if (m_bounded)
                fd = ::openat(m_linkFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            else
                fd = ::openat(level.fd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            // A removal walk passes over nothing: what it cannot enter
            // comes back at once, for its removal to tell.
            if (fd >= 0)
                m_doneAtOnce = !enterLater(fd, m_current.path, name, m_current.isLink) && m_removal;
            else if (m_removal)
                m_doneAtOnce = true;
            else if (!isGoneOrSwapped(errno))
                fail(errno, m_current.path);
        }
        return &m_current;
    }
    return nullptr;
}

int FolderWalk::openFile() const
{
    if (!m_current.isFile() || !m_currentName || m_levels.empty())
        return -1;
    const int folderFd = m_levels.back().fd;
    const int fd = ::openat(folderFd, m_currentName,
                            O_RDONLY | O_NONBLOCK | O_CLOEXEC | (m_current.isLink ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return -1;
    // A link's target was checked against the bound when it was read: the
    // file opened now must be that one.
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)
        || (m_bounded && m_current.isLink && !isOpenAt(m_linkFd, info))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int FolderWalk::rights() const
{
    if (!m_current.reachable || !m_currentName || m_levels.empty())
        return 0;
    const Level& folder = m_levels.back();
    const mode_t mode = m_current.mode;
    const bool onFolderMount = folder.identity.mount != 0 && m_currentMount == folder.identity.mount;
    if (onFolderMount && !folder.serverDecides && !m_currentImmutable && m_access.modeTellsFor(m_current.owner)) {
        int bits = m_access.of(mode, m_current.owner, m_current.group);
        // A read-only mount refuses to write files and folders, not pipes,
        // sockets or devices.
        if (folder.readOnly && (S_ISREG(mode) || S_ISDIR(mode)))
            bits &= ~2;
        // A noexec mount runs no file; its folders are still searched.
        if (folder.noExec && S_ISREG(mode))
            bits &= ~1;
        return bits;
    }
    return askedRights(folder, m_access.mostOf(mode, m_current.owner));
}

int FolderWalk::askedRights(const Level& folder, int candidates) const
{
    static_assert(R_OK == 4 && W_OK == 2 && X_OK == 1, "access(2) bits are the rights' bits");
    const auto granted = [this, &folder](int bits) {
        if (m_linkFd >= 0)
            return ::faccessat(m_linkFd, "", bits, AT_EMPTY_PATH) == 0;
        return ::faccessat(folder.fd, m_currentName, bits, m_current.isLink ? 0 : AT_SYMLINK_NOFOLLOW) == 0;
    };
    // Mostly everything that may be granted is: one question then.
    if (candidates == 0 || granted(candidates))
        return candidates;
    int rights = 0;
    for (const int bit : {R_OK, W_OK, X_OK}) {
        if ((candidates & bit) && candidates != bit && granted(bit))
            rights |= bit;
    }
    return rights;
}

// ---- access ---------------------------------------------------------------------

AccessRights::AccessRights()
    : m_user(::getuid())
{
    m_groups.push_back(::getgid());
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> more(static_cast<size_t>(count));
        const int got = ::getgroups(count, more.data());
        if (got > 0)
            m_groups.insert(m_groups.end(), more.begin(), more.begin() + got);
    }
}

int AccessRights::mostOf(mode_t mode, uid_t owner) const
{
    if (m_user == 0)
        return 4 | 2 | 1;
    if (owner == m_user)
        return int(mode >> 6) & 7;
    return int(mode >> 3 | mode) & 7;
}

int AccessRights::of(mode_t mode, uid_t owner, gid_t group) const
{
    // The superuser reads and writes anything, and executes what anyone may.
    if (m_user == 0)
        return 4 | 2 | ((S_ISDIR(mode) || (mode & 0111)) ? 1 : 0);
    if (owner == m_user)
        return int(mode >> 6) & 7;
    if (std::find(m_groups.begin(), m_groups.end(), group) != m_groups.end())
        return int(mode >> 3) & 7;
    return int(mode) & 7;
}

} // namespace remote::filesys
