#pragma once

#include <QByteArray>

#include <deque>

namespace qml::network {

// Bytes kept as the chunks they arrived in and read through a cursor: a read
// copies out and drops each chunk once it is used up, so that nothing is
// moved inside a buffer and the memory shrinks while a large body is read.
class ByteChunkQueue
{
public:
    void append(const QByteArray& chunk);
    // Copies up to `maxSize` bytes to `data`; the number copied.
    qint64 read(char* data, qint64 maxSize);
    qint64 size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }

private:
    std::deque<QByteArray> m_chunks;
    qint64 m_offset = 0; // already read of the first chunk
    qint64 m_size = 0;
};

} // namespace qml::network
