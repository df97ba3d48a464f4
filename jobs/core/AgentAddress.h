#pragma once

#include <QString>
#include <QStringList>

class DeviceInfo;

namespace jobs {

class JobHost;

// The resource of a device's agent, the one that serves its sessions: the
// one its operating system names ("osx-client" on a Mac, "windows"
// otherwise). Another resource of the same account, such as a Mac's screen
// under "windows", does not speak the session protocol.
QString agentResourceOf(const DeviceInfo& device);

// Whether the agent resources a presence names include the device's agent.
bool isAgentOnline(const DeviceInfo& device, const QStringList& agentResources);

// The full JID of a device's agent: the device-list JID with its agent's
// resource, once the presence showed that agent. `lastResource` keeps the
// resource once seen, for connecting again while the device shows no
// presence. Empty while the agent was never seen.
QString agentJid(const JobHost& host, const QString& deviceToken, QString& lastResource);

} // namespace jobs
