#include "remote/filesys/FolderBound.h"

#include "remote/filesys/EntryResolver.h"
#include "remote/filesys/FolderIdentity.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace remote::filesys {

namespace {

// Steps up in one openat: "../" is three bytes of a path.
constexpr size_t kClimbSteps = 512;
// A path the kernel cannot name has at least PATH_MAX / (NAME_MAX + 1)
// names: so many steps up from its folder never pass the root.
constexpr size_t kStepsShortOfTheRoot = PATH_MAX / (NAME_MAX + 1);
// Links in a row, as many as the kernel follows.
constexpr int kLinkHops = 40;

enum class Place { Inside, Outside, Untold };

// Where an open descriptor is now, as the kernel names it: 0 with the
// path, ENAMETOOLONG where the path is longer than a path may be, or the
// errno of the failure.
int kernelName(int fd, QString& path)
{
    char link[32];
    std::snprintf(link, sizeof(link), "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link, target, sizeof(target));
    if (length < 0)
        return errno;
    if (length >= ssize_t(sizeof(target)))
        return ENAMETOOLONG;
    if (length == 0)
        return ENOENT;
    path = QFile::decodeName(QByteArray(target, int(length)));
    return 0;
}

// How many names a canonical path has ("/" none).
size_t depthOf(const QString& path)
{
    return path == QLatin1String("/") ? 0 : size_t(path.count(QLatin1Char('/')));
}

// From a folder too deep for the kernel to name up to the first parent it
// names, many steps at a time: that parent, its name and the steps to it,
// or false. A climb that ends at the root may have gone past it (the root
// is its own parent): it is taken again in steps too few to do that.
bool climbToNamed(int fd, Descriptor& parent, QString& named, size_t& steps)
{
    Descriptor unnamed; // the highest parent climbed to that has no name; none yet
    steps = 0;
    size_t chunk = kClimbSteps;
    for (;;) {
        Descriptor up(openAbove(unnamed.isOpen() ? unnamed.get() : fd, chunk, O_PATH));
        if (!up.isOpen())
            return false;
        const int error = kernelName(up.get(), named);
        if (error == ENAMETOOLONG) {
            unnamed = std::move(up);
            steps += chunk;
            continue;
        }
        if (error != 0)
            return false;
        if (named == QLatin1String("/") && chunk > kStepsShortOfTheRoot) {
            chunk = kStepsShortOfTheRoot;
            continue;
        }
        steps += chunk;
        parent = std::move(up);
        return true;
    }
}

Place placeOf(int fd, const BoundFolder& bound);

// A file named `path` by the kernel, placed by the folder that path names
// as holding it: opened, that folder holds the very file under that name.
Place placeOfFile(int fd, const QString& path, const BoundFolder& bound)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return Place::Outside;
    const QByteArray holderPath = QFile::encodeName(slash == 0 ? QStringLiteral("/") : path.left(slash));
    const Descriptor holder(::open(holderPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat found = {};
    struct stat file = {};
    if (!holder.isOpen() || ::fstatat(holder.get(), QFile::encodeName(path.mid(slash + 1)).constData(), &found,
                                      AT_SYMLINK_NOFOLLOW) != 0
        || ::fstat(fd, &file) != 0 || found.st_dev != file.st_dev || found.st_ino != file.st_ino)
        return Place::Outside;
    return placeOf(holder.get(), bound);
}

Place placeOf(int fd, const BoundFolder& bound)
{
    QString root;
    if (!bound.holdsAFolder() || kernelName(bound.fd(), root) != 0)
        return Place::Outside;
    if (root == QLatin1String("/"))
        return Place::Inside;
    // `named` is the kernel's name of the folder `steps` above `fd`, open
    // as `parent` when that is above it.
    QString named;
    size_t steps = 0;
    Descriptor parent;
    const int error = kernelName(fd, named);
    if (error == ENAMETOOLONG) {
        struct stat info = {};
        if (::fstat(fd, &info) != 0)
            return Place::Outside;
        if (!S_ISDIR(info.st_mode))
            return Place::Untold;
        if (!climbToNamed(fd, parent, named, steps))
            return Place::Outside;
    } else if (error != 0) {
        return Place::Outside;
    }
    // The names tell how many steps up the bound would be; the folder there
    // tells whether it is.
    int from = fd;
    size_t up = 0;
    if (pathLiesIn(named, root)) {
        from = parent.isOpen() ? parent.get() : fd;
        up = depthOf(named) - depthOf(root);
    } else if (pathLiesIn(root, named) && depthOf(root) - depthOf(named) < steps) {
        up = steps - (depthOf(root) - depthOf(named));
    } else {
        return Place::Outside;
    }
    FolderIdentity found;
    if (up == 0)
        return identify(from, found) && found.isSameFolder(bound.identity()) ? Place::Inside : Place::Outside;
    const Descriptor above(openAbove(from, up, O_PATH));
    if (!above.isOpen() && errno == ENOTDIR)
        return steps == 0 ? placeOfFile(fd, named, bound) : Place::Untold;
    if (!above.isOpen())
        return Place::Outside;
    return identify(above.get(), found) && found.isSameFolder(bound.identity()) ? Place::Inside : Place::Outside;
}

} // namespace

int openAbove(int fd, size_t steps, int flags)
{
    if (steps == 0) {
        errno = EINVAL;
        return -1;
    }
    // ".." is never a link: each step is to the parent the kernel knows.
    int current = fd;
    while (steps > 0) {
        const size_t now = std::min(steps, kClimbSteps);
        std::string path = "..";
        for (size_t step = 1; step < now; ++step)
            path += "/..";
        const int up = ::openat(current, path.c_str(), flags | O_DIRECTORY | O_CLOEXEC);
        const int error = errno;
        if (current != fd)
            ::close(current);
        if (up < 0) {
            errno = error;
            return -1;
        }
        current = up;
        steps -= now;
    }
    return current;
}

bool pathLiesIn(const QString& path, const QString& folder)
{
    if (folder == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool descriptorLiesIn(int fd, const BoundFolder& bound)
{
    return placeOf(fd, bound) == Place::Inside;
}

bool linkLeadsInto(int folderFd, const char* name, int targetFd, const BoundFolder& bound)
{
    const Place place = placeOf(targetFd, bound);
    if (place != Place::Untold)
        return place == Place::Inside;
    // A file too deep to name, found again by the names the links give:
    // the folder of each link's last name opened wherever it leads, until
    // the name there is no link.
    struct stat target = {};
    if (::fstat(targetFd, &target) != 0)
        return false;
    Descriptor holder; // the folder of the link followed next; `folderFd` at first
    std::string link = name;
    for (int hop = 0; hop < kLinkHops; ++hop) {
        const int at = holder.isOpen() ? holder.get() : folderFd;
        char text[PATH_MAX];
        const ssize_t length = ::readlinkat(at, link.c_str(), text, sizeof(text));
        if (length <= 0 || length >= ssize_t(sizeof(text)))
            return false;
        const std::string leads(text, size_t(length));
        const size_t slash = leads.rfind('/');
        const std::string way = slash == std::string::npos ? "." : slash == 0 ? "/" : leads.substr(0, slash);
        const std::string last = slash == std::string::npos ? leads : leads.substr(slash + 1);
        if (last.empty() || last == "." || last == "..")
            return false;
        Descriptor next(::openat(at, way.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat found = {};
        if (!next.isOpen() || ::fstatat(next.get(), last.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0)
            return false;
        if (!S_ISLNK(found.st_mode))
            return found.st_dev == target.st_dev && found.st_ino == target.st_ino
                   && descriptorLiesIn(next.get(), bound);
        holder = std::move(next);
        link = last;
    }
    return false;
}

// ---- the bound folder --------------------------------------------------------

struct BoundFolder::Held
{
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held()
    {
        if (fd >= 0)
            ::close(fd);
    }

    int fd = -1;
    FolderIdentity identity;
    QString path;
};

BoundFolder::BoundFolder(const QString& path)
{
    if (path.isEmpty())
        return;
    auto held = std::make_shared<Held>();
    // The canonical path is the kernel's name of what was opened, so that
    // the path and the descriptor are of one folder.
    const int fd = ::open(QFile::encodeName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    QString named;
    if (fd >= 0 && kernelName(fd, named) == 0 && identify(fd, held->identity)) {
        held->fd = fd;
        held->path = named;
    } else if (fd >= 0) {
        ::close(fd);
    }
    m_held = std::move(held);
}

BoundFolder BoundFolder::holdingNothing()
{
    BoundFolder nothing;
    nothing.m_held = std::make_shared<Held>();
    return nothing;
}

bool BoundFolder::holdsAFolder() const
{
    return m_held && m_held->fd >= 0;
}

QString BoundFolder::path() const
{
    return m_held ? m_held->path : QString();
}

int BoundFolder::fd() const
{
    return m_held ? m_held->fd : -1;
}

const FolderIdentity& BoundFolder::identity() const
{
    static const FolderIdentity none;
    return m_held ? m_held->identity : none;
}

int BoundFolder::openInside(const QString& dirtyPath, int flags) const
{
    const QString path = QDir::cleanPath(dirtyPath);
    const QString root = this->path();
    if (!holdsAFolder() || !pathLiesIn(path, root)) {
        errno = EXDEV;
        return -1;
    }
    if (path == root)
        return ::openat(m_held->fd, ".", flags | O_CLOEXEC);
    const QString below = path.mid(root == QLatin1String("/") ? 1 : root.size() + 1);
    const QList<QByteArray> names = QFile::encodeName(below).split('/');
    // Each name opened as whatever it is at that moment, a link as the
    // link, and told by what was opened: looking it up a second time could
    // meet what it was swapped for.
    Descriptor way; // the folder reached so far; the bound's own descriptor at first
    for (int step = 0; step < names.size(); ++step) {
        const QByteArray& name = names[step];
        if (name.isEmpty() || name == "." || name == "..") {
            errno = EXDEV;
            return -1;
        }
        Descriptor next(::openat(way.isOpen() ? way.get() : m_held->fd, name.constData(),
                                 O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat info = {};
        if (!next.isOpen() || ::fstat(next.get(), &info) != 0)
            return -1;
        const bool last = step + 1 == names.size();
        if (S_ISLNK(info.st_mode) || (!S_ISDIR(info.st_mode) && (!last || (flags & O_DIRECTORY)))) {
            errno = S_ISLNK(info.st_mode) ? ELOOP : ENOTDIR;
            return -1;
        }
        if (last && (flags & O_PATH))
            return ::fcntl(next.get(), F_DUPFD_CLOEXEC, 0);
        // A folder opened again as itself, by "."; a file by its name again,
        // O_NOFOLLOW keeping out a link put in its place meanwhile.
        if (last && S_ISDIR(info.st_mode))
            return ::openat(next.get(), ".", flags | O_CLOEXEC);
        if (last)
            return ::openat(way.isOpen() ? way.get() : m_held->fd, name.constData(), flags | O_NOFOLLOW | O_CLOEXEC);
        way = std::move(next);
    }
    errno = EXDEV;
    return -1;
}

} // namespace remote::filesys
