#include "bench/journeys/TakeoverJourney.h"

#include <cstdio>

namespace bench::journeys {

bool runTakeover(int)
{
    printf("takeover: not measured yet\n");
    return true;
}

} // namespace bench::journeys
