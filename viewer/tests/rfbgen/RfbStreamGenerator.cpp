// Records a real RFB server's byte stream for the viewer's tests and benchmark.
// A libvncserver screen (test-only dependency) is driven through scripted
// scenes; a scripted client speaks the viewer's handshake, pixel format and
// encodings. Written to the output folder:
//   stream.bin   every byte the server sent, from its version message on
//   updates.tsv  update, scene, offset, length, rectangles
//   rects.tsv    update, rect, offset, length, x, y, w, h, encoding, kind
//   fb_<n>.raw   the server framebuffer after update n (32-bit words 0x00RRGGBB)
//   info.txt     width height
// Usage: rfb_stream_generator OUTDIR [WIDTH HEIGHT [REPEATS]]

#include "viewer/rfb/RfbMessages.h"
#include "viewer/rfb/RfbPixelFormats.h"

#include <rfb/rfb.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

struct Reader {
    int fd = -1;
    std::mutex lock;
    Bytes bytes;
    std::atomic_bool done {false};
    std::thread thread;

    void start()
    {
        thread = std::thread([this] {
            uint8_t chunk[65536];
            for (;;) {
                const ssize_t n = ::read(fd, chunk, sizeof chunk);
                if (n <= 0)
                    break;
                std::lock_guard<std::mutex> g(lock);
                bytes.insert(bytes.end(), chunk, chunk + n);
            }
            done = true;
        });
    }
    size_t size()
    {
        std::lock_guard<std::mutex> g(lock);
        return bytes.size();
    }
    Bytes copy()
    {
        std::lock_guard<std::mutex> g(lock);
        return bytes;
    }
};

uint16_t be16(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }
uint32_t be32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }

struct RectEntry {
    size_t offset, length;
    int x, y, w, h;
    int32_t encoding;
    std::string kind;
};

// Length of the Tight data at p (n bytes available); 0 when incomplete.
size_t scanTight(const uint8_t* p, size_t n, int w, int h, std::string& kind)
{
    const int pixel = 3;
    size_t pos = 0;
    auto need = [&](size_t k) { return pos + k <= n; };
    if (!need(1))
        return 0;
    const uint8_t c = p[pos++];
    const int type = c >> 4;
    auto compact = [&](size_t& length) -> bool {
        length = 0;
        for (int i = 0; i < 3; ++i) {
            if (!need(1))
                return false;
            const uint8_t b = p[pos++];
            length |= size_t(i == 2 ? b : (b & 0x7F)) << (7 * i);
            if (i == 2 || !(b & 0x80))
                break;
        }
        return true;
    };
    if (type == 8) {
        kind = "fill";
        return need(pixel) ? pos + pixel : 0;
    }
    if (type == 9) {
        kind = "jpeg";
        size_t length;
        if (!compact(length) || !need(length))
            return 0;
        return pos + length;
    }
    int filter = 0;
    if (c & 0x40) {
        if (!need(1))
            return 0;
        filter = p[pos++];
    }
    size_t raw;
    if (filter == 1) {
        if (!need(1))
            return 0;
        const int colours = p[pos++] + 1;
        if (!need(size_t(colours) * pixel))
            return 0;
        pos += size_t(colours) * pixel;
        kind = colours <= 2 ? "mono" : "palette";
        raw = size_t(colours <= 2 ? (w + 7) / 8 : w) * h;
    } else {
        kind = filter == 2 ? "gradient" : "copy";
        raw = size_t(w) * h * pixel;
    }
    if (raw < 12)
        return need(raw) ? pos + raw : 0;
    size_t length;
    if (!compact(length) || !need(length))
        return 0;
    return pos + length;
}

// Parses one FramebufferUpdate at offset; returns its length or 0 when incomplete.
size_t scanUpdate(const Bytes& s, size_t offset, std::vector<RectEntry>& rects)
{
    rects.clear();
    const uint8_t* p = s.data() + offset;
    const size_t n = s.size() - offset;
    if (n < 4)
        return 0;
    if (p[0] != 0) {
        std::fprintf(stderr, "unexpected server message %d\n", p[0]);
        std::exit(3);
    }
    const int count = be16(p + 2);
    size_t pos = 4;
    for (int i = 0; i < count; ++i) {
        if (pos + 12 > n)
            return 0;
        RectEntry r;
        r.offset = offset + pos;
        r.x = be16(p + pos);
        r.y = be16(p + pos + 2);
        r.w = be16(p + pos + 4);
        r.h = be16(p + pos + 6);
        r.encoding = int32_t(be32(p + pos + 8));
        size_t body = 0;
        if (r.encoding == 7) {
            body = scanTight(p + pos + 12, n - pos - 12, r.w, r.h, r.kind);
            if (body == 0)
                return 0;
        } else if (r.encoding == 1) {
            r.kind = "copyrect";
            body = 4;
            if (pos + 16 > n)
                return 0;
        } else if (r.encoding == -224) {
            r.kind = "lastrect";
        } else if (r.encoding == -223) {
            r.kind = "desktopsize";
        } else {
            std::fprintf(stderr, "unexpected encoding %d\n", r.encoding);
            std::exit(3);
        }
        pos += 12 + body;
        r.length = 12 + body;
        rects.push_back(r);
        if (r.encoding == -224)
            break;
    }
    return pos;
}

struct Scene {
    int width, height;
    uint32_t* fb;
    std::mt19937 rng;

    uint32_t rgb(int r, int g, int b) { return (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255); }
    void fill(int x, int y, int w, int h, uint32_t v)
    {
        for (int j = y; j < y + h && j < height; ++j)
            for (int i = x; i < x + w && i < width; ++i)
                fb[size_t(j) * width + i] = v;
    }
    int rnd(int n) { return int(rng() % uint32_t(n)); }

    void solid()
    {
        const int blocks = 40;
        for (int k = 0; k < blocks; ++k) {
            const int w = 8 + rnd(std::max(1, width / 3)), h = 8 + rnd(std::max(1, height / 3));
            fill(rnd(width), rnd(height), w, h, rgb(rnd(256), rnd(256), rnd(256)));
        }
    }
    void text()
    {
        const uint32_t paper = rgb(250, 250, 250), ink = rgb(20, 20, 30);
        fill(0, 0, width, height, paper);
        for (int y = 4; y + 14 < height; y += 18)
            for (int x = 4; x + 7 < width; x += 8) {
                if (rnd(7) == 0)
                    continue; // a space
                for (int j = 2; j < 14; ++j)
                    for (int i = 0; i < 6; ++i)
                        if (rnd(3) == 0)
                            fb[size_t(y + j) * width + x + i] = ink;
            }
    }
    void ui()
    {
        uint32_t palette[12];
        for (auto& c : palette)
            c = rgb(rnd(256), rnd(256), rnd(256));
        fill(0, 0, width, height, palette[0]);
        for (int k = 0; k < 60; ++k) {
            const int x = rnd(width), y = rnd(height), w = 10 + rnd(std::max(1, width / 4)), h = 6 + rnd(std::max(1, height / 8));
            fill(x, y, w, h, palette[1 + rnd(11)]);
            fill(x, y, w, 1, palette[1 + rnd(11)]);
            fill(x, y, 1, h, palette[1 + rnd(11)]);
            for (int t = 0; t < w / 10; ++t) // labels
                fill(x + 3 + t * 6, y + h / 2, 3, 2, palette[1 + rnd(11)]);
        }
    }
    void gradient()
    {
        const int a = rnd(256), b = rnd(256);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                fb[size_t(y) * width + x] = rgb(a + x * 255 / width, b + y * 255 / height, (x + y) * 255 / (width + height));
    }
    void photo()
    {
        const double fx = 0.01 + rnd(100) / 4000.0, fy = 0.01 + rnd(100) / 4000.0, ph = rnd(628) / 100.0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const double v = std::sin(x * fx + ph) * std::cos(y * fy) + std::sin((x + y) * 0.031);
                const int n = rnd(16);
                fb[size_t(y) * width + x] = rgb(int(128 + 60 * v) + n, int(120 + 50 * std::sin(y * 0.02 + v)) + n,
                                                int(100 + 70 * std::cos(x * 0.015)) + n);
            }
    }
    // Scrolls the screen up by dy rows through CopyRect and draws the new rows.
    void scroll(rfbScreenInfoPtr screen, int dy)
    {
        rfbDoCopyRect(screen, 0, 0, width, height - dy, 0, -dy);
        const uint32_t paper = rgb(250, 250, 250), ink = rgb(20, 20, 30);
        fill(0, height - dy, width, dy, paper);
        for (int y = height - dy; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (rnd(5) == 0)
                    fb[size_t(y) * width + x] = ink;
        rfbMarkRectAsModified(screen, 0, height - dy, width, height);
    }
};

void writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n <= 0) {
            std::perror("write");
            std::exit(2);
        }
        p += n;
        left -= size_t(n);
    }
}

void noLog(const char*, ...) {}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [WIDTH HEIGHT [REPEATS]]\n", argv[0]);
        return 1;
    }
    const std::string out = argv[1];
    const int width = argc > 3 ? std::atoi(argv[2]) : 1920;
    const int height = argc > 3 ? std::atoi(argv[3]) : 1080;
    const int repeats = argc > 4 ? std::atoi(argv[4]) : 1;

    int sv[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0) {
        std::perror("socketpair");
        return 2;
    }
    rfbLogEnable(0);
    rfbLog = noLog;
    rfbErr = noLog;
    int noArgs = 0;
    rfbScreenInfoPtr screen = rfbGetScreen(&noArgs, nullptr, width, height, 8, 3, 4);
    screen->serverFormat.redShift = 16;
    screen->serverFormat.greenShift = 8;
    screen->serverFormat.blueShift = 0;
    std::vector<uint32_t> framebuffer(size_t(width) * height, 0);
    screen->frameBuffer = reinterpret_cast<char*>(framebuffer.data());
    // A fully transparent cursor: a drawn one would differ from the framebuffer.
    static char shape[] = " ", mask[] = " ";
    screen->cursor = rfbMakeXCursor(1, 1, shape, mask);
    screen->inetdSock = sv[0];
    screen->deferUpdateTime = 0;
    screen->alwaysShared = TRUE;
    rfbInitServer(screen);

    Reader reader;
    reader.fd = sv[1];
    reader.start();

    Bytes stream;
    auto pumpUntil = [&](size_t bytes) {
        while (reader.size() < bytes) {
            rfbProcessEvents(screen, 1000);
            if (reader.done) {
                std::fprintf(stderr, "server closed the connection\n");
                std::exit(2);
            }
        }
    };
    // Handshake as the viewer speaks it.
    pumpUntil(12);
    writeAll(sv[1], QByteArray("RFB 003.008\n"));
    pumpUntil(13);
    const int types = reader.copy()[12];
    pumpUntil(13 + size_t(types));
    writeAll(sv[1], QByteArray(1, '\x01'));
    pumpUntil(13 + size_t(types) + 4);
    writeAll(sv[1], QByteArray(1, '\x01'));
    const size_t initAt = 13 + size_t(types) + 4;
    pumpUntil(initAt + 24);
    const uint32_t nameLength = be32(reader.copy().data() + initAt + 20);
    pumpUntil(initAt + 24 + nameLength);

    const _RFB_PIXEL_FORMAT format = FenViewer::rfbPixelFormat32();
    const auto setEncodings = [&](bool jpeg) {
        QVector<uint32_t> list {7, 1, uint32_t(-232), uint32_t(-224), uint32_t(-223), uint32_t(-247)};
        if (jpeg)
            list << uint32_t(-25);
        QByteArray m;
        FenViewer::RfbMessages::SetEncoderClientMessage::messageData(list, m);
        writeAll(sv[1], m);
    };
    {
        QByteArray m;
        FenViewer::RfbMessages::SetPixelClientMessage::messageData(format, m);
        writeAll(sv[1], m);
    }
    setEncodings(false);

    std::ofstream updates(out + "/updates.tsv"), rectsOut(out + "/rects.tsv");
    size_t offset = initAt + 24 + nameLength;
    int updateNo = 0;
    Scene scene {width, height, framebuffer.data(), std::mt19937(12345)};

    const auto takeUpdate = [&](const char* name, bool incremental) {
        QByteArray request;
        FenViewer::RfbMessages::SendUpdateRequestClientMessage::messageData(incremental, width, height, request);
        writeAll(sv[1], request);
        std::vector<RectEntry> rects;
        size_t length = 0;
        for (;;) {
            rfbProcessEvents(screen, 1000);
            const Bytes now = reader.copy();
            length = scanUpdate(now, offset, rects);
            if (length)
                break;
            if (reader.done) {
                std::fprintf(stderr, "server closed the connection\n");
                std::exit(2);
            }
        }
        updates << updateNo << '\t' << name << '\t' << offset << '\t' << length << '\t' << rects.size() << '\n';
        int k = 0;
        for (const auto& r : rects)
            rectsOut << updateNo << '\t' << k++ << '\t' << r.offset << '\t' << r.length << '\t' << r.x << '\t' << r.y
                     << '\t' << r.w << '\t' << r.h << '\t' << r.encoding << '\t' << r.kind << '\n';
        std::ofstream fb(out + "/fb_" + std::to_string(updateNo) + ".raw", std::ios::binary);
        fb.write(reinterpret_cast<const char*>(framebuffer.data()), std::streamsize(framebuffer.size() * 4));
        offset += length;
        ++updateNo;
    };

    scene.fill(0, 0, width, height, scene.rgb(40, 80, 120));
    takeUpdate("initial", false);
    for (int round = 0; round < repeats; ++round) {
        scene.solid();
        rfbMarkRectAsModified(screen, 0, 0, width, height);
        takeUpdate("solid", true);
        scene.text();
        rfbMarkRectAsModified(screen, 0, 0, width, height);
        takeUpdate("text", true);
        scene.ui();
        rfbMarkRectAsModified(screen, 0, 0, width, height);
        takeUpdate("ui", true);
        scene.gradient();
        rfbMarkRectAsModified(screen, 0, 0, width, height);
        takeUpdate("gradient", true);
        scene.photo();
        rfbMarkRectAsModified(screen, 0, 0, width, height);
        takeUpdate("photo", true);
        scene.text();
        rfbMarkRectAsModified(screen, 0, 0, width, height);
        takeUpdate("text", true);
        for (int s = 0; s < 3; ++s) {
            scene.scroll(screen, std::max(1, height / 20));
            takeUpdate("scroll", true);
        }
    }
    setEncodings(true);
    for (int round = 0; round < repeats; ++round) {
        scene.photo();
        rfbMarkRectAsModified(screen, 0, 0, width, height);
        takeUpdate("photo_jpeg", true);
    }

    updates.close();
    rectsOut.close();
    const Bytes all = reader.copy();
    std::ofstream(out + "/stream.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(all.data()), std::streamsize(offset));
    {
        std::ofstream info(out + "/info.txt");
        info << width << ' ' << height << '\n';
    }
    ::shutdown(sv[1], SHUT_RDWR);
    ::close(sv[1]);
    reader.thread.join();
    std::_Exit(0); // the server's own teardown is not needed
}
