/*
 * Feeds a recorded stream through a socket pair to libvncclient, which decodes it on the calling
 * thread while two helper threads write and drain the other end. The handshake and framebuffer
 * setup come before the timed loop. Shutting down both ends before the joins releases a helper
 * still blocked in a write or read.
 */
#include "LibVncClientRun.h"

#include <rfb/rfbclient.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace {
void noLog(const char*, ...) {}
} // namespace

void LibVncClientRun::run(const QByteArray& stream, int updates)
{
    rfbClientLog = noLog;
    rfbClientErr = noLog;
    int sv[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0)
        return;
    std::thread writer([&] {
        const char* p = stream.constData();
        size_t left = size_t(stream.size());
        while (left > 0) {
            // A write may take fewer bytes than offered, so p and left move by n; 100000 bytes
            // need at least two writes.
            const ssize_t n = ::write(sv[0], p, std::min<size_t>(left, 1 << 16));
            if (n <= 0)
                break;
            p += n;
            left -= size_t(n);
        }
    });
    // What the client writes back is drained so it never blocks.
    std::thread drain([&] {
        char sink[4096];
        while (::read(sv[0], sink, sizeof sink) > 0) {
        }
    });

    rfbClient* client = rfbGetClient(8, 3, 4);
    // Red 0xFF lands at 0x00FF0000, the word layout afterUpdate is promised.
    client->format.redShift = 16;
    client->format.greenShift = 8;
    client->format.blueShift = 0;
    client->sock = sv[1];
    ok = InitialiseRFBConnection(client);
    if (ok) {
        client->width = client->si.framebufferWidth;
        client->height = client->si.framebufferHeight;
        ok = client->MallocFrameBuffer(client);
        if (ok) // pages mapped before timing, as for our client
            memset(client->frameBuffer, 0, size_t(client->width) * client->height * 4);
    }
    if (ok)
        SetFormatAndEncodings(client);
    updateSeconds.clear();
    for (int u = 0; ok && u < updates; ++u) {
        const auto start = std::chrono::steady_clock::now();
        // The measured time includes any wait for the writer's bytes.
        ok = HandleRFBServerMessage(client);
        updateSeconds.append(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (ok && afterUpdate)
            afterUpdate(u, reinterpret_cast<const uint32_t*>(client->frameBuffer));
    }
    ::shutdown(sv[1], SHUT_RDWR);
    ::shutdown(sv[0], SHUT_RDWR);
    writer.join();
    drain.join();
    free(client->frameBuffer);
    client->frameBuffer = nullptr;
    // Keeps the cleanup from closing sv[1], which is closed below.
    client->sock = RFB_INVALID_SOCKET;
    rfbClientCleanup(client);
    ::close(sv[0]);
    ::close(sv[1]);
}
