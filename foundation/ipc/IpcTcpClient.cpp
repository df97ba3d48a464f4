/*
 * Connects a QTcpSocket to a port on the loopback address and routes its signals to handlers,
 * mostly inherited from IpcClientBase. doOpen returns before the connection stands; success shows
 * up through connected, failure through socketError, which closes.
 */
#include "foundation/ipc/IpcTcpClient.h"

#include <QDebug>
#include <QHostAddress>

namespace remote::ipc {

IpcTcpClient::IpcTcpClient(QObject* parent)
    : IpcClientBase(new QTcpSocket, {"connected.", "connection is closed.", false}, parent)
{
    connect(tcpSocket(), &QTcpSocket::connected, this, &IpcTcpClient::connected);
    connect(tcpSocket(), &QTcpSocket::disconnected, this, &IpcTcpClient::closeConnection);
    connect(tcpSocket(), &QTcpSocket::errorOccurred, this, &IpcTcpClient::socketError);
}

bool IpcTcpClient::doOpen(quint16 port)
{
    m_port = port;
    // False here means that a connection already stands, not that connecting failed.
    if (isOpen())
        return false;
    qDebug("Try to open ipc connection");
    if (QTcpSocket* socket = tcpSocket())
        socket->connectToHost(QHostAddress(QHostAddress::LocalHost), port, QIODevice::ReadWrite);
    return true;
}

bool IpcTcpClient::isOpen() const
{
    const QTcpSocket* socket = tcpSocket();
    const bool open = socket && socket->state() == QAbstractSocket::ConnectedState && socket->isValid();
    qDebug().noquote() << "Ipc connection is open: " << open;
    return open;
}

// The kind of error makes no difference: a refused connection and a lost one both close.
void IpcTcpClient::socketError(QAbstractSocket::SocketError)
{
    closeConnection();
}

} // namespace remote::ipc
