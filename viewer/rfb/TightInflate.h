#pragma once

// One Tight zlib stream: its 2-byte zlib header, then raw deflate data that
// never ends, one sync-flushed block run per rectangle. Inflated with zlib or
// with Intel ISA-L where the build has it: ISA-L is faster on large blocks
// and slower on small ones (it prepares large tables for every block), so the
// adaptive engine takes each rectangle's data to the one that suits its size,
// handing the stream's window over when it changes. Every rectangle's data
// starts on a block boundary, so both give the same bytes.

#include <cstddef>
#include <cstdint>

struct td_inflater;

enum td_inflate_engine : int32_t {
    TD_INFLATE_ZLIB = 0,
    TD_INFLATE_ISAL = 1,
    TD_INFLATE_ADAPTIVE = 2, // by the size of each rectangle's data; zlib without ISA-L
};

// Whether the engine can be had in this build.
int td_inflate_engine_available(td_inflate_engine engine);
// A new stream; null with the reason in error (256 bytes) when it cannot be made.
td_inflater* td_inflater_new(td_inflate_engine engine, char* error);

// Bytes the output buffer of td_inflater_run holds beyond outLength.
constexpr int TD_INFLATE_SLACK = 64;

// Inflates the stream's next data (length bytes) into exactly outLength bytes
// (the buffer at out holds TD_INFLATE_SLACK more); 0, or -1 with the reason
// in error.
int td_inflater_run(td_inflater* z, const uint8_t* data, int length, uint8_t* out, int64_t outLength, char* error);
void td_inflater_free(td_inflater* z);
