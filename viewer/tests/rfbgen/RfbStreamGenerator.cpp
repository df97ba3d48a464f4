// Records a real RFB server's byte stream for the viewer's tests and benchmark.
// A libvncserver screen (test-only dependency) is driven through scripted
// scenes; a scripted client speaks the viewer's handshake, pixel format and
// encodings. Written to the output folder:
//   stream.bin   every byte the server sent, from its version message on
//   updates.tsv  update, scene, offset, length, rectangles, width, height
//   rects.tsv    update, rect, offset, length, x, y, w, h, encoding, kind
//   fb_<n>.raw   the server framebuffer after update n (32-bit words 0x00RRGGBB)
//   info.txt     width height (at the start)
// Usage: rfb_stream_generator OUTDIR [WIDTH HEIGHT [REPEATS [SUITE]]]
// SUITE "classic" (default) is a short tour of scene kinds; "level0" the same
// kinds at compression level 0 (Tight without zlib); "classes" is one
// scene per class of screen the benchmark times (mixed desktops, full-colour
// zlib at several levels, JPEG beside text, scattered cells, terminal
// scrolling, window drags, a resize); "video" a video a third of the
// screen's width and height playing on a desktop, its frames in JPEG;
// "jpeg" a 640x360 video on a desktop at every compression level (0-9,
// JPEG quality 7) and every JPEG quality (0-9, compression level 9).

#include "viewer/rfb/RfbMessages.h"
#include "viewer/rfb/RfbPixelFormats.h"

#include <rfb/rfb.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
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

// Drains the client end of the socket pair on its own thread. The server writes from the main
// thread, so without this reader a large update would fill the socket buffer and the server would
// wait for a client that never reads.
struct Reader {
    int fd = -1;
    std::mutex lock;
    Bytes bytes;
    // Set only after the last bytes were appended, so whoever sees it true can still find the
    // whole stream in bytes.
    std::atomic_bool done {false};
    std::thread thread;

    void start()
    {
        thread = std::thread([this] {
            uint8_t chunk[65536];
            for (;;) {
                // The read blocks outside the lock, which is taken just for the append. End of
                // stream and a read error both end the loop.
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
        // A copy, because the reader's next append may reallocate the vector under a caller that
        // holds a pointer into it.
        std::lock_guard<std::mutex> g(lock);
        return bytes;
    }
};

// RFB numbers are big-endian: the bytes 07 80 give 1920.
uint16_t be16(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }
uint32_t be32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }

// The offset counts from the first byte of the stream, not of the update, and the length includes
// the 12-byte rectangle header.
struct RectEntry {
    size_t offset, length;
    int x, y, w, h;
    int32_t encoding;
    std::string kind;
};

// Length of the Tight data at p (n bytes available); 0 when incomplete.
size_t scanTight(const uint8_t* p, size_t n, int w, int h, std::string& kind)
{
    // Tight sends a pixel as three bytes, R, G and B, when the client's format is 32 bits with
    // depth 24, so the fourth byte never appears in the data.
    const int pixel = 3;
    size_t pos = 0;
    // Checked before each read, so a rectangle cut off by the end of the received bytes gives 0
    // and is scanned again later instead of being read past its end.
    auto need = [&](size_t k) { return pos + k <= n; };
    if (!need(1))
        return 0;
    const uint8_t c = p[pos++];
    // The high four bits choose the kind: 8 is a fill, 9 a JPEG image, and lower values basic
    // compression. The low four bits reset zlib streams; they can be ignored here because the data
    // is measured, not decompressed.
    const int type = c >> 4;
    auto compact = [&](size_t& length) -> bool {
        length = 0;
        for (int i = 0; i < 3; ++i) {
            if (!need(1))
                return false;
            const uint8_t b = p[pos++];
            // Seven bits per byte, lowest first, with the top bit saying that another byte
            // follows; a third byte carries eight bits. The bytes 90 4E give 16 + 78 * 128 =
            // 10000.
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
    // Without this bit no filter byte is sent and the data is plain pixels, the same as filter 0.
    if (c & 0x40) {
        if (!need(1))
            return 0;
        filter = p[pos++];
    }
    size_t raw;
    if (filter == 1) {
        if (!need(1))
            return 0;
        // The byte holds the number of colours minus one, so 255 means 256. The palette itself
        // follows uncompressed.
        const int colours = p[pos++] + 1;
        if (!need(size_t(colours) * pixel))
            return 0;
        pos += size_t(colours) * pixel;
        kind = colours <= 2 ? "mono" : "palette";
        // Two colours take one bit per pixel, with each row padded to a whole byte: 10 x 5 pixels
        // need 2 * 5 = 10 bytes. Larger palettes take one byte per pixel, here 50.
        raw = size_t(colours <= 2 ? (w + 7) / 8 : w) * h;
    } else {
        kind = filter == 2 ? "gradient" : "copy";
        raw = size_t(w) * h * pixel;
    }
    // Data shorter than 12 bytes before compression is sent as it is, with no length in front. A 1
    // x 3 copy rectangle has 9 bytes and ends here; a 2 x 2 one has 12 and goes through zlib.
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
    // The caller retries with a longer stream until the update is complete, so rectangles found in
    // an earlier, partial attempt must be dropped first.
    rects.clear();
    const uint8_t* p = s.data() + offset;
    const size_t n = s.size() - offset;
    if (n < 4)
        return 0;
    // Only message type 0, FramebufferUpdate, can be measured here. Any other type would leave the
    // position of the next message unknown, so the run stops.
    if (p[0] != 0) {
        std::fprintf(stderr, "unexpected server message %d\n", p[0]);
        std::exit(3);
    }
    // An upper limit rather than an exact count: a server that uses LastRect may announce more
    // rectangles than it sends and end the list with encoding -224.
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
        // Each encoding needs its own way to find the end of its data: Tight is scanned, CopyRect
        // has four bytes of source position, and the two pseudo-encodings below have nothing after
        // the header.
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
        // Nothing of this update follows a LastRect marker, whatever count the header gave;
        // reading on would take the next message for a rectangle.
        if (r.encoding == -224)
            break;
    }
    return pos;
}

// Paints test pictures straight into the memory the server sends from. The server learns of a
// change only when the area is marked: solid, text, ui, gradient, photo and the area helpers only
// paint, so their caller has to mark, while desktop, aaText, videoFrame, jpegBand, cells and the
// terminal, drag and scroll methods do it themselves.
struct Scene {
    int width = 0, height = 0;
    // Borrowed from the caller, width pixels per row without padding. It has to change together
    // with width and height when the screen is resized.
    uint32_t* fb = nullptr;
    // All methods draw from this one generator, so an added or removed draw changes the random
    // content of everything painted after it.
    std::mt19937 rng;
    rfbScreenInfoPtr screen = nullptr;

    // Values are cut to eight bits rather than clamped, so 327 becomes 71. The gradients rely on
    // this to wrap around.
    uint32_t rgb(int r, int g, int b) { return (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255); }
    void fill(int x, int y, int w, int h, uint32_t v)
    {
        // Clipped at the right and bottom edges only; x and y must not be negative.
        for (int j = y; j < y + h && j < height; ++j)
            for (int i = x; i < x + w && i < width; ++i)
                fb[size_t(j) * width + i] = v;
    }
    // Gives 0 to n - 1. n must be above zero, hence the std::max(1, ...) around sizes divided down
    // from the screen's.
    int rnd(int n) { return int(rng() % uint32_t(n)); }

    void solid()
    {
        const int blocks = 40;
        for (int k = 0; k < blocks; ++k) {
            // A block may start near an edge and reach past it, since fill() clips. The old
            // picture stays visible between the blocks.
            const int w = 8 + rnd(std::max(1, width / 3)), h = 8 + rnd(std::max(1, height / 3));
            fill(rnd(width), rnd(height), w, h, rgb(rnd(256), rnd(256), rnd(256)));
        }
    }
    void text()
    {
        const uint32_t paper = rgb(250, 250, 250), ink = rgb(20, 20, 30);
        fill(0, 0, width, height, paper);
        // Characters are written to the buffer without a clip of their own, so these bounds are
        // what keeps the last row and column of cells inside the screen.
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
        // Twelve colours for the whole screen keep its tiles within a palette. Entry 0 is the
        // background, and the boxes draw from 1 to 11.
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
        // The random start makes each round's gradient different. With a = 200, red at mid-screen
        // is 200 + 127 = 327, which rgb() wraps to 71.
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
                // One noise value from 0 to 15 is added to all three channels, so neighbouring
                // pixels differ in brightness and flat areas do not occur.
                const int n = rnd(16);
                fb[size_t(y) * width + x] = rgb(int(128 + 60 * v) + n, int(120 + 50 * std::sin(y * 0.02 + v)) + n,
                                                int(100 + 70 * std::cos(x * 0.015)) + n);
            }
    }
    void mark(int x, int y, int w, int h)
    {
        // Turns a size into the exclusive right and bottom edges the library expects and clips
        // them: on a 320-pixel-wide screen, x 310 with width 20 marks 310 to 320. An area wholly
        // outside marks nothing.
        const int x2 = std::min(width, x + w), y2 = std::min(height, y + h);
        if (x < x2 && y < y2)
            rfbMarkRectAsModified(screen, std::max(0, x), std::max(0, y), x2, y2);
    }
    uint32_t blend(uint32_t a, uint32_t b, int alpha)
    {
        // Mixes one channel: alpha 0 keeps a, 255 gives b.
        const auto mix = [&](int shift) {
            return (int((a >> shift) & 255) * (255 - alpha) + int((b >> shift) & 255) * alpha) / 255;
        };
        return rgb(mix(16), mix(8), mix(0));
    }
    // A photo-like area (smooth waves and sensor noise); phase moves it.
    void photoArea(int x0, int y0, int w, int h, double phase)
    {
        // New wave frequencies are drawn on each call, so two frames of a video differ in pattern
        // as well as in phase.
        const double fx = 0.01 + rnd(100) / 4000.0, fy = 0.01 + rnd(100) / 4000.0;
        // Clipped on all four sides, so unlike fill() this accepts an area that starts left of or
        // above the screen.
        for (int y = std::max(0, y0); y < std::min(height, y0 + h); ++y)
            for (int x = std::max(0, x0); x < std::min(width, x0 + w); ++x) {
                const double v = std::sin(x * fx + phase) * std::cos(y * fy - phase) + std::sin((x + y) * 0.031 + phase);
                const int n = rnd(16);
                fb[size_t(y) * width + x] = rgb(int(128 + 60 * v) + n, int(120 + 50 * std::sin(y * 0.02 + v)) + n,
                                                int(100 + 70 * std::cos(x * 0.015 + phase)) + n);
            }
    }
    // One 8 x 16 character cell; anti-aliased strokes blend ink into what is there.
    void glyph(int x0, int y0, uint32_t ink, bool antialiased)
    {
        // Strokes keep to columns 1 to 6 and rows 3 to 13, leaving a margin between neighbouring
        // characters.
        for (int j = 3; j < 14; ++j)
            for (int i = 1; i < 7; ++i) {
                const int x = x0 + i, y = y0 + j;
                if (x >= width || y >= height || rnd(3) != 0)
                    continue;
                uint32_t& p = fb[size_t(y) * width + x];
                // The alpha is one of 63, 127, 191 and 255, so a stroke pixel is a quarter, half,
                // three quarters or all ink.
                p = antialiased ? blend(p, ink, 64 * (1 + rnd(4)) - 1) : ink;
            }
    }
    void textArea(int x0, int y0, int w, int h, uint32_t paper, uint32_t ink)
    {
        fill(x0, y0, w, h, paper);
        // Only whole cells get a character; a remainder narrower than 8 or lower than 16 pixels
        // stays plain paper.
        for (int y = y0; y + 16 <= y0 + h; y += 16)
            for (int x = x0; x + 8 <= x0 + w; x += 8)
                if (rnd(6) != 0)
                    glyph(x, y, ink, false);
    }
    // Buttons and icons in a dozen colours.
    void uiArea(int x0, int y0, int w, int h)
    {
        static const uint32_t colours[] = {0xF0F0F0, 0xD8D8D8, 0x3C78D8, 0x2A2A2A, 0xE06666, 0x6AA84F,
                                           0xF1C232, 0xFFFFFF, 0x999999, 0x674EA7, 0x45818E, 0xCC4125};
        fill(x0, y0, w, h, colours[0]);
        // Buttons of 40 x 20 repeat every 46 x 26 pixels and are drawn only where a whole one
        // fits.
        for (int y = y0 + 4; y + 20 < y0 + h; y += 26)
            for (int x = x0 + 4; x + 40 < x0 + w; x += 46) {
                fill(x, y, 40, 20, colours[1 + rnd(11)]);
                fill(x, y, 40, 1, colours[3]);
                fill(x + 6, y + 8, 4 + rnd(24), 3, colours[1 + rnd(11)]);
            }
    }
    void window(int x, int y, int w, int h, int kind)
    {
        // The title bar takes the top 24 rows, and the content fills the h - 24 below it. Kind 0
        // is text, 1 controls, any other value a picture.
        fill(x, y, w, 24, rgb(60, 90, 160)); // title bar
        fill(x + w - 20, y + 4, 16, 16, rgb(200, 60, 60));
        if (kind == 0)
            textArea(x, y + 24, w, h - 24, rgb(255, 255, 255), rgb(10, 10, 10));
        else if (kind == 1)
            uiArea(x, y + 24, w, h - 24);
        else
            photoArea(x, y + 24, w, h - 24, rnd(628) / 100.0);
    }
    // A desktop: photo wallpaper, a task bar with icons and windows of text,
    // controls and a picture.
    void desktop()
    {
        photoArea(0, 0, width, height, rnd(628) / 100.0);
        fill(0, height - 40, width, 40, rgb(30, 30, 40));
        // A 32-pixel area is too narrow for a button of uiArea(), as 4 + 40 is not below 32, so
        // each icon is a plain square in that method's background colour.
        for (int x = 8; x + 32 < width; x += 40)
            uiArea(x, height - 36, 32, 32);
        // Drawn back to front, so later windows cover earlier ones. At 1920 x 1080 the picture
        // window starts at 640,540 and hides the lower right corner of the text window, which ends
        // at 800,648.
        window(width / 12, height / 10, width / 3, height / 2, 0);
        window(width / 2, height / 8, width / 3, height / 3, 1);
        window(width / 3, height / 2, width / 4, height / 3, 2);
        mark(0, 0, width, height);
    }
    // Anti-aliased text on a gradient: full colour, too many colours for a palette.
    void aaText()
    {
        const int a = rnd(256), b = rnd(256);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                fb[size_t(y) * width + x] = rgb(a + x * 200 / width, b + y * 200 / height, 90 + (x + y) * 100 / (width + height));
        // The glyphs blend into the gradient, so it has to be painted first. The ink is chosen
        // anew for each cell.
        for (int y = 0; y + 16 <= height; y += 16)
            for (int x = 0; x + 8 <= width; x += 8)
                if (rnd(5) != 0)
                    glyph(x, y, rgb(rnd(40), rnd(40), rnd(60)), true);
        mark(0, 0, width, height);
    }
    // A video playing in a window: the same area changes every frame; by
    // default a third of the screen's width and height.
    void videoFrame(int frame, int w = 0, int h = 0)
    {
        // Zero selects the default size; the floor of 16 keeps the area usable on a tiny screen.
        w = w > 0 ? w : std::max(16, width / 3);
        h = h > 0 ? h : std::max(16, height / 3);
        photoArea(width / 3, height / 3, w, h, frame * 0.3);
        mark(width / 3, height / 3, w, h);
    }
    // Bands of pictures beside text and controls, one-pixel gaps between the
    // blocks so each is a rectangle of its own.
    void jpegBand()
    {
        // At a width of 1920 the blocks are 160 wide and start every 161 pixels; bands are 47 rows
        // high and start every 48. The gaps are neither painted nor marked, which keeps the marked
        // areas from joining.
        const int block = std::max(24, width / 12), band = 48;
        // Each band starts with a random kind, so pictures, text and controls do not line up in
        // columns.
        for (int y = 0; y < height; y += band)
            for (int x = 0, k = rnd(3); x < width; x += block + 1, ++k) {
                const int w = std::min(block, width - x), h = std::min(band - 1, height - y);
                if (k % 3 == 0)
                    photoArea(x, y, w, h, rnd(628) / 100.0);
                else if (k % 3 == 1)
                    textArea(x, y, w, h, rgb(250, 250, 250), rgb(20, 20, 30));
                else
                    uiArea(x, y, w, h);
                mark(x, y, w, h);
            }
    }
    // Hundreds of character cells changed here and there.
    void cells(int count)
    {
        // Cells sit on every second column and row, 16 and 32 pixels apart, so two different ones
        // never touch and cannot merge into a larger rectangle. 1920 x 1080 has 120 x 33 places,
        // and one may be picked twice.
        const int columns = std::max(1, width / 8 / 2), rows = std::max(1, height / 16 / 2);
        for (int k = 0; k < count; ++k) {
            const int x = rnd(columns) * 16, y = rnd(rows) * 32;
            fill(x, y, 8, 16, rgb(250, 250, 250));
            glyph(x, y, rgb(rnd(128), rnd(128), rnd(128)), false);
            mark(x, y, 8, 16);
        }
    }
    // A terminal window scrolls one 16-row line and prints the next.
    int termX = 0, termY = 0, termW = 0, termH = 0;
    void terminal()
    {
        termX = width / 16;
        termY = height / 16;
        // Rounded down to whole 8 x 16 cells so that scrolling by 16 rows moves complete lines: at
        // 1920 x 1080 the window is 1440 x 800.
        termW = std::max(8, (width * 3 / 4) / 8 * 8);
        termH = std::max(48, (height * 3 / 4) / 16 * 16);
        textArea(termX, termY, termW, termH, rgb(0, 0, 0), rgb(200, 200, 200));
        mark(termX, termY, termW, termH);
    }
    void terminalScroll()
    {
        // The rectangle is the destination, filled from 16 rows further down; the library moves
        // the pixels in the framebuffer too. This has to come before the new line is printed, or
        // the new text would be copied up in place of the old last line.
        rfbDoCopyRect(screen, termX, termY, termX + termW, termY + termH - 16, 0, -16);
        textArea(termX, termY + termH - 16, termW, 16, rgb(0, 0, 0), rgb(200, 200, 200));
        mark(termX, termY + termH - 16, termW, 16);
    }
    // A window dragged over a fixed wallpaper: the moved part through
    // CopyRect, the uncovered wallpaper redrawn.
    std::vector<uint32_t> wallpaper;
    int winX = 0, winY = 0, winW = 0, winH = 0;
    void dragStart()
    {
        photoArea(0, 0, width, height, 1.0);
        // Saved before the window is painted, so drag() can restore what lies underneath it.
        wallpaper.assign(fb, fb + size_t(width) * height);
        winW = width / 3;
        winH = height / 3;
        winX = width / 3;
        winY = height / 3;
        window(winX, winY, winW, winH, 1);
        mark(0, 0, width, height);
    }
    void drag(int dx, int dy)
    {
        // The window stops at the screen edges, and dx and dy are then reduced to the real move.
        // With a width of 1920, a 640-wide window at 1270 asked to move by 48 goes to 1280, so dx
        // becomes 10.
        const int nx = std::clamp(winX + dx, 0, width - winW), ny = std::clamp(winY + dy, 0, height - winH);
        dx = nx - winX;
        dy = ny - winY;
        // Copy first: the wallpaper loop below overwrites part of the window's old place, which is
        // the source of this copy.
        rfbDoCopyRect(screen, nx, ny, nx + winW, ny + winH, dx, dy);
        for (int y = winY; y < winY + winH; ++y)
            for (int x = winX; x < winX + winW; ++x)
                if (x < nx || x >= nx + winW || y < ny || y >= ny + winH)
                    fb[size_t(y) * width + x] = wallpaper[size_t(y) * width + x];
        // The uncovered strips: one beside the window, one above or below it.
        if (dx > 0)
            mark(winX, winY, dx, winH);
        else if (dx < 0)
            mark(nx + winW, winY, -dx, winH);
        // A diagonal move marks both strips, and they overlap in one corner. The rest of the old
        // place lies under the moved window and is covered by the copy.
        if (dy > 0)
            mark(winX, winY, winW, dy);
        else if (dy < 0)
            mark(winX, ny + winH, winW, -dy);
        // Updated last, because the restoring and marking above still need the old position.
        winX = nx;
        winY = ny;
    }

    // Scrolls the screen up by dy rows through CopyRect and draws the new rows.
    void scroll(rfbScreenInfoPtr screen, int dy)
    {
        // The rows move up before the new ones are drawn at the bottom, otherwise the copy would
        // pick up the fresh rows. dy has to be from 1 to the screen's height.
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
        // A socket may accept only part of the data, so the rest is sent in further rounds. A
        // failure ends the program, since a half-sent message would leave client and server out of
        // step.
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
        std::fprintf(stderr, "usage: %s OUTDIR [WIDTH HEIGHT [REPEATS [SUITE]]]\n", argv[0]);
        return 1;
    }
    const std::string out = argv[1];
    // Width and height count only as a pair: with OUTDIR and one number, both defaults apply.
    const int width = argc > 3 ? std::atoi(argv[2]) : 1920;
    const int height = argc > 3 ? std::atoi(argv[3]) : 1080;
    const int repeats = argc > 4 ? std::atoi(argv[4]) : 1;

    // The server gets sv[0] and the scripted client uses sv[1], both within this process.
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
    // These shifts make a framebuffer word 0x00RRGGBB, which is the layout Scene::rgb() builds and
    // the .raw files store.
    screen->serverFormat.redShift = 16;
    screen->serverFormat.greenShift = 8;
    screen->serverFormat.blueShift = 0;
    std::vector<uint32_t> framebuffer(size_t(width) * height, 0);
    screen->frameBuffer = reinterpret_cast<char*>(framebuffer.data());
    // A fully transparent cursor: a drawn one would differ from the framebuffer.
    static char shape[] = " ", mask[] = " ";
    screen->cursor = rfbMakeXCursor(1, 1, shape, mask);
    // Hands the server an already connected socket, so it serves this one client.
    screen->inetdSock = sv[0];
    // No delay for gathering further changes, so an update can go out as soon as one is requested.
    screen->deferUpdateTime = 0;
    screen->alwaysShared = TRUE;
    rfbInitServer(screen);

    Reader reader;
    reader.fd = sv[1];
    reader.start();

    Bytes stream;
    // The server runs only inside rfbProcessEvents() on this thread, so waiting for its bytes
    // means driving it. The argument is the total since the start of the stream, not a number of
    // new bytes.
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
    // After the 12-byte version comes the number of security types, followed by one byte for each.
    const int types = reader.copy()[12];
    pumpUntil(13 + size_t(types));
    // Chooses security type 1, None; the server answers with a four-byte result.
    writeAll(sv[1], QByteArray(1, '\x01'));
    pumpUntil(13 + size_t(types) + 4);
    // ClientInit with the shared flag set; the server replies with ServerInit.
    writeAll(sv[1], QByteArray(1, '\x01'));
    // Where ServerInit begins: with one security type at 13 + 1 + 4 = 18.
    const size_t initAt = 13 + size_t(types) + 4;
    pumpUntil(initAt + 24);
    // ServerInit is 24 fixed bytes, 4 for the size and 16 for the pixel format, then the name's
    // length at byte 20. The name has to be waited for as well, since the first update starts
    // right behind it.
    const uint32_t nameLength = be32(reader.copy().data() + initAt + 20);
    pumpUntil(initAt + 24 + nameLength);

    const _RFB_PIXEL_FORMAT format = FenViewer::rfbPixelFormat32();
    // Compression level 0-9; quality -1 turns JPEG off.
    const auto setEncodings = [&](int compression, int quality) {
        // Encoding 7 is Tight and 1 CopyRect; -224 and -223 announce support for LastRect and
        // DesktopSize. The compression level travels as an encoding number too: level 9 is -247,
        // and quality 7 below is -25.
        QVector<uint32_t> list {7, 1, uint32_t(-232), uint32_t(-224), uint32_t(-223), uint32_t(-256 + compression)};
        if (quality >= 0)
            list << uint32_t(-32 + quality);
        QByteArray m;
        FenViewer::RfbMessages::SetEncoderClientMessage::messageData(list, m);
        writeAll(sv[1], m);
    };
    {
        QByteArray m;
        FenViewer::RfbMessages::SetPixelClientMessage::messageData(format, m);
        writeAll(sv[1], m);
    }
    // Sent before the first update request, so already the first recorded update is Tight without
    // JPEG.
    setEncodings(9, -1);

    // The output folder has to exist, because a stream creates files but no folders.
    std::ofstream updates(out + "/updates.tsv"), rectsOut(out + "/rects.tsv");
    // Start of the first update not yet recorded. takeUpdate() moves it on, so updates have to be
    // taken one by one in the order they were sent.
    size_t offset = initAt + 24 + nameLength;
    int updateNo = 0;
    Scene scene;
    scene.width = width;
    scene.height = height;
    scene.fb = framebuffer.data();
    // A fixed seed, so the painters go through the same random numbers on each run with the same
    // arguments.
    scene.rng.seed(12345);
    scene.screen = screen;

    // Asks for an update (unless the server sends one unasked) and records it.
    const auto takeUpdate = [&](const char* name, bool incremental, bool ask = true) {
        // An incremental request is answered only once something has changed, so the caller must
        // have marked or copied an area first; otherwise the loop below keeps waiting.
        if (ask) {
            QByteArray request;
            FenViewer::RfbMessages::SendUpdateRequestClientMessage::messageData(incremental, scene.width,
                                                                                scene.height, request);
            writeAll(sv[1], request);
        }
        std::vector<RectEntry> rects;
        size_t length = 0;
        for (;;) {
            rfbProcessEvents(screen, 1000);
            const Bytes now = reader.copy();
            // An update can arrive in pieces, so it is scanned from its start after each pump
            // until it is whole.
            length = scanUpdate(now, offset, rects);
            if (length)
                break;
            // Checked after the scan, so an update completed by the last bytes before the close is
            // still recorded.
            if (reader.done) {
                std::fprintf(stderr, "server closed the connection\n");
                std::exit(2);
            }
        }
        updates << updateNo << '\t' << name << '\t' << offset << '\t' << length << '\t' << rects.size() << '\t'
                << scene.width << '\t' << scene.height << '\n';
        int k = 0;
        for (const auto& r : rects)
            rectsOut << updateNo << '\t' << k++ << '\t' << r.offset << '\t' << r.length << '\t' << r.x << '\t' << r.y
                     << '\t' << r.w << '\t' << r.h << '\t' << r.encoding << '\t' << r.kind << '\n';
        // Saved before anything else is painted, so the file holds the picture a correct decoder
        // must show after this update.
        std::ofstream fb(out + "/fb_" + std::to_string(updateNo) + ".raw", std::ios::binary);
        fb.write(reinterpret_cast<const char*>(scene.fb), std::streamsize(size_t(scene.width) * scene.height * 4));
        offset += length;
        ++updateNo;
    };
    const auto whole = [&](const char* name) {
        // For scenes that only paint: the full screen counts as changed, even where a pixel kept
        // its colour.
        rfbMarkRectAsModified(screen, 0, 0, scene.width, scene.height);
        takeUpdate(name, true);
    };
    // A new framebuffer size; the server announces it with DesktopSize.
    const auto resize = [&](int w, int h) {
        // This may free the memory the server still points to, so no events may be processed until
        // rfbNewFramebuffer() has given it the new address.
        framebuffer.assign(size_t(w) * h, 0);
        rfbNewFramebuffer(screen, reinterpret_cast<char*>(framebuffer.data()), w, h, 8, 3, 4);
        // The channel order is set again for the new framebuffer, and then each client's
        // translation function is rebuilt to match it.
        screen->serverFormat.redShift = 16;
        screen->serverFormat.greenShift = 8;
        screen->serverFormat.blueShift = 0;
        rfbClientIteratorPtr clients = rfbGetClientIterator(screen);
        while (rfbClientPtr cl = rfbClientIteratorNext(clients))
            rfbSetTranslateFunction(cl);
        rfbReleaseClientIterator(clients);
        scene.width = w;
        scene.height = h;
        // The vector may have moved, so the painters need the new address along with the new size.
        scene.fb = framebuffer.data();
    };

    scene.fill(0, 0, width, height, scene.rgb(40, 80, 120));
    takeUpdate("initial", false);
    const std::string suite = argc > 5 ? argv[5] : "classic";
    if (suite == "classes") {
        // Hundreds of rectangles in one update must stay rectangles.
        screen->maxRectsPerUpdate = 100000;
        for (int round = 0; round < repeats; ++round) {
            setEncodings(9, 7); // the viewer's defaults
            scene.desktop();
            takeUpdate("desktop_first", false);
            scene.jpegBand();
            takeUpdate("jpeg_band", true);
            scene.cells(400);
            takeUpdate("cells", true);
            for (int f = 0; f < 3; ++f) {
                // Numbers run on across rounds (0 to 2, then 3 to 5), so the phase keeps
                // advancing.
                scene.videoFrame(round * 3 + f);
                takeUpdate("video_jpeg", true);
            }
            // Quality -1 switches JPEG off, so the same kinds of full-colour picture go through
            // zlib at three levels.
            for (const int level : {1, 6, 9}) {
                setEncodings(level, -1);
                scene.photoArea(0, 0, scene.width, scene.height, round + level);
                // photoArea() does not mark what it paints, so this goes through whole(); aaText()
                // below marks the screen itself.
                whole(level == 1 ? "photo_z1" : level == 6 ? "photo_z6" : "photo_z9");
                scene.aaText();
                takeUpdate(level == 1 ? "aatext_z1" : level == 6 ? "aatext_z6" : "aatext_z9", true);
            }
            for (int f = 0; f < 3; ++f) {
                scene.videoFrame(round * 3 + f);
                takeUpdate("video_z9", true);
            }
            scene.terminal();
            takeUpdate("term_text", true);
            for (int k = 0; k < 4; ++k) {
                scene.terminalScroll();
                takeUpdate("term_scroll", true);
            }
            setEncodings(9, 7);
            scene.dragStart();
            takeUpdate("drag_start", true);
            const int step = std::max(1, scene.width / 40);
            // The eight directions add up to zero, so the window goes round and returns to its
            // start. It stays off the edges on ordinary sizes, and each step changes something for
            // takeUpdate() to receive.
            const int moves[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
            for (const auto& m : moves) {
                scene.drag(m[0] * step, m[1] * step);
                takeUpdate("drag", true);
            }
        }
        // Mid-stream resize to an odd size and back: the server sends the new
        // size alone, then unasked the cleared screen, then the desktop.
        const int w0 = scene.width, h0 = scene.height;
        // The | 1 makes both sizes odd, which exercises rows that do not divide into whole cells
        // or blocks: 1920 x 1080 becomes 1441 x 811.
        for (const auto& size : {std::make_pair(w0 * 3 / 4 | 1, h0 * 3 / 4 | 1), std::make_pair(w0, h0)}) {
            resize(size.first, size.second);
            takeUpdate("new_size", true);
            takeUpdate("new_size", true, false);
            scene.desktop();
            takeUpdate("resize", true);
        }
    } else if (suite == "video") {
        setEncodings(9, 7); // the viewer's defaults
        scene.desktop();
        takeUpdate("desktop_first", false);
        for (int f = 0; f < 8 * repeats; ++f) {
            scene.videoFrame(f);
            takeUpdate("video_jpeg", true);
        }
    } else if (suite == "jpeg") {
        setEncodings(9, 7); // the viewer's defaults
        scene.desktop();
        takeUpdate("desktop_first", false);
        // Shared by all the runs below, so the phase continues when the settings change instead of
        // starting over.
        int frame = 0;
        const auto video = [&](const std::string& name, int compression, int quality) {
            setEncodings(compression, quality);
            for (int f = 0; f < 4 * repeats; ++f) {
                // The area starts at a third of the screen, and painting and marking both clip it,
                // so a screen too small for 640 x 360 shows only a part.
                scene.videoFrame(frame++, 640, 360);
                takeUpdate(name.c_str(), true);
            }
        };
        // One setting varies at a time, each for 4 * repeats frames: first the level at quality 7,
        // then the quality at level 9.
        for (int level = 0; level <= 9; ++level)
            video("video_z" + std::to_string(level), level, 7);
        for (int quality = 0; quality <= 9; ++quality)
            video("video_q" + std::to_string(quality), 9, quality);
    } else if (suite == "level0") {
        // Compression level 0: the server sends Tight data without zlib.
        setEncodings(0, -1);
        for (int round = 0; round < repeats; ++round) {
            scene.text();
            whole("text");
            scene.photo();
            whole("photo");
            scene.ui();
            whole("ui");
        }
    } else {
        // Reached by "classic" and by any suite name not matched above. It still runs with level 9
        // and no JPEG, as set before the first update.
        for (int round = 0; round < repeats; ++round) {
            scene.solid();
            whole("solid");
            scene.text();
            whole("text");
            scene.ui();
            whole("ui");
            scene.gradient();
            whole("gradient");
            scene.photo();
            whole("photo");
            scene.text();
            whole("text");
            for (int s = 0; s < 3; ++s) {
                // 54 rows at a height of 1080. The minimum of 1 makes sure that even a very low
                // screen changes.
                scene.scroll(screen, std::max(1, height / 20));
                takeUpdate("scroll", true);
            }
        }
        // JPEG is switched on only for these last scenes, so the ones above stay lossless.
        setEncodings(9, 7);
        for (int round = 0; round < repeats; ++round) {
            scene.photo();
            whole("photo_jpeg");
        }
    }

    // Closed by hand because std::_Exit() runs no destructors for main's locals, and rows still in
    // the buffers would be lost.
    updates.close();
    rectsOut.close();
    const Bytes all = reader.copy();
    // Writes only up to the end of the last recorded update. The handshake stays in front, so the
    // offsets in both tables are positions in this file.
    std::ofstream(out + "/stream.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(all.data()), std::streamsize(offset));
    {
        // The inner block closes the file before the exit below. The size written is the one the
        // run started with.
        std::ofstream info(out + "/info.txt");
        info << width << ' ' << height << '\n';
    }
    ::shutdown(sv[1], SHUT_RDWR);
    ::close(sv[1]);
    // The shutdown above ends the reader's blocking read, so its loop finishes and the join
    // returns.
    reader.thread.join();
    std::_Exit(0); // the server's own teardown is not needed
}
