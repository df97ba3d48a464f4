#pragma once

#include <thread>

// The first peer connection of a process pays for what every later one finds
// ready: the plug-ins of webrtcbin and of its transport loaded, and the DTLS
// certificate of the process made (an RSA key: 150 to 800 ms). A viewer is a
// process per takeover, so every takeover paid it between the peer check and
// its offer. The warm-up makes those on a thread of its own from the plug-in's
// initialisation on, while the viewer signs in and checks its peer; a peer
// made before it ends waits inside GStreamer for what is still being made,
// no longer than it would have without. Needs gst_init() first.
class GstWarmUp
{
public:
    GstWarmUp() = default;
    GstWarmUp(const GstWarmUp&) = delete;
    GstWarmUp& operator=(const GstWarmUp&) = delete;
    ~GstWarmUp();

    // Once; later calls do nothing.
    void start();
    // Returns when the warm-up has ended (at once when it never started).
    void wait();

private:
    std::thread mThread;
    bool mStarted = false;
};
