/*
 * Builds a set request whose id callers keep to recognise the answer belonging to it.
 */
#include "jobs/takeover/QadRequests.h"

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

} // namespace jobs
