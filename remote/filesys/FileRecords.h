#pragma once

#include <QFileDevice>
#include <QFileInfo>
#include <QString>

namespace remote::filesys {

// One directory entry. Times are milliseconds since 1970-01-01 UTC.
struct File
{
    enum Flag : quint32 {
        FLAG_NONE = 0x0,
        FLAG_DIRECTORY = 0x1,
        FLAG_EXECUTABLE = 0x2,
        FLAG_HIDDEN = 0x4,
        // Unknown: as a reading, the path does not exist; as a value to
        // apply, leave the flags as they are.
        FLAG_NOT_SET = 0x10000,
    };
    using Flags = quint32;

    // Qt's QFileDevice::Permission values unchanged, plus "unknown".
    enum Permission : quint32 {
        PERMISSIONS_MASK = 0x7777,
        PERMISSIONS_NOT_SET = 0x10000,
    };
    using Permissions = quint32;

    QString name;
    Flags flags = FLAG_NONE;
    qint64 size = 0;
    QString owner;
    qint64 timeCreated = 0;
    qint64 timeModified = 0;
    qint64 timeAccessed = 0;
    Permissions permissions = 0;

    bool operator==(const File& other) const;
    bool operator!=(const File& other) const { return !(*this == other); }
    bool isDir() const { return flags & FLAG_DIRECTORY; }

    static QFileDevice::Permissions mapToQFilePermissions(Permissions permissions);
    static Permissions mapFromQFilePermissions(QFileDevice::Permissions permissions);

    // A mode (st_mode) in Qt's permission bits, with `user` (4 read, 2
    // write, 1 execute) as this user's.
    static Permissions permissionsOf(quint32 mode, int user);
    // 0 for a path that does not exist.
    static Permissions getPermissions(const QString& path);
    static Permissions getPermissions(const QFileInfo& info);
    // PERMISSIONS_NOT_SET changes nothing and succeeds.
    static bool setPermissions(const QString& path, Permissions permissions);

    // FLAG_NOT_SET alone for a path that does not exist.
    static Flags getFlags(const QString& path);
    static Flags getFlags(const QFileInfo& info);
    // This platform keeps no flags of its own: true for FLAG_NOT_SET,
    // otherwise whether the path exists.
    static bool setFlags(const QString& path, Flags flags, bool recursive = false);
    static bool setFlags(const QFileInfo& info, Flags flags, bool recursive = false);
};

// One mounted volume, a root of the file manager's tree.
struct Volume
{
    enum Flag : quint16 {
        VOLUME_ROOT = 0x1,  // holds the file-system root
        VOLUME_READY = 0x2, // mounted and ready
    };

    QString name;        // root path, native separators
    QString displayName; // native separators
    quint16 flags = 0;
    QString separator;

    bool operator==(const Volume& other) const
    {
        return name == other.name && displayName == other.displayName && flags == other.flags
            && separator == other.separator;
    }
};

// The order of a listing. 0 asks for no sorting (the folder walk's order);
// of the key bits the first set one in the order size, owner, created,
// modified, accessed is the key, without one the name is.
enum SortFlag : quint32 {
    SORT_NONE = 0x0,
    SORT_BY_NAME = 0x1,
    SORT_BY_SIZE = 0x2,
    SORT_BY_OWNER = 0x4,
    SORT_BY_CREATED = 0x8,
    SORT_BY_MODIFIED = 0x10,
    SORT_BY_ACCESSED = 0x20,
    DIRS_FIRST = 0x40,
    DIRS_LAST = 0x80,
    ORDER_DESC = 0x100,
    IGNORE_CASE = 0x200,
};
using SortFlags = quint32;

// By name, folders first, case ignored: what a serving side sorts by when a
// request names no order.
constexpr SortFlags DEFAULT_SORT_FLAGS = SORT_BY_NAME | DIRS_FIRST | IGNORE_CASE;

} // namespace remote::filesys
