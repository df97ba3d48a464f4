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
constexpr int kColorsGradient = -1;
constexpr int kColorsJpeg = -2;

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

int fail(tight_decode_state* s, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(s->error, sizeof s->error, fmt, args);
    va_end(args);
    s->step = nullptr;
    return -1;
}

inline int fbBytes(const tight_decode_state* s) { return static_cast<int>(s->format.bitsPerPixel / 8); }

inline uint8_t* rowAt(const tight_decode_state* s, int row)
{
    return s->fb + ((int64_t(s->rect_y) + row) * s->fb_stride + s->rect_x) * fbBytes(s);
}

inline uint32_t packRgb(const tight_decode_state* s, uint32_t r, uint32_t g, uint32_t b)
{
    return (r << s->format.redShift) | (g << s->format.greenShift) | (b << s->format.blueShift);
}

uint32_t readTightPixel(const tight_decode_state* s, const uint8_t* p)
{
    switch (s->tight_pixel_size) {
    case 3: return packRgb(s, p[0], p[1], p[2]);
    case 1: return p[0];
    case 2: return uint32_t(p[0]) | (uint32_t(p[1]) << 8);
    default: return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
    }
}

template <typename T>
inline void storePixel(uint8_t* row, int column, uint32_t value)
{
    const T v = static_cast<T>(value);
    std::memcpy(row + column * int(sizeof(T)), &v, sizeof(T));
}

inline void storeAny(const tight_decode_state* s, uint8_t* row, int column, uint32_t value)
{
    switch (fbBytes(s)) {
    case 4: storePixel<uint32_t>(row, column, value); break;
    case 2: storePixel<uint16_t>(row, column, value); break;
    default: storePixel<uint8_t>(row, column, value); break;
    }
}

int64_t rawSizeOfPixels(const tight_decode_state* s)
{
    return int64_t(s->rect_w) * s->rect_h * s->tight_pixel_size;
}

int nextAfterRawSize(tight_decode_state* s)
{
    if (s->raw_data_size < kMinCompressedSize) {
        s->step = td_func_rawdata;
        return static_cast<int>(s->raw_data_size);
    }
    s->step = td_func_len1;
    return 1;
}

bool ensureScratch(tight_decode_state* s, size_t bytes)
{
    if (s->scratch_size >= bytes)
        return true;
    auto* grown = static_cast<uint8_t*>(std::realloc(s->scratch, bytes));
    if (!grown)
        return false;
    s->scratch = grown;
    s->scratch_size = bytes;
    return true;
}

// ---- drawing --------------------------------------------------------------

template <typename T>
void drawIndexed(tight_decode_state* s, const uint8_t* in)
{
    T pal[256];
    for (int i = 0; i < 256; ++i)
        pal[i] = static_cast<T>(s->palette[i]);
    for (int y = 0; y < s->rect_h; ++y) {
        T* out = reinterpret_cast<T*>(rowAt(s, y));
        const uint8_t* src = in + int64_t(y) * s->rect_w;
        for (int x = 0; x < s->rect_w; ++x)
            out[x] = pal[src[x]];
    }
}

template <typename T>
void drawMono(tight_decode_state* s, const uint8_t* in)
{
    const T pal[2] = {static_cast<T>(s->palette[0]), static_cast<T>(s->palette[1])};
    const int rowBytes = (s->rect_w + 7) / 8;
    const int fullBytes = s->rect_w / 8;
    for (int y = 0; y < s->rect_h; ++y) {
        T* out = reinterpret_cast<T*>(rowAt(s, y));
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
        for (int bit = 7; x < s->rect_w; ++x, --bit)
            out[x] = pal[(src[fullBytes] >> bit) & 1];
    }
}

void drawCopy24(tight_decode_state* s, const uint8_t* in)
{
    const uint32_t rs = s->format.redShift, gs = s->format.greenShift, bs = s->format.blueShift;
    if (rs == 16 && gs == 8 && bs == 0) { // the viewer's own format, with constant shifts
        for (int y = 0; y < s->rect_h; ++y) {
            auto* out = reinterpret_cast<uint32_t*>(rowAt(s, y));
            const uint8_t* src = in + int64_t(y) * s->rect_w * 3;
            for (int x = 0; x < s->rect_w; ++x)
                out[x] = (uint32_t(src[3 * x]) << 16) | (uint32_t(src[3 * x + 1]) << 8) | src[3 * x + 2];
        }
        return;
    }
    for (int y = 0; y < s->rect_h; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(rowAt(s, y));
        const uint8_t* src = in + int64_t(y) * s->rect_w * 3;
        for (int x = 0; x < s->rect_w; ++x, src += 3)
            out[x] = (uint32_t(src[0]) << rs) | (uint32_t(src[1]) << gs) | (uint32_t(src[2]) << bs);
    }
}

void drawCopySame(tight_decode_state* s, const uint8_t* in)
{
    const size_t rowBytes = size_t(s->rect_w) * fbBytes(s);
    for (int y = 0; y < s->rect_h; ++y)
        std::memcpy(rowAt(s, y), in + rowBytes * y, rowBytes);
}

void drawGradient24(tight_decode_state* s, const uint8_t* in)
{
    const int w = s->rect_w;
    auto* rows = static_cast<uint8_t*>(std::calloc(size_t(w) * 6, 1));
    if (!rows)
        return;
    uint8_t* prev = rows;
    uint8_t* cur = rows + size_t(w) * 3;
    const uint32_t rs = s->format.redShift, gs = s->format.greenShift, bs = s->format.blueShift;
    for (int y = 0; y < s->rect_h; ++y) {
        const uint8_t* src = in + int64_t(y) * w * 3;
        for (int c = 0; c < 3; ++c)
            cur[c] = static_cast<uint8_t>(prev[c] + src[c]);
        for (int x = 1; x < w; ++x) {
            for (int c = 0; c < 3; ++c) {
                int predicted = int(cur[(x - 1) * 3 + c]) + prev[x * 3 + c] - prev[(x - 1) * 3 + c];
                predicted = predicted < 0 ? 0 : (predicted > 255 ? 255 : predicted);
                cur[x * 3 + c] = static_cast<uint8_t>(predicted + src[x * 3 + c]);
            }
        }
        auto* out = reinterpret_cast<uint32_t*>(rowAt(s, y));
        for (int x = 0; x < w; ++x)
            out[x] = (uint32_t(cur[x * 3]) << rs) | (uint32_t(cur[x * 3 + 1]) << gs) | (uint32_t(cur[x * 3 + 2]) << bs);
        std::swap(prev, cur);
    }
    std::free(rows);
}

void drawGradientGeneric(tight_decode_state* s, const uint8_t* in)
{
    const int w = s->rect_w;
    const int bytes = s->tight_pixel_size;
    auto* rows = static_cast<uint16_t*>(std::calloc(size_t(w) * 6, sizeof(uint16_t)));
    if (!rows)
        return;
    uint16_t* prev = rows;
    uint16_t* cur = rows + size_t(w) * 3;
    const uint32_t shift[3] = {s->format.redShift, s->format.greenShift, s->format.blueShift};
    const uint32_t maxv[3] = {s->format.redMax, s->format.greenMax, s->format.blueMax};
    for (int y = 0; y < s->rect_h; ++y) {
        const uint8_t* src = in + int64_t(y) * w * bytes;
        uint8_t* out = rowAt(s, y);
        for (int x = 0; x < w; ++x) {
            uint32_t value = 0;
            std::memcpy(&value, src + x * bytes, size_t(bytes)); // host order
            if (bytes == 2)
                value &= 0xFFFF;
            else if (bytes == 1)
                value &= 0xFF;
            uint32_t pixel = 0;
            for (int c = 0; c < 3; ++c) {
                const uint32_t delta = (value >> shift[c]) & 0xFFFF;
                uint32_t v;
                if (x == 0) {
                    v = (delta + prev[c]) & maxv[c];
                } else {
                    int predicted = int(cur[(x - 1) * 3 + c]) + prev[x * 3 + c] - prev[(x - 1) * 3 + c];
                    predicted = predicted < 0 ? 0 : (predicted > int(maxv[c]) ? int(maxv[c]) : predicted);
                    v = (uint32_t(predicted) + delta) & maxv[c];
                }
                cur[x * 3 + c] = static_cast<uint16_t>(v);
                pixel |= v << shift[c];
            }
            storeAny(s, out, x, pixel);
        }
        std::swap(prev, cur);
    }
    std::free(rows);
}

void td_draw_pixels(tight_decode_state* s, const uint8_t* in)
{
    if (!s->fb)
        return;
    const int bpp = fbBytes(s);
    if (s->filter_id == kFilterPalette) {
        if (s->num_colors > 2) {
            if (bpp == 4) drawIndexed<uint32_t>(s, in);
            else if (bpp == 2) drawIndexed<uint16_t>(s, in);
            else drawIndexed<uint8_t>(s, in);
        } else {
            if (bpp == 4) drawMono<uint32_t>(s, in);
            else if (bpp == 2) drawMono<uint16_t>(s, in);
            else drawMono<uint8_t>(s, in);
        }
    } else if (s->filter_id == kFilterGradient) {
        if (s->packed24)
            drawGradient24(s, in);
        else
            drawGradientGeneric(s, in);
    } else if (s->packed24) {
        drawCopy24(s, in);
    } else {
        drawCopySame(s, in);
    }
}

// ---- JPEG -----------------------------------------------------------------

// A TurboJPEG pixel format that writes the framebuffer's own pixels, or -1.
int directJpegFormat(const tight_decode_state* s)
{
    const uint16_t probe = 1;
    uint8_t first;
    std::memcpy(&first, &probe, 1);
    const bool littleEndian = first == 1;
    const _RFB_PIXEL_FORMAT& f = s->format;
    if (!littleEndian || f.bitsPerPixel != 32 || f.redMax != 255 || f.greenMax != 255 || f.blueMax != 255)
        return -1;
    const auto at = [](uint32_t r, uint32_t g, uint32_t b) { return r * 100 + g * 10 + b; };
    switch (at(f.redShift / 8, f.greenShift / 8, f.blueShift / 8)) {
    case 12: return (f.redShift % 8 || f.greenShift % 8 || f.blueShift % 8) ? -1 : TJPF_RGBX;  // 0,1,2
    case 210: return (f.redShift % 8 || f.greenShift % 8 || f.blueShift % 8) ? -1 : TJPF_BGRX; // 2,1,0
    case 123: return (f.redShift % 8 || f.greenShift % 8 || f.blueShift % 8) ? -1 : TJPF_XRGB; // 1,2,3
    case 321: return (f.redShift % 8 || f.greenShift % 8 || f.blueShift % 8) ? -1 : TJPF_XBGR; // 3,2,1
    default: return -1;
    }
}

// Writes RGB rows of the scratch buffer into the framebuffer.
void drawRgb(tight_decode_state* s, const uint8_t* rgb)
{
    const _RFB_PIXEL_FORMAT& f = s->format;
    for (int y = 0; y < s->rect_h; ++y) {
        uint8_t* out = rowAt(s, y);
        const uint8_t* src = rgb + int64_t(y) * s->rect_w * 3;
        for (int x = 0; x < s->rect_w; ++x, src += 3) {
            uint32_t pixel;
            if (s->packed24) {
                pixel = packRgb(s, src[0], src[1], src[2]);
            } else {
                pixel = packRgb(s, (src[0] * f.redMax + 127) / 255, (src[1] * f.greenMax + 127) / 255,
                                (src[2] * f.blueMax + 127) / 255);
            }
            storeAny(s, out, x, pixel);
        }
    }
}

int td_jpeg_decompress(tight_decode_state* s, const uint8_t* data, int length)
{
    auto handle = static_cast<tjhandle>(s->jpeg);
    if (!handle)
        return fail(s, "JPEG decompressor is not available");
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(handle, data, static_cast<unsigned long>(length), &width, &height, &subsampling,
                            &colorspace) != 0)
        return fail(s, "JPEG header error: %s", tjGetErrorStr2(handle));
    if (width != s->rect_w || height != s->rect_h)
        return fail(s, "JPEG size %dx%d differs from the rectangle %dx%d", width, height, s->rect_w, s->rect_h);
    const int direct = s->fb ? directJpegFormat(s) : -1;
    if (direct >= 0 && s->jpeg_sink && int64_t(width) * height >= TD_JPEG_SINK_MIN_PIXELS) {
        if (s->jpeg_sink(s->jpeg_sink_context, data, length, rowAt(s, 0), width, height, s->fb_stride * fbBytes(s),
                         direct, s->rect_x, s->rect_y)
            != 0)
            return fail(s, "JPEG rectangle could not be queued");
        return 0;
    }
    if (direct >= 0) {
        if (tjDecompress2(handle, data, static_cast<unsigned long>(length), rowAt(s, 0), width,
                          s->fb_stride * fbBytes(s), height, direct, 0) != 0)
            return fail(s, "JPEG decompression failed: %s", tjGetErrorStr2(handle));
        return 0;
    }
    const size_t bytes = size_t(width) * height * 3;
    if (!ensureScratch(s, bytes))
        return fail(s, "Error allocating memory");
    if (tjDecompress2(handle, data, static_cast<unsigned long>(length), s->scratch, width, width * 3, height,
                      TJPF_RGB, 0) != 0)
        return fail(s, "JPEG decompression failed: %s", tjGetErrorStr2(handle));
    if (s->fb)
        drawRgb(s, s->scratch);
    return 0;
}

// ---- steps ----------------------------------------------------------------

int td_func_compctl(tight_decode_state* s, const uint8_t* in)
{
    const uint8_t c = in[0];
    s->zlib_reset_mask = c & 0x0F;
    for (int i = 0; i < 4; ++i) {
        if ((c & (1 << i)) && s->zstream_initialized[i]) {
            const int r = inflateEnd(&s->zstreams[i]);
            s->zstream_initialized[i] = 0;
            if (r != Z_OK) {
                if (s->zstreams[i].msg)
                    return fail(s, "inflateEnd() failed: %s", s->zstreams[i].msg);
                return fail(s, "inflateEnd() failed");
            }
        }
    }
    s->compact_length = 0;
    s->zlib_stream_id = -1;
    s->jpeg_flag = 0;
    const int kind = c >> 4;
    if (kind == 9) {
        s->jpeg_flag = 1;
        s->step = td_func_len1;
        return 1;
    }
    if (kind == 8) {
        s->step = td_func_fill;
        return s->tight_pixel_size;
    }
    if (c >= 0xA0)
        return fail(s, "Invalid sub-encoding in Tight-encoded data");
    s->zlib_stream_id = (c >> 4) & 3;
    if (c & 0x40) {
        s->step = td_func_filter;
        return 1;
    }
    s->filter_id = kFilterCopy;
    s->num_colors = 0;
    s->raw_data_size = rawSizeOfPixels(s);
    return nextAfterRawSize(s);
}

int td_func_fill(tight_decode_state* s, const uint8_t* in)
{
    s->num_colors = 1;
    s->step = nullptr;
    if (!s->fb)
        return 0;
    const uint32_t value = readTightPixel(s, in);
    uint8_t* first = rowAt(s, 0);
    switch (fbBytes(s)) {
    case 4: std::fill_n(reinterpret_cast<uint32_t*>(first), s->rect_w, value); break;
    case 2: std::fill_n(reinterpret_cast<uint16_t*>(first), s->rect_w, static_cast<uint16_t>(value)); break;
    default: std::memset(first, static_cast<uint8_t>(value), size_t(s->rect_w)); break;
    }
    const size_t rowBytes = size_t(s->rect_w) * fbBytes(s);
    for (int y = 1; y < s->rect_h; ++y)
        std::memcpy(rowAt(s, y), first, rowBytes);
    return 0;
}

int td_func_filter(tight_decode_state* s, const uint8_t* in)
{
    s->filter_id = in[0];
    switch (s->filter_id) {
    case kFilterCopy:
    case kFilterGradient:
        s->num_colors = s->filter_id == kFilterCopy ? 0 : kColorsGradient;
        s->raw_data_size = rawSizeOfPixels(s);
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
    s->num_colors = in[0] + 1;
    s->step = td_func_palette;
    return s->num_colors * s->tight_pixel_size;
}

int td_func_palette(tight_decode_state* s, const uint8_t* in)
{
    for (int i = 0; i < s->num_colors; ++i)
        s->palette[i] = readTightPixel(s, in + i * s->tight_pixel_size);
    const int64_t rowBytes = s->num_colors > 2 ? s->rect_w : (s->rect_w + 7) / 8;
    s->raw_data_size = rowBytes * s->rect_h;
    return nextAfterRawSize(s);
}

int toCompressedData(tight_decode_state* s)
{
    if (s->compact_length == 0) {
        s->step = nullptr;
        return 0;
    }
    s->step = td_func_compdata;
    return s->compact_length;
}

int td_func_len1(tight_decode_state* s, const uint8_t* in)
{
    s->compact_length = in[0] & 0x7F;
    if (in[0] & 0x80) {
        s->step = td_func_len2;
        return 1;
    }
    return toCompressedData(s);
}

int td_func_len2(tight_decode_state* s, const uint8_t* in)
{
    s->compact_length += (in[0] & 0x7F) << 7;
    if (in[0] & 0x80) {
        s->step = td_func_len3;
        return 1;
    }
    return toCompressedData(s);
}

int td_func_len3(tight_decode_state* s, const uint8_t* in)
{
    s->compact_length += int(in[0]) << 14;
    return toCompressedData(s);
}

int inflateInto(tight_decode_state* s, const uint8_t* in)
{
    const int id = s->zlib_stream_id;
    z_stream* zs = &s->zstreams[id];
    if (!s->zstream_initialized[id]) {
        std::memset(zs, 0, sizeof *zs);
        const int r = inflateInit2(zs, -MAX_WBITS);
        if (r != Z_OK) {
            if (zs->msg)
                return fail(s, "inflateInit() failed: %s", zs->msg);
            return fail(s, "inflateInit() failed");
        }
        s->zstream_initialized[id] = 1;
        s->zstream_header_left[id] = 2;
    }
    int skip = 0;
    while (s->zstream_header_left[id] > 0 && skip < s->compact_length) {
        s->zstream_header[id][2 - s->zstream_header_left[id]] = in[skip++];
        if (--s->zstream_header_left[id] == 0) {
            const unsigned cmf = s->zstream_header[id][0], flg = s->zstream_header[id][1];
            if ((cmf & 0x0F) != Z_DEFLATED || (cmf * 256 + flg) % 31 != 0 || (flg & 0x20))
                return fail(s, "inflate() failed: %s", "incorrect header check");
        }
    }
    if (!ensureScratch(s, size_t(s->raw_data_size)))
        return fail(s, "Error allocating memory");
    zs->next_in = const_cast<Bytef*>(in + skip);
    zs->avail_in = static_cast<uInt>(s->compact_length - skip);
    zs->next_out = s->scratch;
    zs->avail_out = static_cast<uInt>(s->raw_data_size);
    int r = inflate(zs, Z_SYNC_FLUSH);
    if (r != Z_OK && r != Z_STREAM_END) {
        if (zs->msg)
            return fail(s, "inflate() failed: %s", zs->msg);
        return fail(s, "inflate() failed: %d", r);
    }
    if (zs->avail_out != 0)
        return fail(s, "Decompressed data size is less than expected");
    // A full output can leave the flush marker unread; reading it keeps the
    // stream aligned for the next rectangle.
    if (zs->avail_in > 0 && r == Z_OK) {
        uint8_t sink;
        zs->next_out = &sink;
        zs->avail_out = 0;
        inflate(zs, Z_SYNC_FLUSH);
    }
    return 0;
}

int td_func_compdata(tight_decode_state* s, const uint8_t* in)
{
    s->step = nullptr;
    if (s->jpeg_flag) {
        s->num_colors = kColorsJpeg;
        return td_jpeg_decompress(s, in, s->compact_length);
    }
    if (inflateInto(s, in) != 0)
        return -1;
    td_draw_pixels(s, s->scratch);
    return 0;
}

int td_func_rawdata(tight_decode_state* s, const uint8_t* in)
{
    s->step = nullptr;
    td_draw_pixels(s, in);
    return 0;
}

} // namespace

int tight_decode_init(tight_decode_state* s)
{
    *s = tight_decode_state {};
    std::snprintf(s->error, sizeof s->error, "No error");
    td_jpeg_decomp_init(s);
    return 1;
}

int tight_decode_set_framebuffer(tight_decode_state* s, void* memory, int width, int height, int stride,
                                 const _RFB_PIXEL_FORMAT* format)
{
    if (!format || (memory && (width <= 0 || height <= 0 || stride < width))) {
        std::snprintf(s->error, sizeof s->error, "Incorrect framebuffer attributes");
        return 0;
    }
    const uint32_t bpp = format->bitsPerPixel;
    if (bpp != 8 && bpp != 16 && bpp != 32) {
        std::snprintf(s->error, sizeof s->error, "Invalid bits-per-pixel value in pixel format");
        return 0;
    }
    if (format->depth == 0 || format->depth > bpp) {
        std::snprintf(s->error, sizeof s->error, "Invalid color depth in pixel format");
        return 0;
    }
    s->fb = static_cast<uint8_t*>(memory);
    s->fb_width = width;
    s->fb_height = height;
    s->fb_stride = stride;
    s->format = *format;
    s->packed24 = bpp == 32 && format->depth == 24 && format->redMax == 255 && format->greenMax == 255
                  && format->blueMax == 255;
    s->tight_pixel_size = s->packed24 ? 3 : int(bpp / 8);
    return 1;
}

int tight_decode_start(tight_decode_state* s, int x, int y, int width, int height)
{
    s->rect_x = x;
    s->rect_y = y;
    s->rect_w = width;
    s->rect_h = height;
    s->step = nullptr;
    if (x < 0 || y < 0 || width < 0 || height < 0 || int64_t(x) + width > s->fb_width
        || int64_t(y) + height > s->fb_height)
        return fail(s, "Rectangle out of the framebuffer bounds (%d,%d %dx%d)", x, y, width, height);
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
    const int result = s->step(s, bytes);
    if (result > 0)
        s->encoded_bytes += result;
    return result;
}

const char* tight_decode_get_error(const tight_decode_state* s)
{
    return s->error;
}

void tight_decode_cleanup(tight_decode_state* s)
{
    for (int i = 0; i < 4; ++i) {
        if (s->zstream_initialized[i]) {
            inflateEnd(&s->zstreams[i]);
            s->zstream_initialized[i] = 0;
        }
    }
    td_jpeg_decomp_cleanup(s);
    std::free(s->scratch);
    s->scratch = nullptr;
    s->scratch_size = 0;
}

int td_jpeg_decomp_init(tight_decode_state* s)
{
    s->jpeg = tjInitDecompress();
    return s->jpeg != nullptr;
}

void td_jpeg_decomp_cleanup(tight_decode_state* s)
{
    if (s->jpeg)
        tjDestroy(static_cast<tjhandle>(s->jpeg));
    s->jpeg = nullptr;
}

int tdstat_get_zlib_reset_mask(const tight_decode_state* s) { return s->zlib_reset_mask; }
int tdstat_get_zlib_stream_id(const tight_decode_state* s) { return s->zlib_stream_id; }
int tdstat_get_num_colors(const tight_decode_state* s) { return s->num_colors; }
int64_t tdstat_get_num_encoded_bytes(const tight_decode_state* s) { return s->encoded_bytes; }
int tdstat_get_num_compressed_bytes(const tight_decode_state* s) { return s->compact_length; }
int64_t tdstat_get_num_raw_bytes(const tight_decode_state* s)
{
    return int64_t(s->rect_w) * s->rect_h * (s->format.bitsPerPixel / 8);
}
