#pragma once

#include "signalling/jid/XmppClientPointInfo.h"

// The older connection data, kept beside QadXmppConnectionInfo.
struct XmppConnectionInfo
{
    static XmppConnectionInfo create(const XmppClientPointInfo& point);
    static QString getResourceName(XmppClientTypes type, AgentOsType os);
    static XmppClientTypes clientTypeByResource(const QString& resource);
    static QString getDeviceResourceName(int osType);
    static QString getDeviceBareJid(const XmppClientPointInfo& point);
    static QString getRCObserverBareJid(const XmppClientPointInfo& point);

    // An empty resource takes the kind's; an empty password the default XMPP
    // password setting.
    void init(const QString& jid, const QString& server, const QString& password, quint16 port,
              const QString& resource, XmppClientTypes type, AgentOsType os);
    XmppClientPointInfo convertToPointInfo() const;

    XmppClientTypes clientType = XmppClientUnknown;
    AgentOsType osType = AgentOsUnknown;
    QString server;
    quint16 port = 5222;
    QString jid;
    QString password;
    QString resource;
    QString jidUser;
    QString jidDomain;
    QString fullJid;
};
