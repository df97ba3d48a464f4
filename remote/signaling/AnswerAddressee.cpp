#include "remote/signaling/AnswerAddressee.h"

#include <QXmppUtils.h>

namespace remote::signaling {

namespace {
bool sameBareJid(const QString& left, const QString& right)
{
    return left.compare(right, Qt::CaseInsensitive) == 0;
}
} // namespace

bool isAnswerFromAddressee(const QString& to, const QString& from, const QString& ownBareJid)
{
    if (to.isEmpty())
        return from.isEmpty() || sameBareJid(from, ownBareJid) || sameBareJid(from, QXmppUtils::jidToDomain(ownBareJid));
    if (!sameBareJid(QXmppUtils::jidToBareJid(from), QXmppUtils::jidToBareJid(to)))
        return false;
    const QString resource = QXmppUtils::jidToResource(to);
    return resource.isEmpty() || resource == QXmppUtils::jidToResource(from);
}

} // namespace remote::signaling
