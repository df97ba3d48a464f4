/*
 * Pairs a plain set of encoding options with a node that carries them to and from the store.
 */
#pragma once

#include "foundation/settings/CfgNode.h"
#include "foundation/settings/Events.h"

namespace settings {

struct VistrelOptions
{
    // These initial values also serve as the read defaults, so changing one changes what an unset
    // key means.
    bool useCopyRect = true;
    bool use256Colors = false;
    qint32 imageQualityLevel = 7;
    qint32 imageCompLevel = 9;
};

// The screen viewer's encoding group "Vistrel/Encoding".
class VistrelSettings : public CfgNode, public VistrelOptions, public CfgEvent<EVENT_VISTREL>
{
public:
    bool read(QSettings& store) override;
    bool write(QSettings& store) const override;
    bool read(const QJsonObject& object) override;
    bool write(QJsonObject& object) const override;
};

} // namespace settings
