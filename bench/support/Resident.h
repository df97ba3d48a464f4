#pragma once

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

namespace bench {

// This process's resident memory in KiB, as the system counts it.
inline long residentKiB()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The same once the heap has handed what is free back to the system, so
// that two readings differ by what is held.
inline long heldKiB()
{
    malloc_trim(0);
    return residentKiB();
}

} // namespace bench
