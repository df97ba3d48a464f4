/*
 * Runs the viewer's Qt event loop and returns its exit code. The application object is made first,
 * then the termination signals, the localizer and logging are set up.
 */
#include "viewer/app/ViewerLauncher.h"

#include "foundation/app/TerminationSignals.h"
#include "foundation/i18n/Localizer.h"
#include "foundation/logs/Logs.h"

#include <QApplication>

namespace viewer {

ViewerLauncher::ViewerLauncher(int argc, char** argv)
    : Launcher(argc, argv, VISTREL)
{
}

int ViewerLauncher::execApp()
{
    QApplication app(m_argc, m_argv);
    common::quitOnTerminationSignals();
    Localizer::instance()->initialize(m_programName);
    logs::start(true, 0);
    return app.exec();
}

} // namespace viewer
