#include "remote/filesys/FolderBound.h"

#include "remote/filesys/EntryResolver.h"
#include "remote/filesys/FolderIdentity.h"

#include <QFile>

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

// The bound folder, opened where its path leads and taken only when the
// kernel names it by that path.
bool identifyBound(const QString& folder, FolderIdentity& identity)
{
    const Descriptor fd(::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    QString named;
    return fd.isOpen() && kernelName(fd.get(), named) == 0 && named == folder && identify(fd.get(), identity);
}

// A folder too deep for the kernel to name, placed by its parents.
Place climbInto(int fd, const QString& folder)
{
    // Up from it, many steps at a time, to the first parent the kernel
    // names. A climb that ends at the root may have gone past it (the root
    // is its own parent): it is taken again in steps too few to do that.
    Descriptor unnamed; // the highest parent climbed to that has no name; none yet
    size_t steps = 0;
    size_t chunk = kClimbSteps;
    QString named;
    for (;;) {
        Descriptor up(openAbove(unnamed.isOpen() ? unnamed.get() : fd, chunk, O_PATH));
        if (!up.isOpen())
            return Place::Outside;
        const int error = kernelName(up.get(), named);
        if (error == ENAMETOOLONG) {
            unnamed = std::move(up);
            steps += chunk;
            continue;
        }
        if (error != 0)
            return Place::Outside;
        if (named == QLatin1String("/") && chunk > kStepsShortOfTheRoot) {
            chunk = kStepsShortOfTheRoot;
            continue;
        }
        steps += chunk;
        break;
    }
    if (pathLiesIn(named, folder))
        return Place::Inside;
    const bool atRoot = named == QLatin1String("/");
    if (!folder.startsWith(atRoot ? named : named + QLatin1Char('/')))
        return Place::Outside;
    // The bound lies below that parent: on the way up, if at all, as many
    // steps short of it as it has names more.
    const size_t deeper = size_t(folder.count(QLatin1Char('/')) - (atRoot ? 0 : named.count(QLatin1Char('/'))));
    if (deeper >= steps)
        return Place::Outside;
    const Descriptor candidate(openAbove(fd, steps - deeper, O_PATH));
    FolderIdentity found;
    FolderIdentity bound;
    const bool same = candidate.isOpen() && identify(candidate.get(), found) && identifyBound(folder, bound)
                      && found.isSameFolder(bound);
    return same ? Place::Inside : Place::Outside;
}

Place placeOf(int fd, const QString& folder)
{
    if (folder.isEmpty())
        return Place::Outside;
    QString path;
    const int error = kernelName(fd, path);
    if (error == 0)
        return pathLiesIn(path, folder) ? Place::Inside : Place::Outside;
    if (error != ENAMETOOLONG)
        return Place::Outside;
    if (folder == QLatin1String("/"))
        return Place::Inside;
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return Place::Outside;
    return S_ISDIR(info.st_mode) ? climbInto(fd, folder) : Place::Untold;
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

bool descriptorLiesIn(int fd, const QString& folder)
{
    return placeOf(fd, folder) == Place::Inside;
}

bool linkLeadsInto(int folderFd, const char* name, int targetFd, const QString& folder)
{
    const Place place = placeOf(targetFd, folder);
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
                   && descriptorLiesIn(next.get(), folder);
        holder = std::move(next);
        link = last;
    }
    return false;
}

} // namespace remote::filesys
