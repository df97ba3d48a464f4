/*
 * Serves a generated picture from memory through libvncserver, whose event loop runs in the
 * background once the constructor returns. When moving, a second thread redraws the corner,
 * records the time and marks the rectangle as modified, which makes the server send it. The change
 * list is shared with the caller under a lock.
 */
#include "StillServer.h"

#include "PaintStamps.h"
#include "testsupport/FreePort.h"

#include <rfb/rfb.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
void quiet(const char*, ...) {}
} // namespace

StillServer::StillServer(bool moving) : mMoving(moving)
{
    rfbLog = quiet;
    rfbErr = quiet;
    mPixels = static_cast<uint32_t*>(std::calloc(size_t(kWidth) * kHeight, 4));
    // A desktop's worth of detail: bands and a fine pattern, lossless to send.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            mPixels[y * kWidth + x] = ((x / 64) * 0x0A0A0A + (y / 48) * 0x050505 + ((x ^ y) & 8) * 0x010101) & 0xFFFFFF;
    int argc = 0;
    mScreen = rfbGetScreen(&argc, nullptr, kWidth, kHeight, 8, 3, 4);
    mScreen->frameBuffer = reinterpret_cast<char*>(mPixels);
    mScreen->alwaysShared = TRUE;
    mPort = testsupport::freeLoopbackPort();
    mScreen->port = mPort;
    mScreen->ipv6port = 0;
    mScreen->listenInterface = htonl(INADDR_LOOPBACK);
    rfbInitServer(mScreen);
    rfbRunEventLoop(mScreen, -1, TRUE);
    if (mMoving)
        mMover = std::make_unique<std::thread>([this] { runMoving(); });
}

// A terminal's corner scrolling a line every 100 ms.
void StillServer::runMoving()
{
    for (int tick = 0; !mStop; ++tick) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Rows are 12 pixels high and each tick shifts them by one, so every row swaps between
        // dark and patterned: y = 0 is dark at tick 0 and patterned at tick 1.
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 480; ++x)
                mPixels[y * kWidth + x] = (((y + tick * 12) / 12) & 1) && ((x / 8) % 3) ? 0xE0E0E0 : 0x101010;
        {
            std::lock_guard<std::mutex> lock(mLock);
            // Stamped before the rectangle is marked, so the measured delay includes the server's
            // own work.
            mChanges.push_back(monotonicNs());
        }
        rfbMarkRectAsModified(mScreen, 0, 0, 480, 300);
    }
}

std::vector<int64_t> StillServer::changes() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return mChanges;
}

StillServer::~StillServer()
{
    // The mover uses the screen and pixels, so it is joined first, and the pixels go last because
    // the server reads them.
    mStop = true;
    if (mMover)
        mMover->join();
    rfbShutdownServer(mScreen, TRUE);
    rfbScreenCleanup(mScreen);
    std::free(mPixels);
}
