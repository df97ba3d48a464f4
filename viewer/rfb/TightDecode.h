#pragma once

// Pull-driven Tight rectangle decoder over one state record. Every call says
// how many bytes it needs next; the caller hands exactly that many. Pixels go
// straight into the attached framebuffer.
//
// A state in read-only mode runs the steps up to the data without drawing or
// ending streams: the caller then has the whole rectangle described (td_rect)
// and decodes its data with tight_decode_body, possibly on another thread,
// in an order that keeps each zlib stream's rectangles in stream order.

#include "viewer/rfb/RfbTypes.h"
#include "viewer/rfb/TightInflate.h"

#include <cstddef>
#include <cstdint>

struct tight_decode_state;
using td_step_func = int (*)(tight_decode_state*, const uint8_t*);

// What follows the header of a rectangle.
enum td_body_kind : int32_t {
    TD_BODY_NONE = 0,       // nothing to draw
    TD_BODY_FILL = 1,       // one Tight pixel
    TD_BODY_RAW = 2,        // filter data under 12 bytes, sent as is
    TD_BODY_COMPRESSED = 3, // zlib data of a stream, or a JPEG image
};

// One rectangle as its header describes it.
struct td_rect {
    int32_t x, y, w, h;
    int32_t zlib_reset_mask; // streams ended before the rectangle is decoded
    int32_t zlib_stream_id;  // -1: the rectangle uses no stream (fill, JPEG)
    int32_t jpeg_flag;
    int32_t filter_id;  // 0 copy, 1 palette, 2 gradient
    int32_t num_colors; // 0 copy, 1 fill, 1-256 palette, -1 gradient, -2 JPEG
    int32_t compact_length;
    int64_t raw_data_size;
    td_body_kind body;
    uint32_t palette[256];
};

// The tools one thread decodes with: a JPEG decompressor, the output buffer
// of the zlib and JPEG steps (kept between rectangles) and the error text.
struct td_worker {
    void* jpeg; // TurboJPEG decompressor
    uint8_t* scratch;
    size_t scratch_size;
    char error[256];
};

struct tight_decode_state {
    td_step_func step;
    td_inflater* zstreams[4];
    int32_t zstream_initialized[4];
    td_inflate_engine inflate_engine; // of streams made from now on
    uint8_t* fb;
    int32_t fb_width;
    int32_t fb_height;
    int32_t fb_stride; // pixels per row
    _RFB_PIXEL_FORMAT format;
    int32_t packed24;
    int32_t tight_pixel_size;
    td_rect rect; // the rectangle in progress
    int64_t encoded_bytes;
    int32_t read_only;
    td_worker own; // the steps' own tools; own.error is the state's error text
};

int tight_decode_init(tight_decode_state* s);
// The inflate engine of the streams made from now on (adaptive by default).
void tight_decode_set_inflate_engine(tight_decode_state* s, td_inflate_engine engine);
int tight_decode_set_framebuffer(tight_decode_state* s, void* memory, int width, int height, int stride,
                                 const _RFB_PIXEL_FORMAT* format);
int tight_decode_start(tight_decode_state* s, int x, int y, int width, int height);
int tight_decode_continue(tight_decode_state* s, const uint8_t* bytes);
const char* tight_decode_get_error(const tight_decode_state* s);
void tight_decode_cleanup(tight_decode_state* s);

// Read-only mode (see above); the framebuffer and streams are then touched
// only by tight_decode_body.
void tight_decode_set_read_only(tight_decode_state* s, int readOnly);
// Ends the streams of the rectangle's reset mask and draws its body (the bytes
// the last step was given) with the worker's tools; 0, or -1 with the
// worker's error text. Rectangles sharing a stream must come in stream order.
int tight_decode_body(tight_decode_state* s, const td_rect* rect, const uint8_t* data, td_worker* worker);

// The parts of tight_decode_body for rectangles of one stream decoded
// together: inflates the stream's next length bytes into exactly outLength
// bytes of the worker's scratch (0, or -1 with the worker's error text), then
// each rectangle is drawn from its own filter data.
int tight_decode_inflate(tight_decode_state* s, int stream, const uint8_t* data, int length, int64_t outLength,
                         td_worker* worker);
void tight_decode_draw(const tight_decode_state* s, const td_rect* rect, const uint8_t* filterData);

int td_worker_init(td_worker* w);
void td_worker_cleanup(td_worker* w);

int td_jpeg_decomp_init(tight_decode_state* s);
void td_jpeg_decomp_cleanup(tight_decode_state* s);

int tdstat_get_zlib_reset_mask(const tight_decode_state* s);
int tdstat_get_zlib_stream_id(const tight_decode_state* s);
int tdstat_get_num_colors(const tight_decode_state* s);
int64_t tdstat_get_num_encoded_bytes(const tight_decode_state* s);
int tdstat_get_num_compressed_bytes(const tight_decode_state* s);
int64_t tdstat_get_num_raw_bytes(const tight_decode_state* s);
