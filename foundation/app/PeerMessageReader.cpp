/*
 * Gathers one length-prefixed message as the event loop delivers its bytes and passes the text to
 * a callback. The constructor ties arriving data, a lost connection and a timer to the reader, and
 * each of these paths can end in finish(), which closes the connection and schedules deletion.
 * m_done marks the outcome as settled, so later data is ignored.
 */
#include "foundation/app/PeerMessageReader.h"

#include "foundation/app/QtLocalPeer.h"

#include <QLocalSocket>
#include <QtEndian>

namespace SharedTools {

namespace {
constexpr int COUNT_BYTES = 4;
} // namespace

PeerMessageReader::PeerMessageReader(QLocalSocket* socket, quint32 maxBytes, Taker take, QObject* parent,
                                     int deadlineMs)
    : QObject(parent)
    , m_socket(socket)
    , m_maxBytes(maxBytes)
    , m_take(std::move(take))
{
    // Reparenting ties the socket's life to the reader, so finish() has only the reader to delete.
    m_socket->setParent(this);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { finish("no whole message within the deadline"); });
    connect(m_socket, &QLocalSocket::readyRead, this, &PeerMessageReader::onReadyRead);
    connect(m_socket, &QLocalSocket::disconnected, this,
            [this] { finish("the sender left before its message was whole"); });
    m_deadline.start(deadlineMs);
    // Bytes may have come with the connection.
    QMetaObject::invokeMethod(this, &PeerMessageReader::onReadyRead, Qt::QueuedConnection);
}

void PeerMessageReader::onReadyRead()
{
    if (m_done)
        return;
    m_buffer += m_socket->readAll();
    if (m_buffer.size() < COUNT_BYTES)
        return;
    const quint32 count = qFromBigEndian<quint32>(m_buffer.constData());
    if (count > m_maxBytes) {
        qWarning("QtLocalPeer: Message reception failed, announced size %u is too large", count);
        finish(nullptr);
        return;
    }
    // The rest comes with a later readyRead: a count of 5 is whole at 9 buffered bytes.
    if (quint64(m_buffer.size()) < COUNT_BYTES + quint64(count))
        return;
    QByteArray bytes = m_buffer.mid(COUNT_BYTES, int(count));
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    // Set before the callback runs, so that a readyRead arriving during it cannot deliver the
    // message twice.
    m_done = true;
    m_deadline.stop();
    if (m_take(QString::fromUtf8(bytes))) {
        m_socket->write(QtLocalPeer::ack, qstrlen(QtLocalPeer::ack));
        m_socket->flush();
    }
    finish(nullptr);
}

void PeerMessageReader::finish(const char* failure)
{
    if (failure && !m_done)
        qWarning("QtLocalPeer: Message reception failed, %s", failure);
    m_done = true;
    m_deadline.stop();
    // Cut first, since closing the socket emits disconnected, which would enter finish() again.
    disconnect(m_socket, nullptr, this, nullptr);
    // disconnectFromServer sends what is written (the ack) before it closes.
    m_socket->disconnectFromServer();
    deleteLater();
}

} // namespace SharedTools
