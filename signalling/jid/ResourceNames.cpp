#include "signalling/jid/ResourceNames.h"

XmppClientTypes clientTypeOfResource(const QString& resource)
{
    const auto starts = [&resource](const char* prefix) { return resource.startsWith(QLatin1String(prefix)); };
    if (starts(XMPP_AGENT_RES_NAMES[XMPP_AGENT_RES_WinIndex]) || starts(XMPP_AGENT_RES_NAMES[XMPP_AGENT_RES_OsxIndex]))
        return XmppClientAgent;
    if (starts(XMPP_CHROME_RES_NAME))
        return XmppClientRemoting;
    if (starts(XMPP_VNC_RES_NAME))
        return XmppClientVncRemoting;
    return XmppClientUnknown;
}
