/*
 * Decompresses JPEG images on worker threads, straight into memory the caller owns. submit queues
 * a copy of the data and notes its area, work() threads take jobs in order but may finish them in
 * any order, and wait blocks until all are done and reports the first error. Callers must
 * therefore check overlapsPending before submitting, and keep each destination alive until wait
 * returns.
 */
#include "viewer/rfb/TightJpegPool.h"

#include <turbojpeg.h>

#include <algorithm>

namespace FenViewer {

namespace {
constexpr int kMaxWorkers = 4;
}

TightJpegPool::TightJpegPool(int workers)
{
    for (int i = 0; i < workers; ++i)
        mThreads.emplace_back([this] { work(); });
}

TightJpegPool::~TightJpegPool()
{
    {
        std::unique_lock<std::mutex> lock(mLock);
        // Queued jobs finish before the stop, so none is dropped.
        mDone.wait(lock, [this] { return mJobs.empty() && mRunning == 0; });
        mStop = true;
    }
    mWake.notify_all();
    for (auto& t : mThreads)
        t.join();
}

int TightJpegPool::defaultWorkers()
{
    const int cores = int(std::thread::hardware_concurrency());
    // An unknown core count is reported as 0 and gives 0 workers; 4 cores give 3, 16 give 4.
    return std::clamp(cores - 1, 0, kMaxWorkers);
}

void TightJpegPool::submit(const uint8_t* jpeg, int length, uint8_t* destination, int width, int height, int pitch,
                           int pixelFormat, int x, int y)
{
    Job job {std::vector<uint8_t>(jpeg, jpeg + length), destination, width, height, pitch, pixelFormat};
    mPendingRects.push_back({x, y, width, height});
    {
        std::lock_guard<std::mutex> lock(mLock);
        mJobs.push_back(std::move(job));
    }
    mWake.notify_one();
}

bool TightJpegPool::wait(std::string* error)
{
    std::unique_lock<std::mutex> lock(mLock);
    // An empty queue is not enough: a job already taken may still be writing pixels.
    mDone.wait(lock, [this] { return mJobs.empty() && mRunning == 0; });
    mPendingRects.clear();
    const bool ok = mError.empty();
    if (!ok && error)
        *error = mError;
    mError.clear();
    return ok;
}

bool TightJpegPool::overlapsPending(int x, int y, int width, int height) const
{
    return std::any_of(mPendingRects.begin(), mPendingRects.end(), [&](const Area& a) {
        // Edges that only touch do not overlap: x 0 with width 64 is clear of an area at x 64.
        return x < a.x + a.width && a.x < x + width && y < a.y + a.height && a.y < y + height;
    });
}

void TightJpegPool::work()
{
    // One decompressor per thread, as a handle cannot serve two at once. Without one, jobs still
    // run and fail, so wait does not hang.
    tjhandle tj = tjInitDecompress();
    std::unique_lock<std::mutex> lock(mLock);
    for (;;) {
        mWake.wait(lock, [this] { return mStop || !mJobs.empty(); });
        // Reached with no jobs only when stopping.
        if (mJobs.empty())
            break;
        Job job = std::move(mJobs.front());
        mJobs.pop_front();
        ++mRunning;
        lock.unlock();
        const bool ok = tj && tjDecompress2(tj, job.jpeg.data(), static_cast<unsigned long>(job.jpeg.size()),
                                            job.destination, job.width, job.pitch, job.height, job.pixelFormat, 0)
                                  == 0;
        const std::string error = ok ? std::string() : std::string(tj ? tjGetErrorStr2(tj) : "no decompressor");
        lock.lock();
        --mRunning;
        if (!ok && mError.empty())
            mError = error.empty() ? std::string("JPEG decompression failed") : error;
        if (mJobs.empty() && mRunning == 0)
            mDone.notify_all();
    }
    lock.unlock();
    if (tj)
        tjDestroy(tj);
}

} // namespace FenViewer
