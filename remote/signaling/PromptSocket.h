#pragma once

class QAbstractSocket;

namespace remote::signaling {

// Keeps a stanza stream's socket prompt both ways: what it writes leaves at
// once (TCP_NODELAY), and what it reads is acknowledged at once (on Linux,
// TCP_QUICKACK, armed again after every read: the kernel leaves quick
// acknowledgement by itself). A sender on the way that holds its next small
// segment until the last one is acknowledged (Nagle: a proxy that leaves
// TCP_NODELAY off) then waits one round trip instead of our delayed
// acknowledgement, some 40 ms. Through a proxy the socket's descriptor is
// the connection to the proxy. Safe to call again after a reconnect: the
// socket is armed once. Call on the socket's thread.
void keepPrompt(QAbstractSocket* socket);

} // namespace remote::signaling
