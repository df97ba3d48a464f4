#pragma once

#include <QtGlobal>

namespace remote::ipc {

// Who is at the other end of a connected local socket, as the kernel saw it
// when that end connected: both sides of the viewer IPC check their peer
// with it (the console its own viewer's process, the viewer its user).
struct PeerCredentials
{
    uint userId = 0;
    // -1 where the platform does not tell.
    qint64 processId = -1;
};

// False when the descriptor is no connected local socket.
bool peerCredentials(qintptr descriptor, PeerCredentials* credentials);

// True when the other end runs under the given user id.
bool peerRunsAs(qintptr descriptor, uint userId);

// True when the other end is the given process.
bool peerIsProcess(qintptr descriptor, qint64 processId);

// The user id of this process.
uint currentUserId();

} // namespace remote::ipc
