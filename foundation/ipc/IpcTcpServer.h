#pragma once

#include "foundation/ipc/IpcConnectionTable.h"
#include "foundation/ipc/IpcTypes.h"

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

namespace remote::ipc {

// TCP server for NUL-framed UTF-8 messages; one socket per client. It only
// ever listens on a loopback address.
class IpcTcpServer : public QObject
{
    Q_OBJECT
public:
    explicit IpcTcpServer(QObject* parent = nullptr);

    void setHost(const QHostAddress& address, quint16 port);
    quint16 listeningPort() const { return m_listeningPort; }

    bool doOpen();
    bool isOpen() const;
    bool doClose();

    void closeSocket(SocketDescriptor id, bool notify);
    bool isConnectionValid(SocketDescriptor id) const;
    bool hasConnections() const;
    bool sendMsg(SocketDescriptor id, const QString& message);
    int sendMsg(const QString& message);
    void closeAllConnections();

    void setMaxMessageBytes(int bytes) { m_maxMessageBytes = bytes; }

signals:
    void sigMessageReceived(remote::ipc::SocketDescriptor id, const QString& message);
    void sigClientDisconnected(remote::ipc::SocketDescriptor id);
    void sigClientConnected(remote::ipc::SocketDescriptor id);

private slots:
    void onIncomingConnection();
    void onIncomingData();
    void onCloseConnection();
    void onClientSocketError(QAbstractSocket::SocketError error);

private:
    QTcpServer* m_server;
    QHostAddress m_address{QHostAddress::LocalHost};
    quint16 m_port = 0;
    quint16 m_listeningPort = 0;
    IpcConnectionTable<QTcpSocket> m_connections;
    int m_maxMessageBytes = IpcFrameReader::DefaultMaxMessageBytes;
};

} // namespace remote::ipc
