/*
 * Full chunks travel from the producer's m_chunk through m_queue to the hashing thread, then
 * through m_spare back to fillable(). The lists and flags are shared under m_mutex, and one
 * condition variable serves every wait, hence notify_all throughout. m_digest has no lock of its
 * own: the producer touches it only before the thread exists or, holding the mutex, once
 * waitIdle() has returned.
 */
#include "remote/filesys/transfer/StreamHasher.h"

#include <algorithm>
#include <cstring>

namespace remote::filesys {

StreamHasher::StreamHasher() = default;

StreamHasher::~StreamHasher()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex, or the thread could test its condition, miss the wake-up and sleep
        // for good. Chunks still queued are hashed before the join returns.
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

// A chunk to fill: one the hashing thread is done with, or a new one.
void StreamHasher::fillable()
{
    if (m_chunk.bytes)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_spare.empty()) {
            m_chunk = std::move(m_spare.back());
            m_spare.pop_back();
        }
    }
    if (!m_chunk.bytes)
        m_chunk.bytes.reset(new char[kChunkBytes]);
    // A spare chunk comes back with its old size.
    m_chunk.size = 0;
}

void StreamHasher::addData(const char* data, qint64 size)
{
    while (size > 0) {
        qint64 taken = 0;
        char* into = room(size, taken);
        std::memcpy(into, data, size_t(taken));
        added(taken);
        data += taken;
        size -= taken;
    }
}

char* StreamHasher::room(qint64 wanted, qint64& size)
{
    fillable();
    // Never 0 for a positive `wanted`, since added() hands a full chunk on at once; addData()
    // relies on this to finish. With 1048000 bytes in the chunk and 1000 wanted, 576 fit and the
    // rest starts the next chunk.
    size = std::min(wanted, kChunkBytes - m_chunk.size);
    return m_chunk.bytes.get() + m_chunk.size;
}

void StreamHasher::added(qint64 size)
{
    m_chunk.size += size;
    if (m_chunk.size == kChunkBytes)
        pushChunk();
}

void StreamHasher::pushChunk()
{
    if (!m_chunk.bytes || m_chunk.size == 0)
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
    m_changed.wait(lock, [this] { return m_queue.size() < kQueuedChunks; });
    m_queue.push_back(std::move(m_chunk));
    // Moving a Chunk empties its pointer but only copies its size, so both are set afresh.
    m_chunk = Chunk();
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
        Chunk chunk = std::move(m_queue.front());
        m_queue.pop_front();
        // Raised before unlocking: the queue may now be empty while this chunk is still unhashed,
        // and waitIdle() must not take that for idle.
        m_hashing = true;
        lock.unlock();
        m_changed.notify_all();
        m_digest.addData(chunk.bytes.get(), chunk.size);
        lock.lock();
        m_spare.push_back(std::move(chunk));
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
        if (m_chunk.bytes) {
            m_digest.addData(m_chunk.bytes.get(), m_chunk.size);
            // Keeps a second result() from hashing the same bytes again.
            m_chunk.size = 0;
        }
        return m_digest.result();
    }
    pushChunk();
    std::unique_lock<std::mutex> lock(m_mutex);
    waitIdle(lock);
    return m_digest.result();
}

void StreamHasher::reset()
{
    m_chunk.size = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    // Dropping the queue first leaves at most the chunk in progress to wait for; its bytes go into
    // the old digest, so the digest is cleared last.
    while (!m_queue.empty()) {
        m_spare.push_back(std::move(m_queue.front()));
        m_queue.pop_front();
    }
    waitIdle(lock);
    m_digest.reset();
}

} // namespace remote::filesys
