#pragma once

#include <QString>

namespace core {

// The resolved path of the running program file. Used for the restart and
// the plug-in folder instead of argument 0, which the caller chooses freely.
QString executablePath();

} // namespace core
