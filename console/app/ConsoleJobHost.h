#pragma once

#include "jobs/host/JobHost.h"

// The jobs' way to the console: every call goes through the application
// facade, so it answers "none" and does nothing before the services exist
// and after they are gone. Job windows come from the main window's window
// host; a window the host cannot make fails the job's start with the tool's
// message. Files to print go to the print spooler's thread-pool operations.
// GUI thread only.
class ConsoleJobHost : public jobs::JobHost
{
public:
    void showError(const QString& text) override;
    void showAbout() override;
    void startTakeover(const QString& token, TakeoverType type) override;
    void updateDeviceStatus(const QString& token, const QString& jobClassName, RemoteToolStatus status) override;

    DeviceInfo deviceInfo(const QString& token) const override;
    std::shared_ptr<XmppClientManager> xmppClient() const override;
    std::weak_ptr<portal::PortalRequests> portal() const override;
    app::UserAccount* account() const override;

    jobs::JobWindow* createFileManager(const std::shared_ptr<RemoteFileJob>& job, quint64 id) override;
    jobs::JobWindow* getFileManager(quint64 id) override;
    bool closeFileManager(quint64 id) override;
    jobs::JobWindow* createDeviceInfo(const std::shared_ptr<RemoteDeviceInfoJob>& job, quint64 id) override;
    jobs::JobWindow* getDeviceInfo(quint64 id) override;
    void closeJobWindows() override;

    void printFile(PrintFormat format, const QString& printerId, const QString& jobName, const QString& filePath,
                   bool deleteFile) override;
};
