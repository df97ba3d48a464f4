#pragma once

namespace common {

// Ends the application's event loop normally on SIGTERM, SIGINT and SIGHUP,
// so that the program closes its log and settings as after a normal end.
// Call after the application object exists.
void quitOnTerminationSignals();

} // namespace common
