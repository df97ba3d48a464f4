/*
 * Asks the system which user runs the process at the far end of a local socket and compares that
 * id with a wanted one. SO_PEERCRED is used where it is defined, getpeereid() elsewhere.
 */
#include "viewer/ipc/PeerCredentials.h"

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace viewerIpc {

bool peerUserId(qintptr descriptor, uint* userId)
{
    if (descriptor < 0 || !userId)
        return false;
#if defined(SO_PEERCRED)
    struct ucred credentials {};
    socklen_t length = sizeof(credentials);
    if (getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0
        || length != sizeof(credentials))
        return false;
    *userId = uint(credentials.uid);
    return true;
#else
    uid_t uid = 0;
    gid_t gid = 0;
    if (getpeereid(int(descriptor), &uid, &gid) != 0)
        return false;
    *userId = uint(uid);
    return true;
#endif
}

bool peerRunsAs(qintptr descriptor, uint userId)
{
    uint peer = 0;
    // A failed lookup ends here with false; otherwise the initial 0 could pass for root's id.
    return peerUserId(descriptor, &peer) && peer == userId;
}

uint currentUserId()
{
    return uint(geteuid());
}

} // namespace viewerIpc
