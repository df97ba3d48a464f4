#pragma once

// A libvncserver screen serving a known framebuffer (test-only dependency),
// on one end of a socket pair or on a loopback TCP port. Records the pointer
// and key events that reach it.
#include <rfb/rfb.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;

uint32_t servedPixel(int x, int y)
{
    static const uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00,
                                       0x00FFFF, 0xFF00FF, 0xFFFFFF, 0x202020};
    return colours[((x / 40) + (y / 50) * 3) % 8];
}

struct PeerEvent {
    int kind; // 0 pointer, 1 key
    int a;    // mask or down
    int b;    // x or keysym
    int c;    // y
};

// The remote side: a libvncserver screen on one end of a socket pair.
class VncPeer
{
public:
    // With a port the screen listens on 127.0.0.1:port, else on a socket pair
    // whose other end is viewerFd.
    explicit VncPeer(int tcpPort = 0)
    {
        int sv[2] = {-1, -1};
        if (tcpPort == 0) {
            ::socketpair(AF_UNIX, SOCK_STREAM, 0, sv);
            viewerFd = sv[1];
        }
        rfbLogEnable(0);
        int noArgs = 0;
        screen = rfbGetScreen(&noArgs, nullptr, kWidth, kHeight, 8, 3, 4);
        screen->serverFormat.redShift = 16;
        screen->serverFormat.greenShift = 8;
        screen->serverFormat.blueShift = 0;
        framebuffer.resize(size_t(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                framebuffer[size_t(y) * kWidth + x] = servedPixel(x, y);
        screen->frameBuffer = reinterpret_cast<char*>(framebuffer.data());
        static char shape[] = " ", mask[] = " ";
        screen->cursor = rfbMakeXCursor(1, 1, shape, mask);
        if (tcpPort == 0) {
            screen->inetdSock = sv[0];
        } else {
            screen->port = tcpPort;
            screen->ipv6port = 0;
            screen->listenInterface = htonl(INADDR_LOOPBACK);
        }
        screen->deferUpdateTime = 0;
        screen->alwaysShared = TRUE;
        screen->screenData = this;
        screen->ptrAddEvent = [](int buttons, int x, int y, rfbClientPtr client) {
            static_cast<VncPeer*>(client->screen->screenData)->record({0, buttons, x, y});
        };
        screen->kbdAddEvent = [](rfbBool down, rfbKeySym key, rfbClientPtr client) {
            static_cast<VncPeer*>(client->screen->screenData)->record({1, down ? 1 : 0, int(key), 0});
        };
        rfbInitServer(screen);
        loop = std::thread([this] {
            while (!stop)
                rfbProcessEvents(screen, 5000);
        });
    }
    ~VncPeer()
    {
        stop = true;
        loop.join();
        rfbShutdownServer(screen, TRUE);
        rfbScreenCleanup(screen);
        if (viewerFd >= 0)
            ::close(viewerFd);
    }
    void record(const PeerEvent& e)
    {
        std::lock_guard<std::mutex> g(lock);
        events.push_back(e);
    }
    std::vector<PeerEvent> take()
    {
        std::lock_guard<std::mutex> g(lock);
        return std::exchange(events, {});
    }

    int viewerFd = -1;

private:
    rfbScreenInfoPtr screen = nullptr;
    std::vector<uint32_t> framebuffer;
    std::thread loop;
    std::atomic_bool stop {false};
    std::mutex lock;
    std::vector<PeerEvent> events;
};

} // namespace
