#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <functional>

class QLocalSocket;

namespace SharedTools {

// Reads the one message a later instance sends over its connection, without
// ever blocking the thread: a 32-bit big-endian byte count, then that many
// bytes of UTF-8 (cut at a first zero byte). The whole message must arrive
// within the deadline; a silent, slow, over-long or vanished sender is
// dropped. The message goes to take(), and "ack" is answered only when
// take() reports it taken, so the sender learns whether its link was opened.
// Owns the socket and deletes itself when done.
class PeerMessageReader : public QObject
{
    Q_OBJECT

public:
    using Taker = std::function<bool(const QString& message)>;

    static constexpr int DEADLINE_MS = 3000;

    PeerMessageReader(QLocalSocket* socket, quint32 maxBytes, Taker take, QObject* parent,
                      int deadlineMs = DEADLINE_MS);

private:
    void onReadyRead();
    void finish(const char* failure);

    QLocalSocket* m_socket;
    quint32 m_maxBytes;
    Taker m_take;
    QTimer m_deadline;
    QByteArray m_buffer;
    bool m_done = false;
};

} // namespace SharedTools
