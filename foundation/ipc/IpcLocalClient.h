#pragma once

#include "foundation/ipc/IpcFraming.h"

#include <QByteArray>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QString>

namespace remote::ipc {

// Local-socket client for NUL-framed UTF-8 messages. One connection per
// object: once closed it stays closed.
class IpcLocalClient : public QObject
{
    Q_OBJECT
public:
    explicit IpcLocalClient(QObject* parent = nullptr);

    bool doOpen(const QString& name);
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
    void socketError(QLocalSocket::LocalSocketError error);

private:
    void dropSocket();
    bool writeFrame(const QByteArray& frame, const QString& command);

    QPointer<QLocalSocket> m_socket;
    IpcFrameReader m_reader;
    QString m_serverName;
};

} // namespace remote::ipc
