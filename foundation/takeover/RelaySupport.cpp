/*
 * Decides by one pass over the minimums whether a device's version is high enough.
 */
#include "foundation/takeover/RelaySupport.h"

namespace common {

bool supportsBothSidesRelay(const OsVersion& device, const OsVersionSet& minimumVersions)
{
    if (!device.second.isValid())
        return false;
    for (const OsVersion& minimum : minimumVersions) {
        if (minimum.first != device.first)
            continue;
        if (!minimum.second.isValid())
            return false;
        // The set sorts by system, then version, so the lowest of several minimums for one system
        // decides.
        return device.second >= minimum.second;
    }
    return true;
}

} // namespace common
