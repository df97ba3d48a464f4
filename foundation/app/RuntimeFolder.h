#pragma once

#include <QString>

namespace common {

// A folder that only this user can enter: XDG_RUNTIME_DIR when it is set and
// is ours with mode 0700; otherwise a 0700 folder of our own under the
// temporary folder, named with the user id. Empty when neither can be had
// (for instance when another user already holds that name).
QString userRuntimeFolder();

} // namespace common
