#include "foundation/ipc/IpcLocalServer.h"

#include "foundation/ipc/IpcFraming.h"
#include "foundation/ipc/IpcSocketPath.h"

#include <QDebug>

namespace remote::ipc {

IpcLocalServer::IpcLocalServer(QObject* parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    qRegisterMetaType<remote::ipc::SocketDescriptor>("remote::ipc::SocketDescriptor");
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
    QLocalServer::removeServer(path);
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
        const QList<SocketDescriptor> ids = m_connections.ids();
        for (SocketDescriptor id : ids)
            closeSocket(id, false);
        m_server->close();
    }
    m_connections.clear();
    return true;
}

void IpcLocalServer::closeSocket(SocketDescriptor id, bool notify)
{
    if (!m_connections.contains(id))
        return;
    m_connections.close(id, this);
    if (notify)
        emit sigClientDisconnected(id);
}

bool IpcLocalServer::isConnectionValid(SocketDescriptor id) const
{
    return m_connections.contains(id);
}

bool IpcLocalServer::hasConnections() const
{
    return !m_connections.isEmpty();
}

bool IpcLocalServer::sendMsg(SocketDescriptor id, const QString& message)
{
    if (!m_connections.contains(id))
        return false;
    qDebug("IPC: >>> '%s'", qUtf8Printable(commandName(message)));
    return m_connections.send(id, encodeMessage(message));
}

int IpcLocalServer::sendMsg(const QString& message)
{
    if (m_connections.isEmpty())
        return 0;
    qDebug("IPC: >>> '%s'", qUtf8Printable(commandName(message)));
    return m_connections.sendToAll(encodeMessage(message));
}

void IpcLocalServer::closeAllConnections()
{
    const QList<SocketDescriptor> ids = m_connections.ids();
    for (SocketDescriptor id : ids)
        closeSocket(id, true);
}

void IpcLocalServer::onIncomingConnection()
{
    QLocalSocket* socket = m_server->nextPendingConnection();
    if (!socket) {
        qDebug("IPC incoming local connection: socket is dead");
        return;
    }
    const SocketDescriptor id = SocketDescriptor(socket->socketDescriptor());
    if (m_connections.contains(id)) {
        qDebug("IPC incoming local connection: duplicate connect");
        return;
    }
    m_connections.add(id, socket, m_maxMessageBytes);
    connect(socket, &QLocalSocket::disconnected, this, &IpcLocalServer::onCloseConnection);
    connect(socket, &QLocalSocket::readyRead, this, &IpcLocalServer::onIncomingData);
    connect(socket, &QLocalSocket::errorOccurred, this, &IpcLocalServer::onClientSocketError);
    emit sigClientConnected(id);
}

void IpcLocalServer::onIncomingData()
{
    auto* socket = qobject_cast<QLocalSocket*>(sender());
    SocketDescriptor id = 0;
    if (!socket || !m_connections.idOf(socket, id)) {
        qDebug("IPC reading local socket: sender is dead");
        return;
    }
    QStringList messages;
    const bool fits = m_connections.read(id, messages);
    for (const QString& message : qAsConst(messages)) {
        if (!m_connections.contains(id))
            return;
        qDebug("IPC: <<< '%s'", qUtf8Printable(commandName(message)));
        emit sigMessageReceived(id, message);
    }
    if (!fits) {
        qDebug("IPC local socket %lld: message over the size limit, connection dropped", id);
        closeSocket(id, true);
    }
}

void IpcLocalServer::onCloseConnection()
{
    auto* socket = qobject_cast<QLocalSocket*>(sender());
    SocketDescriptor id = 0;
    if (!socket || !m_connections.idOf(socket, id)) {
        qDebug("IPC closing local connection: sender is dead");
        return;
    }
    closeSocket(id, true);
}

void IpcLocalServer::onClientSocketError(QLocalSocket::LocalSocketError error)
{
    auto* socket = qobject_cast<QLocalSocket*>(sender());
    SocketDescriptor id = 0;
    if (!socket || !m_connections.idOf(socket, id))
        return;
    qDebug("IPC local socket %lld error: %s (%d)", id, qUtf8Printable(socket->errorString()), int(error));
    closeSocket(id, true);
}

} // namespace remote::ipc
