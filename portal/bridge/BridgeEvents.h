#pragma once

#include <QLatin1String>

// Names of the events the bridge raises itself through onJsEvent.
namespace portal::events {

// The portal's remote-control configuration changed the XMPP options; the
// value is empty.
inline const QLatin1String XmppReconnect("XmppReconnect");

} // namespace portal::events
