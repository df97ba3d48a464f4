/*
 * Reads kernel files whole from two root folders, which a caller may replace with others, or in
 * one piece into a caller's buffer.
 */
#include "remote/services/platform/ProcFs.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace remote::procfs {

namespace {

// A file that reaches this size is read no further and still counts as read.
constexpr int kMaxFileBytes = 4 * 1024 * 1024;
constexpr int kChunk = 4096;

// Lets relative names be appended directly: "/proc" and "stat" give "/proc/stat".
QByteArray slashed(const QByteArray& root)
{
    return root.endsWith('/') ? root : root + '/';
}

} // namespace

ProcFs::ProcFs()
    : ProcFs(QStringLiteral("/proc"), QStringLiteral("/sys/devices/system/cpu"))
{
}

ProcFs::ProcFs(const QString& procRoot, const QString& cpuRoot)
    : m_procRoot(slashed(QFile::encodeName(procRoot)))
    , m_cpuRoot(slashed(QFile::encodeName(cpuRoot)))
{
}

bool ProcFs::read(const QByteArray& relative, QByteArray& content) const
{
    return readFile(m_procRoot + relative, content);
}

bool ProcFs::readCpu(const QByteArray& relative, QByteArray& content) const
{
    return readFile(m_cpuRoot + relative, content);
}

QString ProcFs::procPath(const QByteArray& relative) const
{
    return QFile::decodeName(m_procRoot + relative);
}

// Makes one successful read at most, so longer content is cut at size, and adds no terminating
// zero. Returns the byte count, or -1 if opening or reading fails.
long ProcFs::readAt(int folder, const char* relative, char* buffer, unsigned long size)
{
    const int fd = ::openat(folder, relative, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    ssize_t got;
    // A signal can interrupt the read before any data arrives; it is then repeated.
    do {
        got = ::read(fd, buffer, size);
    } while (got < 0 && errno == EINTR);
    ::close(fd);
    return long(got);
}

// Leaves content untouched if the file cannot be opened.
bool ProcFs::readFile(const QByteArray& path, QByteArray& content)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Files under /proc report no size: read until the end.
    content.clear();
    char chunk[kChunk];
    bool ok = true;
    while (content.size() < kMaxFileBytes) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // Zero is the end of the file; a negative count is an error, and what was read so far
            // stays in content.
            ok = got == 0;
            break;
        }
        content.append(chunk, int(got));
    }
    ::close(fd);
    return ok;
}

} // namespace remote::procfs
