#pragma once

#include <cstdint>

struct _rfbScreenInfo;

// A libvncserver on a loopback port showing a still 1920x1080 desktop, or,
// when `moving`, one whose 480x300 terminal corner changes every 100 ms.
class StillServer
{
public:
    explicit StillServer(bool moving);
    ~StillServer();
    int port() const { return mPort; }

private:
    void runMoving();

    _rfbScreenInfo* mScreen = nullptr;
    uint32_t* mPixels = nullptr;
    int mPort = 0;
    bool mMoving = false;
    volatile bool mStop = false;
    void* mMover = nullptr;
};
