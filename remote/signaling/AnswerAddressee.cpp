/*
 * Decides by address alone whether an answer belongs to a request, treating a missing addressee as
 * a case of its own before comparing accounts and then resources.
 */
#include "remote/signaling/AnswerAddressee.h"

#include "foundation/common/BareJid.h"

#include <QXmppUtils.h>

namespace remote::signaling {

namespace {
// A whole address, resource included, letter case ignored.
bool sameAddress(const QString& left, const QString& right)
{
    return left.compare(right, Qt::CaseInsensitive) == 0;
}
} // namespace

bool isAnswerFromAddressee(const QString& to, const QString& from, const QString& ownBareJid)
{
    if (to.isEmpty())
        return from.isEmpty() || sameAddress(from, ownBareJid) || sameAddress(from, QXmppUtils::jidToDomain(ownBareJid));
    if (!common::sameBareJid(from, to))
        return false;
    const QString resource = QXmppUtils::jidToResource(to);
    // For a request to "user@host/Desk", an answer from "user@host/desk" fails here.
    return resource.isEmpty() || resource == QXmppUtils::jidToResource(from);
}

} // namespace remote::signaling
