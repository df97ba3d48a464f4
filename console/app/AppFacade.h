#pragma once

#include "jobs/core/TakeoverType.h"
#include "signalling/devices/DeviceInfo.h"

#include <QString>

#include <memory>

class AssistantVesk;
class AssistantWindow;
class Gui;
class JsTransport;
class SingleApplication;
class XmppClientManager;

namespace jobs {
class ViewerManager;
}

namespace app {

class PrintSpooler;
class UserAccount;

// How the jobs, the coordinator and the shell reach the console's long-lived
// services without holding them: every call looks the service up afresh
// through the running application object, so before the services exist and
// after they are gone an accessor answers null (or an empty pointer) and an
// action does nothing. GUI thread only.

SingleApplication* getApp();
AssistantVesk* assistant();
AssistantWindow* window();
// The main window controller's window host.
Gui* gui();
// The job coordinator's viewer manager.
jobs::ViewerManager* viewers();
UserAccount* account();
PrintSpooler* printSpooler();
// The caller shares the ownership of the manager and the bridge.
std::shared_ptr<XmppClientManager> xmppClient();
std::shared_ptr<JsTransport> jsTransport();

// The main window comes to the front with the About dialog.
void showAbout();
// An error notice in the main window.
void showError(const QString& text);
// Information notices are not shown.
void showInfo(const QString& text);

void startRemoteControl(const QString& token, RemoteToolType tool);
void startTakeover(const QString& token);
void startTakeover(const QString& token, TakeoverType type);
void startFileTransfer(const QString& token);
void startDeviceInfo(const QString& token);

void updateDeviceStatus(const QString& token, RemoteToolType tool, RemoteToolStatus status);
// The job's meta-object class name picks the tool ("RemoteFileJob" the file
// transfer, "RemoteTakeoverJob" and "QadTakeoverJob" the takeover,
// "RemoteDeviceInfoJob" the device information), compared exactly; any other
// name records nothing.
void updateDeviceStatus(const QString& token, const QString& jobClassName, RemoteToolStatus status);

} // namespace app
