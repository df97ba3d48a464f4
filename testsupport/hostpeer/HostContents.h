#pragma once

#include "remote/proto/RemoteConfig.h"

#include <memory>

namespace testsupport::hostpeer {

// What the host program offers a console (client type 2): info list; file
// list, download and upload with folders, keep-both and pausing, and control
// (make, rename, erase, several items at once); process list and kill;
// service list and control. No impersonation: the work runs under the
// host's own account.
std::shared_ptr<remote::proto::RemoteConfig> consoleContents();

} // namespace testsupport::hostpeer
