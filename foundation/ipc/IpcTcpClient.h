#pragma once

#include "foundation/ipc/IpcClientBase.h"

#include <QTcpSocket>

namespace remote::ipc {

// TCP client for NUL-framed UTF-8 messages to a port on the IPv4 loopback
// address.
class IpcTcpClient : public IpcClientBase
{
    Q_OBJECT
public:
    explicit IpcTcpClient(QObject* parent = nullptr);

    bool doOpen(quint16 port);
    bool isOpen() const;

protected slots:
    void socketError(QAbstractSocket::SocketError error);

private:
    QTcpSocket* tcpSocket() const { return static_cast<QTcpSocket*>(socket()); }

    quint16 m_port = 0;
};

} // namespace remote::ipc
