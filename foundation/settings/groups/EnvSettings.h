#pragma once

#include "foundation/settings/CfgNode.h"
#include "foundation/settings/Events.h"

#include <QString>

namespace settings {

struct EnvOptions
{
    QString name;
    QString location;
    QString veskDomain;
    QString q8Domain;
};

// The "Environment" group: the stored environment name and location
// ("DefaultLocation" stands in for an empty "Location" and is never written).
class EnvSettings : public CfgNode, public EnvOptions, public CfgEvent<EVENT_ENVIRONMENT>
{
public:
    bool read(QSettings& store) override;
    bool write(QSettings& store) const override;
    bool read(const QJsonObject& object) override;
    bool write(QJsonObject& object) const override;
};

} // namespace settings
