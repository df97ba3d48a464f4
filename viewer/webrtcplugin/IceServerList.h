#pragma once

#include <QString>
#include <QStringList>

// The ICE servers a new peer connection gets: one STUN server (webrtcbin
// takes one) and any number of TURN servers, all as webrtcbin URLs.
struct IceServerList
{
    QString stunServer;        // "stun://host:port"
    QStringList turnServers;   // "turn://user:password@host:port"
    bool relayOnly = false;

    void clear();
    void addStun(const QString& url);
    void addTurn(const QString& url, const QString& user, const QString& password);
    // One "stun://..." or "turn(s)://user:password@host:port" entry.
    void addUrl(const QString& url);
};
