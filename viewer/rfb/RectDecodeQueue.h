#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace FenViewer {

// Worker threads that decode the rectangles of an update out of order where
// order does not matter. A rectangle waits only for earlier rectangles it
// overlaps and for earlier ones of the same lane (a lane is state two
// rectangles share, such as one of the Tight zlib streams), so the picture is
// always the one a decode in stream order gives. Workers sleep until there
// is work for them: a lone rectangle is left to the decoding thread, and a
// worker is called for each further one that can start.
// submit, waitFor, isClear, waitAll and idle belong to the decoding thread;
// the work runs on the workers, or on the decoding thread while it waits.
class RectDecodeQueue
{
public:
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
        bool overlaps(const Area& o) const
        {
            return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
        }
    };
    // Decodes one rectangle; false (with a reason) when it cannot be drawn.
    using Work = std::function<bool(std::string* error)>;

    explicit RectDecodeQueue(int workers);
    ~RectDecodeQueue();
    RectDecodeQueue(const RectDecodeQueue&) = delete;
    RectDecodeQueue& operator=(const RectDecodeQueue&) = delete;

    // Worker threads worth starting on this machine; 0 means decode inline.
    static int defaultWorkers();
    int workers() const { return int(mThreads.size()); }

    // Queues a rectangle that writes area and uses the lanes (a bit mask);
    // bytes is what it holds in memory. Blocks while the queue is full.
    void submit(const Area& area, uint32_t lanes, size_t bytes, Work work);
    // Returns once no queued or running rectangle writes into area or uses
    // one of the lanes: the caller may then read or write area itself.
    void waitFor(const Area& area, uint32_t lanes);
    // Whether nothing queued or running writes into area or uses the lanes.
    bool isClear(const Area& area, uint32_t lanes) const;
    // Waits for every rectangle; false (with the first reason) when one of
    // them could not be drawn. Each failure is reported once.
    bool waitAll(std::string* error = nullptr);
    bool idle() const { return mPending == 0; }
    // How often a sleeping worker was woken, and how many sleep now (any
    // thread): what the workers cost beyond the decoding itself.
    uint64_t wakeUps() const;
    int sleepingWorkers() const;

private:
    struct Entry {
        Area area;
        uint32_t lanes;
        size_t bytes;
        Work work;
        bool running = false;
        bool done = false;
    };
    static bool conflicts(const Entry& earlier, const Area& area, uint32_t lanes);
    bool conflictsWithPending(const Area& area, uint32_t lanes) const;
    Entry* nextReady(bool newest);
    void run(Entry* entry, std::unique_lock<std::mutex>& lock);
    std::condition_variable* callWorker(size_t waiting);
    void awaitProgress(std::unique_lock<std::mutex>& lock);
    bool spinUntilEvent(std::unique_lock<std::mutex>& lock, uint64_t seen, std::chrono::steady_clock::time_point until);
    void work(int worker);
    void dropFinished();

    mutable std::mutex mLock;
    std::condition_variable mProgress; // decoding thread: a rectangle finished
    std::deque<Entry> mEntries;        // in stream order, until finished
    size_t mQueuedBytes = 0;
    std::atomic<size_t> mPending {0}; // entries not yet finished
    std::atomic<uint64_t> mEvents {0}; // submits and finishes, for idle workers
    size_t mWaiting = 0;               // entries not started yet
    // A sleeping worker waits on its own slot until called. The one that
    // fell asleep last is called first: its caches still hold what it
    // decoded, often the same area of the screen as the rectangle it is
    // called for, while the others stay asleep.
    struct Slot {
        std::condition_variable wake;
        bool called = false;
    };
    std::vector<std::unique_ptr<Slot>> mSlots; // one a worker
    std::vector<int> mSleepers;               // uncalled sleeping workers, the last asleep at the back
    int mCalls = 0;                           // workers called and not up yet
    int mSpinning = 0;                 // workers awake without a rectangle
    uint64_t mWakeUps = 0;
    bool mStop = false;
    bool mDraining = false; // the decoding thread waits for everything
    std::string mError;
    std::vector<std::thread> mThreads;
};

} // namespace FenViewer
