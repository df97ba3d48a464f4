/*
 * Converts between messages and a byte stream in which a NUL byte ends each message. The
 * encodeMessage() overloads append that byte, and IpcFrameReader::feed() splits arriving chunks at
 * it, keeping an unfinished tail in m_pending for the next call. commandName() shortens a message
 * for the log.
 */
#include "foundation/ipc/IpcFraming.h"

#include <cstring>

namespace remote::ipc {

QByteArray encodeMessage(const QString& text)
{
    return encodeMessage(text.toUtf8());
}

QByteArray encodeMessage(const QByteArray& utf8)
{
    QByteArray frame;
    frame.reserve(utf8.size() + 1);
    frame.append(utf8);
    frame.append('\0');
    return frame;
}

// Takes over the caller's buffer, which avoids copying a large message when nobody else shares it.
QByteArray encodeMessage(QByteArray&& utf8)
{
    QByteArray frame(std::move(utf8));
    frame.append('\0');
    return frame;
}

namespace {
// Command names are short words; a message without a colon near its start
// is not shown beyond this, so neither a large nor a secret value fills the log.
constexpr int MaxLoggedName = 64;
} // namespace

QString commandName(const QString& text)
{
    // Looks at 65 characters, so a name of exactly 64 followed by its colon is still recognised.
    // "login:abc" gives "login".
    const int colon = text.leftRef(MaxLoggedName + 1).indexOf(QLatin1Char(':'));
    if (colon >= 0)
        return text.left(colon);
    return text.size() > MaxLoggedName ? text.left(MaxLoggedName) + QStringLiteral("...") : text;
}

QString commandName(const QByteArray& utf8)
{
    return commandName(QString::fromUtf8(utf8.left(MaxLoggedName + 1)));
}

bool IpcFrameReader::feed(const QByteArray& chunk, QStringList& messages)
{
    const char* const data = chunk.constData();
    const int size = chunk.size();
    int start = 0;
    while (start < size) {
        const void* found = std::memchr(data + start, 0, size_t(size - start));
        if (!found)
            break;
        const int end = int(static_cast<const char*>(found) - data);
        // An empty message is a NUL with nothing before it in this chunk and nothing pending. With
        // bytes pending, the same NUL ends the message begun earlier.
        if (end == start && m_pending.isEmpty() && m_skipEmpty) {
            m_emptySkipped = true;
        } else if (m_pending.isEmpty()) {
            messages.append(QString::fromUtf8(data + start, end - start));
        } else {
            m_pending.append(data + start, end - start);
            const QByteArray message = std::move(m_pending);
            m_pending = QByteArray();
            messages.append(QString::fromUtf8(message));
        }
        start = end + 1;
    }
    const int rest = size - start;
    if (rest <= 0)
        return true;
    // Applies to the unfinished tail: with a limit of 10, 6 pending bytes and 5 more make 11, so
    // the tail is discarded and the result is false. The sum is 64-bit so that it cannot overflow
    // an int.
    if (qint64(m_pending.size()) + rest > m_maxMessageBytes) {
        m_pending.clear();
        return false;
    }
    m_pending.append(data + start, rest);
    return true;
}

void IpcFrameReader::clear()
{
    m_pending.clear();
    m_emptySkipped = false;
    m_emptyNoticed = false;
}

// Returns true once after empty messages were skipped, then stays false until clear(), which keeps
// a stream of them from flooding the log.
bool IpcFrameReader::takeEmptyNotice()
{
    if (!m_emptySkipped || m_emptyNoticed)
        return false;
    m_emptyNoticed = true;
    return true;
}

} // namespace remote::ipc
