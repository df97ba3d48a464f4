#pragma once

#include <QtGlobal>

namespace viewerIpc {

// The user id of the process at the other end of a connected local socket.
bool peerUserId(qintptr descriptor, uint* userId);

// True when the other end runs under the given user id.
bool peerRunsAs(qintptr descriptor, uint userId);

// The user id of this process.
uint currentUserId();

} // namespace viewerIpc
