#pragma once

#include "signalling/jid/XmppClientTypes.h"

#include <QMetaType>
#include <QNetworkProxy>
#include <QString>

// One XMPP connection point: who (id and company subdomain), where (domain,
// host, port) and how (resource, password, kind, TLS mode, proxy).
struct QadXmppClientPointInfo
{
    QString id;
    QString company;
    QString domain;
    QString host;
    QString resource;
    QString password;
    quint16 port = 5222;
    XmppClientTypes clientType = XmppClientUnknown;
    AgentOsType osType = AgentOsUnknown;
    // QXmpp stream security: 0 enabled, 1 disabled, 2 required.
    int tlsMode = 2;
    QNetworkProxy proxy = QNetworkProxy(QNetworkProxy::NoProxy);
    // Retry without the proxy once when connecting through it fails.
    bool directFallback = false;
};

Q_DECLARE_METATYPE(QadXmppClientPointInfo)
