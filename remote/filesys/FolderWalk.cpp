#include "remote/filesys/FolderWalk.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace remote::filesys {

namespace {

constexpr unsigned kAttributes = STATX_TYPE | STATX_MODE | STATX_UID | STATX_GID | STATX_SIZE | STATX_INO
                                 | STATX_ATIME | STATX_MTIME | STATX_BTIME;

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
    struct stat info = {};
    if (!isWithinBound(fd) || ::fstat(fd, &info) != 0) {
        ::close(fd);
        m_outsideBound = true;
        return;
    }
    m_opened = true;
    m_entered.insert({info.st_dev, info.st_ino});
    push(fd, start);
}

FolderWalk::~FolderWalk()
{
    if (m_pendingFd >= 0)
        ::close(m_pendingFd);
    if (m_linkFd >= 0)
        ::close(m_linkFd);
    for (const Level& level : m_levels)
        ::closedir(level.dir);
}

bool FolderWalk::isWithinBound(int fd) const
{
    return !m_bounded || descriptorLiesIn(fd, m_bound);
}

void FolderWalk::push(int fd, const QString& path)
{
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    m_levels.push_back({dir, path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/')});
}

void FolderWalk::enterLater(int fd, const QString& path)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !m_entered.insert({info.st_dev, info.st_ino}).second) {
        ::close(fd);
        return;
    }
    m_pendingFd = fd;
    m_pendingPath = path;
}

void FolderWalk::readEntry(int folderFd, const char* name, WalkEntry& entry)
{
    struct statx own;
    // An entry gone since readdir is listed as leading nowhere.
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
    if (m_pendingFd >= 0) {
        push(m_pendingFd, m_pendingPath);
        m_pendingFd = -1;
    }
    while (!m_levels.empty()) {
        const Level& level = m_levels.back();
        const struct dirent* found = ::readdir(level.dir);
        if (!found) {
            ::closedir(level.dir);
            m_levels.pop_back();
            continue;
        }
        if (isDotOrDotDot(found->d_name))
            continue;
        m_currentName = QByteArray(found->d_name);
        m_current = WalkEntry();
        m_current.name = QFile::decodeName(m_currentName);
        m_current.path = level.prefix + m_current.name;
        const int folderFd = ::dirfd(level.dir);
        readEntry(folderFd, found->d_name, m_current);
        if (m_recursive && m_current.isDir()) {
            int fd = -1;
            if (!m_current.isLink)
                fd = ::openat(folderFd, found->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            else if (m_bounded)
                fd = ::openat(m_linkFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            else
                fd = ::openat(folderFd, found->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd >= 0)
                enterLater(fd, m_current.path);
        }
        return &m_current;
    }
    return nullptr;
}

int FolderWalk::openFile() const
{
    if (!m_current.isFile() || m_levels.empty())
        return -1;
    const int folderFd = ::dirfd(m_levels.back().dir);
    const int fd = ::openat(folderFd, m_currentName.constData(),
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
