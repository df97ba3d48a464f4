/*
 * Queues chunks whole and serves reads across their borders, resuming in the front chunk at
 * m_offset.
 */
#include "deviceinfo/network/ByteChunkQueue.h"

#include <algorithm>
#include <cstring>

namespace qml::network {

void ByteChunkQueue::append(const QByteArray& chunk)
{
    if (chunk.isEmpty())
        return;
    m_chunks.push_back(chunk);
    m_size += chunk.size();
}

qint64 ByteChunkQueue::read(char* data, qint64 maxSize)
{
    qint64 copied = 0;
    while (copied < maxSize && !m_chunks.empty()) {
        const QByteArray& front = m_chunks.front();
        // Bounded by the room left and the chunk's unread rest: from chunks of 3 and 5 bytes, a
        // 4-byte read copies 3, then 1.
        const qint64 n = std::min(maxSize - copied, qint64(front.size()) - m_offset);
        std::memcpy(data + copied, front.constData() + m_offset, size_t(n));
        copied += n;
        m_offset += n;
        if (m_offset == front.size()) {
            m_chunks.pop_front();
            m_offset = 0;
        }
    }
    m_size -= copied;
    return copied;
}

} // namespace qml::network
