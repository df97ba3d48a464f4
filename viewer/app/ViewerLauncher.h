#pragma once

#include "foundation/launcher/Launcher.h"

namespace viewer {

// The viewer's launcher: builds the application object with the interface
// language in force and runs its event loop.
class ViewerLauncher : public core::Launcher
{
public:
    ViewerLauncher(int argc, char** argv);

    int execApp() override;
};

} // namespace viewer
