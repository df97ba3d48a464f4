#include "platform/VolumeCaseSensitivity.h"

#include <QFileInfo>
#include <QMutex>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform {

namespace {

// File-system types (statfs f_type) whose names ignore letter case.
constexpr long kCaseInsensitiveTypes[] = {
    0x4d44,     // vfat, msdos
    0x2011BAB0, // exfat
    0x5346544e, // ntfs
    0x7366746e, // ntfs3
    0x4244,     // hfs
    0x482b,     // hfsplus
    0xFF534D42, // cifs
    0xFE534D42, // smb2
};
constexpr long kExt4Type = 0xEF53;

QMutex g_probeLock;
VolumeProbe g_probe;

bool systemStatfsType(const QByteArray& path, long& type)
{
    struct statfs info;
    if (::statfs(path.constData(), &info) != 0)
        return false;
    type = long(info.f_type);
    return true;
}

bool systemFolderFlags(const QByteArray& folder, long& flags)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    int value = 0;
    const bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &value) == 0;
    ::close(fd);
    flags = value;
    return ok;
}

VolumeProbe currentProbe()
{
    QMutexLocker lock(&g_probeLock);
    VolumeProbe probe = g_probe;
    if (!probe.statfsType)
        probe.statfsType = systemStatfsType;
    if (!probe.folderFlags)
        probe.folderFlags = systemFolderFlags;
    return probe;
}

} // namespace

CaseSensitivity isCaseSensitiveItem(const QString& path)
{
    // A name with NUL would be cut short by the system call: it names nothing.
    if (path.isEmpty() || path.contains(QChar(0)))
        return {};
    const VolumeProbe probe = currentProbe();
    const QByteArray native = QFile::encodeName(path);
    long type = 0;
    if (!probe.statfsType(native, type))
        return {};
    for (const long insensitive : kCaseInsensitiveTypes) {
        // f_type is a signed word on some systems: compare the low 32 bits.
        if (quint32(type) == quint32(insensitive))
            return {true, false};
    }
    if (quint32(type) == quint32(kExt4Type)) {
        const QFileInfo info(path);
        const QByteArray folder = info.isDir() ? native : QFile::encodeName(info.absolutePath());
        long flags = 0;
        if (probe.folderFlags(folder, flags) && (flags & FS_CASEFOLD_FL))
            return {true, false};
    }
    return {true, true};
}

void setVolumeProbeForTesting(VolumeProbe probe)
{
    QMutexLocker lock(&g_probeLock);
    g_probe = std::move(probe);
}

} // namespace platform
