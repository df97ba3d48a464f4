#pragma once

#include "foundation/ipc/IpcConnectionTable.h"
#include "foundation/ipc/IpcTypes.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QString>

namespace remote::ipc {

// Local-socket server for NUL-framed UTF-8 messages; one socket per client.
// The socket is open to its owner only.
class IpcLocalServer : public QObject
{
    Q_OBJECT
public:
    explicit IpcLocalServer(QObject* parent = nullptr);

    void setName(const QString& name);
    QString name() const { return m_name; }
    // Where the socket lives once open (the name inside the user's runtime folder).
    QString fullServerName() const;

    bool doOpen();
    bool isOpen() const;
    bool doClose();

    void closeSocket(SocketDescriptor id, bool notify);
    bool isConnectionValid(SocketDescriptor id) const;
    bool hasConnections() const;
    bool sendMsg(SocketDescriptor id, const QString& message);
    int sendMsg(const QString& message);
    void closeAllConnections();

    // A client whose unfinished message grows past this is dropped.
    void setMaxMessageBytes(int bytes) { m_maxMessageBytes = bytes; }

signals:
    void sigMessageReceived(remote::ipc::SocketDescriptor id, const QString& message);
    void sigClientDisconnected(remote::ipc::SocketDescriptor id);
    void sigClientConnected(remote::ipc::SocketDescriptor id);

private slots:
    void onIncomingConnection();
    void onIncomingData();
    void onCloseConnection();
    void onClientSocketError(QLocalSocket::LocalSocketError error);

private:
    QLocalServer* m_server;
    QString m_name;
    IpcConnectionTable<QLocalSocket> m_connections;
    int m_maxMessageBytes = IpcFrameReader::DefaultMaxMessageBytes;
};

} // namespace remote::ipc
