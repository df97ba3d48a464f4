#pragma once

// One Tight zlib stream: its 2-byte zlib header, then raw deflate data that
// never ends, one sync-flushed block per rectangle. Inflated with Intel ISA-L
// where the build has it (faster, the same bytes), else with zlib.

#include <cstddef>
#include <cstdint>

struct td_inflater;

enum td_inflate_engine : int32_t {
    TD_INFLATE_ZLIB = 0,
    TD_INFLATE_ISAL = 1,
    TD_INFLATE_DEFAULT = 2, // ISA-L when built with it; a decoder picks by stream
};

// Whether the engine can be had in this build.
int td_inflate_engine_available(td_inflate_engine engine);
// The engine for a Tight stream by what servers send on it: ISA-L for the
// full-colour streams (0, and 3 of the gradient filter), whose large blocks it
// inflates faster; zlib for the palette streams (1 and 2), mostly small
// blocks of text, where ISA-L's cost per call outweighs its speed.
td_inflate_engine td_inflate_engine_for_stream(int stream);
// A new stream; null with the reason in error (256 bytes) when it cannot be made.
td_inflater* td_inflater_new(td_inflate_engine engine, char* error);
// Bytes the output buffer of td_inflater_run holds beyond outLength.
constexpr int TD_INFLATE_SLACK = 64;

// Inflates the stream's next data (length bytes) into exactly outLength bytes
// (the buffer at out holds TD_INFLATE_SLACK more); 0, or -1 with the reason
// in error.
int td_inflater_run(td_inflater* z, const uint8_t* data, int length, uint8_t* out, int64_t outLength, char* error);
void td_inflater_free(td_inflater* z);
