#pragma once

#include <QString>

namespace remote::signaling {

// True when an answer from `from` comes from the entity a request to `to` went
// to. A request without addressee goes to our own account and is answered by
// our server; a request to a bare JID may be answered by any resource of that
// account. Account and domain compare without case, the resource with it.
bool isAnswerFromAddressee(const QString& to, const QString& from, const QString& ownBareJid);

} // namespace remote::signaling
