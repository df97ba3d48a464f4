#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>

// When a picture was painted, on the clock every process of the machine
// shares: a viewer process writes a line "painted <ns>" to its output for
// each picture, and the benchmark pairs them with the server's changes.
inline int64_t monotonicNs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

inline void notePainted()
{
    std::printf("painted %lld\n", static_cast<long long>(monotonicNs()));
    std::fflush(stdout);
}
