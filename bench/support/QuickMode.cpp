#include "bench/support/QuickMode.h"

#include <fstream>
#include <iterator>
#include <string>

namespace bench {

namespace {

constexpr char FLAG[] = "--quick";

// Whether the flag is among the words after the program's name on this
// process's command line, as the kernel keeps it: each word ended by a zero
// byte.
bool commandLineHasFlag()
{
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    size_t at = line.find('\0');
    while (at != std::string::npos && at + 1 < line.size()) {
        const size_t end = line.find('\0', at + 1);
        if (line.compare(at + 1, end - at - 1, FLAG) == 0)
            return true;
        at = end;
    }
    return false;
}

} // namespace

bool quick()
{
    static const bool asked = commandLineHasFlag();
    return asked;
}

int rounds(int normal)
{
    return quick() ? 1 : normal;
}

} // namespace bench
