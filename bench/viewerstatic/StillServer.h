#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct _rfbScreenInfo;

// A libvncserver on a loopback port showing a still 1920x1080 desktop, or,
// when `moving`, one whose 480x300 terminal corner changes every 100 ms.
class StillServer
{
public:
    explicit StillServer(bool moving);
    ~StillServer();
    int port() const { return mPort; }
    // When each change was made (monotonic nanoseconds, see PaintStamps.h).
    std::vector<int64_t> changes() const;

private:
    void runMoving();

    _rfbScreenInfo* mScreen = nullptr;
    uint32_t* mPixels = nullptr;
    int mPort = 0;
    bool mMoving = false;
    std::atomic<bool> mStop {false};
    std::unique_ptr<std::thread> mMover;
    mutable std::mutex mLock;
    std::vector<int64_t> mChanges;
};
