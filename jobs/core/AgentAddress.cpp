/*
 * Builds the address of a device's agent from the device list, and uses the presence only to learn
 * whether that agent has been seen.
 */
#include "jobs/core/AgentAddress.h"

#include "foundation/common/BareJid.h"
#include "jobs/host/JobHost.h"
#include "signalling/jid/QadXmppConnectionInfo.h"
#include "signalling/manager/XmppClientManager.h"

#include <QXmppUtils.h>

namespace jobs {

QString agentResourceOf(const DeviceInfo& device)
{
    return QadXmppConnectionInfo::getDeviceResourceName(device.osType);
}

bool isAgentOnline(const DeviceInfo& device, const QStringList& agentResources)
{
    return agentResources.contains(agentResourceOf(device));
}

QString agentJid(const JobHost& host, const QString& deviceToken, QString& lastResource)
{
    const DeviceInfo device = host.deviceInfo(deviceToken);
    const QString bare = QXmppUtils::jidToBareJid(device.jid);
    if (bare.isEmpty())
        return QString();
    if (const auto xmpp = host.xmppClient()) {
        const QadDevicePresencesInfo presence = xmpp->getDevicePresense(deviceToken);
        // The presence must belong to the listed account; otherwise lastResource keeps its earlier
        // value.
        if (common::sameBareJid(presence.bareJid, bare) && isAgentOnline(device, presence.agentResources))
            lastResource = agentResourceOf(device);
    }
    // With bare "a@b" and lastResource "windows" the result is "a@b/windows", even if the device
    // shows no presence now.
    return lastResource.isEmpty() ? QString() : bare + QLatin1Char('/') + lastResource;
}

} // namespace jobs
