#include "viewer/rfb/RectDecodeQueue.h"

#include <algorithm>
#include <chrono>

namespace FenViewer {

namespace {
constexpr int kMaxWorkers = 4;
// Bounds of what waits in memory; the decoding thread blocks beyond them.
constexpr size_t kMaxEntries = 64; // also bounds the order checks, quadratic in it
constexpr size_t kMaxQueuedBytes = size_t(64) << 20;
// One idle worker looks for new rectangles this long before it sleeps, and
// a waiting decoding thread for a finished one: the rectangles of an update
// come in bursts, and waking a sleeping thread costs more than the smaller
// ones take to decode.
constexpr auto kSpin = std::chrono::microseconds(30);

inline void pause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}
} // namespace

RectDecodeQueue::RectDecodeQueue(int workers)
{
    for (int i = 0; i < workers; ++i)
        mSlots.push_back(std::make_unique<Slot>());
    for (int i = 0; i < workers; ++i)
        mThreads.emplace_back([this, i] { work(i); });
}

RectDecodeQueue::~RectDecodeQueue()
{
    waitAll();
    {
        std::lock_guard<std::mutex> lock(mLock);
        mStop = true;
        ++mEvents;
    }
    for (const auto& slot : mSlots)
        slot->wake.notify_one();
    for (auto& t : mThreads)
        t.join();
}

int RectDecodeQueue::defaultWorkers()
{
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, kMaxWorkers);
}

bool RectDecodeQueue::conflicts(const Entry& earlier, const Area& area, uint32_t lanes)
{
    return !earlier.done && ((earlier.lanes & lanes) != 0 || earlier.area.overlaps(area));
}

bool RectDecodeQueue::conflictsWithPending(const Area& area, uint32_t lanes) const
{
    return std::any_of(mEntries.begin(), mEntries.end(),
                       [&](const Entry& e) { return conflicts(e, area, lanes); });
}

void RectDecodeQueue::submit(const Area& area, uint32_t lanes, size_t bytes, Work work)
{
    std::unique_lock<std::mutex> lock(mLock);
    // While the queue is full the decoding thread decodes what is ready
    // itself: no worker need be awake for it to go on.
    while (mEntries.size() >= kMaxEntries || mQueuedBytes >= kMaxQueuedBytes) {
        if (Entry* entry = nextReady(false))
            run(entry, lock);
        else
            awaitProgress(lock);
    }
    const bool ready = !conflictsWithPending(area, lanes);
    mEntries.push_back(Entry {area, lanes, bytes, std::move(work)});
    mQueuedBytes += bytes;
    ++mPending;
    ++mWaiting;
    ++mEvents;
    // A lone rectangle is left to the decoding thread, which takes it when it
    // waits for the update; a worker is called for each further one that can
    // start at once, unless an idle one will take it.
    std::condition_variable* call = ready ? callWorker(mWaiting - 1) : nullptr;
    lock.unlock();
    if (call)
        call->notify_one();
}

// Calls a sleeping worker when fewer workers are awake without work than
// there are waiting rectangles for them to take; the caller notifies what
// it returns once the lock is released.
std::condition_variable* RectDecodeQueue::callWorker(size_t waiting)
{
    if (mSleepers.empty() || size_t(mCalls + mSpinning) >= waiting)
        return nullptr;
    Slot& slot = *mSlots[size_t(mSleepers.back())];
    mSleepers.pop_back();
    slot.called = true;
    ++mCalls;
    return &slot.wake;
}

uint64_t RectDecodeQueue::wakeUps() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return mWakeUps;
}

int RectDecodeQueue::sleepingWorkers() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return int(mSleepers.size());
}

// A waiting decoding thread decodes ready rectangles itself rather than wait
// for a worker to wake.
void RectDecodeQueue::waitFor(const Area& area, uint32_t lanes)
{
    if (idle())
        return;
    std::unique_lock<std::mutex> lock(mLock);
    while (conflictsWithPending(area, lanes)) {
        if (Entry* entry = nextReady(false))
            run(entry, lock);
        else
            awaitProgress(lock);
    }
    // What the waited-for rectangles held back can start now; as after a
    // submit, one of them is left to the decoding thread.
    std::condition_variable* call = mWaiting > 1 && nextReady(true) ? callWorker(mWaiting - 1) : nullptr;
    lock.unlock();
    if (call)
        call->notify_one();
}

bool RectDecodeQueue::isClear(const Area& area, uint32_t lanes) const
{
    if (idle())
        return true;
    std::lock_guard<std::mutex> lock(mLock);
    return !conflictsWithPending(area, lanes);
}

bool RectDecodeQueue::waitAll(std::string* error)
{
    std::unique_lock<std::mutex> lock(mLock);
    // Nothing more comes until this returns: idle workers sleep at once.
    mDraining = true;
    while (mPending != 0) {
        if (Entry* entry = nextReady(false))
            run(entry, lock);
        else
            awaitProgress(lock);
    }
    mDraining = false;
    const bool ok = mError.empty();
    if (!ok && error)
        *error = mError;
    mError.clear();
    return ok;
}

// A rectangle no earlier unfinished one blocks: the first in stream order
// for the decoding thread, the last for a worker. When the decoding thread
// waits for the update it starts on the oldest (often the largest) while a
// worker that just woke takes the newest.
RectDecodeQueue::Entry* RectDecodeQueue::nextReady(bool newest)
{
    const auto free = [&](std::deque<Entry>::iterator it) {
        return !it->running && !it->done && std::none_of(mEntries.begin(), it, [&](const Entry& e) {
            return conflicts(e, it->area, it->lanes);
        });
    };
    if (newest) {
        for (auto it = mEntries.end(); it != mEntries.begin();) {
            --it;
            if (free(it))
                return &*it;
        }
        return nullptr;
    }
    for (auto it = mEntries.begin(); it != mEntries.end(); ++it)
        if (free(it))
            return &*it;
    return nullptr;
}

void RectDecodeQueue::dropFinished()
{
    while (!mEntries.empty() && mEntries.front().done)
        mEntries.pop_front();
}

// Waits for a rectangle to finish: briefly awake first, since the last
// rectangles of an update finish soon and waking up again costs more.
void RectDecodeQueue::awaitProgress(std::unique_lock<std::mutex>& lock)
{
    const uint64_t seen = mEvents;
    if (spinUntilEvent(lock, seen, std::chrono::steady_clock::now() + kSpin))
        return;
    mProgress.wait(lock, [&] { return mEvents != seen; });
}

// Spins with the lock released until mEvents moves on from seen or the time
// is up; true when it moved on. Returns with the lock held.
bool RectDecodeQueue::spinUntilEvent(std::unique_lock<std::mutex>& lock, uint64_t seen,
                                     std::chrono::steady_clock::time_point until)
{
    lock.unlock();
    while (mEvents == seen && std::chrono::steady_clock::now() < until)
        pause();
    lock.lock();
    return mEvents != seen;
}

// Runs one ready rectangle with the lock released meanwhile.
void RectDecodeQueue::run(Entry* entry, std::unique_lock<std::mutex>& lock)
{
    entry->running = true;
    --mWaiting;
    // Workers are called one after the other: each thread that starts a
    // rectangle calls the next while more can start than awake workers and
    // the decoding thread will take.
    std::condition_variable* call = mWaiting > 1 && nextReady(true) ? callWorker(mWaiting - 1) : nullptr;
    Work job = std::move(entry->work);
    lock.unlock();
    if (call)
        call->notify_one();
    std::string error;
    const bool ok = job(&error);
    job = nullptr; // the rectangle's bytes go before the lock is taken
    lock.lock();
    if (!ok && mError.empty())
        mError = error.empty() ? std::string("a rectangle could not be decoded") : error;
    entry->done = true;
    mQueuedBytes -= entry->bytes;
    --mPending;
    dropFinished();
    ++mEvents;
    // What finishing unblocks the finishing thread takes next itself (and
    // calls a worker for any more); no sleeping worker is woken for it. A
    // waiting decoding thread may be waiting for this one.
    mProgress.notify_all();
}

// A worker without a rectangle sleeps until it is called. While the update
// is still coming in, one of them looks for the next rectangle for a short
// while first: one awake is enough to take it, and calls more if need be.
void RectDecodeQueue::work(int worker)
{
    Slot& slot = *mSlots[size_t(worker)];
    std::unique_lock<std::mutex> lock(mLock);
    for (;;) {
        Entry* entry = nextReady(true);
        if (!entry && !mStop && !mDraining && mSpinning == 0) {
            const auto until = std::chrono::steady_clock::now() + kSpin;
            ++mSpinning;
            while (!(entry = nextReady(true)) && !mStop && !mDraining && spinUntilEvent(lock, mEvents, until)) {
            }
            --mSpinning;
        }
        if (entry) {
            run(entry, lock);
            continue;
        }
        if (mStop)
            break;
        mSleepers.push_back(worker);
        slot.wake.wait(lock, [&] { return mStop || slot.called; });
        if (slot.called) {
            slot.called = false;
            --mCalls;
        } else {
            mSleepers.erase(std::find(mSleepers.begin(), mSleepers.end(), worker));
        }
        ++mWakeUps;
    }
}

} // namespace FenViewer
