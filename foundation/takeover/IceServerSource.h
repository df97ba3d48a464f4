#pragma once

#include <QStringList>

namespace common {

// Whatever carries the ICE servers of a session (the session link): the
// takeover settings take their server list from it.
class IceServerSource
{
public:
    virtual ~IceServerSource() = default;
    // Appends STUN and TURN server URLs; false when there is nothing to read.
    virtual bool getIceServers(QStringList& servers) const = 0;
    // Appends only the STUN server URLs.
    virtual bool getStunServers(QStringList& servers) const = 0;
};

} // namespace common
