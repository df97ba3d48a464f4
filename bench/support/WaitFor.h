#pragma once

#include <functional>

namespace bench {

// Runs the thread's event loop until done() or limitMs; done() is asked
// every pollMs, the resolution of a time taken when it turns true.
bool waitFor(const std::function<bool()>& done, int limitMs, int pollMs = 2);

} // namespace bench
