#pragma once

#include <cstdint>

// Two webrtcbin peers in this process, signalled directly, moving `total`
// bytes in 16384-byte messages over one ordered data channel on loopback,
// with the same flow control the plug-in uses. Returns MB/s, or a negative
// value when the channel did not open.
double bareWebRtcBinThroughput(uint64_t total);
// The same two peers up to the channel's opening, from the pipelines'
// making: milliseconds, or a negative value when it did not open.
double bareWebRtcBinOpenMs();
