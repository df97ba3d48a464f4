/*
 * Asks the kernel who is at the other end of a local socket and compares the answer with an
 * expected user or process. Where SO_PEERCRED exists one call gives both ids; elsewhere getpeereid
 * gives the user and LOCAL_PEERPID, if defined, the process. A failed query makes both comparisons
 * false.
 */
#include "foundation/ipc/PeerCredentials.h"

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#if defined(Q_OS_MACOS)
#include <sys/un.h>
#endif

namespace remote::ipc {

bool peerCredentials(qintptr descriptor, PeerCredentials* credentials)
{
    if (descriptor < 0 || !credentials)
        return false;
#if defined(SO_PEERCRED)
    struct ucred peer {};
    socklen_t length = sizeof(peer);
    if (getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || length != sizeof(peer))
        return false;
    credentials->userId = uint(peer.uid);
    credentials->processId = qint64(peer.pid);
    return true;
#else
    uid_t uid = 0;
    gid_t gid = 0;
    if (getpeereid(int(descriptor), &uid, &gid) != 0)
        return false;
    credentials->userId = uint(uid);
    credentials->processId = -1;
#if defined(LOCAL_PEERPID)
    pid_t pid = 0;
    socklen_t length = sizeof(pid);
    // Failure here is tolerated: the user id is valid, and the process id stays -1 for unknown.
    if (getsockopt(int(descriptor), SOL_LOCAL, LOCAL_PEERPID, &pid, &length) == 0)
        credentials->processId = qint64(pid);
#endif
    return true;
#endif
}

bool peerRunsAs(qintptr descriptor, uint userId)
{
    PeerCredentials peer;
    return peerCredentials(descriptor, &peer) && peer.userId == userId;
}

bool peerIsProcess(qintptr descriptor, qint64 processId)
{
    PeerCredentials peer;
    // Without the check for a positive id, asking for -1 would match a peer whose process is
    // unknown.
    return processId > 0 && peerCredentials(descriptor, &peer) && peer.processId == processId;
}

uint currentUserId()
{
    // The effective user id, which can differ from the real one in a set-user-id program.
    return uint(geteuid());
}

} // namespace remote::ipc
