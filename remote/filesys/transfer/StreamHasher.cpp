#include "remote/filesys/transfer/StreamHasher.h"

#include <algorithm>

namespace remote::filesys {

StreamHasher::StreamHasher() = default;

StreamHasher::~StreamHasher()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void StreamHasher::addData(const char* data, qint64 size)
{
    while (size > 0) {
        if (m_chunk.capacity() < kChunkBytes)
            m_chunk.reserve(kChunkBytes);
        const qint64 room = kChunkBytes - m_chunk.size();
        const qint64 taken = std::min(room, size);
        m_chunk.append(data, int(taken));
        data += taken;
        size -= taken;
        if (m_chunk.size() == kChunkBytes)
            pushChunk();
    }
}

void StreamHasher::pushChunk()
{
    if (m_chunk.isEmpty())
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
    m_changed.wait(lock, [this] { return m_queue.size() < kQueuedChunks; });
    m_queue.push_back(std::move(m_chunk));
    m_chunk = QByteArray();
    lock.unlock();
    m_changed.notify_all();
}

void StreamHasher::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty())
            return;
        QByteArray chunk = std::move(m_queue.front());
        m_queue.pop_front();
        m_hashing = true;
        lock.unlock();
        m_changed.notify_all();
        m_digest.addData(chunk.constData(), chunk.size());
        lock.lock();
        m_hashing = false;
        m_changed.notify_all();
    }
}

void StreamHasher::waitIdle(std::unique_lock<std::mutex>& lock)
{
    m_changed.wait(lock, [this] { return m_queue.empty() && !m_hashing; });
}

QByteArray StreamHasher::result()
{
    if (!m_thread.joinable()) {
        // Less than a chunk so far: hashed here, rather than on a thread
        // started for a small file.
        m_digest.addData(m_chunk.constData(), m_chunk.size());
        m_chunk.clear();
        return m_digest.result();
    }
    pushChunk();
    std::unique_lock<std::mutex> lock(m_mutex);
    waitIdle(lock);
    return m_digest.result();
}

void StreamHasher::reset()
{
    m_chunk.clear();
    std::unique_lock<std::mutex> lock(m_mutex);
    m_queue.clear();
    waitIdle(lock);
    m_digest.reset();
}

} // namespace remote::filesys
