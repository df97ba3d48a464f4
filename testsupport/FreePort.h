#pragma once

#include <QtGlobal>

namespace testsupport {

// A TCP port on 127.0.0.1 that was free a moment ago. Servers started on it
// must still be ready to retry: another process may take it first.
quint16 freeLoopbackPort();

// Waits until something accepts TCP connections on 127.0.0.1:port.
bool waitForListening(quint16 port, int timeoutMs);

} // namespace testsupport
