#pragma once

#include "signalling/jid/QadXmppClientPointInfo.h"

// The connection data of a point with its derived JID strings, and the JID
// grammar of the system.
struct QadXmppConnectionInfo
{
    static QadXmppConnectionInfo create(const QadXmppClientPointInfo& point);
    static QString getDeviceResourceName(int osType);
    // Any JID of the system back into a point; never fails (missing pieces
    // stay empty, an unknown kind is 0).
    static QadXmppClientPointInfo parseJid(const QString& jid);
    static QString getHUXCompanyObserverBareJid(const QadXmppClientPointInfo& point);
    static QString getDeviceBareJid(const QadXmppClientPointInfo& point);

    // An empty password takes the default XMPP password setting.
    void initConnectionInfo(const QString& user, const QString& domain, const QString& host, const QString& company,
                            unsigned short port, const QString& resource, XmppClientTypes type,
                            const QString& password, const QNetworkProxy& proxy, bool directFallback);
    QadXmppClientPointInfo convertToPointInfo() const;
    QString bareJid() const;

    QString password;
    QString id;
    QString company;
    XmppClientTypes clientType = XmppClientUnknown;
    QString jidUser;
    QString host;
    QString domain;
    quint16 port = 5222;
    QString resource;
    QString fullJid;
    QNetworkProxy proxy = QNetworkProxy(QNetworkProxy::NoProxy);
    bool directFallback = false;
    int tlsMode = 2;
};
