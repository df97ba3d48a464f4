#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <sys/types.h>

// The machine's internet sockets as the kernel lists them (/proc/net), and
// the sockets a process holds: who listens where, and whose end a
// connection is.
namespace testsupport {

struct InetSocket
{
    QString table; // "tcp", "tcp6", "udp" or "udp6"
    QByteArray localAddress; // hex as the kernel writes it
    quint16 port = 0;
    QByteArray remoteAddress;
    quint16 remotePort = 0;
    bool listening = false; // a listening TCP socket, or any bound UDP one
};

// Every internet socket, by inode.
QHash<QByteArray, InetSocket> inetSockets();
// The inodes of the sockets process `pid` holds open.
QList<QByteArray> socketInodes(pid_t pid);
// Whether the socket's local address is a loopback one.
bool isLoopback(const InetSocket& socket);

// A connected IPv4 TCP socket that this process holds, and whether it sends
// small segments at once (TCP_NODELAY).
struct OwnTcpSocket
{
    int fd = -1;
    quint16 localPort = 0;
    quint16 peerPort = 0;
    bool noDelay = false;
};
QList<OwnTcpSocket> ownTcpSockets();

} // namespace testsupport
