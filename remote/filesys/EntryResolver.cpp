#include "remote/filesys/EntryResolver.h"

#include "remote/filesys/FolderBound.h"
#include "remote/filesys/PathRules.h"
#include "remote/filesys/RecentFolders.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace remote::filesys {

namespace {

base::Error notFound()
{
    return base::Error(base::NOT_FOUND, QString(), -1);
}

bool isDotOrDotDot(const QByteArray& name)
{
    return name == "." || name == "..";
}

// What an entry opened on the way to another (O_PATH, not following a
// link) is, as the answer for the entry beyond it: OK for a folder, a link
// outside the shared folder with a bound, anything else not found.
base::Error wayThrough(int fd, bool bounded)
{
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0)
        return bounded ? outsideSharedFolder() : base::Error(base::FAIL);
    if (S_ISLNK(opened.st_mode) && bounded)
        return outsideSharedFolder();
    return S_ISDIR(opened.st_mode) ? base::Error() : notFound();
}

} // namespace

void Descriptor::reset(int fd)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
}

EntryResolver::EntryResolver(const BoundFolder& bound)
    : m_folder(bound)
    , m_bound(bound.path())
    , m_bounded(!bound.isEmpty())
{
}

EntryResolver::EntryResolver(const QString& bound)
    : EntryResolver(BoundFolder(bound))
{
}

EntryResolver::EntryResolver(std::shared_ptr<RecentFolders> recent)
    : m_bounded(false)
    , m_recent(std::move(recent))
{
}

std::pair<Descriptor, base::Error> EntryResolver::openStart() const
{
    if (m_bounded && !m_folder.holdsAFolder())
        return {Descriptor(), outsideSharedFolder()};
    // The bound as it was taken, whatever its path leads to now.
    Descriptor fd(m_bounded ? ::fcntl(m_folder.fd(), F_DUPFD_CLOEXEC, 0)
                            : ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!fd.isOpen())
        return {Descriptor(), m_bounded ? outsideSharedFolder() : base::Error(base::FAIL)};
    return {std::move(fd), base::Error()};
}

std::pair<PlacedEntry, base::Error> EntryResolver::place(const QString& path, bool makeFolders) const
{
    const base::Error malformed = m_recent ? checkPathNames(path) : checkPath(path);
    if (malformed.errorCode() != base::OK)
        return {PlacedEntry(), malformed};
    const QString clean = QDir::cleanPath(path);
    QString below = clean.mid(1);
    if (m_bounded) {
        const QString prefix = m_bound == QLatin1String("/") ? m_bound : m_bound + QLatin1Char('/');
        if (m_bound.isEmpty() || !clean.startsWith(prefix))
            return {PlacedEntry(), outsideSharedFolder()};
        below = clean.mid(prefix.size());
    }
    const QByteArray native = QFile::encodeName(below);
    const int slash = native.lastIndexOf('/');
    const QByteArray name = native.mid(slash + 1);
    if (name.isEmpty() || isDotOrDotDot(name))
        return {PlacedEntry(), m_bounded ? outsideSharedFolder() : base::Error(kInvalidObjectName)};
    // The folders on the way below where the walk starts.
    const QByteArray way = slash < 0 ? QByteArray() : native.left(slash);
    const QByteArray folderPath = '/' + way;

    // From the nearest recent folder above, or from the start.
    RecentFolders::Start start;
    if (m_recent)
        start = m_recent->nearest(folderPath);
    base::Error error;
    if (!start.fd.isOpen())
        std::tie(start.fd, error) = openStart();
    Descriptor folder = std::move(start.fd);
    if (!folder.isOpen())
        return {PlacedEntry(), error};
    const QByteArray rest = start.covered > 0 ? way.mid(start.covered - 1) : way;
    // With a bound each name is opened as whatever it is at that moment, a
    // link as the link, and then told by what was opened: looking the name
    // up a second time could meet what it was swapped for.
    const int flags = O_PATH | O_CLOEXEC | (m_bounded ? O_NOFOLLOW : O_DIRECTORY);
    const auto failure = [this](int code) { return m_recent ? folderFailure(code) : base::Error(base::FAIL); };
    for (const QByteArray& step : rest.split('/')) {
        if (step.isEmpty())
            continue; // before the first name below a recent folder, or none on the way
        if (isDotOrDotDot(step))
            return {PlacedEntry(), outsideSharedFolder()};
        int next = ::openat(folder.get(), step.constData(), flags);
        if (next < 0 && errno == ENOENT && makeFolders) {
            // Another maker may have been first; either way the folder is opened next.
            if (::mkdirat(folder.get(), step.constData(), 0777) != 0 && errno != EEXIST)
                return {PlacedEntry(), failure(errno)};
            next = ::openat(folder.get(), step.constData(), flags);
        }
        if (next < 0) {
            const int code = errno;
            return {PlacedEntry(), code == ENOENT || code == ENOTDIR ? notFound() : failure(code)};
        }
        folder.reset(next);
        if (m_bounded) {
            base::Error through = wayThrough(folder.get(), true);
            if (through.errorCode() != base::OK)
                return {PlacedEntry(), std::move(through)};
        }
    }
    if (m_recent && !way.isEmpty())
        m_recent->hold(folderPath, folder.get(), start);
    PlacedEntry entry;
    entry.folder = std::move(folder);
    entry.name = name;
    entry.path = m_bounded ? (m_bound == QLatin1String("/") ? QString() : m_bound) + QLatin1Char('/') + below
                           : clean;
    return {std::move(entry), base::Error()};
}

std::pair<Descriptor, base::Error> EntryResolver::openBelow(int folderFd, const QByteArray& name) const
{
    Descriptor fd(::openat(folderFd, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.isOpen())
        return {Descriptor(), errno == ENOENT || errno == ENOTDIR ? notFound() : base::Error(base::FAIL)};
    base::Error through = wayThrough(fd.get(), m_bounded);
    if (through.errorCode() != base::OK)
        return {Descriptor(), std::move(through)};
    return {std::move(fd), base::Error()};
}

std::pair<Descriptor, base::Error> EntryResolver::openFolder(const QString& path) const
{
    auto [entry, error] = place(path);
    if (!entry.folder.isOpen())
        return {Descriptor(), error};
    Descriptor fd(::openat(entry.folder.get(), entry.name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.isOpen())
        return {std::move(fd), base::Error()};
    const int failure = errno;
    if (failure == ENOENT)
        return {Descriptor(), notFound()};
    if (failure == ELOOP && m_bounded)
        return {Descriptor(), outsideSharedFolder()};
    return {Descriptor(), base::Error(failure == ELOOP || failure == ENOTDIR ? kNotAFolder : base::FAIL)};
}

base::Error folderFailure(int error)
{
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    switch (error) {
    case ENAMETOOLONG:
        return base::Error(base::NAME_TOO_LONG, reason, error);
    case ENOSPC:
    case EDQUOT:
        return base::Error(base::NO_SPACE, reason, error);
    default:
        return base::Error(base::FAIL, reason, error);
    }
}

} // namespace remote::filesys
