/*
 * Finds out which user owns the far end of a TCP connection made on this machine. The entry point
 * takes both port numbers off the socket with socketPort, swaps them to see the connection from
 * the peer's side, and lets findInTable look for that row in the IPv4 table, then in the IPv6 one.
 * The caller's uid is written only on a match.
 */
#include "signalling/hostprocess/LoopbackPeerUid.h"

#include <QFile>

#include <netinet/in.h>
#include <sys/socket.h>

namespace remote::host {

namespace {

// The port comes back in host order, as the tables print it, so the two compare directly. A family
// other than IPv4 or IPv6 counts as failure.
bool socketPort(qintptr fd, bool peer, quint16* port)
{
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    const int result = peer ? getpeername(int(fd), reinterpret_cast<sockaddr*>(&address), &length)
                            : getsockname(int(fd), reinterpret_cast<sockaddr*>(&address), &length);
    if (result != 0)
        return false;
    if (address.ss_family == AF_INET)
        *port = ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    else if (address.ss_family == AF_INET6)
        *port = ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
    else
        return false;
    return true;
}

// The port of an "ADDRESSHEX:PORTHEX" column.
bool columnPort(const QByteArray& column, quint16* port)
{
    const int colon = column.lastIndexOf(':');
    if (colon < 0)
        return false;
    bool ok = false;
    // For "0100007F:1F90" this reads 1F90, port 8080. A value past 16 bits is cut by the cast but
    // refused by the return.
    const uint value = column.mid(colon + 1).toUInt(&ok, 16);
    *port = quint16(value);
    return ok && value <= 0xffff;
}

bool findInTable(const QString& path, quint16 localPort, quint16 remotePort, uid_t* uid)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.readLine(); // header
    while (!file.atEnd()) {
        const QList<QByteArray> columns = file.readLine().simplified().split(' ');
        // sl local rem st tx:rx tr:when retrnsmt uid ...
        if (columns.size() < 8)
            continue;
        quint16 local = 0;
        quint16 remote = 0;
        if (!columnPort(columns.at(1), &local) || !columnPort(columns.at(2), &remote))
            continue;
        if (local != localPort || remote != remotePort)
            continue;
        bool ok = false;
        const uint value = columns.at(7).toUInt(&ok);
        if (!ok)
            continue;
        *uid = uid_t(value);
        return true;
    }
    return false;
}

} // namespace

// With us on port 20778 and the peer on 50000, the row sought is local 50000, remote 20778. Our
// own row has them reversed and would yield our own uid.
bool loopbackPeerUid(qintptr socketDescriptor, uid_t* uid, const QString& procNet)
{
    quint16 ours = 0;
    quint16 theirs = 0;
    if (!socketPort(socketDescriptor, false, &ours) || !socketPort(socketDescriptor, true, &theirs))
        return false;
    // The peer's own row: its local port is the one we see as remote.
    return findInTable(procNet + QStringLiteral("/tcp"), theirs, ours, uid)
        || findInTable(procNet + QStringLiteral("/tcp6"), theirs, ours, uid);
}

} // namespace remote::host
