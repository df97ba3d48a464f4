#pragma once

#include "foundation/settings/CfgNode.h"
#include "foundation/settings/Events.h"
#include "foundation/settings/groups/NatTraversalFlags.h"

#include <QString>

namespace settings {

struct NetworkOptions
{
    // Which side of a takeover may use relay servers.
    enum RelaySide : qint32 { Default = 0, Viewer = 1, Host = 2, Both = 3 };

    static QString relaySideName(RelaySide side);

    qint32 udpPortMin = -1;
    qint32 udpPortMax = -1;
    NatTraversalFlags hostNatTraversal;
    NatTraversalFlags natTraversal;
    RelaySide relaySide = Default;
    // "host:port" of the STUN server the screen-host program gets by default.
    QString pellorStunServer;
};

// The "Network" group; read only (the host settings table writes its keys).
class NetworkSettings : public CfgNode, public NetworkOptions, public CfgEvent<EVENT_NONE>
{
public:
    bool read(QSettings& store) override;
    bool write(QSettings& store) const override;
    bool read(const QJsonObject& object) override;
    bool write(QJsonObject& object) const override;
};

} // namespace settings
