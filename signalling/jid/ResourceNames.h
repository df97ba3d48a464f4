#pragma once

#include "signalling/jid/XmppClientTypes.h"

#include <QString>

// The kind of party a resource names (case-sensitive prefixes): agents,
// remoting and VNC remoting clients; 0 for anything else.
XmppClientTypes clientTypeOfResource(const QString& resource);
