#pragma once

#include "foundation/settings/CfgNode.h"
#include "foundation/settings/Events.h"

#include <QString>

namespace settings {

struct AuditLoggerOptions
{
    bool enabled = true;
    QString url;
};

// The audit group "Audit" inside "Telemetry"; its address applies outside
// production only.
class AuditLoggerSettings : public CfgNode, public AuditLoggerOptions, public CfgEvent<EVENT_AUDIT>
{
public:
    bool read(QSettings& store) override;
    bool write(QSettings& store) const override;
    bool read(const QJsonObject& object) override;
    bool write(QJsonObject& object) const override;
};

} // namespace settings
