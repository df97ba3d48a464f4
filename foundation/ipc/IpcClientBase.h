#pragma once

#include "foundation/ipc/IpcFraming.h"

#include <QByteArray>
#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QString>

namespace remote::ipc {

// What the local and the TCP client share: one connection per object, sent
// and received as NUL-framed UTF-8 messages. Once closed it stays closed.
class IpcClientBase : public QObject
{
    Q_OBJECT
public:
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

protected:
    // The log lines that differ between the two clients (null: no line).
    struct LogTexts
    {
        const char* connected;
        const char* closed;
        bool logMessages;
    };

    IpcClientBase(QIODevice* socket, const LogTexts& texts, QObject* parent);
    QIODevice* socket() const { return m_socket; }

protected slots:
    void connected();
    void closeConnection();
    void incomingData();

private:
    void dropSocket();
    bool writeFrame(const QByteArray& frame, const QString& command);

    QPointer<QIODevice> m_socket;
    IpcFrameReader m_reader;
    LogTexts m_texts;
};

} // namespace remote::ipc
