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

} // namespace common
