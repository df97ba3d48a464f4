#pragma once

#include <QString>

namespace jobs {

class JobHost;

// The full JID of a device's agent: the device-list JID with the resource
// its presence names. `lastResource` keeps the resource last seen, for
// connecting again while the device shows no presence. Empty while no
// resource is known.
QString agentJid(const JobHost& host, const QString& deviceToken, QString& lastResource);

} // namespace jobs
