#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace platform {

// Whether the volume holding a path tells file names apart by letter case.
// `valid` is false when the volume could not be asked (for example the path
// does not exist); callers then count the volume as not case-sensitive.
struct CaseSensitivity
{
    bool valid = false;
    bool caseSensitive = false;

    bool isCaseSensitive() const { return valid && caseSensitive; }
};

// Asks the file system of the path: FAT, exFAT, NTFS, HFS and SMB volumes
// ignore case, so does an ext4 folder with the case-folding flag; every
// other volume is case-sensitive. Safe on any thread.
CaseSensitivity isCaseSensitiveItem(const QString& path);

// What the query asks the system, replaceable by tests. `statfsType` gives
// the volume's file-system type of a path, `folderFlags` the inode flags of
// a folder; each returns false when the system call fails.
struct VolumeProbe
{
    std::function<bool(const QByteArray& path, long& type)> statfsType;
    std::function<bool(const QByteArray& folder, long& flags)> folderFlags;
};
// An empty member asks the system again.
void setVolumeProbeForTesting(VolumeProbe probe);

} // namespace platform
