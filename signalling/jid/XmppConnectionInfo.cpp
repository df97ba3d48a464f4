#include "signalling/jid/XmppConnectionInfo.h"

#include "signalling/jid/QadXmppConnectionInfo.h"
#include "signalling/jid/ResourceNames.h"
#include "foundation/settings/Secrets.h"

#include <QXmppUtils.h>

void XmppClientPointInfo::resetResource(XmppClientTypes type, AgentOsType os)
{
    clientType = type;
    osType = os;
    resource = XmppConnectionInfo::getResourceName(type, os);
}

XmppConnectionInfo XmppConnectionInfo::create(const XmppClientPointInfo& point)
{
    XmppConnectionInfo info;
    info.init(point.jid, point.server, point.password, point.port, point.resource, point.clientType, point.osType);
    return info;
}

void XmppConnectionInfo::init(const QString& jidText, const QString& serverText, const QString& pass,
                              quint16 portNumber, const QString& resourceName, XmppClientTypes type, AgentOsType os)
{
    clientType = type;
    osType = os;
    server = serverText;
    port = portNumber;
    jid = jidText;
    jidUser = QXmppUtils::jidToUser(jidText);
    jidDomain = QXmppUtils::jidToDomain(jidText);
    resource = resourceName.isEmpty() ? getResourceName(type, os) : resourceName;
    password = pass.isEmpty() ? settings::secrets::defaultXmppPassword() : pass;
    fullJid = jidUser + QLatin1Char('@') + jidDomain;
    if (!resource.isEmpty())
        fullJid += QLatin1Char('/') + resource;
}

QString XmppConnectionInfo::getResourceName(XmppClientTypes type, AgentOsType os)
{
    switch (type) {
    case XmppClientVncRemoting:
        return QLatin1String(XMPP_VNC_RES_NAME);
    case XmppClientRemoting:
        return QLatin1String(XMPP_CHROME_RES_NAME);
    case XmppClientAgent:
        // Unknown and macOS systems (no bit but the macOS one) get the macOS name.
        return QLatin1String(XMPP_AGENT_RES_NAMES[(int(os) & ~int(AgentOsMac)) == 0 ? XMPP_AGENT_RES_OsxIndex
                                                                                    : XMPP_AGENT_RES_WinIndex]);
    default:
        return QString();
    }
}

XmppClientTypes XmppConnectionInfo::clientTypeByResource(const QString& resourceName)
{
    return clientTypeOfResource(resourceName);
}

QString XmppConnectionInfo::getDeviceResourceName(int osType)
{
    return QadXmppConnectionInfo::getDeviceResourceName(osType);
}

QString XmppConnectionInfo::getDeviceBareJid(const XmppClientPointInfo& point)
{
    return point.jid;
}

QString XmppConnectionInfo::getRCObserverBareJid(const XmppClientPointInfo& point)
{
    return point.observerJid;
}

XmppClientPointInfo XmppConnectionInfo::convertToPointInfo() const
{
    XmppClientPointInfo point;
    point.server = server;
    point.port = port;
    point.mode = 2;
    point.jid = jid;
    point.password = password;
    point.resource = resource;
    point.clientType = clientType;
    point.osType = osType;
    return point;
}
