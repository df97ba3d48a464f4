/*
 * Runs SingleApplication through the launcher; what exec returns becomes the exit code.
 */
#include "console/app/AppLauncher.h"
#include "console/app/SingleApplication.h"

int main(int argc, char** argv)
{
    core::AppLauncher<SingleApplication> launcher(argc, argv, core::Launcher::KORVINAL);
    return launcher.exec();
}
