/*
 * Sends the bytes that arrive on a TCP connection back over it and adds up their number across all
 * connections.
 */
#include "testsupport/TcpEchoServer.h"

#include <QTcpSocket>

namespace testsupport {

TcpEchoServer::TcpEchoServer(QObject* parent)
    : QTcpServer(parent)
{
    connect(this, &QTcpServer::newConnection, this, &TcpEchoServer::onNewConnection);
}

bool TcpEchoServer::start()
{
    return listen(QHostAddress::LocalHost, 0);
}

void TcpEchoServer::onNewConnection()
{
    while (QTcpSocket* socket = nextPendingConnection()) {
        // The socket is also the context object, so the connection to this lambda ends when
        // deleteLater destroys the socket.
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            const QByteArray bytes = socket->readAll();
            m_echoed += bytes.size();
            socket->write(bytes);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

} // namespace testsupport
