/*
 * Runs one framed message connection over any QIODevice. Outgoing messages are encoded and written
 * by writeFrame(), while incoming bytes pass through m_reader and leave as onReceiveMessage()
 * signals. Every way of closing ends in dropSocket(), after which m_socket is null and sending
 * returns false. doClose() closes silently, whereas closeConnection() also emits
 * onIpcDisconnected().
 */
#include "foundation/ipc/IpcClientBase.h"

#include <QDebug>

namespace remote::ipc {

IpcClientBase::IpcClientBase(QIODevice* socket, const LogTexts& texts, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_texts(texts)
{
    // The client takes ownership, so the socket is deleted with it at the latest.
    socket->setParent(this);
    m_reader.setSkipEmpty(true);
    connect(socket, &QIODevice::readyRead, this, &IpcClientBase::incomingData);
}

void IpcClientBase::doClose()
{
    dropSocket();
}

bool IpcClientBase::sendMsg(const QString& message)
{
    return m_socket && writeFrame(encodeMessage(message), commandName(message));
}

bool IpcClientBase::sendData(const QByteArray& utf8)
{
    return m_socket && writeFrame(encodeMessage(utf8), commandName(utf8));
}

bool IpcClientBase::sendData(QByteArray&& utf8)
{
    if (!m_socket)
        return false;
    // The name must be read before the bytes are moved into the frame.
    const QString command = commandName(utf8);
    return writeFrame(encodeMessage(std::move(utf8)), command);
}

bool IpcClientBase::writeFrame(const QByteArray& frame, const QString& command)
{
    if (m_texts.logMessages)
        qDebug("IPC: >>> '%s'", qUtf8Printable(command));
    // True means the device accepted the whole frame, not that the other side has received it.
    return m_socket->write(frame) == frame.size();
}

bool IpcClientBase::waitForBytesWritten(int msecs)
{
    return m_socket && m_socket->waitForBytesWritten(msecs);
}

void IpcClientBase::connected()
{
    qDebug("%s", m_texts.connected);
    emit onIpcConnected();
}

void IpcClientBase::closeConnection()
{
    qDebug("%s", m_texts.closed);
    dropSocket();
    emit onIpcDisconnected();
}

void IpcClientBase::dropSocket()
{
    if (QIODevice* socket = m_socket) {
        // Cleared and disconnected before close(), so that signals sent while closing cannot lead
        // back into this object. deleteLater() allows for a call made from one of the socket's own
        // signals.
        m_socket = nullptr;
        disconnect(socket, nullptr, this, nullptr);
        if (socket->isOpen())
            socket->close();
        socket->deleteLater();
    }
    m_reader.clear();
}

void IpcClientBase::incomingData()
{
    if (!m_socket)
        return;
    QStringList messages;
    // Messages completed before the limit was exceeded are still in the list; they are delivered
    // first and the connection is dropped afterwards.
    const bool fits = m_reader.feed(m_socket->readAll(), messages);
    if (m_reader.takeEmptyNotice())
        qDebug("IPC: empty messages are ignored");
    // A receiver may close the connection or let go of the client.
    QPointer<IpcClientBase> alive(this);
    for (const QString& message : qAsConst(messages)) {
        if (m_texts.logMessages)
            qDebug("IPC: <<< '%s'", qUtf8Printable(commandName(message)));
        emit onReceiveMessage(message);
        if (!alive || !m_socket)
            return;
    }
    if (!fits) {
        qDebug("IPC message over the size limit, connection dropped.");
        closeConnection();
    }
}

} // namespace remote::ipc
