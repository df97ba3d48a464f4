#pragma once

#include "foundation/ipc/IpcFraming.h"
#include "foundation/ipc/IpcTypes.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

namespace remote::ipc {

// The connections of one server: each client socket with its own receive
// buffer, by id. Shared by the local and the TCP server.
template <typename Socket>
class IpcConnectionTable
{
public:
    struct Connection
    {
        QPointer<Socket> socket;
        IpcFrameReader reader;
    };

    bool contains(SocketDescriptor id) const { return m_connections.contains(id); }
    bool isEmpty() const { return m_connections.isEmpty(); }
    QList<SocketDescriptor> ids() const { return m_connections.keys(); }

    void add(SocketDescriptor id, Socket* socket, int maxMessageBytes)
    {
        Connection& connection = m_connections[id];
        connection.socket = socket;
        connection.reader.setMaxMessageBytes(maxMessageBytes);
    }

    // The id under which a socket was registered; its descriptor may already
    // be gone when it reports an error or its disconnection.
    bool idOf(const Socket* socket, SocketDescriptor& id) const
    {
        for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it) {
            if (it.value().socket == socket) {
                id = it.key();
                return true;
            }
        }
        return false;
    }

    Connection* find(SocketDescriptor id)
    {
        auto it = m_connections.find(id);
        return it == m_connections.end() ? nullptr : &it.value();
    }

    // Removes the record; the socket loses its signal connections to
    // `receiver`, is closed and deleted on return to the event loop.
    void close(SocketDescriptor id, QObject* receiver)
    {
        auto it = m_connections.find(id);
        if (it == m_connections.end())
            return;
        QPointer<Socket> socket = it.value().socket;
        m_connections.erase(it);
        if (socket) {
            QObject::disconnect(socket, nullptr, receiver, nullptr);
            socket->close();
            socket->deleteLater();
        }
    }

    // Writes one frame; true when the socket took every byte.
    bool send(SocketDescriptor id, const QByteArray& frame)
    {
        Connection* connection = find(id);
        if (!connection || !connection->socket)
            return false;
        return connection->socket->write(frame) == frame.size();
    }

    // Writes one frame to every connection in ascending id order; returns
    // how many sockets took every byte.
    int sendToAll(const QByteArray& frame)
    {
        int sent = 0;
        const QList<SocketDescriptor> all = ids();
        for (SocketDescriptor id : all) {
            if (send(id, frame))
                ++sent;
        }
        return sent;
    }

    // Reads everything the socket holds and splits it with the connection's
    // own buffer. False when the connection's message grew past its cap.
    bool read(SocketDescriptor id, QStringList& messages)
    {
        Connection* connection = find(id);
        if (!connection || !connection->socket)
            return true;
        return connection->reader.feed(connection->socket->readAll(), messages);
    }

    void clear() { m_connections.clear(); }

private:
    QMap<SocketDescriptor, Connection> m_connections;
};

} // namespace remote::ipc
