#pragma once

#include "foundation/ipc/IpcServerBase.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace remote::ipc {

// TCP server for NUL-framed UTF-8 messages; one socket per client. It only
// ever listens on a loopback address.
class IpcTcpServer : public IpcServerBase
{
    Q_OBJECT
public:
    explicit IpcTcpServer(QObject* parent = nullptr);

    void setHost(const QHostAddress& address, quint16 port);
    quint16 listeningPort() const { return m_listeningPort; }

    bool doOpen();
    bool isOpen() const;
    bool doClose();

private slots:
    void onIncomingConnection();
    void onClientSocketError(QAbstractSocket::SocketError error);

private:
    QTcpServer* m_server;
    QHostAddress m_address{QHostAddress::LocalHost};
    quint16 m_port = 0;
    quint16 m_listeningPort = 0;
};

} // namespace remote::ipc
