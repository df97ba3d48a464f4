#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace FenViewer {

// Worker threads that decompress large JPEG rectangles of one update in
// parallel, straight into the framebuffer. JPEG rectangles share no state, so
// only overlapping ones and anything drawn after them must wait (wait()).
// submit, wait and overlapsPending are called from the decoding thread only.
class TightJpegPool
{
public:
    explicit TightJpegPool(int workers);
    ~TightJpegPool();
    TightJpegPool(const TightJpegPool&) = delete;
    TightJpegPool& operator=(const TightJpegPool&) = delete;

    // Workers worth starting on this machine; 0 means decode inline.
    static int defaultWorkers();

    void submit(const uint8_t* jpeg, int length, uint8_t* destination, int width, int height, int pitch,
                int pixelFormat, int x, int y);
    // Waits for every queued rectangle; false (with the first error text)
    // when one of them failed.
    bool wait(std::string* error = nullptr);
    bool overlapsPending(int x, int y, int width, int height) const;
    bool hasPending() const { return !mPendingRects.empty(); }

private:
    struct Job {
        std::vector<uint8_t> jpeg;
        uint8_t* destination;
        int width, height, pitch, pixelFormat;
    };
    struct Area {
        int x, y, width, height;
    };
    void work();

    std::mutex mLock;
    std::condition_variable mWake;
    std::condition_variable mDone;
    std::deque<Job> mJobs;
    int mRunning = 0;
    bool mStop = false;
    std::string mError;
    std::vector<Area> mPendingRects;
    std::vector<std::thread> mThreads;
};

} // namespace FenViewer
