#pragma once

#include "foundation/settings/CfgNode.h"
#include "foundation/settings/Events.h"

#include <QString>

namespace settings {

struct TelemetryOptions
{
    bool proxyEnabled = false;
    QString proxyHost;
    quint16 proxyPort = 0;
    QString proxyUser;
    QString proxyPassword;
};

// The "Telemetry" group: the proxy of the telemetry senders; the password is
// stored ciphered.
class TelemetrySettings : public CfgNode, public TelemetryOptions, public CfgEvent<EVENT_NONE>
{
public:
    bool read(QSettings& store) override;
    bool write(QSettings& store) const override;
    bool read(const QJsonObject& object) override;
    bool write(QJsonObject& object) const override;
};

} // namespace settings
