#pragma once

#include "remote/filesys/transfer/Sha256.h"

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace remote::filesys {

// A running SHA-256 that hashes on a thread of its own, so that hashing
// overlaps the network and the disk instead of adding to them. Bytes are
// gathered into chunks that go in order through a bounded queue: a producer
// that runs ahead of the hashing thread waits, so memory stays at a few
// chunks, which are used again rather than allocated anew. A producer may
// also read straight into the chunk being filled (room() and added()), so
// its bytes are not copied to be hashed. A stream that never fills a chunk
// is hashed on the producer's thread when its digest is asked for. Used by
// one producer thread at a time.
class StreamHasher
{
public:
    StreamHasher();
    ~StreamHasher();
    StreamHasher(const StreamHasher&) = delete;
    StreamHasher& operator=(const StreamHasher&) = delete;

    void addData(const char* data, qint64 size);
    // Room for up to `wanted` more bytes at the end of the chunk being
    // filled; `size` tells how much. added() then takes what was put there.
    char* room(qint64 wanted, qint64& size);
    void added(qint64 size);
    // Waits for every byte added so far and returns their digest; more bytes
    // may follow.
    QByteArray result();
    void reset();

private:
    static constexpr qint64 kChunkBytes = 1 << 20;
    // Deep enough to ride out a slow moment of the hashing thread.
    static constexpr std::size_t kQueuedChunks = 16;

    struct Chunk
    {
        std::unique_ptr<char[]> bytes;
        qint64 size = 0;
    };

    void fillable();
    void pushChunk();
    void run();
    void waitIdle(std::unique_lock<std::mutex>& lock);

    Sha256 m_digest; // touched by the hashing thread only while it runs a chunk
    Chunk m_chunk;   // the producer's
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Chunk> m_queue;
    std::vector<Chunk> m_spare;
    bool m_hashing = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace remote::filesys
