/*
 * Converts permissions and flags between Qt's types and the numbers a File record carries. Each
 * QString overload builds a QFileInfo and hands it to its twin, so a reading is taken from one
 * such object. The "unknown" bits lie outside the real ones and are tested before anything is
 * applied.
 */
#include "remote/filesys/FileRecords.h"

#include <QFile>

namespace remote::filesys {

bool File::operator==(const File& other) const
{
    return name == other.name && flags == other.flags && size == other.size && owner == other.owner
        && timeCreated == other.timeCreated && timeModified == other.timeModified
        && timeAccessed == other.timeAccessed && permissions == other.permissions;
}

QFileDevice::Permissions File::mapToQFilePermissions(Permissions permissions)
{
    return QFileDevice::Permissions(int(permissions & PERMISSIONS_MASK));
}

File::Permissions File::mapFromQFilePermissions(QFileDevice::Permissions permissions)
{
    return Permissions(permissions) & PERMISSIONS_MASK;
}

File::Permissions File::permissionsOf(quint32 mode, int user)
{
    // Each three-bit group moves to its own hex digit: owner, this user, group, others. Mode 0644
    // with user 6 gives 0x6000 | 0x600 | 0x40 | 0x4 = 0x6644.
    return Permissions((mode >> 6 & 7) << 12 | quint32(user & 7) << 8 | (mode >> 3 & 7) << 4 | (mode & 7));
}

File::Permissions File::getPermissions(const QString& path)
{
    return getPermissions(QFileInfo(path));
}

File::Permissions File::getPermissions(const QFileInfo& info)
{
    // QFileInfo follows links: the permissions are those of the target.
    return info.exists() ? mapFromQFilePermissions(info.permissions()) : 0;
}

bool File::setPermissions(const QString& path, Permissions permissions)
{
    // Tested before mapping, because the mask would cut 0x10000 down to 0 and the file would lose
    // all its permissions.
    if (permissions & PERMISSIONS_NOT_SET)
        return true;
    return QFile::setPermissions(path, mapToQFilePermissions(permissions));
}

File::Flags File::getFlags(const QString& path)
{
    return getFlags(QFileInfo(path));
}

File::Flags File::getFlags(const QFileInfo& info)
{
    // A link whose target is gone also counts as not existing.
    if (!info.exists())
        return FLAG_NOT_SET;
    Flags flags = FLAG_NONE;
    if (info.isDir())
        flags |= FLAG_DIRECTORY;
    if (info.isExecutable())
        flags |= FLAG_EXECUTABLE;
    if (info.isHidden())
        flags |= FLAG_HIDDEN;
    return flags;
}

bool File::setFlags(const QString& path, Flags flags, bool recursive)
{
    return setFlags(QFileInfo(path), flags, recursive);
}

bool File::setFlags(const QFileInfo& info, Flags flags, bool)
{
    return (flags & FLAG_NOT_SET) || info.exists();
}

} // namespace remote::filesys
