#pragma once

#include "remote/base/Error.h"
#include "remote/filesys/ListingRecords.h"

#include <utility>

namespace remote::filesys {

// The mounted volumes in the platform's order, ready or not, without the
// kernel's pseudo file systems (proc, sysfs, cgroup, devpts, ...). The root
// volume carries VOLUME_ROOT. Always OK.
std::pair<VolumeList, base::Error> getVolumes();

} // namespace remote::filesys
