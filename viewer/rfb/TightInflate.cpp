/*
 * Inflates one endless zlib stream piece by piece, each piece having to yield an exact byte count.
 * td_inflater_run strips the two header bytes, chooses an engine and hands it the rest; the
 * engines keep their state in the td_inflater between calls, so data must come in stream order. In
 * adaptive mode good output is also copied to a ring, from which switchTo primes the other engine
 * before it takes over. Failures write text to the caller's buffer and give -1 or null.
 */
#include "viewer/rfb/TightInflate.h"

#include <zlib.h>
#ifdef KV_HAVE_ISAL
#include <isa-l/igzip_lib.h>
#endif

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace {
// The farthest back a deflate match can reach, so an engine taking over needs no older output than
// this.
constexpr size_t kWindow = 32768;
// Rectangles with at least this much data go to ISA-L (measured on recorded
// streams: below it zlib is faster).
constexpr int64_t kIsalMinOutput = 4096;
} // namespace

struct td_inflater {
    td_inflate_engine engine = TD_INFLATE_ZLIB; // as asked
    td_inflate_engine current = TD_INFLATE_ZLIB; // the one holding the stream now
    // The streams are inflated raw: they never end and their checksum is
    // never checked, so only the 2-byte zlib header is read here.
    int header_left = 2;
    uint8_t header[2] = {0, 0};
    // Set only after inflateInit2 succeeded, so that td_inflater_free ends no z_stream that was
    // never set up.
    bool zlib_ready = false;
    z_stream zs {};
#ifdef KV_HAVE_ISAL
    inflate_state isal {};
    // The last 32 KiB of output, in a ring, for handing the stream over.
    std::vector<uint8_t> ring;
    // The next write position; once the ring is full it is also where the oldest byte lies.
    size_t ring_at = 0;
    size_t ring_filled = 0;
#endif
};

namespace {

// Gives -1 so that callers can return it directly. The buffer must hold 256 bytes; longer text is
// cut.
int failText(char* error, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(error, 256, fmt, args);
    va_end(args);
    return -1;
}

// The output buffer holds TD_INFLATE_SLACK bytes beyond the expected size, so
// one call also reads the flush marker that ends a rectangle's data; more
// output than expected means the data is not what the rectangle says.
int checkOutput(int64_t produced, int64_t expected, char* error)
{
    if (produced < expected)
        return failText(error, "Decompressed data size is less than expected");
    if (produced > expected)
        return failText(error, "Decompressed data size is more than expected");
    return 0;
}

int inflateZlib(td_inflater* z, const uint8_t* in, int length, uint8_t* out, int64_t outLength, char* error)
{
    z_stream* zs = &z->zs;
    zs->next_in = const_cast<Bytef*>(in);
    zs->avail_in = static_cast<uInt>(length);
    zs->next_out = out;
    zs->avail_out = static_cast<uInt>(outLength + TD_INFLATE_SLACK);
    const int result = inflate(zs, Z_SYNC_FLUSH);
    // Z_BUF_ERROR only means that no progress was possible, as with empty input, and leaves the
    // stream usable; the byte count below then decides.
    if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
        if (zs->msg)
            return failText(error, "inflate() failed: %s", zs->msg);
        return failText(error, "inflate() failed: %d", result);
    }
    // With outLength 100, avail_out starts at 164: 64 left means 100 bytes came out, 70 left means
    // 94, which is too few.
    return checkOutput(outLength + TD_INFLATE_SLACK - zs->avail_out, outLength, error);
}

#ifdef KV_HAVE_ISAL
int inflateIsal(td_inflater* z, const uint8_t* in, int length, uint8_t* out, int64_t outLength, char* error)
{
    inflate_state* st = &z->isal;
    st->next_in = const_cast<uint8_t*>(in);
    st->avail_in = static_cast<uint32_t>(length);
    st->next_out = out;
    st->avail_out = static_cast<uint32_t>(outLength + TD_INFLATE_SLACK);
    const int result = isal_inflate(st);
    // Only negative codes are errors. Running out of input or of output space is positive and is
    // judged by the byte count.
    if (result < 0)
        return failText(error, "inflate() failed: %d", result);
    return checkOutput(outLength + TD_INFLATE_SLACK - st->avail_out, outLength, error);
}

void remember(td_inflater* z, const uint8_t* out, size_t length)
{
    // Output of a whole window or more replaces the ring: its last 32768 bytes go in from index 0,
    // oldest first.
    if (length >= kWindow) {
        std::memcpy(z->ring.data(), out + length - kWindow, kWindow);
        z->ring_at = 0;
        z->ring_filled = kWindow;
        return;
    }
    // The copy may wrap. With ring_at 30000 and length 5000, 2768 bytes fill the end, 2232 go to
    // the front and ring_at becomes 2232.
    const size_t first = std::min(length, kWindow - z->ring_at);
    std::memcpy(z->ring.data() + z->ring_at, out, first);
    if (length > first)
        std::memcpy(z->ring.data(), out + first, length - first);
    z->ring_at = (z->ring_at + length) % kWindow;
    z->ring_filled = std::min(kWindow, z->ring_filled + length);
}

// Hands the stream to the other engine: it starts afresh on a block boundary
// with the window the stream has so far.
int switchTo(td_inflater* z, td_inflate_engine engine, char* error)
{
    std::vector<uint8_t> window(z->ring_filled);
    if (z->ring_filled > 0) {
        // Straightens the ring, oldest byte first. When full with ring_at 2232, start is 2232:
        // 30536 bytes are copied from there, then 2232 from the front. With only 5000 bytes so
        // far, start is 0 and the second copy is empty.
        const size_t start = (z->ring_at + kWindow - z->ring_filled) % kWindow;
        const size_t first = std::min(z->ring_filled, kWindow - start);
        std::memcpy(window.data(), z->ring.data() + start, first);
        std::memcpy(window.data() + first, z->ring.data(), z->ring_filled - first);
    }
    const auto dictionary = static_cast<uInt>(window.size());
    if (engine == TD_INFLATE_ISAL) {
        isal_inflate_reset(&z->isal);
        z->isal.crc_flag = ISAL_DEFLATE;
        if (dictionary > 0 && isal_inflate_set_dict(&z->isal, window.data(), dictionary) != COMP_OK)
            return failText(error, "inflate() failed: %s", "window not taken");
    } else {
        if (inflateReset(&z->zs) != Z_OK
            || (dictionary > 0 && inflateSetDictionary(&z->zs, window.data(), dictionary) != Z_OK))
            return failText(error, "inflate() failed: %s", "window not taken");
    }
    // Changed only on success, so after a failed handover the old engine still counts as the
    // current one.
    z->current = engine;
    return 0;
}
#endif

} // namespace

int td_inflate_engine_available(td_inflate_engine engine)
{
#ifdef KV_HAVE_ISAL
    (void)engine;
    return 1;
#else
    return engine != TD_INFLATE_ISAL;
#endif
}

td_inflater* td_inflater_new(td_inflate_engine engine, char* error)
{
    auto* z = new (std::nothrow) td_inflater;
    if (!z) {
        failText(error, "inflateInit() failed: %s", "out of memory");
        return nullptr;
    }
#ifdef KV_HAVE_ISAL
    z->engine = engine;
    // An adaptive stream begins on ISA-L but sets up zlib below as well, so either can take over
    // later.
    if (engine != TD_INFLATE_ZLIB) {
        isal_inflate_init(&z->isal);
        z->isal.crc_flag = ISAL_DEFLATE;
        z->current = TD_INFLATE_ISAL;
    }
    if (engine == TD_INFLATE_ISAL)
        return z;
    if (engine == TD_INFLATE_ADAPTIVE)
        z->ring.resize(kWindow);
#else
    (void)engine;
#endif
    // Negative window bits select raw deflate, since td_inflater_run reads the zlib header itself.
    const int result = inflateInit2(&z->zs, -MAX_WBITS);
    if (result != Z_OK) {
        if (z->zs.msg)
            failText(error, "inflateInit() failed: %s", z->zs.msg);
        else
            failText(error, "inflateInit() failed");
        delete z;
        return nullptr;
    }
    z->zlib_ready = true;
    return z;
}

int td_inflater_run(td_inflater* z, const uint8_t* data, int length, uint8_t* out, int64_t outLength, char* error)
{
    int skip = 0;
    // header_left outlives the call, so a header split over two calls is still put together; later
    // calls skip nothing.
    while (z->header_left > 0 && skip < length) {
        z->header[2 - z->header_left] = data[skip++];
        if (--z->header_left == 0) {
            const unsigned cmf = z->header[0], flg = z->header[1];
            // The header must name deflate, be a multiple of 31 as a big-endian number and ask for
            // no preset dictionary. 0x78 0x9C passes: 120 * 256 + 156 = 30876 = 31 * 996.
            if ((cmf & 0x0F) != Z_DEFLATED || (cmf * 256 + flg) % 31 != 0 || (flg & 0x20))
                return failText(error, "inflate() failed: %s", "incorrect header check");
        }
    }
#ifdef KV_HAVE_ISAL
    if (z->engine == TD_INFLATE_ADAPTIVE) {
        // 4096 bytes go to ISA-L, 4095 to zlib. The switch comes before any of this data is read,
        // because the new engine can only start on a block boundary.
        const td_inflate_engine wanted = outLength >= kIsalMinOutput ? TD_INFLATE_ISAL : TD_INFLATE_ZLIB;
        if (wanted != z->current && switchTo(z, wanted, error) != 0)
            return -1;
        const int result = z->current == TD_INFLATE_ISAL ? inflateIsal(z, data + skip, length - skip, out, outLength, error)
                                                         : inflateZlib(z, data + skip, length - skip, out, outLength, error);
        // Whichever engine ran, its output enters the ring, as the next call may need the other
        // one.
        if (result == 0)
            remember(z, out, size_t(outLength));
        return result;
    }
    if (z->current == TD_INFLATE_ISAL)
        return inflateIsal(z, data + skip, length - skip, out, outLength, error);
#endif
    return inflateZlib(z, data + skip, length - skip, out, outLength, error);
}

void td_inflater_free(td_inflater* z)
{
    if (!z)
        return;
    if (z->zlib_ready)
        inflateEnd(&z->zs);
    delete z;
}
