/*
 * Forwards what jobs ask of the console to the application facade, and turns the windows made by
 * the window host into the interface jobs work with. Creating a window passes through two helpers:
 * one casts it to its job side, the other reports a null result to the user. Looking up or closing
 * a window reports nothing.
 */
#include "console/app/ConsoleJobHost.h"

#include "console/app/AppFacade.h"
#include "console/print/PrintSpooler.h"
#include "console/window/AssistantWindow.h"
#include "jobs/core/JobError.h"
#include "jobs/host/JobWindow.h"
#include "portal/bridge/JsTransport.h"
#include "widgets/base/BaseDialog.h"
#include "widgets/host/Gui.h"

namespace {

// The job side of a window the host made; null when the window's class does
// not serve jobs.
template <class Window>
jobs::JobWindow* jobWindowOf(Window* window)
{
    // A cast across the class hierarchy: Window itself need not derive from JobWindow, only the
    // object's real class must. A null window stays null.
    return dynamic_cast<jobs::JobWindow*>(window);
}

// A job whose window cannot be made cannot start: the user learns it here,
// the job ends when it gets no window.
jobs::JobWindow* windowOrFailure(jobs::JobWindow* window, RemoteToolType tool)
{
    // Null stands for a missing window host as well as for a window that failed the cast; the user
    // gets the same text for both.
    if (!window)
        app::showError(jobs::startFailureText(tool));
    return window;
}

} // namespace

void ConsoleJobHost::showError(const QString& text)
{
    app::showError(text);
}

void ConsoleJobHost::showAbout()
{
    app::showAbout();
}

void ConsoleJobHost::startTakeover(const QString& token, TakeoverType type)
{
    app::startTakeover(token, type);
}

void ConsoleJobHost::updateDeviceStatus(const QString& token, const QString& jobClassName, RemoteToolStatus status)
{
    app::updateDeviceStatus(token, jobClassName, status);
}

// Returns a copy of the record, or a default-made one while there is no main window controller.
DeviceInfo ConsoleJobHost::deviceInfo(const QString& token) const
{
    AssistantWindow* controller = app::window();
    return controller ? *controller->getDeviceInfo(token) : DeviceInfo();
}

std::shared_ptr<XmppClientManager> ConsoleJobHost::xmppClient() const
{
    return app::xmppClient();
}

// The shared pointer becomes a weak one on return, so a job holding the result does not keep the
// bridge alive.
std::weak_ptr<portal::PortalRequests> ConsoleJobHost::portal() const
{
    return app::jsTransport();
}

app::UserAccount* ConsoleJobHost::account() const
{
    return app::account();
}

jobs::JobWindow* ConsoleJobHost::createFileManager(const std::shared_ptr<RemoteFileJob>& job, quint64 id)
{
    Gui* host = app::gui();
    return windowOrFailure(host ? jobWindowOf(host->createFileManager(job, id)) : nullptr, RemoteToolType::RemoteFile);
}

jobs::JobWindow* ConsoleJobHost::getFileManager(quint64 id)
{
    Gui* host = app::gui();
    return host ? jobWindowOf(host->getFileManager(id)) : nullptr;
}

// False also when there is no window host to ask.
bool ConsoleJobHost::closeFileManager(quint64 id)
{
    Gui* host = app::gui();
    return host && host->closeFileManager(id);
}

jobs::JobWindow* ConsoleJobHost::createDeviceInfo(const std::shared_ptr<RemoteDeviceInfoJob>& job, quint64 id)
{
    Gui* host = app::gui();
    return windowOrFailure(host ? jobWindowOf(host->createDeviceInfo(job, id)) : nullptr,
                           RemoteToolType::RemoteDeviceInfo);
}

jobs::JobWindow* ConsoleJobHost::getDeviceInfo(quint64 id)
{
    Gui* host = app::gui();
    return host ? jobWindowOf(host->getDeviceInfo(id)) : nullptr;
}

void ConsoleJobHost::closeJobWindows()
{
    if (Gui* host = app::gui())
        host->closeJobWindows();
}

void ConsoleJobHost::printFile(PrintFormat format, const QString& printerId, const QString& jobName,
                               const QString& filePath, bool deleteFile)
{
    // The print operations are static and would run without a spooler object, so this test is what
    // ties them to its existence.
    if (!app::printSpooler())
        return;
    if (format == PrintFormat::Xps)
        app::PrintSpooler::printXpsFileAsync(printerId, jobName, filePath, deleteFile);
    else
        app::PrintSpooler::printPdfFileAsync(printerId, jobName, filePath, deleteFile);
}
