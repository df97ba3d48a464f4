#pragma once

namespace app {

// Makes the QML shell's resources reachable, with those of the libraries it
// builds on (the QML library, the device and settings pages); they live in
// static libraries, so the program registers them before it loads the shell.
void initShellResources();

} // namespace app
