#include "foundation/ipc/IpcLocalClient.h"

#include "foundation/ipc/IpcSocketPath.h"

#include <QDebug>

namespace remote::ipc {

IpcLocalClient::IpcLocalClient(QObject* parent)
    : QObject(parent)
    , m_socket(new QLocalSocket(this))
{
    connect(m_socket, &QLocalSocket::connected, this, &IpcLocalClient::connected);
    connect(m_socket, &QLocalSocket::disconnected, this, &IpcLocalClient::closeConnection);
    connect(m_socket, &QLocalSocket::readyRead, this, &IpcLocalClient::incomingData);
    connect(m_socket, &QLocalSocket::errorOccurred, this, &IpcLocalClient::socketError);
}

bool IpcLocalClient::doOpen(const QString& name)
{
    m_serverName = name;
    if (isOpen())
        return false;
    qDebug().noquote() << "Trying to open IPC local connection to" << name;
    if (m_socket)
        m_socket->connectToServer(localSocketPath(name), QIODevice::ReadWrite);
    return true;
}

bool IpcLocalClient::isOpen() const
{
    const bool open = m_socket && m_socket->state() == QLocalSocket::ConnectedState && m_socket->isValid();
    qDebug().noquote() << "IPC local connection state is open:" << open;
    return open;
}

void IpcLocalClient::doClose()
{
    dropSocket();
}

bool IpcLocalClient::sendMsg(const QString& message)
{
    if (!m_socket)
        return false;
    return writeFrame(encodeMessage(message), commandName(message));
}

bool IpcLocalClient::sendData(const QByteArray& utf8)
{
    if (!m_socket)
        return false;
    return writeFrame(encodeMessage(utf8), commandName(utf8));
}

bool IpcLocalClient::sendData(QByteArray&& utf8)
{
    if (!m_socket)
        return false;
    const QString name = commandName(utf8);
    return writeFrame(encodeMessage(std::move(utf8)), name);
}

bool IpcLocalClient::writeFrame(const QByteArray& frame, const QString& command)
{
    qDebug("IPC: >>> '%s'", qUtf8Printable(command));
    return m_socket->write(frame) == frame.size();
}

bool IpcLocalClient::waitForBytesWritten(int msecs)
{
    return m_socket && m_socket->waitForBytesWritten(msecs);
}

void IpcLocalClient::connected()
{
    qDebug().noquote() << "IPC local socket connected.";
    emit onIpcConnected();
}

void IpcLocalClient::closeConnection()
{
    qDebug().noquote() << "IPC local connection is closed.";
    dropSocket();
    emit onIpcDisconnected();
}

void IpcLocalClient::dropSocket()
{
    if (m_socket) {
        QLocalSocket* socket = m_socket;
        m_socket = nullptr;
        disconnect(socket, nullptr, this, nullptr);
        if (socket->isOpen())
            socket->close();
        socket->deleteLater();
    }
    m_reader.clear();
}

void IpcLocalClient::incomingData()
{
    if (!m_socket)
        return;
    QStringList messages;
    const bool fits = m_reader.feed(m_socket->readAll(), messages);
    QPointer<IpcLocalClient> alive(this);
    for (const QString& message : qAsConst(messages)) {
        qDebug("IPC: <<< '%s'", qUtf8Printable(commandName(message)));
        emit onReceiveMessage(message);
        if (!alive || !m_socket)
            return;
    }
    if (!fits) {
        qDebug().noquote() << "IPC local message over the size limit, connection dropped.";
        closeConnection();
    }
}

void IpcLocalClient::socketError(QLocalSocket::LocalSocketError error)
{
    qDebug().noquote() << "IPC local socket error:" << (m_socket ? m_socket->errorString() : QString())
             << QStringLiteral("(%1)").arg(int(error));
    closeConnection();
}

} // namespace remote::ipc
