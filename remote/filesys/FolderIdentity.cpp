/*
 * Asks statx about the open descriptor itself, by an empty path, so no name is resolved again.
 */
#include "remote/filesys/FolderIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace remote::filesys {

bool identify(int fd, FolderIdentity& identity)
{
    struct statx info;
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_MNT_ID, &info) != 0)
        return false;
    identity.device = makedev(info.stx_dev_major, info.stx_dev_minor);
    identity.inode = info.stx_ino;
    // Without the mask bit the field holds no answer; 0 makes liesOnAnotherMount report false.
    identity.mount = (info.stx_mask & STATX_MNT_ID) ? info.stx_mnt_id : 0;
    return true;
}

} // namespace remote::filesys
