/*
 * Turns Qt's list of mounted volumes into Volume records, leaving out those whose file-system type
 * is in a fixed list.
 */
#include "remote/filesys/Volumes.h"

#include <QDir>
#include <QStorageInfo>

namespace remote::filesys {

namespace {

// Kernel interfaces mounted as file systems; they hold no user files.
const char* const kPseudoFileSystems[] = {
    "proc",      "sysfs",    "cgroup",  "cgroup2",     "devpts",   "debugfs",  "tracefs",
    "securityfs", "pstore",  "bpf",     "configfs",    "fusectl",  "mqueue",   "hugetlbfs",
    "autofs",    "binfmt_misc", "efivarfs", "selinuxfs", "nsfs",   "rpc_pipefs", "devtmpfs",
};

bool isPseudo(const QByteArray& type)
{
    for (const char* pseudo : kPseudoFileSystems) {
        // Compares the whole name: "fusectl" is dropped while "fuse" stays, and so does tmpfs,
        // which is not listed.
        if (type == pseudo)
            return true;
    }
    return false;
}

} // namespace

std::pair<VolumeList, base::Error> getVolumes()
{
    VolumeList volumes;
    // The same for every volume, so it is built once.
    const QString separator = QString(QDir::separator());
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        if (isPseudo(storage.fileSystemType()))
            continue;
        Volume volume;
        volume.name = QDir::toNativeSeparators(storage.rootPath());
        volume.displayName = QDir::toNativeSeparators(storage.displayName());
        if (storage.isRoot())
            volume.flags |= Volume::VOLUME_ROOT;
        // A volume that is not ready is still listed, just without this flag.
        if (storage.isReady())
            volume.flags |= Volume::VOLUME_READY;
        volume.separator = separator;
        volumes.push_back(volume);
    }
    return {volumes, base::Error()};
}

} // namespace remote::filesys
