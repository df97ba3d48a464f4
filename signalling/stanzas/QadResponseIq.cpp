/*
 * Builds a reply from a request, copying its id so the sender can match them.
 */
#include "signalling/stanzas/QadResponseIq.h"

QadResponseIq::QadResponseIq(const QadCommandIq& request, const QString& body)
{
    setType(QXmppIq::Result);
    setId(request.id());
    setTo(request.from());
    setFrom(request.to());
    setCommand(request.command());
    setBody(body);
}
