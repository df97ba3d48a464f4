/*
 * Listens on a loopback address and port and hands accepted clients to the connection table of
 * IpcServerBase. setHost comes before doOpen, which reads the address and port once. From then on
 * a client is registered, has its signals connected and is announced, and it leaves through
 * closeSocket after an error or a disconnect.
 */
#include "foundation/ipc/IpcTcpServer.h"

#include <QDebug>

namespace remote::ipc {

IpcTcpServer::IpcTcpServer(QObject* parent)
    : IpcServerBase({"IpcTcpServer::incomingConnection: socket dead", "IpcTcpServer::incomingConnection: dublicate connect",
                     "IpcTcpServer::incomingData: socket dead", "IpcTcpServer::closeConnection: socket already dead",
                     false},
                    parent)
    , m_server(new QTcpServer(this))
{
}

void IpcTcpServer::setHost(const QHostAddress& address, quint16 port)
{
    // Merely stored: a server that is already listening keeps its old address until doClose and a
    // new doOpen.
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
    // A failed listen leaves this connected, so the unique flag keeps a retry from handling one
    // client twice.
    connect(m_server, &QTcpServer::newConnection, this, &IpcTcpServer::onIncomingConnection,
            Qt::UniqueConnection);
    if (!m_server->listen(m_address, m_port)) {
        qDebug().noquote() << "Remoting IPC server not started: " + m_server->errorString();
        return false;
    }
    // Port 0 lets the system pick a free port; if it picks 50000, m_port stays 0 and
    // m_listeningPort becomes 50000.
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
        m_server->close();
    }
    closeAllSilently();
    // Zero tells callers of listeningPort that nothing is listening.
    m_listeningPort = 0;
    return true;
}

void IpcTcpServer::onIncomingConnection()
{
    QTcpSocket* socket = m_server->nextPendingConnection();
    // The -1 is a filler for a null socket, which registerConnection turns away before looking at
    // the id.
    const SocketDescriptor id = socket ? SocketDescriptor(socket->socketDescriptor()) : -1;
    if (!registerConnection(socket, id))
        return;
    connect(socket, &QTcpSocket::disconnected, this, &IpcTcpServer::onCloseConnection);
    connect(socket, &QTcpSocket::errorOccurred, this, &IpcTcpServer::onClientSocketError);
    emit sigClientConnected(id);
}

void IpcTcpServer::onClientSocketError(QAbstractSocket::SocketError)
{
    SocketDescriptor id = 0;
    // closeSocket cuts the socket's signals to this object, so a disconnect following the error is
    // not reported again.
    if (senderId(id))
        closeSocket(id, true);
}

} // namespace remote::ipc
