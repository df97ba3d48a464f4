/*
 * Takes the link out of a portal answer; a missing key or a non-string value gives an empty
 * string.
 */
#include "jobs/core/LinkAnswer.h"

#include "portal/bridge/PortalAnswerKeys.h"
#include "portal/bridge/QmlResponse.h"

namespace jobs {

QString linkTextOf(const qmltransport::QmlResponse& answer)
{
    if (!answer.isValid())
        return QString();
    const QJsonValue data = answer.data();
    return data.isObject() ? data.toObject().value(qmltransport::keys::Link).toString() : data.toString();
}

} // namespace jobs
