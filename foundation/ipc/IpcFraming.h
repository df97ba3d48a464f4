#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace remote::ipc {

// Wire form of one message: its UTF-8 bytes and one NUL byte.
QByteArray encodeMessage(const QString& text);
QByteArray encodeMessage(const QByteArray& utf8);
QByteArray encodeMessage(QByteArray&& utf8);

// The part of a message that may be logged: the command name before the
// first colon. Values carry links and credentials and never reach the log;
// a text without a colon is shown up to 64 characters.
QString commandName(const QString& text);
QString commandName(const QByteArray& utf8);

// Splits a byte stream into NUL-ended UTF-8 messages. Only the bytes of an
// unfinished message are kept between reads; every read is scanned once.
class IpcFrameReader
{
public:
    static constexpr int DefaultMaxMessageBytes = 16 * 1024 * 1024;

    // Appends to `messages` every message completed by this chunk, in order.
    // The caller delivers them afterwards, so a receiver that closes the
    // connection never pulls the reader away under the split. Returns false
    // when the unfinished message grew past the size cap; the stream is then
    // unusable and the caller drops the connection.
    bool feed(const QByteArray& chunk, QStringList& messages);

    void clear();
    int pendingSize() const { return m_pending.size(); }
    void setMaxMessageBytes(int bytes) { m_maxMessageBytes = bytes; }
    int maxMessageBytes() const { return m_maxMessageBytes; }

    // An empty message (two NUL bytes in a row) carries no command. With
    // skipping on, feed leaves empty messages out and only notes them, so a
    // stream of NUL bytes costs neither deliveries nor log lines.
    void setSkipEmpty(bool skip) { m_skipEmpty = skip; }
    // True the first time it is asked after an empty message was skipped,
    // then false until clear(): the owner logs the skipping once per stream.
    bool takeEmptyNotice();

private:
    QByteArray m_pending;
    int m_maxMessageBytes = DefaultMaxMessageBytes;
    bool m_skipEmpty = false;
    bool m_emptySkipped = false;
    bool m_emptyNoticed = false;
};

} // namespace remote::ipc
