#pragma once

#include <QtGlobal>

#include <sys/types.h>

namespace remote::filesys {

// What a folder is, to know it again when it is opened anew: a folder that
// was moved or replaced meanwhile is not the one with this device and inode.
struct FolderIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    quint64 mount = 0; // 0 where the system does not tell

    bool isSameFolder(const FolderIdentity& other) const
    {
        return device == other.device && inode == other.inode;
    }
};

// The identity of what the descriptor (any kind, O_PATH too) has open;
// false when the system cannot tell it.
bool identify(int fd, FolderIdentity& identity);

} // namespace remote::filesys
