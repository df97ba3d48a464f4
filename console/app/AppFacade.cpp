/*
 * Resolves the console's services by walking from the running application object to the
 * coordinator, the main window controller or the account, testing for null at each step. Accessors
 * that lie deeper, such as gui and viewers, build on the shallower ones, so a missing link
 * anywhere gives null at the end. The action functions use the same walk and quietly drop the
 * request when it fails; the ones that start a session all meet in connectRemoteControl.
 */
#include "console/app/AppFacade.h"

#include "console/app/SingleApplication.h"
#include "console/window/AssistantWindow.h"
#include "jobs/coordinator/AssistantVesk.h"

#include <QCoreApplication>

namespace app {

namespace {

struct JobClassTool
{
    const char* className;
    RemoteToolType tool;
};

// Searched in order.
const JobClassTool JOB_CLASS_TOOLS[] = {
    {"RemoteFileJob", RemoteToolType::RemoteFile},
    {"RemoteTakeoverJob", RemoteToolType::Takeover},
    {"QadTakeoverJob", RemoteToolType::Takeover},
    {"RemoteDeviceInfoJob", RemoteToolType::RemoteDeviceInfo},
};

// The tool of a job class name; false for any other name.
bool toolOfJobClass(const QString& jobClassName, RemoteToolType& tool)
{
    // The comparison is case-sensitive: "RemoteFileJob" matches, "remoteFileJob" falls through. On
    // a miss tool keeps the value the caller gave it.
    for (const JobClassTool& entry : JOB_CLASS_TOOLS) {
        if (jobClassName == QLatin1String(entry.className)) {
            tool = entry.tool;
            return true;
        }
    }
    return false;
}

// Without a coordinator the request is lost and the caller is not told, as nothing is returned.
void connectRemoteControl(const QString& token, RemoteToolType tool, TakeoverType type)
{
    if (AssistantVesk* coordinator = assistant())
        coordinator->connectRemoteControl(token, tool, type);
}

} // namespace

SingleApplication* getApp()
{
    // Null while the application object is being destroyed, when its
    // services go.
    return qobject_cast<SingleApplication*>(QCoreApplication::instance());
}

// Null both when there is no application object and when the application has no coordinator at the
// moment, so callers cannot tell the two apart.
AssistantVesk* assistant()
{
    SingleApplication* application = getApp();
    return application ? application->assistant() : nullptr;
}

AssistantWindow* window()
{
    SingleApplication* application = getApp();
    return application ? application->mainWindowController() : nullptr;
}

Gui* gui()
{
    AssistantWindow* controller = window();
    return controller ? controller->gui() : nullptr;
}

jobs::ViewerManager* viewers()
{
    AssistantVesk* coordinator = assistant();
    return coordinator ? coordinator->viewers() : nullptr;
}

UserAccount* account()
{
    SingleApplication* application = getApp();
    return application ? application->account() : nullptr;
}

PrintSpooler* printSpooler()
{
    SingleApplication* application = getApp();
    return application ? application->printSpooler() : nullptr;
}

// The null branch becomes an empty shared pointer, so callers test the result as they would a
// plain pointer.
std::shared_ptr<XmppClientManager> xmppClient()
{
    AssistantWindow* controller = window();
    return controller ? controller->xmppClient() : nullptr;
}

std::shared_ptr<JsTransport> jsTransport()
{
    AssistantWindow* controller = window();
    return controller ? controller->jsTransport() : nullptr;
}

// The window may be hidden in the tray, so it is shown before the dialog is asked for.
void showAbout()
{
    if (AssistantWindow* controller = window()) {
        controller->showWindow();
        controller->showAbout();
    }
}

void showError(const QString& text)
{
    if (AssistantWindow* controller = window())
        controller->showError(text);
}

void showInfo(const QString& text)
{
    Q_UNUSED(text)
}

void startRemoteControl(const QString& token, RemoteToolType tool)
{
    connectRemoteControl(token, tool, TakeoverType::Default);
}

void startTakeover(const QString& token)
{
    connectRemoteControl(token, RemoteToolType::Takeover, TakeoverType::Default);
}

void startTakeover(const QString& token, TakeoverType type)
{
    connectRemoteControl(token, RemoteToolType::Takeover, type);
}

void startFileTransfer(const QString& token)
{
    connectRemoteControl(token, RemoteToolType::RemoteFile, TakeoverType::Default);
}

void startDeviceInfo(const QString& token)
{
    connectRemoteControl(token, RemoteToolType::RemoteDeviceInfo, TakeoverType::Default);
}

void updateDeviceStatus(const QString& token, RemoteToolType tool, RemoteToolStatus status)
{
    if (AssistantWindow* controller = window())
        controller->updateDeviceSessionStatus(token, tool, status);
}

void updateDeviceStatus(const QString& token, const QString& jobClassName, RemoteToolStatus status)
{
    // The starting value is only a placeholder: the overload below is called just when the lookup
    // has replaced it with the matching tool.
    RemoteToolType tool = RemoteToolType::Takeover;
    if (toolOfJobClass(jobClassName, tool))
        updateDeviceStatus(token, tool, status);
}

} // namespace app
