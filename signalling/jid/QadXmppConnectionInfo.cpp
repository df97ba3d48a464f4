#include "signalling/jid/QadXmppConnectionInfo.h"

#include "signalling/jid/ResourceNames.h"
#include "foundation/settings/Secrets.h"

namespace {

QString defaultResource(XmppClientTypes type)
{
    switch (type) {
    case XmppClientAgent:
        return QLatin1String(XMPP_AGENT_RES_NAMES[XMPP_AGENT_RES_OsxIndex]);
    case XmppClientRemoting:
        return QLatin1String(XMPP_CHROME_RES_NAME);
    case XmppClientVncRemoting:
        return QLatin1String(XMPP_VNC_RES_NAME);
    default:
        return QString();
    }
}

QString bareOf(const QString& fullJid)
{
    return fullJid.section(QLatin1Char('/'), 0, 0);
}

} // namespace

QadXmppConnectionInfo QadXmppConnectionInfo::create(const QadXmppClientPointInfo& point)
{
    QadXmppConnectionInfo info;
    info.initConnectionInfo(point.id, point.domain, point.host, point.company, point.port, point.resource,
                            point.clientType, point.password, point.proxy, point.directFallback);
    info.tlsMode = point.tlsMode;
    return info;
}

void QadXmppConnectionInfo::initConnectionInfo(const QString& user, const QString& domainName, const QString& hostName,
                                               const QString& companyName, unsigned short portNumber,
                                               const QString& resourceName, XmppClientTypes type,
                                               const QString& pass, const QNetworkProxy& networkProxy,
                                               bool fallback)
{
    domain = domainName;
    host = hostName.isEmpty() ? domainName : hostName;
    port = portNumber;
    company = companyName;
    clientType = type;
    id = type == XmppClientViewer ? QLatin1String(XMPP_VIEWER_PREFIX) + user : user;
    jidUser = company.isEmpty() ? id : id + QLatin1Char('.') + company;
    fullJid = jidUser + QLatin1Char('@') + domain;
    resource = resourceName.isEmpty() ? defaultResource(type) : resourceName;
    password = pass.isEmpty() ? settings::secrets::defaultXmppPassword() : pass;
    if (!resource.isEmpty())
        fullJid += QLatin1Char('/') + resource;
    proxy = networkProxy;
    directFallback = fallback;
}

QString QadXmppConnectionInfo::getDeviceResourceName(int osType)
{
    return QLatin1String(XMPP_AGENT_RES_NAMES[osType == AgentOsMac ? XMPP_AGENT_RES_OsxIndex : XMPP_AGENT_RES_WinIndex]);
}

QadXmppClientPointInfo QadXmppConnectionInfo::parseJid(const QString& jid)
{
    QadXmppClientPointInfo point;
    const int slash = jid.indexOf(QLatin1Char('/'));
    const QString bare = slash < 0 ? jid : jid.left(slash);
    point.resource = slash < 0 ? QString() : jid.mid(slash + 1);

    const int at = bare.lastIndexOf(QLatin1Char('@'));
    const QString user = at < 0 ? bare : bare.left(at);
    point.domain = at < 0 ? QString() : bare.mid(at + 1);
    point.host = point.domain;

    if (!user.isEmpty()) {
        point.company = user.split(QLatin1Char('.'), Qt::KeepEmptyParts).last();
        // Without a "." the whole user part is both id and company.
        const int idLength = user.size() - point.company.size() - (point.company.isEmpty() ? 0 : 1);
        point.id = idLength < 0 ? user : user.left(idLength);
    }

    if (jid.startsWith(QLatin1String(XMPP_VIEWER_PREFIX))) {
        point.clientType = XmppClientViewer;
    } else if (jid.startsWith(QLatin1String(XMPP_COMPANY_OBSERVER_USER))) {
        point.clientType = XmppClientConsoleObserver;
    } else {
        point.clientType = clientTypeOfResource(point.resource);
        if (point.clientType == XmppClientAgent)
            point.osType = point.resource.startsWith(QLatin1String(XMPP_AGENT_RES_NAMES[XMPP_AGENT_RES_WinIndex]))
                               ? AgentOsWindows
                               : AgentOsMac;
    }
    return point;
}

QadXmppClientPointInfo QadXmppConnectionInfo::convertToPointInfo() const
{
    QadXmppClientPointInfo point;
    point.id = id;
    point.company = company;
    point.domain = domain;
    point.host = host;
    point.password = password;
    point.resource = resource;
    point.clientType = clientType;
    point.tlsMode = tlsMode;
    point.port = port;
    point.proxy = proxy;
    point.directFallback = directFallback;
    return point;
}

QString QadXmppConnectionInfo::bareJid() const
{
    return bareOf(fullJid);
}

QString QadXmppConnectionInfo::getHUXCompanyObserverBareJid(const QadXmppClientPointInfo& point)
{
    QadXmppConnectionInfo info;
    info.initConnectionInfo(QLatin1String(XMPP_COMPANY_OBSERVER_USER), point.domain, point.host, point.company,
                            point.port, point.resource, XmppClientConsoleObserver, QString(),
                            QNetworkProxy(QNetworkProxy::NoProxy), false);
    return info.bareJid();
}

QString QadXmppConnectionInfo::getDeviceBareJid(const QadXmppClientPointInfo& point)
{
    QadXmppConnectionInfo info;
    info.initConnectionInfo(point.id, point.domain, point.host, point.company, point.port, point.resource,
                            XmppClientAgent, QString(), QNetworkProxy(QNetworkProxy::NoProxy), false);
    return info.bareJid();
}
