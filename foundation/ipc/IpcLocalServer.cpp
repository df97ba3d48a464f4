/*
 * Listens on a local socket path and feeds accepted clients into the connection table of
 * IpcServerBase, which does the reading, sending and closing. doOpen needs the name from setName
 * first. An accepted socket is registered under its descriptor, then its signals are connected,
 * and then sigClientConnected is emitted. Errors and disconnects both end in closeSocket.
 */
#include "foundation/ipc/IpcLocalServer.h"

#include "foundation/ipc/IpcSocketPath.h"

#include <QDebug>

namespace remote::ipc {

IpcLocalServer::IpcLocalServer(QObject* parent)
    : IpcServerBase({"IPC incoming local connection: socket is dead", "IPC incoming local connection: duplicate connect",
                     "IPC reading local socket: sender is dead", "IPC closing local connection: sender is dead", true},
                    parent)
    , m_server(new QLocalServer(this))
{
    // Has to be set before listen, which applies the access rights when it creates the socket.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
}

void IpcLocalServer::setName(const QString& name)
{
    m_name = name;
}

QString IpcLocalServer::fullServerName() const
{
    return m_server->isListening() ? m_server->fullServerName() : localSocketPath(m_name);
}

bool IpcLocalServer::doOpen()
{
    if (m_server->isListening())
        return true;
    const QString path = localSocketPath(m_name);
    // A socket file left behind by a process that crashed would make listen fail with the address
    // in use.
    QLocalServer::removeServer(path);
    // The connection outlives a failed listen; without the unique flag a second doOpen would run
    // the slot twice for one client.
    connect(m_server, &QLocalServer::newConnection, this, &IpcLocalServer::onIncomingConnection,
            Qt::UniqueConnection);
    if (!m_server->listen(path)) {
        qDebug("IPC local server not started on name '%s': %s", qUtf8Printable(m_name),
               qUtf8Printable(m_server->errorString()));
        return false;
    }
    qDebug("IPC local server is listening on name '%s'", qUtf8Printable(m_name));
    return true;
}

bool IpcLocalServer::isOpen() const
{
    return m_server->isListening();
}

bool IpcLocalServer::doClose()
{
    if (m_server->isListening()) {
        disconnect(m_server, nullptr, this, nullptr);
        m_server->close();
    }
    // Runs even when the server was not listening; clients are dropped without
    // sigClientDisconnected.
    closeAllSilently();
    return true;
}

void IpcLocalServer::onIncomingConnection()
{
    QLocalSocket* socket = m_server->nextPendingConnection();
    const SocketDescriptor id = socket ? SocketDescriptor(socket->socketDescriptor()) : -1;
    if (!registerConnection(socket, id))
        return;
    connect(socket, &QLocalSocket::disconnected, this, &IpcLocalServer::onCloseConnection);
    connect(socket, &QLocalSocket::errorOccurred, this, &IpcLocalServer::onClientSocketError);
    // Emitted last, so a receiver can already call sendMsg with this id.
    emit sigClientConnected(id);
}

void IpcLocalServer::onClientSocketError(QLocalSocket::LocalSocketError error)
{
    SocketDescriptor id = 0;
    if (!senderId(id))
        return;
    qDebug("IPC local socket %lld error: %s (%d)", id,
           qUtf8Printable(static_cast<QLocalSocket*>(sender())->errorString()), int(error));
    closeSocket(id, true);
}

} // namespace remote::ipc
