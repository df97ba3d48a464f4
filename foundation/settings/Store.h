#pragma once

#include <QSettings>

#include <memory>

namespace settings {

// The per-user settings store shared by both programs. On Linux the native
// store is an untyped INI file, so readers convert each value to the type its
// key declares. Qt's fallback to the system scope is off: the system scope is
// read only where it is asked for by name (openSystemStore).
std::unique_ptr<QSettings> openUserStore();

// The system scope of the same store, only ever read.
std::unique_ptr<QSettings> openSystemStore();

} // namespace settings
