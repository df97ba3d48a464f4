#include "foundation/ipc/IpcTcpServer.h"

#include "foundation/ipc/IpcFraming.h"

#include <QDebug>

namespace remote::ipc {

IpcTcpServer::IpcTcpServer(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    qRegisterMetaType<remote::ipc::SocketDescriptor>("remote::ipc::SocketDescriptor");
}

void IpcTcpServer::setHost(const QHostAddress& address, quint16 port)
{
    m_address = address;
    m_port = port;
}

bool IpcTcpServer::doOpen()
{
    if (m_server->isListening())
        return true;
    // The peer is a process of this machine; nothing else may reach it.
    if (!m_address.isLoopback()) {
        qDebug().noquote() << "Remoting IPC server not started: " + m_address.toString()
                                  + " is not a loopback address";
        return false;
    }
    connect(m_server, &QTcpServer::newConnection, this, &IpcTcpServer::onIncomingConnection,
            Qt::UniqueConnection);
    if (!m_server->listen(m_address, m_port)) {
        qDebug().noquote() << "Remoting IPC server not started: " + m_server->errorString();
        return false;
    }
    m_listeningPort = m_server->serverPort();
    qDebug().noquote() << "Remoting IPC server is listening on port " + QString::number(m_port);
    return true;
}

bool IpcTcpServer::isOpen() const
{
    return m_server->isListening();
}

bool IpcTcpServer::doClose()
{
    if (m_server->isListening()) {
        disconnect(m_server, nullptr, this, nullptr);
        const QList<SocketDescriptor> ids = m_connections.ids();
        for (SocketDescriptor id : ids)
            closeSocket(id, false);
        m_server->close();
    }
    m_connections.clear();
    m_listeningPort = 0;
    return true;
}

void IpcTcpServer::closeSocket(SocketDescriptor id, bool notify)
{
    if (!m_connections.contains(id))
        return;
    m_connections.close(id, this);
    if (notify)
        emit sigClientDisconnected(id);
}

bool IpcTcpServer::isConnectionValid(SocketDescriptor id) const
{
    return m_connections.contains(id);
}

bool IpcTcpServer::hasConnections() const
{
    return !m_connections.isEmpty();
}

bool IpcTcpServer::sendMsg(SocketDescriptor id, const QString& message)
{
    return m_connections.send(id, encodeMessage(message));
}

int IpcTcpServer::sendMsg(const QString& message)
{
    return m_connections.sendToAll(encodeMessage(message));
}

void IpcTcpServer::closeAllConnections()
{
    const QList<SocketDescriptor> ids = m_connections.ids();
    for (SocketDescriptor id : ids)
        closeSocket(id, true);
}

void IpcTcpServer::onIncomingConnection()
{
    QTcpSocket* socket = m_server->nextPendingConnection();
    if (!socket) {
        qDebug("IpcTcpServer::incomingConnection: socket dead");
        return;
    }
    const SocketDescriptor id = SocketDescriptor(socket->socketDescriptor());
    if (m_connections.contains(id)) {
        qDebug("IpcTcpServer::incomingConnection: dublicate connect");
        return;
    }
    m_connections.add(id, socket, m_maxMessageBytes);
    connect(socket, &QTcpSocket::disconnected, this, &IpcTcpServer::onCloseConnection);
    connect(socket, &QTcpSocket::readyRead, this, &IpcTcpServer::onIncomingData);
    connect(socket, &QTcpSocket::errorOccurred, this, &IpcTcpServer::onClientSocketError);
    emit sigClientConnected(id);
}

void IpcTcpServer::onIncomingData()
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    SocketDescriptor id = 0;
    if (!socket || !m_connections.idOf(socket, id)) {
        qDebug("IpcTcpServer::incomingData: socket dead");
        return;
    }
    QStringList messages;
    const bool fits = m_connections.read(id, messages);
    for (const QString& message : qAsConst(messages)) {
        if (!m_connections.contains(id))
            return;
        emit sigMessageReceived(id, message);
    }
    if (!fits) {
        qDebug("IpcTcpServer::incomingData: message over the size limit, connection %lld dropped", id);
        closeSocket(id, true);
    }
}

void IpcTcpServer::onCloseConnection()
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    SocketDescriptor id = 0;
    if (!socket || !m_connections.idOf(socket, id)) {
        qDebug("IpcTcpServer::closeConnection: socket already dead");
        return;
    }
    closeSocket(id, true);
}

void IpcTcpServer::onClientSocketError(QAbstractSocket::SocketError)
{
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    SocketDescriptor id = 0;
    if (!socket || !m_connections.idOf(socket, id))
        return;
    closeSocket(id, true);
}

} // namespace remote::ipc
