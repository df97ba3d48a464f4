#pragma once

#include <QString>

// The XMPP server writes a bare JID back normalised (a device listed as
// "PC1@kv.test" answers as "pc1@kv.test"), so a peer is checked against the
// account we expect by this rule, in both programs.
namespace common {

// Whether two JIDs name the same account: the parts before the first '/'
// (the resource is ignored), letter case ignored. An empty bare JID names
// no account and matches nothing.
bool sameBareJid(const QString& one, const QString& other);

// The bare JID (the part before the first '/') case-folded as sameBareJid
// compares it: the key under which whatever is kept per account is found
// whichever way the portal or the server spelled the JID.
QString bareJidKey(const QString& jid);

} // namespace common
