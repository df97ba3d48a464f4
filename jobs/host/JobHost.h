#pragma once

#include "jobs/core/TakeoverType.h"
#include "signalling/devices/DeviceInfo.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class RemoteDeviceInfoJob;
class RemoteFileJob;
class XmppClientManager;

namespace app {
class UserAccount;
}
namespace portal {
class PortalRequests;
}

namespace jobs {

class JobWindow;

// The jobs' one way to the application: the console shell implements it
// over its facade and its window host. GUI thread only. Lookups answer
// "none" (null, empty, id -1) when the service is not there (yet).
class JobHost
{
public:
    enum class PrintFormat : int {
        Pdf = 0,
        Xps = 1,
    };

    virtual ~JobHost() = default;

    // An error notice in the main window.
    virtual void showError(const QString& text) = 0;
    virtual void showAbout() = 0;
    // Starts a takeover of the device in another variant.
    virtual void startTakeover(const QString& token, TakeoverType type) = 0;
    // Records a device's session status for the job class's tool.
    virtual void updateDeviceStatus(const QString& token, const QString& jobClassName, RemoteToolStatus status) = 0;

    // The device-list record of the device; id -1 when it has none.
    virtual DeviceInfo deviceInfo(const QString& token) const = 0;
    virtual std::shared_ptr<XmppClientManager> xmppClient() const = 0;
    virtual std::weak_ptr<portal::PortalRequests> portal() const = 0;
    virtual app::UserAccount* account() const = 0;

    // The job windows, kept by the window host under the job id. Create
    // gives the existing window or a new one; get gives null when there is
    // none; close answers whether there was one to close. A returned window
    // may be used until the next event-loop turn.
    virtual JobWindow* createFileManager(const std::shared_ptr<RemoteFileJob>& job, quint64 id) = 0;
    virtual JobWindow* getFileManager(quint64 id) = 0;
    virtual bool closeFileManager(quint64 id) = 0;
    virtual JobWindow* createDeviceInfo(const std::shared_ptr<RemoteDeviceInfoJob>& job, quint64 id) = 0;
    virtual JobWindow* getDeviceInfo(quint64 id) = 0;
    // Closes every job window the host keeps, those of jobs that ended
    // before included (a device-information tab outlives its job).
    virtual void closeJobWindows() = 0;

    // Hands a file the device sent to the print spooler (off the GUI thread).
    virtual void printFile(PrintFormat format, const QString& printerId, const QString& jobName,
                           const QString& filePath, bool deleteFile) = 0;
};

} // namespace jobs
