#pragma once

#include <QString>
#include <QStringList>

// The ICE servers a new peer connection gets: one STUN server (webrtcbin
// takes one) and up to kMaxTurnServers TURN servers, all as webrtcbin URLs.
// The peer's "cred" bodies add to the list, so it is capped: a TURN server
// past the cap is left out (the add returns false).
struct IceServerList
{
    static constexpr int kMaxTurnServers = 32;

    QString stunServer;        // "stun://host:port"
    QStringList turnServers;   // "turn://user:password@host:port"
    bool relayOnly = false;

    void clear();
    void addStun(const QString& url);
    bool addTurn(const QString& url, const QString& user, const QString& password);
    // One "stun://..." or "turn(s)://user:password@host:port" entry.
    bool addUrl(const QString& url);
};
