#include "foundation/ipc/IpcTcpClient.h"

#include <QDebug>
#include <QHostAddress>

namespace remote::ipc {

IpcTcpClient::IpcTcpClient(QObject* parent)
    : QObject(parent)
    , m_socket(new QTcpSocket(this))
{
    connect(m_socket, &QTcpSocket::connected, this, &IpcTcpClient::connected);
    connect(m_socket, &QTcpSocket::disconnected, this, &IpcTcpClient::closeConnection);
    connect(m_socket, &QTcpSocket::readyRead, this, &IpcTcpClient::incomingData);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &IpcTcpClient::socketError);
}

bool IpcTcpClient::doOpen(quint16 port)
{
    m_port = port;
    if (isOpen())
        return false;
    qDebug("Try to open ipc connection");
    if (m_socket)
        m_socket->connectToHost(QHostAddress(QHostAddress::LocalHost), port, QIODevice::ReadWrite);
    return true;
}

bool IpcTcpClient::isOpen() const
{
    const bool open = m_socket && m_socket->state() == QAbstractSocket::ConnectedState && m_socket->isValid();
    qDebug().noquote() << "Ipc connection is open: " << open;
    return open;
}

void IpcTcpClient::doClose()
{
    dropSocket();
}

bool IpcTcpClient::sendMsg(const QString& message)
{
    return m_socket && writeFrame(encodeMessage(message));
}

bool IpcTcpClient::sendData(const QByteArray& utf8)
{
    return m_socket && writeFrame(encodeMessage(utf8));
}

bool IpcTcpClient::sendData(QByteArray&& utf8)
{
    return m_socket && writeFrame(encodeMessage(std::move(utf8)));
}

bool IpcTcpClient::writeFrame(const QByteArray& frame)
{
    return m_socket->write(frame) == frame.size();
}

bool IpcTcpClient::waitForBytesWritten(int msecs)
{
    return m_socket && m_socket->waitForBytesWritten(msecs);
}

void IpcTcpClient::connected()
{
    qDebug("connected.");
    emit onIpcConnected();
}

void IpcTcpClient::closeConnection()
{
    qDebug("connection is closed.");
    dropSocket();
    emit onIpcDisconnected();
}

void IpcTcpClient::dropSocket()
{
    if (m_socket) {
        QTcpSocket* socket = m_socket;
        m_socket = nullptr;
        disconnect(socket, nullptr, this, nullptr);
        if (socket->isOpen())
            socket->close();
        socket->deleteLater();
    }
    m_reader.clear();
}

void IpcTcpClient::incomingData()
{
    if (!m_socket)
        return;
    QStringList messages;
    const bool fits = m_reader.feed(m_socket->readAll(), messages);
    QPointer<IpcTcpClient> alive(this);
    for (const QString& message : qAsConst(messages)) {
        emit onReceiveMessage(message);
        if (!alive || !m_socket)
            return;
    }
    if (!fits) {
        qDebug("IPC message over the size limit, connection dropped.");
        closeConnection();
    }
}

void IpcTcpClient::socketError(QAbstractSocket::SocketError)
{
    closeConnection();
}

} // namespace remote::ipc
