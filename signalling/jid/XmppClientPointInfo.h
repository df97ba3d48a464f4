#pragma once

#include "signalling/jid/XmppClientTypes.h"

#include <QString>

// The older connection point, kept beside QadXmppClientPointInfo: a JID with
// the observer it reports to.
struct XmppClientPointInfo
{
    // Sets the kind and the OS and replaces the resource by theirs.
    void resetResource(XmppClientTypes type, AgentOsType os);

    QString server;  // kept and handed back unchanged; no address is built from it
    quint16 port = 5222;
    int mode = 2;    // kept and handed back unchanged
    QString jid;
    QString password;
    QString observerJid;
    QString resource;
    XmppClientTypes clientType = XmppClientUnknown;
    AgentOsType osType = AgentOsUnknown;
};
