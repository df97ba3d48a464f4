#pragma once

#include "foundation/ipc/IpcFraming.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>

namespace remote::ipc {

// TCP client for NUL-framed UTF-8 messages to a port on the IPv4 loopback
// address. One connection per object: once closed it stays closed.
class IpcTcpClient : public QObject
{
    Q_OBJECT
public:
    explicit IpcTcpClient(QObject* parent = nullptr);

    bool doOpen(quint16 port);
    bool isOpen() const;
    void doClose();
    bool sendMsg(const QString& message);
    bool sendData(const QByteArray& utf8);
    bool sendData(QByteArray&& utf8);
    bool waitForBytesWritten(int msecs);

    void setMaxMessageBytes(int bytes) { m_reader.setMaxMessageBytes(bytes); }

signals:
    void onReceiveMessage(const QString& message);
    void onIpcConnected();
    void onIpcDisconnected();

protected slots:
    void connected();
    void closeConnection();
    void incomingData();
    void socketError(QAbstractSocket::SocketError error);

private:
    void dropSocket();
    bool writeFrame(const QByteArray& frame);

    QPointer<QTcpSocket> m_socket;
    IpcFrameReader m_reader;
    quint16 m_port = 0;
};

} // namespace remote::ipc
