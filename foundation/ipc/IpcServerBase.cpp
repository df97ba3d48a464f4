/*
 * Keeps the table of connections by id and moves messages between sockets and signals. Incoming
 * bytes go from readyRead through the connection's own frame reader and leave as
 * sigMessageReceived; outgoing text is framed once and written to one client or to the whole
 * table. Slots find their connection through sender(). Receivers may close connections from inside
 * a signal, so the code looks ids up again after emitting and loops over copies of the keys.
 */
#include "foundation/ipc/IpcServerBase.h"

#include <QAbstractSocket>
#include <QDebug>
#include <QLocalSocket>

namespace remote::ipc {

IpcServerBase::IpcServerBase(const LogTexts& texts, QObject* parent)
    : QObject(parent)
    , m_texts(texts)
{
    // Lets the id type travel through queued signal connections, which look it up by name.
    qRegisterMetaType<remote::ipc::SocketDescriptor>("remote::ipc::SocketDescriptor");
}

bool IpcServerBase::registerConnection(QIODevice* socket, SocketDescriptor id)
{
    if (!socket) {
        qDebug("%s", m_texts.deadSocket);
        return false;
    }
    if (m_connections.contains(id)) {
        qDebug("%s", m_texts.duplicate);
        return false;
    }
    // The index operator creates the entry here; the checks above guarantee that no existing one
    // is overwritten.
    Connection& connection = m_connections[id];
    connection.socket = socket;
    // The cap is copied now, so a later setMaxMessageBytes affects new connections and not this
    // one.
    connection.reader.setMaxMessageBytes(m_maxMessageBytes);
    connection.reader.setSkipEmpty(true);
    connect(socket, &QIODevice::readyRead, this, &IpcServerBase::onIncomingData);
    return true;
}

// Works inside a slot called by a signal, since sender() is null otherwise. On false, id is left
// unchanged.
bool IpcServerBase::senderId(SocketDescriptor& id) const
{
    // Looked up by socket: its descriptor may be gone once it failed.
    const QObject* socket = sender();
    for (auto it = m_connections.cbegin(); socket && it != m_connections.cend(); ++it) {
        if (it.value().socket == socket) {
            id = it.key();
            return true;
        }
    }
    return false;
}

void IpcServerBase::closeSocket(SocketDescriptor id, bool notify)
{
    auto it = m_connections.find(id);
    if (it == m_connections.end())
        return;
    // Copied out because erasing the entry destroys the pointer stored in it.
    const QPointer<QIODevice> socket = it.value().socket;
    // The entry goes before anything is emitted, so a repeated or nested close of the same id
    // returns at the lookup and the disconnect is reported once.
    m_connections.erase(it);
    if (socket) {
        // Without this, close() would emit disconnected and run onCloseConnection for an id that
        // is already gone.
        disconnect(socket, nullptr, this, nullptr);
        // What was sent last (a CLOSE, say) leaves before the socket goes.
        if (auto* local = qobject_cast<QLocalSocket*>(socket.data()))
            local->flush();
        else if (auto* tcp = qobject_cast<QAbstractSocket*>(socket.data()))
            tcp->flush();
        socket->close();
        // Deletion waits for the event loop, as this may be running inside a signal of that very
        // socket.
        socket->deleteLater();
    }
    if (notify)
        emit sigClientDisconnected(id);
}

void IpcServerBase::closeAllSilently()
{
    const QList<SocketDescriptor> ids = m_connections.keys();
    for (SocketDescriptor id : ids)
        closeSocket(id, false);
    m_connections.clear();
}

void IpcServerBase::closeAllConnections()
{
    // A receiver of the disconnect signal may close further clients; their ids stay in this copy,
    // and closeSocket ignores them.
    const QList<SocketDescriptor> ids = m_connections.keys();
    for (SocketDescriptor id : ids)
        closeSocket(id, true);
}

bool IpcServerBase::isConnectionValid(SocketDescriptor id) const
{
    return m_connections.contains(id);
}

bool IpcServerBase::hasConnections() const
{
    return !m_connections.isEmpty();
}

bool IpcServerBase::write(SocketDescriptor id, const QByteArray& frame)
{
    const auto it = m_connections.constFind(id);
    if (it == m_connections.constEnd() || !it.value().socket)
        return false;
    // True means the socket took the whole frame into its buffer, not that the client has read it.
    return it.value().socket->write(frame) == frame.size();
}

bool IpcServerBase::sendMsg(SocketDescriptor id, const QString& message)
{
    if (!m_connections.contains(id))
        return false;
    if (m_texts.logMessages)
        qDebug("IPC: >>> '%s'", qUtf8Printable(commandName(message)));
    return write(id, encodeMessage(message));
}

// Returns how many clients took the frame: with three connections and one failed write the result
// is 2.
int IpcServerBase::sendMsg(const QString& message)
{
    if (m_connections.isEmpty())
        return 0;
    if (m_texts.logMessages)
        qDebug("IPC: >>> '%s'", qUtf8Printable(commandName(message)));
    const QByteArray frame = encodeMessage(message);
    int sent = 0;
    const QList<SocketDescriptor> ids = m_connections.keys();
    for (SocketDescriptor id : ids) {
        if (write(id, frame))
            ++sent;
    }
    return sent;
}

void IpcServerBase::onIncomingData()
{
    SocketDescriptor id = 0;
    if (!senderId(id)) {
        qDebug("%s", m_texts.readerDead);
        return;
    }
    // This reference dies with the map entry, so it must not be used once the signals below have
    // gone out.
    Connection& connection = m_connections[id];
    if (!connection.socket)
        return;
    QStringList messages;
    const bool fits = connection.reader.feed(connection.socket->readAll(), messages);
    if (connection.reader.takeEmptyNotice())
        qDebug("IPC connection %lld: empty messages are ignored", id);
    // A receiver may close the connection; the rest of the read goes with it.
    for (const QString& message : qAsConst(messages)) {
        if (!m_connections.contains(id))
            return;
        if (m_texts.logMessages)
            qDebug("IPC: <<< '%s'", qUtf8Printable(commandName(message)));
        emit sigMessageReceived(id, message);
    }
    // Messages completed before the oversized one have been delivered by now. If a receiver closed
    // the connection on the last of them, closeSocket finds no entry and does nothing.
    if (!fits) {
        qDebug("IPC connection %lld: message over the size limit, connection dropped", id);
        closeSocket(id, true);
    }
}

void IpcServerBase::onCloseConnection()
{
    SocketDescriptor id = 0;
    if (!senderId(id)) {
        qDebug("%s", m_texts.closerDead);
        return;
    }
    closeSocket(id, true);
}

} // namespace remote::ipc
