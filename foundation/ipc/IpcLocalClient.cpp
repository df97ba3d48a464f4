/*
 * Connects a QLocalSocket to a named local server and routes its connected, disconnected and error
 * signals to handlers, mostly inherited from IpcClientBase. The name passes through
 * localSocketPath, as it does on the server, so both ends arrive at the same path. A true result
 * from doOpen means that an attempt was started; the outcome arrives through the signals.
 */
#include "foundation/ipc/IpcLocalClient.h"

#include "foundation/ipc/IpcSocketPath.h"

#include <QDebug>

namespace remote::ipc {

IpcLocalClient::IpcLocalClient(QObject* parent)
    : IpcClientBase(new QLocalSocket, {"IPC local socket connected.", "IPC local connection is closed.", true}, parent)
{
    connect(localSocket(), &QLocalSocket::connected, this, &IpcLocalClient::connected);
    connect(localSocket(), &QLocalSocket::disconnected, this, &IpcLocalClient::closeConnection);
    connect(localSocket(), &QLocalSocket::errorOccurred, this, &IpcLocalClient::socketError);
}

bool IpcLocalClient::doOpen(const QString& name)
{
    m_serverName = name;
    if (isOpen())
        return false;
    qDebug().noquote() << "Trying to open IPC local connection to" << name;
    if (QLocalSocket* socket = localSocket())
        socket->connectToServer(localSocketPath(name), QIODevice::ReadWrite);
    return true;
}

bool IpcLocalClient::isOpen() const
{
    const QLocalSocket* socket = localSocket();
    // A socket that is still connecting counts as not open.
    const bool open = socket && socket->state() == QLocalSocket::ConnectedState && socket->isValid();
    qDebug().noquote() << "IPC local connection state is open:" << open;
    return open;
}

void IpcLocalClient::socketError(QLocalSocket::LocalSocketError error)
{
    const QLocalSocket* socket = localSocket();
    qDebug().noquote() << "IPC local socket error:" << (socket ? socket->errorString() : QString())
                       << QStringLiteral("(%1)").arg(int(error));
    // A failed attempt and a broken connection end the same way, in closeConnection.
    closeConnection();
}

} // namespace remote::ipc
