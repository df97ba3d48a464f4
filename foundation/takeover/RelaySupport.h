#pragma once

#include "foundation/takeover/RemoteOsType.h"
#include "foundation/takeover/Version.h"

#include <set>
#include <utility>

namespace common {

// One operating system at one version.
using OsVersion = std::pair<RemoteOsType, Version>;
using OsVersionSet = std::set<OsVersion>;

// Whether a device can use relay servers on both sides of a takeover: its
// version must be valid and at least the minimum for its system; a system
// without a minimum qualifies, one with an invalid minimum does not.
bool supportsBothSidesRelay(const OsVersion& device, const OsVersionSet& minimumVersions);

} // namespace common
