/*
 * Decodes Tight rectangles as a step machine that never waits for input. After a framebuffer is
 * set, tight_decode_start checks the rectangle and asks for one byte; each tight_decode_continue
 * gives the current step the bytes last asked for, and the step fills s->rect, chooses its
 * successor and returns the next size, 0 when done or -1 on error. The last step passes the body
 * to tight_decode_body, which inflates or decompresses it into a worker's scratch buffer where
 * needed and draws it. In read-only mode that call is left to the user. The zlib streams live in
 * the state and carry over between rectangles, so their order matters.
 */
#include "viewer/rfb/TightDecode.h"

#include <turbojpeg.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMinCompressedSize = 12; // smaller data is sent raw
constexpr int kFilterCopy = 0;
constexpr int kFilterPalette = 1;
constexpr int kFilterGradient = 2;
// Negative values of num_colors mark rectangles without a palette. Drawing reads num_colors only
// for the palette filter, so they never act as a count.
constexpr int kColorsGradient = -1;
constexpr int kColorsJpeg = -2;

// The steps name each other as successors, and nextAfterRawSize needs two of them, so they are
// declared before any is defined.
int td_func_compctl(tight_decode_state* s, const uint8_t* in);
int td_func_fill(tight_decode_state* s, const uint8_t* in);
int td_func_filter(tight_decode_state* s, const uint8_t* in);
int td_func_numcolors(tight_decode_state* s, const uint8_t* in);
int td_func_palette(tight_decode_state* s, const uint8_t* in);
int td_func_len1(tight_decode_state* s, const uint8_t* in);
int td_func_len2(tight_decode_state* s, const uint8_t* in);
int td_func_len3(tight_decode_state* s, const uint8_t* in);
int td_func_compdata(tight_decode_state* s, const uint8_t* in);
int td_func_rawdata(tight_decode_state* s, const uint8_t* in);

// Longer messages are cut to fit and still end in a zero byte; each buffer passed in must hold 256
// bytes.
int failText(char* error, const char* fmt, va_list args)
{
    std::vsnprintf(error, 256, fmt, args);
    return -1;
}

int fail(tight_decode_state* s, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    failText(s->own.error, fmt, args);
    va_end(args);
    // Without a step, further tight_decode_continue calls fail too, until tight_decode_start
    // begins a new rectangle.
    s->step = nullptr;
    return -1;
}

// Writes only to the given worker and leaves s alone, so a body decoded with a separate worker
// reports its error there and not in s->own.
int failWorker(td_worker* w, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    failText(w->error, fmt, args);
    va_end(args);
    return -1;
}

inline int fbBytes(const tight_decode_state* s) { return static_cast<int>(s->format.bitsPerPixel / 8); }

// The stride counts pixels, not bytes. For a rectangle at (10, 5), stride 100 and 4-byte pixels,
// row 2 starts at byte ((5 + 2) * 100 + 10) * 4 = 2840. The 64-bit cast keeps the product from
// overflowing int.
inline uint8_t* rowAt(const tight_decode_state* s, const td_rect* r, int row)
{
    return s->fb + ((int64_t(r->y) + row) * s->fb_stride + r->x) * fbBytes(s);
}

// Components must already be within the format's maxima: nothing is masked, so a larger value
// would spill into its neighbour's bits.
inline uint32_t packRgb(const tight_decode_state* s, uint32_t r, uint32_t g, uint32_t b)
{
    return (r << s->format.redShift) | (g << s->format.greenShift) | (b << s->format.blueShift);
}

// Three-byte pixels arrive as red, green, blue and are packed with the format's shifts. Other
// sizes are read as little-endian pixel values: bytes 0x34 0x12 give 0x1234.
uint32_t readTightPixel(const tight_decode_state* s, const uint8_t* p)
{
    switch (s->tight_pixel_size) {
    case 3: return packRgb(s, p[0], p[1], p[2]);
    case 1: return p[0];
    case 2: return uint32_t(p[0]) | (uint32_t(p[1]) << 8);
    default: return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
    }
}

int64_t rawSizeOfPixels(const tight_decode_state* s)
{
    return int64_t(s->rect.w) * s->rect.h * s->tight_pixel_size;
}

// Decides whether a length and compressed data follow. A 3x1 rectangle of 3-byte pixels has 9
// bytes and is read raw at once; a 2x2 one has 12 and starts with a length byte.
int nextAfterRawSize(tight_decode_state* s)
{
    if (s->rect.raw_data_size < kMinCompressedSize) {
        s->step = td_func_rawdata;
        return static_cast<int>(s->rect.raw_data_size);
    }
    s->step = td_func_len1;
    return 1;
}

// The buffer only grows, so later rectangles reuse it. It may move, so w->scratch has to be read
// again after this call. If realloc fails, the old buffer stays valid and owned by the worker.
bool ensureScratch(td_worker* w, size_t bytes)
{
    if (w->scratch_size >= bytes)
        return true;
    auto* grown = static_cast<uint8_t*>(std::realloc(w->scratch, bytes));
    if (!grown)
        return false;
    w->scratch = grown;
    w->scratch_size = bytes;
    return true;
}

// ---- drawing --------------------------------------------------------------
// Each loop is instantiated per framebuffer pixel width: no per-pixel test of
// the format.

template <typename T>
void drawFill(const tight_decode_state* s, const td_rect* r)
{
    // Only the first row is filled pixel by pixel; the others are copied from it. That row exists
    // because tight_decode_start finishes empty rectangles before any drawing.
    auto* first = reinterpret_cast<T*>(rowAt(s, r, 0));
    std::fill_n(first, r->w, static_cast<T>(r->palette[0]));
    const size_t rowBytes = size_t(r->w) * sizeof(T);
    for (int y = 1; y < r->h; ++y)
        std::memcpy(rowAt(s, r, y), first, rowBytes);
}

template <typename T>
void drawIndexed(const tight_decode_state* s, const td_rect* r, const uint8_t* in)
{
    // All 256 entries are converted, not just num_colors, so any index byte stays inside the table
    // and the inner loop needs no range check.
    T pal[256];
    for (int i = 0; i < 256; ++i)
        pal[i] = static_cast<T>(r->palette[i]);
    for (int y = 0; y < r->h; ++y) {
        T* out = reinterpret_cast<T*>(rowAt(s, r, y));
        const uint8_t* src = in + int64_t(y) * r->w;
        for (int x = 0; x < r->w; ++x)
            out[x] = pal[src[x]];
    }
}

template <typename T>
void drawMono(const tight_decode_state* s, const td_rect* r, const uint8_t* in)
{
    const T pal[2] = {static_cast<T>(r->palette[0]), static_cast<T>(r->palette[1])};
    // One bit per pixel, highest bit first, each row padded to a whole byte. A width of 10 gives
    // rowBytes 2 and fullBytes 1: eight pixels come from the first byte, two from bits 7 and 6 of
    // the second.
    const int rowBytes = (r->w + 7) / 8;
    const int fullBytes = r->w / 8;
    for (int y = 0; y < r->h; ++y) {
        T* out = reinterpret_cast<T*>(rowAt(s, r, y));
        const uint8_t* src = in + int64_t(y) * rowBytes;
        int x = 0;
        for (int b = 0; b < fullBytes; ++b, x += 8) {
            const unsigned bits = src[b];
            out[x + 0] = pal[(bits >> 7) & 1];
            out[x + 1] = pal[(bits >> 6) & 1];
            out[x + 2] = pal[(bits >> 5) & 1];
            out[x + 3] = pal[(bits >> 4) & 1];
            out[x + 4] = pal[(bits >> 3) & 1];
            out[x + 5] = pal[(bits >> 2) & 1];
            out[x + 6] = pal[(bits >> 1) & 1];
            out[x + 7] = pal[bits & 1];
        }
        // For widths that are multiples of 8 this loop doesn't run, so the byte past the row's end
        // isn't read.
        for (int bit = 7; x < r->w; ++x, --bit)
            out[x] = pal[(src[fullBytes] >> bit) & 1];
    }
}

void drawCopy24(const tight_decode_state* s, const td_rect* r, const uint8_t* in)
{
    // Widens packed red, green, blue bytes to 32-bit pixels. With shifts 16, 8 and 0 the bytes 1,
    // 2, 3 become 0x010203. The source has no row padding, while rowAt applies the framebuffer
    // stride.
    const uint32_t rs = s->format.redShift, gs = s->format.greenShift, bs = s->format.blueShift;
    if (rs == 16 && gs == 8 && bs == 0) { // the viewer's own format, with constant shifts
        for (int y = 0; y < r->h; ++y) {
            auto* out = reinterpret_cast<uint32_t*>(rowAt(s, r, y));
            const uint8_t* src = in + int64_t(y) * r->w * 3;
            for (int x = 0; x < r->w; ++x)
                out[x] = (uint32_t(src[3 * x]) << 16) | (uint32_t(src[3 * x + 1]) << 8) | src[3 * x + 2];
        }
        return;
    }
    for (int y = 0; y < r->h; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(rowAt(s, r, y));
        const uint8_t* src = in + int64_t(y) * r->w * 3;
        for (int x = 0; x < r->w; ++x, src += 3)
            out[x] = (uint32_t(src[0]) << rs) | (uint32_t(src[1]) << gs) | (uint32_t(src[2]) << bs);
    }
}

// Used where the received pixels have the same size as the framebuffer's. Rows are copied one by
// one because the source is packed and the framebuffer may have a wider stride.
void drawCopySame(const tight_decode_state* s, const td_rect* r, const uint8_t* in)
{
    const size_t rowBytes = size_t(r->w) * fbBytes(s);
    for (int y = 0; y < r->h; ++y)
        std::memcpy(rowAt(s, r, y), in + rowBytes * y, rowBytes);
}

// Returns false when its row buffers cannot be had (nothing is drawn).
bool drawGradient24(const tight_decode_state* s, const td_rect* r, const uint8_t* in)
{
    const int w = r->w;
    // One block holds two rows of components, the finished one above and the current one. Zeroing
    // makes the row above the first count as black, which the prediction relies on.
    auto* rows = static_cast<uint8_t*>(std::calloc(size_t(w) * 6, 1));
    if (!rows)
        return false;
    uint8_t* prev = rows;
    uint8_t* cur = rows + size_t(w) * 3;
    const uint32_t rs = s->format.redShift, gs = s->format.greenShift, bs = s->format.blueShift;
    for (int y = 0; y < r->h; ++y) {
        const uint8_t* src = in + int64_t(y) * w * 3;
        // The first pixel of a row has no left neighbour, so it is predicted from the pixel above
        // alone.
        for (int c = 0; c < 3; ++c)
            cur[c] = static_cast<uint8_t>(prev[c] + src[c]);
        for (int x = 1; x < w; ++x) {
            for (int c = 0; c < 3; ++c) {
                // The prediction is left + above - upper left, clamped to a byte; the received
                // difference is then added modulo 256. With left 200, above 180 and upper left
                // 100, 280 is clamped to 255, and a difference of 3 gives 2.
                int predicted = int(cur[(x - 1) * 3 + c]) + prev[x * 3 + c] - prev[(x - 1) * 3 + c];
                predicted = predicted < 0 ? 0 : (predicted > 255 ? 255 : predicted);
                cur[x * 3 + c] = static_cast<uint8_t>(predicted + src[x * 3 + c]);
            }
        }
        auto* out = reinterpret_cast<uint32_t*>(rowAt(s, r, y));
        for (int x = 0; x < w; ++x)
            out[x] = (uint32_t(cur[x * 3]) << rs) | (uint32_t(cur[x * 3 + 1]) << gs) | (uint32_t(cur[x * 3 + 2]) << bs);
        // The row just decoded becomes the row above. The new cur still holds old values, but each
        // one is overwritten before it is read.
        std::swap(prev, cur);
    }
    std::free(rows);
    return true;
}

// Pixel values of T bytes in host order, components (value >> shift).
template <typename T>
bool drawGradient(const tight_decode_state* s, const td_rect* r, const uint8_t* in)
{
    const int w = r->w;
    // Components are kept in 16 bits because a format's maxima may exceed 255.
    auto* rows = static_cast<uint16_t*>(std::calloc(size_t(w) * 6, sizeof(uint16_t)));
    if (!rows)
        return false;
    uint16_t* prev = rows;
    uint16_t* cur = rows + size_t(w) * 3;
    const uint32_t shift[3] = {s->format.redShift, s->format.greenShift, s->format.blueShift};
    const int maxv[3] = {int(s->format.redMax), int(s->format.greenMax), int(s->format.blueMax)};
    for (int y = 0; y < r->h; ++y) {
        const uint8_t* src = in + int64_t(y) * w * int(sizeof(T));
        T* out = reinterpret_cast<T*>(rowAt(s, r, y));
        for (int x = 0; x < w; ++x) {
            T value;
            // memcpy is used because the source bytes need not be aligned for T.
            std::memcpy(&value, src + x * int(sizeof(T)), sizeof(T));
            uint32_t pixel = 0;
            for (int c = 0; c < 3; ++c) {
                // Bits of higher components may still be in delta here; the mask with maxv below
                // removes them.
                const uint32_t delta = (uint32_t(value) >> shift[c]) & 0xFFFF;
                int predicted = prev[x * 3 + c];
                if (x > 0) {
                    // Only this sum can leave the component's range, so only it is clamped. In the
                    // first column the value above is already within range.
                    predicted += int(cur[(x - 1) * 3 + c]) - prev[(x - 1) * 3 + c];
                    predicted = predicted < 0 ? 0 : (predicted > maxv[c] ? maxv[c] : predicted);
                }
                // The mask wraps the sum around for maxima of the form 2^n - 1: with a maximum of
                // 31, predicted 30 plus delta 5 is 35 and becomes 3.
                const uint32_t v = (uint32_t(predicted) + delta) & uint32_t(maxv[c]);
                cur[x * 3 + c] = static_cast<uint16_t>(v);
                pixel |= v << shift[c];
            }
            out[x] = static_cast<T>(pixel);
        }
        std::swap(prev, cur);
    }
    std::free(rows);
    return true;
}

template <typename T>
void drawPalette(const tight_decode_state* s, const td_rect* r, const uint8_t* in)
{
    // This choice must match the row size computed in td_func_palette: one byte per pixel above
    // two colors, otherwise one bit.
    if (r->num_colors > 2)
        drawIndexed<T>(s, r, in);
    else
        drawMono<T>(s, r, in);
}

void td_draw_pixels(const tight_decode_state* s, const td_rect* r, const uint8_t* in)
{
    // Without framebuffer memory nothing is drawn, yet the data has been inflated by then, so the
    // zlib streams stay in step for later rectangles.
    if (!s->fb)
        return;
    const int bpp = fbBytes(s);
    if (r->filter_id == kFilterPalette) {
        if (bpp == 4) drawPalette<uint32_t>(s, r, in);
        else if (bpp == 2) drawPalette<uint16_t>(s, r, in);
        else drawPalette<uint8_t>(s, r, in);
    } else if (r->filter_id == kFilterGradient) {
        if (s->packed24) drawGradient24(s, r, in);
        else if (bpp == 4) drawGradient<uint32_t>(s, r, in);
        else if (bpp == 2) drawGradient<uint16_t>(s, r, in);
        else drawGradient<uint8_t>(s, r, in);
    } else if (s->packed24) {
        drawCopy24(s, r, in);
    } else {
        drawCopySame(s, r, in);
    }
}

// Takes its single color from palette[0], where td_func_fill has already stored it as a
// framebuffer pixel value.
void td_draw_fill(const tight_decode_state* s, const td_rect* r)
{
    if (!s->fb)
        return;
    switch (fbBytes(s)) {
    case 4: drawFill<uint32_t>(s, r); break;
    case 2: drawFill<uint16_t>(s, r); break;
    default: drawFill<uint8_t>(s, r); break;
    }
}

// ---- JPEG -----------------------------------------------------------------

// A TurboJPEG pixel format that writes the framebuffer's own pixels, or -1.
int directJpegFormat(const tight_decode_state* s)
{
    // TurboJPEG formats name the byte order in memory, while the shifts describe a pixel's value.
    // The table below relates the two for little-endian hosts only, hence the probe.
    const uint16_t probe = 1;
    uint8_t first;
    std::memcpy(&first, &probe, 1);
    const bool littleEndian = first == 1;
    const _RFB_PIXEL_FORMAT& f = s->format;
    if (!littleEndian || f.bitsPerPixel != 32 || f.redMax != 255 || f.greenMax != 255 || f.blueMax != 255)
        return -1;
    // Each component must start on a byte boundary, or no byte-wise format can match it.
    if (f.redShift % 8 || f.greenShift % 8 || f.blueShift % 8)
        return -1;
    // Turns the three byte positions into decimal digits. Shifts 16, 8 and 0 for red, green and
    // blue give 210: blue lies lowest in memory, which is BGRX.
    switch (f.redShift / 8 * 100 + f.greenShift / 8 * 10 + f.blueShift / 8) {
    case 12: return TJPF_RGBX;
    case 210: return TJPF_BGRX;
    case 123: return TJPF_XRGB;
    case 321: return TJPF_XBGR;
    default: return -1;
    }
}

// The image size in the frame header, read without parsing the tables (the
// decompression parses them anyway); false when there is no frame header
// before the first scan.
bool jpegFrameSize(const uint8_t* p, int length, int* width, int* height)
{
    if (length < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return false;
    int at = 2;
    while (at + 4 <= length) {
        if (p[at] != 0xFF)
            return false;
        const uint8_t marker = p[at + 1];
        // A marker may be preceded by extra 0xFF fill bytes; they are skipped one at a time.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // These markers stand alone and have no length field, so only their two bytes are skipped.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;
            continue;
        }
        // Reaching the scan data or the end of the image means no size was found; the caller then
        // asks TurboJPEG for it.
        if (marker == 0xDA || marker == 0xD9)
            return false;
        const int segment = (p[at + 2] << 8) | p[at + 3];
        // 0xC0 to 0xCF start a frame, except 0xC4 (Huffman tables), 0xC8 (reserved) and 0xCC
        // (arithmetic coding conditioning).
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // The size ends nine bytes after the marker's start: marker, length and precision come
            // first, then height before width.
            if (at + 9 > length)
                return false;
            *height = (p[at + 5] << 8) | p[at + 6];
            *width = (p[at + 7] << 8) | p[at + 8];
            return true;
        }
        // The length counts its own two bytes but not the marker: a segment length of 16 moves on
        // by 18. Even a length of 0 moves on by 2, so the loop ends.
        at += 2 + segment;
    }
    return false;
}

// Writes RGB rows of the scratch buffer into the framebuffer, components
// scaled to the format's maxima.
template <typename T>
void drawRgb(const tight_decode_state* s, const td_rect* r, const uint8_t* rgb)
{
    const _RFB_PIXEL_FORMAT& f = s->format;
    for (int y = 0; y < r->h; ++y) {
        T* out = reinterpret_cast<T*>(rowAt(s, r, y));
        const uint8_t* src = rgb + int64_t(y) * r->w * 3;
        // Adding 127 rounds to nearest instead of down. For a maximum of 31, 255 becomes 31 and
        // 128 becomes (3968 + 127) / 255 = 16.
        for (int x = 0; x < r->w; ++x, src += 3)
            out[x] = static_cast<T>(packRgb(s, (src[0] * f.redMax + 127) / 255, (src[1] * f.greenMax + 127) / 255,
                                            (src[2] * f.blueMax + 127) / 255));
    }
}

int td_jpeg_decompress(const tight_decode_state* s, const td_rect* r, const uint8_t* data, int length, td_worker* w)
{
    auto handle = static_cast<tjhandle>(w->jpeg);
    if (!handle)
        return failWorker(w, "JPEG decompressor is not available");
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (!jpegFrameSize(data, length, &width, &height)
        && tjDecompressHeader3(handle, data, static_cast<unsigned long>(length), &width, &height, &subsampling,
                               &colorspace)
               != 0)
        return failWorker(w, "JPEG header error: %s", tjGetErrorStr2(handle));
    // The decompression writes the image's own size at the rectangle's position, so a larger image
    // would write beyond the rectangle.
    if (width != r->w || height != r->h)
        return failWorker(w, "JPEG size %dx%d differs from the rectangle %dx%d", width, height, r->w, r->h);
    // When the framebuffer layout is one TurboJPEG can write, the image goes straight there and
    // the scratch buffer isn't needed. The pitch is given in bytes, so the pixel stride is
    // multiplied by the pixel size.
    const int direct = s->fb ? directJpegFormat(s) : -1;
    if (direct >= 0) {
        if (tjDecompress2(handle, data, static_cast<unsigned long>(length), rowAt(s, r, 0), width,
                          s->fb_stride * fbBytes(s), height, direct, 0)
            != 0)
            return failWorker(w, "JPEG decompression failed: %s", tjGetErrorStr2(handle));
        return 0;
    }
    const size_t bytes = size_t(width) * height * 3;
    if (!ensureScratch(w, bytes))
        return failWorker(w, "Error allocating memory");
    if (tjDecompress2(handle, data, static_cast<unsigned long>(length), w->scratch, width, width * 3, height, TJPF_RGB,
                      0)
        != 0)
        return failWorker(w, "JPEG decompression failed: %s", tjGetErrorStr2(handle));
    // Without a framebuffer the image has still been decompressed, so broken data is reported even
    // when nothing is drawn.
    if (!s->fb)
        return 0;
    if (s->packed24) { // 3-byte pixels without scaling, as the copy filter writes them
        drawCopy24(s, r, w->scratch);
        return 0;
    }
    switch (fbBytes(s)) {
    case 4: drawRgb<uint32_t>(s, r, w->scratch); break;
    case 2: drawRgb<uint16_t>(s, r, w->scratch); break;
    default: drawRgb<uint8_t>(s, r, w->scratch); break;
    }
    return 0;
}

// ---- zlib -----------------------------------------------------------------

void endStreams(tight_decode_state* s, int mask)
{
    // Bit i of the mask ends stream i: mask 5 ends streams 0 and 2. An ended stream is created
    // anew, with no history, when tight_decode_inflate next needs it.
    for (int i = 0; i < 4; ++i) {
        if ((mask & (1 << i)) && s->zstream_initialized[i]) {
            td_inflater_free(s->zstreams[i]);
            s->zstreams[i] = nullptr;
            s->zstream_initialized[i] = 0;
        }
    }
}

int inflateInto(tight_decode_state* s, const td_rect* r, const uint8_t* in, td_worker* w)
{
    return tight_decode_inflate(s, r->zlib_stream_id, in, r->compact_length, r->raw_data_size, w);
}

// ---- steps ----------------------------------------------------------------

int td_func_compctl(tight_decode_state* s, const uint8_t* in)
{
    // The low four bits name the streams to reset, the high four the kind of body. For 0x51 stream
    // 0 is reset, and kind 5 means stream 1 with a filter byte to follow.
    const uint8_t c = in[0];
    s->rect.zlib_reset_mask = c & 0x0F;
    // In read-only mode the streams end when the rectangle is decoded.
    if (!s->read_only)
        endStreams(s, c & 0x0F);
    // Clears what the previous rectangle left. Fill and raw bodies never set a length, so it has
    // to be 0 from here on.
    s->rect.compact_length = 0;
    s->rect.zlib_stream_id = -1;
    s->rect.jpeg_flag = 0;
    s->rect.body = TD_BODY_NONE;
    const int kind = c >> 4;
    if (kind == 9) {
        s->rect.jpeg_flag = 1;
        s->step = td_func_len1;
        return 1;
    }
    if (kind == 8) {
        s->step = td_func_fill;
        return s->tight_pixel_size;
    }
    // Kinds 8 and 9 have been handled, so what passes this test is below 0x80: bits 4 and 5 give
    // the stream, bit 6 announces a filter byte.
    if (c >= 0xA0)
        return fail(s, "Invalid sub-encoding in Tight-encoded data");
    s->rect.zlib_stream_id = (c >> 4) & 3;
    if (c & 0x40) {
        s->step = td_func_filter;
        return 1;
    }
    s->rect.filter_id = kFilterCopy;
    s->rect.num_colors = 0;
    s->rect.raw_data_size = rawSizeOfPixels(s);
    return nextAfterRawSize(s);
}

// The last step of a rectangle: draws it, or in read-only mode only says
// what its body is.
int finishRect(tight_decode_state* s, td_body_kind body, const uint8_t* in)
{
    // Cleared before the body is decoded, so the rectangle counts as finished even if that fails.
    // In read-only mode the data pointer isn't stored: whoever calls tight_decode_body must supply
    // the same bytes.
    s->step = nullptr;
    s->rect.body = body;
    if (s->read_only)
        return 0;
    return tight_decode_body(s, &s->rect, in, &s->own);
}

int td_func_fill(tight_decode_state* s, const uint8_t* in)
{
    s->rect.num_colors = 1;
    s->rect.palette[0] = readTightPixel(s, in);
    return finishRect(s, TD_BODY_FILL, in);
}

int td_func_filter(tight_decode_state* s, const uint8_t* in)
{
    s->rect.filter_id = in[0];
    switch (s->rect.filter_id) {
    case kFilterCopy:
    case kFilterGradient:
        // Both filters carry whole pixels, so they share the size formula; they differ only in how
        // td_draw_pixels uses the data.
        s->rect.num_colors = s->rect.filter_id == kFilterCopy ? 0 : kColorsGradient;
        s->rect.raw_data_size = rawSizeOfPixels(s);
        return nextAfterRawSize(s);
    case kFilterPalette:
        s->step = td_func_numcolors;
        return 1;
    default:
        return fail(s, "Unrecognized filter ID");
    }
}

int td_func_numcolors(tight_decode_state* s, const uint8_t* in)
{
    // The byte holds the count minus one, giving 1 to 256 colors. The request is therefore never
    // empty, and at most 256 * 4 = 1024 bytes.
    s->rect.num_colors = in[0] + 1;
    s->step = td_func_palette;
    return s->rect.num_colors * s->tight_pixel_size;
}

int td_func_palette(tight_decode_state* s, const uint8_t* in)
{
    for (int i = 0; i < s->rect.num_colors; ++i)
        s->rect.palette[i] = readTightPixel(s, in + i * s->tight_pixel_size);
    // Up to two colors take one bit per pixel, more take a byte. A 10x3 rectangle needs 2 * 3 = 6
    // bytes with two colors, which is read raw, but 30 with sixteen, which goes through a length.
    const int64_t rowBytes = s->rect.num_colors > 2 ? s->rect.w : (s->rect.w + 7) / 8;
    s->rect.raw_data_size = rowBytes * s->rect.h;
    return nextAfterRawSize(s);
}

int toCompressedData(tight_decode_state* s)
{
    // Asking for 0 bytes would mean the rectangle is done, so an empty body is finished here.
    // Nothing is drawn and no stream advances.
    if (s->rect.compact_length == 0)
        return finishRect(s, TD_BODY_NONE, nullptr);
    s->step = td_func_compdata;
    return s->rect.compact_length;
}

// The length comes in one to three bytes, lowest seven bits first, with the high bit saying that
// another follows. Bytes 0x90 0x4E give 16 + (78 << 7) = 10000.
int td_func_len1(tight_decode_state* s, const uint8_t* in)
{
    s->rect.compact_length = in[0] & 0x7F;
    if (in[0] & 0x80) {
        s->step = td_func_len2;
        return 1;
    }
    return toCompressedData(s);
}

int td_func_len2(tight_decode_state* s, const uint8_t* in)
{
    s->rect.compact_length += (in[0] & 0x7F) << 7;
    if (in[0] & 0x80) {
        s->step = td_func_len3;
        return 1;
    }
    return toCompressedData(s);
}

int td_func_len3(tight_decode_state* s, const uint8_t* in)
{
    // The third byte is the last possible one, so all eight of its bits count and the largest
    // length is 4194303.
    s->rect.compact_length += int(in[0]) << 14;
    return toCompressedData(s);
}

int td_func_compdata(tight_decode_state* s, const uint8_t* in)
{
    if (s->rect.jpeg_flag)
        s->rect.num_colors = kColorsJpeg;
    return finishRect(s, TD_BODY_COMPRESSED, in);
}

int td_func_rawdata(tight_decode_state* s, const uint8_t* in)
{
    return finishRect(s, TD_BODY_RAW, in);
}

} // namespace

int tight_decode_inflate(tight_decode_state* s, int id, const uint8_t* data, int length, int64_t outLength,
                         td_worker* w)
{
    // Streams are created on first use. The id must be 0 to 3, so fill and JPEG rectangles, whose
    // id is -1, must not come here.
    if (!s->zstream_initialized[id]) {
        s->zstreams[id] = td_inflater_new(s->inflate_engine, w->error);
        if (!s->zstreams[id])
            return -1;
        s->zstream_initialized[id] = 1;
    }
    // The output lands in w->scratch, with TD_INFLATE_SLACK bytes of room beyond outLength. It
    // stays there only until the same worker is used again.
    if (!ensureScratch(w, size_t(outLength) + TD_INFLATE_SLACK))
        return failWorker(w, "Error allocating memory");
    return td_inflater_run(s->zstreams[id], data, length, w->scratch, outLength, w->error);
}

// Draws filter data that has already been inflated. The state is const here and no stream is
// touched, so this step can be run apart from inflation.
void tight_decode_draw(const tight_decode_state* s, const td_rect* r, const uint8_t* filterData)
{
    td_draw_pixels(s, r, filterData);
}

int tight_decode_body(tight_decode_state* s, const td_rect* r, const uint8_t* data, td_worker* w)
{
    // Outside read-only mode td_func_compctl has already ended these streams and this finds
    // nothing to do. In read-only mode it is the actual reset, and it must come before the body is
    // inflated, even when the body is empty.
    endStreams(s, r->zlib_reset_mask);
    switch (r->body) {
    case TD_BODY_NONE:
        return 0;
    case TD_BODY_FILL:
        td_draw_fill(s, r);
        return 0;
    case TD_BODY_RAW:
        td_draw_pixels(s, r, data);
        return 0;
    case TD_BODY_COMPRESSED:
        if (r->jpeg_flag)
            return td_jpeg_decompress(s, r, data, r->compact_length, w);
        // Bodies that share a stream must be decoded in the order they arrived, since each
        // continues from the history left by the one before.
        if (inflateInto(s, r, data, w) != 0)
            return -1;
        td_draw_pixels(s, r, w->scratch);
        return 0;
    }
    return failWorker(w, "Invalid decoder state");
}

int td_worker_init(td_worker* w)
{
    *w = td_worker {};
    // Gives tight_decode_get_error a readable text even before anything has failed.
    std::snprintf(w->error, sizeof w->error, "No error");
    w->jpeg = tjInitDecompress();
    return w->jpeg != nullptr;
}

// Pointers are cleared after release, so a second cleanup does nothing.
void td_worker_cleanup(td_worker* w)
{
    if (w->jpeg)
        tjDestroy(static_cast<tjhandle>(w->jpeg));
    w->jpeg = nullptr;
    std::free(w->scratch);
    w->scratch = nullptr;
    w->scratch_size = 0;
}

int tight_decode_init(tight_decode_state* s)
{
    *s = tight_decode_state {};
    s->inflate_engine = TD_INFLATE_ADAPTIVE;
    // A missing JPEG decompressor doesn't fail the init; td_jpeg_decompress reports it when the
    // first JPEG rectangle comes.
    td_jpeg_decomp_init(s);
    return 1;
}

// Affects only streams created afterwards; those already running keep the engine they started
// with.
void tight_decode_set_inflate_engine(tight_decode_state* s, td_inflate_engine engine)
{
    s->inflate_engine = engine;
}

int tight_decode_set_framebuffer(tight_decode_state* s, void* memory, int width, int height, int stride,
                                 const _RFB_PIXEL_FORMAT* format)
{
    // Null memory is accepted, with its sizes unchecked, for decoding without drawing. All checks
    // come before the first assignment, so a rejected call leaves the earlier framebuffer and
    // format in force.
    if (!format || (memory && (width <= 0 || height <= 0 || stride < width))) {
        std::snprintf(s->own.error, sizeof s->own.error, "Incorrect framebuffer attributes");
        return 0;
    }
    const uint32_t bpp = format->bitsPerPixel;
    if (bpp != 8 && bpp != 16 && bpp != 32) {
        std::snprintf(s->own.error, sizeof s->own.error, "Invalid bits-per-pixel value in pixel format");
        return 0;
    }
    if (format->depth == 0 || format->depth > bpp) {
        std::snprintf(s->own.error, sizeof s->own.error, "Invalid color depth in pixel format");
        return 0;
    }
    s->fb = static_cast<uint8_t*>(memory);
    s->fb_width = width;
    s->fb_height = height;
    s->fb_stride = stride;
    s->format = *format;
    // Such pixels have an unused byte and are sent as three bytes. A 32-bit format of depth 32
    // keeps all four.
    s->packed24 = bpp == 32 && format->depth == 24 && format->redMax == 255 && format->greenMax == 255
                  && format->blueMax == 255;
    s->tight_pixel_size = s->packed24 ? 3 : int(bpp / 8);
    return 1;
}

int tight_decode_start(tight_decode_state* s, int x, int y, int width, int height)
{
    s->rect.x = x;
    s->rect.y = y;
    s->rect.w = width;
    s->rect.h = height;
    s->rect.zlib_reset_mask = 0;
    s->rect.body = TD_BODY_NONE;
    s->step = nullptr;
    // The sums are made in 64 bits, so large coordinates can't wrap around and pass. The sizes
    // apply even when there is no framebuffer memory.
    if (x < 0 || y < 0 || width < 0 || height < 0 || int64_t(x) + width > s->fb_width
        || int64_t(y) + height > s->fb_height)
        return fail(s, "Rectangle out of the framebuffer bounds (%d,%d %dx%d)", x, y, width, height);
    // An empty rectangle has no control byte, so it is done without reading anything.
    if (int64_t(width) * height == 0)
        return 0;
    s->step = td_func_compctl;
    s->encoded_bytes = 1;
    return 1;
}

int tight_decode_continue(tight_decode_state* s, const uint8_t* bytes)
{
    if (!s->step)
        return fail(s, "Invalid decoder state");
    // bytes must hold at least as many bytes as the previous call, or tight_decode_start,
    // returned. The step isn't told the length and can't check it.
    const int result = s->step(s, bytes);
    // Counts bytes when they are asked for, not when they arrive; the control byte was counted in
    // tight_decode_start.
    if (result > 0)
        s->encoded_bytes += result;
    return result;
}

const char* tight_decode_get_error(const tight_decode_state* s)
{
    return s->own.error;
}

void tight_decode_set_read_only(tight_decode_state* s, int readOnly)
{
    s->read_only = readOnly;
}

// Frees the streams and the decoder's own worker. The framebuffer memory belongs to the caller and
// isn't touched.
void tight_decode_cleanup(tight_decode_state* s)
{
    endStreams(s, 0x0F);
    td_jpeg_decomp_cleanup(s);
}

int td_jpeg_decomp_init(tight_decode_state* s)
{
    return td_worker_init(&s->own);
}

void td_jpeg_decomp_cleanup(tight_decode_state* s)
{
    td_worker_cleanup(&s->own);
}

int tdstat_get_zlib_reset_mask(const tight_decode_state* s) { return s->rect.zlib_reset_mask; }
int tdstat_get_zlib_stream_id(const tight_decode_state* s) { return s->rect.zlib_stream_id; }
int tdstat_get_num_colors(const tight_decode_state* s) { return s->rect.num_colors; }
int64_t tdstat_get_num_encoded_bytes(const tight_decode_state* s) { return s->encoded_bytes; }
int tdstat_get_num_compressed_bytes(const tight_decode_state* s) { return s->rect.compact_length; }
// Counts framebuffer pixels, not received ones: a 10x10 rectangle at 32 bits gives 400, even where
// only 300 bytes of three-byte pixels are sent.
int64_t tdstat_get_num_raw_bytes(const tight_decode_state* s)
{
    return int64_t(s->rect.w) * s->rect.h * (s->format.bitsPerPixel / 8);
}
