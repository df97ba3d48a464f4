#include "jobs/takeover/QadRequests.h"

#include <QXmppUtils.h>

namespace jobs {

QadCommandIq qadRequest(const QString& to, const QString& command, const QJsonObject& body)
{
    QadCommandIq iq;
    iq.setType(QXmppIq::Set);
    iq.setTo(to);
    iq.setCommand(command);
    iq.setData(body);
    return iq;
}

bool sameBareJid(const QString& one, const QString& other)
{
    const QString bare = QXmppUtils::jidToBareJid(one);
    return !bare.isEmpty() && bare.compare(QXmppUtils::jidToBareJid(other), Qt::CaseInsensitive) == 0;
}

} // namespace jobs
