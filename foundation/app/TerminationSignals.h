#pragma once

#include <functional>

namespace common {

// Ends the application's event loop normally on SIGTERM, SIGINT and SIGHUP,
// so that the program closes its log and settings as after a normal end.
// Call after the application object exists.
void quitOnTerminationSignals();

// What a termination signal does instead of ending the event loop (an empty
// handler restores that); runs on the GUI thread, from the event loop. The
// program ends its services in the handler, then quits itself.
void setTerminationHandler(std::function<void()> handler);

} // namespace common
