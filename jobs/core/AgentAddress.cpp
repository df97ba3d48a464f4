#include "jobs/core/AgentAddress.h"

#include "foundation/common/BareJid.h"
#include "jobs/host/JobHost.h"
#include "signalling/manager/XmppClientManager.h"

#include <QXmppUtils.h>

namespace jobs {

QString agentJid(const JobHost& host, const QString& deviceToken, QString& lastResource)
{
    const QString bare = QXmppUtils::jidToBareJid(host.deviceInfo(deviceToken).jid);
    if (bare.isEmpty())
        return QString();
    if (const auto xmpp = host.xmppClient()) {
        const QadDevicePresencesInfo presence = xmpp->getDevicePresense(deviceToken);
        if (common::sameBareJid(presence.bareJid, bare) && !presence.agentResource.isEmpty())
            lastResource = presence.agentResource;
    }
    return lastResource.isEmpty() ? QString() : bare + QLatin1Char('/') + lastResource;
}

} // namespace jobs
