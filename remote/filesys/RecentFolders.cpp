#include "remote/filesys/RecentFolders.h"

#include <climits>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace remote::filesys {

namespace {

// Where the descriptor's folder is now as the kernel names it; empty when
// it cannot (a path longer than a path may be).
QByteArray kernelNameOf(int fd)
{
    char link[32];
    std::snprintf(link, sizeof(link), "/proc/self/fd/%d", fd);
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(link, target.data(), size_t(target.size()));
    if (length <= 0 || length >= target.size())
        return QByteArray();
    target.truncate(int(length));
    return target;
}

bool holds(const QByteArray& held, const QByteArray& folder)
{
    return folder.startsWith(held) && (folder.size() == held.size() || folder.at(held.size()) == '/');
}

} // namespace

std::pair<Descriptor, int> RecentFolders::nearest(const QByteArray& folder)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    for (;;) {
        auto best = m_held.end();
        for (auto it = m_held.begin(); it != m_held.end(); ++it) {
            if (holds(it->path, folder) && (best == m_held.end() || it->path.size() > best->path.size()))
                best = it;
        }
        if (best == m_held.end())
            return {Descriptor(), 0};
        if (isStillThere(*best))
            return {Descriptor(::fcntl(best->fd.get(), F_DUPFD_CLOEXEC, 0)), best->path.size()};
        m_held.erase(best);
    }
}

bool RecentFolders::isStillThere(const Held& held)
{
    // A removed folder has no links left, a moved one another name.
    struct stat info = {};
    return ::fstat(held.fd.get(), &info) == 0 && info.st_nlink > 0
           && (held.kernelName.isEmpty() || kernelNameOf(held.fd.get()) == held.kernelName);
}

void RecentFolders::hold(const QByteArray& folder, int fd)
{
    Descriptor copy(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    if (!copy.isOpen())
        return;
    QByteArray kernelName = kernelNameOf(copy.get());
    const std::lock_guard<std::mutex> lock(m_lock);
    for (auto it = m_held.begin(); it != m_held.end(); ++it) {
        if (it->path == folder) {
            m_held.erase(it);
            break;
        }
    }
    if (m_held.size() >= kHeld)
        m_held.erase(m_held.begin());
    m_held.push_back(Held{folder, std::move(copy), std::move(kernelName)});
}

} // namespace remote::filesys
