#pragma once

// Pull-driven Tight rectangle decoder over one state record. Every call says
// how many bytes it needs next; the caller hands exactly that many. Pixels go
// straight into the attached framebuffer.

#include "viewer/rfb/RfbTypes.h"

#include <zlib.h>

#include <cstddef>
#include <cstdint>

struct tight_decode_state;
using td_step_func = int (*)(tight_decode_state*, const uint8_t*);
// Takes over a large JPEG rectangle whose pixels TurboJPEG writes directly
// into the framebuffer (destination, pitch in bytes); 0 when accepted.
using td_jpeg_sink = int (*)(void* context, const uint8_t* jpeg, int length, uint8_t* destination, int width,
                             int height, int pitch, int pixelFormat, int x, int y);

// Smallest JPEG rectangle (in pixels) handed to the sink.
constexpr int64_t TD_JPEG_SINK_MIN_PIXELS = 16384;

struct tight_decode_state {
    td_step_func step;
    z_stream zstreams[4];
    int32_t zstream_initialized[4];
    // Bytes of each stream's 2-byte zlib header not yet read: the streams are
    // inflated raw, since they never end and their checksum is never checked.
    int32_t zstream_header_left[4];
    uint8_t zstream_header[4][2];
    int32_t zlib_reset_mask;
    int32_t zlib_stream_id;
    int32_t jpeg_flag;
    void* jpeg; // TurboJPEG decompressor, created once
    uint8_t* fb;
    int32_t fb_width;
    int32_t fb_height;
    int32_t fb_stride; // pixels per row
    _RFB_PIXEL_FORMAT format;
    int32_t packed24;
    int32_t tight_pixel_size;
    int32_t rect_x;
    int32_t rect_y;
    int32_t rect_w;
    int32_t rect_h;
    int32_t filter_id;
    int32_t num_colors;
    uint32_t palette[256];
    int32_t compact_length;
    int64_t raw_data_size;
    int64_t encoded_bytes;
    // Output buffer of the zlib and JPEG steps, kept between rectangles.
    uint8_t* scratch;
    size_t scratch_size;
    char error[256];
    td_jpeg_sink jpeg_sink;
    void* jpeg_sink_context;
};

int tight_decode_init(tight_decode_state* s);
int tight_decode_set_framebuffer(tight_decode_state* s, void* memory, int width, int height, int stride,
                                 const _RFB_PIXEL_FORMAT* format);
int tight_decode_start(tight_decode_state* s, int x, int y, int width, int height);
int tight_decode_continue(tight_decode_state* s, const uint8_t* bytes);
const char* tight_decode_get_error(const tight_decode_state* s);
void tight_decode_cleanup(tight_decode_state* s);

int td_jpeg_decomp_init(tight_decode_state* s);
void td_jpeg_decomp_cleanup(tight_decode_state* s);

int tdstat_get_zlib_reset_mask(const tight_decode_state* s);
int tdstat_get_zlib_stream_id(const tight_decode_state* s);
int tdstat_get_num_colors(const tight_decode_state* s);
int64_t tdstat_get_num_encoded_bytes(const tight_decode_state* s);
int tdstat_get_num_compressed_bytes(const tight_decode_state* s);
int64_t tdstat_get_num_raw_bytes(const tight_decode_state* s);
