#pragma once

#include "foundation/ipc/IpcFraming.h"
#include "foundation/ipc/IpcTypes.h"

#include <QIODevice>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

namespace remote::ipc {

// What the local and the TCP server share: the connections by id, each with
// its own receive buffer, sending, receiving and closing.
class IpcServerBase : public QObject
{
    Q_OBJECT
public:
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

protected:
    // The log lines that differ between the two servers.
    struct LogTexts
    {
        const char* deadSocket;
        const char* duplicate;
        const char* readerDead;
        const char* closerDead;
        bool logMessages;
    };

    IpcServerBase(const LogTexts& texts, QObject* parent);

    // Registers an accepted socket (null: none was pending); the subclass
    // then connects its disconnected and error signals.
    bool registerConnection(QIODevice* socket, SocketDescriptor id);
    // The id of a signal's sender, when it is one of ours.
    bool senderId(SocketDescriptor& id) const;
    void closeAllSilently();

protected slots:
    void onIncomingData();
    void onCloseConnection();

private:
    struct Connection
    {
        QPointer<QIODevice> socket;
        IpcFrameReader reader;
    };

    bool write(SocketDescriptor id, const QByteArray& frame);

    LogTexts m_texts;
    QMap<SocketDescriptor, Connection> m_connections;
    int m_maxMessageBytes = IpcFrameReader::DefaultMaxMessageBytes;
};

} // namespace remote::ipc
