#include "remote/tests/support/FileSystemConditions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

// ---- descriptors --------------------------------------------------------------------

DescriptorLimit::DescriptorLimit(long limit)
{
    struct rlimit current {};
    if (::getrlimit(RLIMIT_NOFILE, &current) != 0)
        return;
    if (limit < 0) {
        limit = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (limit < 0)
            return;
        ::close(int(limit));
    }
    m_saved = current.rlim_cur;
    struct rlimit lowered = current;
    lowered.rlim_cur = rlim_t(limit);
    m_set = ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
}

DescriptorLimit::~DescriptorLimit()
{
    if (!m_set)
        return;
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
    DeepTree tree;
    const QByteArray native = QFile::encodeName(root);
    if (::mkdir(native.constData(), 0755) != 0)
        return tree;
    int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QString path = root;
    for (int level = 1; level <= depth && fd >= 0; ++level) {
        if (::mkdirat(fd, "d", 0755) != 0)
            break;
        const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(fd);
        fd = next;
        path += QStringLiteral("/d");
        tree.entries << path;
        // Names that differ by level sort before "d" in some folders and
        // after it in others, whatever order the file system keeps.
        const QByteArray name = "f" + QByteArray::number(level);
        const int file = ::openat(fd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (file < 0)
            break;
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

namespace {

// Removes every entry of the open folder but sub-folders and names the
// first sub-folder, if any.
bool emptyAllButFolders(int fd, QByteArray& folder)
{
    folder.clear();
    const int listing = ::dup(fd);
    DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0)
            ::close(listing);
        return false;
    }
    bool ok = true;
    while (const struct dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat info {};
        if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(info.st_mode)) {
            if (folder.isEmpty())
                folder = entry->d_name;
            continue;
        }
        ok = ::unlinkat(fd, entry->d_name, 0) == 0 && ok;
    }
    ::closedir(dir);
    return ok;
}

} // namespace

bool removeDeepTree(const QString& root)
{
    const QByteArray native = QFile::encodeName(root);
    int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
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
        if (names.empty()) {
            ::close(fd);
            return ::rmdir(native.constData()) == 0;
        }
        const int above = ::openat(fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        if (above < 0 || ::unlinkat(above, names.back().constData(), AT_REMOVEDIR) != 0) {
            if (above >= 0)
                ::close(above);
            return false;
        }
        names.pop_back();
        fd = above;
    }
}

// ---- capabilities -------------------------------------------------------------------

namespace {

constexpr unsigned kModeOverrides = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;

} // namespace

ModesBindThisThread::ModesBindThisThread()
{
    if (::geteuid() != 0) {
        m_holds = true;
        return;
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return;
    m_saved[0] = data[0].effective;
    m_saved[1] = data[1].effective;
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
    if (::syscall(SYS_capget, &header, data) != 0)
        return;
    data[0].effective = m_saved[0];
    data[1].effective = m_saved[1];
    ::syscall(SYS_capset, &header, data);
}

} // namespace testsupport
