#pragma once

#include <QtGlobal>

namespace remote::host {

// How many sessions of each class a host serves at once. A session is
// refused when the sessions of its class already running are more than the
// limit, so a limit of 1 still admits a second one.
struct SessionLimits
{
    qint32 remoteLimit = 1;   // every session but takeovers
    qint32 takeoverLimit = 1; // remote-takeover sessions
};

// How long a connection may be idle (no message from the peer) before the
// host suspends or closes it.
struct ExpiryLimits
{
    qint64 suspendedMs = 7200000; // a suspended session: two hours
    qint64 otherMs = 180000;      // in every other state: three minutes
};

} // namespace remote::host
