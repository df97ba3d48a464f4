/*
 * Declares a record of one encoding flag together with its store and JSON overrides.
 */
#pragma once

#include "foundation/settings/CfgNode.h"
#include "foundation/settings/Events.h"

namespace settings {

struct DunmereOptions
{
    // Stays in force until read finds a stored value, since an absent key leaves the field
    // untouched.
    bool losslessQuality = false;
};

// The older viewer's encoding group "Dunmere/Encoding".
class DunmereSettings : public CfgNode, public DunmereOptions, public CfgEvent<EVENT_DUNMERE>
{
public:
    bool read(QSettings& store) override;
    bool write(QSettings& store) const override;
    bool read(const QJsonObject& object) override;
    bool write(QJsonObject& object) const override;
};

} // namespace settings
