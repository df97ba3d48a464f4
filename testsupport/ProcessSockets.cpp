/*
 * Reads socket facts from /proc in two ways. The kernel's tables give addresses and ports keyed by
 * inode, and a process's fd links give the inodes it holds, so looking up the second in the first
 * tells which process owns an endpoint. For the calling process itself the descriptors are queried
 * directly through the socket calls, without the tables.
 */
#include "testsupport/ProcessSockets.h"

#include <QDir>
#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {

// "0100007F:1F90" → the address's hex and the port.
void readEndpoint(const QByteArray& field, QByteArray& address, quint16& port)
{
    // A field without a colon gives port 0, because value() returns an empty array past the end;
    // 1F90 is read as hex and gives 8080.
    const QList<QByteArray> parts = field.split(':');
    address = parts.value(0);
    port = quint16(parts.value(1).toUInt(nullptr, 16));
}

} // namespace

QHash<QByteArray, InetSocket> inetSockets()
{
    QHash<QByteArray, InetSocket> sockets;
    for (const QString table : {"tcp", "tcp6", "udp", "udp6"}) {
        QFile file(QStringLiteral("/proc/net/") + table);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Kernel files have no size: read them whole.
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Row 0 is the column header. The empty piece after the last newline has too few fields
        // and is dropped below.
        for (int i = 1; i < lines.size(); ++i) {
            const QList<QByteArray> fields = lines.at(i).simplified().split(' ');
            if (fields.size() < 10)
                continue;
            InetSocket socket;
            socket.table = table;
            readEndpoint(fields.at(1), socket.localAddress, socket.port);
            readEndpoint(fields.at(2), socket.remoteAddress, socket.remotePort);
            // 0A is the kernel's code for the TCP listen state. UDP has no such state, so each UDP
            // row counts as listening.
            socket.listening = table.startsWith(QLatin1String("udp")) || fields.at(3) == "0A";
            sockets.insert(fields.at(9), socket);
        }
    }
    return sockets;
}

QList<QByteArray> socketInodes(pid_t pid)
{
    QList<QByteArray> inodes;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    // The links point to names such as socket:[123] that are no real paths, so Qt sees them as
    // broken and lists them only with QDir::System.
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[256] = {};
        const ssize_t length = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target - 1);
        const QByteArray text(target, length > 0 ? int(length) : 0);
        // For socket:[12345], 14 characters long, mid(8, 5) leaves 12345, the same text that keys
        // inetSockets().
        if (text.startsWith("socket:[") && text.endsWith(']'))
            inodes.append(text.mid(8, text.size() - 9));
    }
    return inodes;
}

bool isLoopback(const InetSocket& socket)
{
    const QByteArray& a = socket.localAddress;
    if (a.size() == 8) // IPv4, little-endian: 127.x.x.x ends in 7F
        return a.endsWith("7F");
    // IPv6 ::1, or ::ffff:127.x.x.x
    return a == "00000000000000000000000001000000" || (a.startsWith("0000000000000000FFFF0000") && a.endsWith("7F"));
}

QList<OwnTcpSocket> ownTcpSockets()
{
    QList<OwnTcpSocket> found;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& name : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        // Qt turns the link target into an absolute path, so the marker is searched for anywhere
        // in it, not at the start.
        if (!QFile::symLinkTarget(fds.filePath(name)).contains(QLatin1String("socket:")))
            continue;
        OwnTcpSocket socket;
        socket.fd = name.toInt();
        sockaddr_in local = {};
        sockaddr_in peer = {};
        socklen_t localSize = sizeof local;
        socklen_t peerSize = sizeof peer;
        int type = 0;
        socklen_t typeSize = sizeof type;
        // The family check drops Unix and IPv6 stream sockets, and getpeername fails on a
        // listening or unconnected one, so only connected IPv4 sockets pass.
        if (::getsockopt(socket.fd, SOL_SOCKET, SO_TYPE, &type, &typeSize) != 0 || type != SOCK_STREAM
            || ::getsockname(socket.fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0
            || local.sin_family != AF_INET
            || ::getpeername(socket.fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0)
            continue;
        int noDelay = 0;
        socklen_t noDelaySize = sizeof noDelay;
        ::getsockopt(socket.fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, &noDelaySize);
        socket.localPort = ntohs(local.sin_port);
        socket.peerPort = ntohs(peer.sin_port);
        socket.noDelay = noDelay != 0;
        found << socket;
    }
    return found;
}

} // namespace testsupport
