#pragma once

#include "foundation/settings/CfgNode.h"
#include "foundation/settings/Events.h"

#include <QString>

// Options of the log collector: its HTTPS origin, the insert address derived
// from it (never stored) and its token (stored ciphered).
struct MirvakOptions
{
    bool enabled = false;
    QString host;
    QString url;
    QString token;

    // url = host + the insert path; call whenever host changes.
    void updateUrl();
};

namespace settings {

// The "telemetry/Mirvak" group.
class MirvakSettings : public CfgNode, public MirvakOptions, public CfgEvent<EVENT_MIRVAK>
{
public:
    bool read(QSettings& store) override;
    bool write(QSettings& store) const override;
    bool read(const QJsonObject& object) override;
    bool write(QJsonObject& object) const override;
};

} // namespace settings
