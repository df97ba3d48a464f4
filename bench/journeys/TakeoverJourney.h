#pragma once

namespace bench::journeys {

// The takeover journey: prints its table; false when a part failed.
bool runTakeover(int rounds);

} // namespace bench::journeys
