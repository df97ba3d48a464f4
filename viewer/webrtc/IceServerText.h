#pragma once

#include <QString>
#include <QStringList>

// The session link's ICE server text: comma-separated entries, each
// "stun:host:port" or "turn(s):host:port+[user|password]", optionally in
// double quotes.
namespace ice {

enum ParseIceRule { Stun = 1, Turn = 2, Both = 3 };

struct TurnEntry
{
    QString url;
    QString user;
    QString password;
};

// Entries with one pair of quotes taken off (a leading and a trailing quote
// independently); empty entries kept.
QStringList splitEntries(const QString& text);
// A TURN entry split into its address part, user name and password.
bool parseTurnEntry(const QString& entry, TurnEntry& turn);
// The URLs the "cred" body lists: "stun://host:port", "turn://user:password@host:port".
// False when the text is empty.
bool parseIceServers(const QString& text, QStringList& servers, int rule);

} // namespace ice
