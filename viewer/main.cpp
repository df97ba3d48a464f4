/*
 * Starts the viewer: it refuses to run without an argument, installs the WebRTC driver factory and
 * hands over to the launcher.
 */
#include "foundation/launcher/AppLauncher.h"
#include "viewer/app/MainApplication.h"
#include "viewer/webrtc/WebRtcDriverFactory.h"

#include <QDebug>

int main(int argc, char** argv)
{
    if (argc < 2) {
        qCritical() << "Argument not specified!";
        return 1;
    }
    installWebRtcDriverFactory();
    auto launcher = std::make_unique<core::AppLauncher<MainApplication>>(argc, argv, core::Launcher::VISTREL);
    const int code = launcher->exec();
    // The launcher is destroyed before main returns, so its code was saved first.
    launcher.reset();
    return code;
}
