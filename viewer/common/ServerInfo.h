#pragma once

#include <QNetworkProxy>
#include <QString>

// The parameters of one XMPP connection of the viewer.
struct ServerInfo
{
    // First part of the JID node: "lumoviewer-" and the session token.
    QString user;
    // Second part of the JID node: the company label of the link's host.
    QString company;
    QString domain;
    QNetworkProxy proxy = QNetworkProxy(QNetworkProxy::NoProxy);
    bool useDirectConnectionFallback = false;
    // Empty means "xmpp." followed by the domain.
    QString host;
    // 0 means 443.
    quint16 port = 0;
    // Empty means the default XMPP password setting.
    QString password;
    // 0 TLS when offered, 1 no TLS, 2 TLS required; other values keep the
    // library's default.
    qint32 streamSecurityMode = 2;
};
