/*
 * Tests a flag word against the mask and reduces every unusable one to a single invalid marker.
 */
#include "foundation/settings/groups/NatTraversalFlags.h"

namespace settings {

bool NatTraversalFlags::validateNetworkFlags(unsigned value)
{
    // 0x101 passes; 0x108 fails because bit 0x8 lies outside the mask.
    return value != 0 && (value & ~kMask) == 0;
}

bool NatTraversalFlags::setFlags(unsigned value)
{
    if (value == 0) {
        m_value = 0;
        return true;
    }
    if (validateNetworkFlags(value)) {
        m_value = qint32(value);
        return true;
    }
    m_value = -1;
    return false;
}

} // namespace settings
