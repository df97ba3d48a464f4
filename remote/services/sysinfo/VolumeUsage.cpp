#include "remote/services/platform/ProcParsers.h"
#include "remote/services/sysinfo/SystemUsage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QtDebug>

#include <sys/statvfs.h>

namespace remote::sysinfo {

namespace {

const QByteArray kMounts = QByteArrayLiteral("self/mounts");
const QString kLabelFolder = QStringLiteral("/dev/disk/by-label");

// Kernel interfaces and leftovers of the boot, which hold no user files.
const char* const kSpecialFolders[] = {"/dev", "/proc", "/sys", "/var/run", "/var/lock"};

// Served over the network: statvfs waits for the server, without limit once
// it has stalled, and the metrics are polled every 20 seconds.
const char* const kNetworkFileSystems[] = {"nfs", "nfs4", "cifs", "smb3", "9p", "fuse.sshfs", "ceph", "glusterfs"};

bool isBelow(const QByteArray& path, const char* folder)
{
    const int length = int(qstrlen(folder));
    return path.startsWith(folder) && (path.size() == length || path.at(length) == '/');
}

bool holdsFiles(const procfs::MountEntry& mount)
{
    for (const char* folder : kSpecialFolders) {
        if (isBelow(mount.mountPoint, folder))
            return false;
    }
    if (mount.type == "rootfs")
        return false;
    for (const char* type : kNetworkFileSystems) {
        if (mount.type == type)
            return false;
    }
    return true;
}

// Text of a mount field up to its first NUL byte.
QString utf8Field(const QByteArray& field)
{
    return QString::fromUtf8(field.constData(), int(qstrnlen(field.constData(), uint(field.size()))));
}

// udev writes a label's unsafe bytes as "\xNN".
QString decodeLabel(const QString& name)
{
    QByteArray bytes = QFile::encodeName(name);
    QByteArray decoded;
    for (int i = 0; i < bytes.size(); ++i) {
        bool ok = false;
        if (bytes.at(i) == '\\' && i + 3 < bytes.size() && bytes.at(i + 1) == 'x') {
            const char value = char(bytes.mid(i + 2, 2).toInt(&ok, 16));
            if (ok) {
                decoded.append(value);
                i += 3;
                continue;
            }
        }
        decoded.append(bytes.at(i));
    }
    return QString::fromUtf8(decoded);
}

// Volume names by the device they belong to.
QHash<QString, QString> labelsByDevice()
{
    QHash<QString, QString> labels;
    const QDir folder(kLabelFolder);
    if (!folder.exists())
        return labels;
    for (const QFileInfo& link : folder.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        const QString device = link.canonicalFilePath();
        if (!device.isEmpty())
            labels.insert(device, decodeLabel(link.fileName()));
    }
    return labels;
}

// A root made of a drive name, a colon and a separator stands as the drive.
QString volumePath(const QString& root)
{
    static const QRegularExpression drive(QStringLiteral("^(([a-zA-Z]+):)[\\\\/]"));
    const QRegularExpressionMatch match = drive.match(root);
    return match.hasMatch() ? match.captured(1) : root;
}

} // namespace

std::pair<DiskUsageList, base::Error> getDiskUsage(const procfs::ProcFs& fs)
{
    QByteArray text;
    if (!fs.read(kMounts, text)) {
        qDebug("getDiskUsage: cannot read %s", qPrintable(fs.procPath(kMounts)));
        return {DiskUsageList(), base::Error(base::FAIL)};
    }
    DiskUsageList volumes;
    QHash<QString, QString> labels;
    bool labelsRead = false;
    for (const procfs::MountEntry& mount : procfs::parseMounts(text)) {
        if (!holdsFiles(mount))
            continue;
        struct statvfs sizes = {};
        // A volume statvfs cannot measure is not ready.
        if (::statvfs(mount.mountPoint.constData(), &sizes) != 0)
            continue;
        const quint64 unit = sizes.f_frsize ? sizes.f_frsize : sizes.f_bsize;
        DiskUsage volume;
        volume.bytesTotal = quint64(sizes.f_blocks) * unit;
        volume.bytesFree = quint64(sizes.f_bfree) * unit;
        if (volume.bytesTotal == 0 && mount.mountPoint != "/")
            continue;
        volume.path = volumePath(QFile::decodeName(mount.mountPoint));
        volume.device = utf8Field(mount.device);
        volume.systemType = utf8Field(mount.type);
        volume.readOnly = (sizes.f_flag & ST_RDONLY) != 0;
        if (!volume.device.startsWith(QLatin1Char('/'))) {
            volumes.push_back(volume);
            continue;
        }
        if (!labelsRead) {
            labels = labelsByDevice();
            labelsRead = true;
        }
        if (!labels.isEmpty())
            volume.label = labels.value(QFileInfo(volume.device).canonicalFilePath());
        volumes.push_back(volume);
    }
    return {volumes, base::Error()};
}

} // namespace remote::sysinfo
