#include "remote/filesys/FolderWalk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace remote::filesys {

namespace {

constexpr unsigned kAttributes = STATX_TYPE | STATX_MODE | STATX_UID | STATX_GID | STATX_SIZE | STATX_INO
                                 | STATX_ATIME | STATX_MTIME | STATX_BTIME;

// Folders kept open below the start, those nearest the walk's place.
constexpr size_t kHeldLevels = 32;
constexpr size_t kNamesBufferBytes = 32768;
// Steps up in one openat: "../" is three bytes of a path.
constexpr size_t kClimbSteps = 512;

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

// Every name of the open folder but "." and "..", each ended by NUL; the
// errno when the folder cannot be read.
int readNames(int fd, std::string& names, std::vector<char>& buffer)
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

// Where an open descriptor is now, as the kernel tells it; empty when it
// cannot.
QString descriptorPath(int fd)
{
    char link[32];
    std::snprintf(link, sizeof(link), "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link, target, sizeof(target));
    if (length <= 0 || length >= ssize_t(sizeof(target)))
        return QString();
    return QFile::decodeName(QByteArray(target, int(length)));
}

} // namespace

bool descriptorLiesIn(int fd, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString path = descriptorPath(fd);
    if (folder == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

FolderWalk::FolderWalk(const QString& start, bool recursive, const QString& bound)
    : m_recursive(recursive)
    , m_start(start)
    , m_bounded(!bound.isEmpty())
{
    // A bound that does not exist holds nothing.
    if (m_bounded)
        m_bound = QFileInfo(bound).canonicalFilePath();
    const int fd = ::open(QFile::encodeName(start).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        m_openError = errno;
        return;
    }
    Level level;
    level.fd = fd;
    if (!isWithinBound(fd) || !identify(fd, level.identity)) {
        ::close(fd);
        m_outsideBound = true;
        return;
    }
    m_opened = true;
    m_entered.insert({level.identity.device, level.identity.inode});
    level.prefix = start.endsWith(QLatin1Char('/')) ? start : start + QLatin1Char('/');
    enter(std::move(level));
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

bool FolderWalk::identify(int fd, Identity& identity)
{
    struct statx info;
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO, &info) != 0)
        return false;
    identity.device = makedev(info.stx_dev_major, info.stx_dev_minor);
    identity.inode = info.stx_ino;
    return true;
}

bool FolderWalk::isLevel(int fd, const Level& level) const
{
    Identity found;
    return identify(fd, found) && found.device == level.identity.device && found.inode == level.identity.inode
           && isWithinBound(fd);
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

void FolderWalk::enter(Level level)
{
    const int error = readNames(level.fd, level.names, m_buffer);
    if (error != 0) {
        ::close(level.fd);
        fail(error, level.prefix.size() > 1 ? level.prefix.chopped(1) : level.prefix);
        return;
    }
    m_levels.push_back(std::move(level));
    // However deep the walk goes, only the folders nearest its place stay
    // open; their names are all read.
    if (m_levels.size() - m_heldFrom > kHeldLevels) {
        ::close(m_levels[m_heldFrom].fd);
        m_levels[m_heldFrom].fd = -1;
        ++m_heldFrom;
    }
}

void FolderWalk::enterLater(int fd, const QString& path, const char* name, bool throughLink)
{
    Level level;
    level.fd = fd;
    if (!identify(fd, level.identity) || !m_entered.insert({level.identity.device, level.identity.inode}).second) {
        ::close(fd);
        return;
    }
    level.prefix = path + QLatin1Char('/');
    level.name = QByteArray(name);
    level.throughLink = throughLink;
    m_pending = std::move(level);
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
        const int fd = reopen(back, m_levels[done].fd, done, error);
        if (fd < 0) {
            const QString& prefix = m_levels[back].prefix;
            fail(error, prefix.chopped(1));
            ::close(m_levels[done].fd);
            m_levels[done].fd = -1;
            return;
        }
        m_levels[back].fd = fd;
        m_heldFrom = back;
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
    // ".." is never a link: each step is to the parent the kernel knows.
    int current = belowFd;
    while (steps > 0) {
        const size_t now = std::min(steps, kClimbSteps);
        std::string path = "..";
        for (size_t step = 1; step < now; ++step)
            path += "/..";
        const int up = ::openat(current, path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        error = errno;
        if (current != belowFd)
            ::close(current);
        if (up < 0)
            return -1;
        current = up;
        steps -= now;
    }
    if (!isLevel(current, m_levels[index])) {
        ::close(current);
        error = ENOENT;
        return -1;
    }
    return current;
}

int FolderWalk::descendTo(size_t index, int& error) const
{
    // By the names the walk took, each folder checked to be the one it was;
    // all those above `index` but the start are closed.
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
        if (!isLevel(fd, step)) {
            ::close(fd);
            error = ENOENT;
            return -1;
        }
        current = fd;
    }
    return current;
}

void FolderWalk::readEntry(int folderFd, const char* name, WalkEntry& entry)
{
    struct statx own;
    // An entry gone since its name was read is listed as leading nowhere.
    if (::statx(folderFd, name, AT_SYMLINK_NOFOLLOW, kAttributes, &own) != 0)
        return;
    if (!S_ISLNK(own.stx_mode)) {
        takeTarget(own, entry);
        return;
    }
    entry.isLink = true;
    takeTimes(own, entry); // kept when the link leads nowhere
    struct statx target;
    if (!m_bounded) {
        if (::statx(folderFd, name, 0, kAttributes, &target) == 0)
            takeTarget(target, entry);
        return;
    }
    // Opened once and checked where it landed: the same object is read and,
    // for a folder, entered.
    const int fd = ::openat(folderFd, name, O_PATH | O_CLOEXEC);
    if (fd < 0)
        return;
    if (!isWithinBound(fd) || ::statx(fd, "", AT_EMPTY_PATH, kAttributes, &target) != 0) {
        ::close(fd);
        return;
    }
    takeTarget(target, entry);
    m_linkFd = fd;
}

const WalkEntry* FolderWalk::next()
{
    if (m_linkFd >= 0) {
        ::close(m_linkFd);
        m_linkFd = -1;
    }
    m_currentName = nullptr;
    if (m_pending.fd >= 0) {
        Level pending = std::move(m_pending);
        m_pending = Level();
        enter(std::move(pending));
    }
    while (!hasFailed() && !m_levels.empty()) {
        Level& level = m_levels.back();
        if (level.nextName >= level.names.size()) {
            leave();
            continue;
        }
        const char* name = level.names.data() + level.nextName;
        level.nextName += std::strlen(name) + 1;
        m_currentName = name;
        m_current = WalkEntry();
        m_current.name = QFile::decodeName(name);
        m_current.path = level.prefix + m_current.name;
        readEntry(level.fd, name, m_current);
        if (m_recursive && m_current.isDir()) {
            int fd = -1;
            if (!m_current.isLink)
                fd = ::openat(level.fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            else if (m_bounded)
                fd = ::openat(m_linkFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            else
                fd = ::openat(level.fd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd >= 0)
                enterLater(fd, m_current.path, name, m_current.isLink);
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
    struct stat info = {};
    if ((m_current.isLink && !isWithinBound(fd)) || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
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
