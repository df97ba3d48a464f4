#include "remote/filesys/RecentFolders.h"

#include <climits>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace remote::filesys {

namespace {

using Clock = std::chrono::steady_clock;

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

RecentFolders::Start RecentFolders::nearest(const QByteArray& folder)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    for (;;) {
        auto best = m_held.end();
        for (auto it = m_held.begin(); it != m_held.end(); ++it) {
            if (holds(it->path, folder) && (best == m_held.end() || it->path.size() > best->path.size()))
                best = it;
        }
        if (best == m_held.end())
            return Start();
        if (isStillThere(*best)) {
            Start start;
            start.fd.reset(::fcntl(best->fd.get(), F_DUPFD_CLOEXEC, 0));
            start.covered = best->path.size();
            start.kernelName = best->kernelName;
            start.checked = best->checked;
            return start;
        }
        m_held.erase(best);
    }
}

bool RecentFolders::isStillThere(Held& held)
{
    // A removed folder has no links left, a moved one another name.
    struct stat info = {};
    if (::fstat(held.fd.get(), &info) != 0 || info.st_nlink == 0)
        return false;
    const Clock::time_point now = Clock::now();
    if (held.kernelName.isEmpty() || now - held.checked < kTrusted)
        return true;
    held.checked = now;
    return kernelNameOf(held.fd.get()) == held.kernelName;
}

void RecentFolders::hold(const QByteArray& folder, int fd, const Start& from)
{
    Held held{folder, Descriptor(::fcntl(fd, F_DUPFD_CLOEXEC, 0)), QByteArray(), Clock::now()};
    if (!held.fd.isOpen())
        return;
    if (from.covered == 0) {
        held.kernelName = kernelNameOf(held.fd.get());
    } else if (!from.kernelName.isEmpty()) {
        // The names walked from a held folder; a link among them makes the
        // name differ from the kernel's, and the folder is let go at its
        // next check.
        held.kernelName = from.kernelName + folder.mid(from.covered);
        held.checked = from.checked;
        if (held.kernelName.size() >= PATH_MAX)
            held.kernelName.clear();
    }
    const std::lock_guard<std::mutex> lock(m_lock);
    for (auto it = m_held.begin(); it != m_held.end(); ++it) {
        if (it->path == folder) {
            m_held.erase(it);
            break;
        }
    }
    if (m_held.size() >= kHeld)
        m_held.erase(m_held.begin());
    m_held.push_back(std::move(held));
}

} // namespace remote::filesys
