#pragma once

#include <QString>

#include <sys/types.h>

namespace remote::host {

// The uid of the process at the other end of an accepted loopback TCP
// connection, read from the kernel's socket tables (/proc/net/tcp and tcp6):
// the row whose local port is our peer's port and whose remote port is ours.
// False when the socket is not a TCP socket or no row matches.
bool loopbackPeerUid(qintptr socketDescriptor, uid_t* uid, const QString& procNet = QStringLiteral("/proc/net"));

} // namespace remote::host
