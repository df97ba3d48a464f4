#pragma once

#include "foundation/takeover/IceServerSource.h"

#include <QJsonObject>

namespace common {

// The takeover settings sent to the device's remote-desktop host process:
// its verbosity and switches from the settings store, the NAT traversal
// flags and UDP port range when set, and the session's ICE servers (all of
// them when the host side may relay, else only the STUN servers).
QJsonObject constructTakeoverSettings(const IceServerSource& link, bool bothSidesRelay);

} // namespace common
