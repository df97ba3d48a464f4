/*
 * Stands in for the application around the jobs: calls with an effect are only written into public
 * lists and counters, and queries are answered from fields the test fills in beforehand. Windows
 * are the one thing with a life of their own: they are created or found by job id in one map per
 * kind, and move to `closed` when they are closed. They stay alive there, so a test can still read
 * their counters.
 */
#pragma once

#include "jobs/host/JobHost.h"
#include "jobs/host/JobWindow.h"
#include "signalling/manager/XmppClientManager.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <map>
#include <memory>

namespace jobstest {

// A window that remembers what the job did with it.
class RecordingWindow : public jobs::JobWindow
{
public:
    void setServiceUrl(const QString& url) override { serviceUrl = url; }
    void show() override { ++shown; }
    void raise() override { ++raised; }

    QString serviceUrl;
    int shown = 0;
    int raised = 0;
};

// printFile() fills this by position, so the field order must match its braces; the three strings
// could change places without a compile error.
struct RecordedPrint
{
    jobs::JobHost::PrintFormat format;
    QString printer;
    QString jobName;
    QString path;
    bool deleteFile;
};

// Filled by position in updateDeviceStatus(), where the token comes before the class name.
struct RecordedStatus
{
    QString token;
    QString className;
    RemoteToolStatus status;
};

// The application as the jobs see it, recording every call. Windows are
// kept per job id like the window host keeps them; a closed one moves to
// `closed`.
class RecordingJobHost : public jobs::JobHost
{
public:
    void showError(const QString& text) override { errors.append(text); }
    void showAbout() override { ++abouts; }
    // Only the request is noted; no takeover job comes from it.
    void startTakeover(const QString& token, TakeoverType type) override { takeovers.append({token, type}); }
    void updateDeviceStatus(const QString& token, const QString& jobClassName, RemoteToolStatus status) override
    {
        statuses.append({token, jobClassName, status});
    }

    // An unknown token gives a default-constructed DeviceInfo, so a test has to call addDevice()
    // for each device it wants known.
    DeviceInfo deviceInfo(const QString& token) const override { return devices.value(token); }
    std::shared_ptr<XmppClientManager> xmppClient() const override { return xmpp; }
    std::weak_ptr<portal::PortalRequests> portal() const override { return portalRequests; }
    app::UserAccount* account() const override { return userAccount; }

    jobs::JobWindow* createFileManager(const std::shared_ptr<RemoteFileJob>&, quint64 id) override
    {
        return windowOf(fileManagers, id, fileManagersMade);
    }
    jobs::JobWindow* getFileManager(quint64 id) override { return find(fileManagers, id); }
    bool closeFileManager(quint64 id) override
    {
        const auto window = fileManagers.find(id);
        if (window == fileManagers.end())
            return false;
        // The window has to move out before the erase, which would otherwise destroy it and leave
        // pointers handed out earlier dangling.
        closed.push_back(std::move(window->second));
        fileManagers.erase(window);
        return true;
    }
    jobs::JobWindow* createDeviceInfo(const std::shared_ptr<RemoteDeviceInfoJob>&, quint64 id) override
    {
        return windowOf(deviceViews, id, deviceViewsMade);
    }
    jobs::JobWindow* getDeviceInfo(quint64 id) override { return find(deviceViews, id); }
    void closeJobWindows() override
    {
        // File managers reach `closed` before device views, each kind in ascending job id. The
        // creation counters stay as they are.
        for (Windows* windows : {&fileManagers, &deviceViews}) {
            for (auto& window : *windows)
                closed.push_back(std::move(window.second));
            windows->clear();
        }
    }
    void printFile(PrintFormat format, const QString& printer, const QString& jobName, const QString& filePath,
                   bool deleteFile) override
    {
        // The file is not touched, even with deleteFile set.
        printed.append({format, printer, jobName, filePath, deleteFile});
    }

    void addDevice(const QString& token, qint32 id, const QString& name, const QString& jid, int osType = 0)
    {
        DeviceInfo device;
        device.id = id;
        device.name = name;
        device.mdmToken = token;
        device.jid = jid;
        device.osType = osType;
        // Adding a token a second time replaces the earlier device.
        devices.insert(token, device);
    }

    QList<RemoteToolStatus> statusesOf(const QString& token, const QString& className) const
    {
        QList<RemoteToolStatus> found;
        // The result keeps the order of the reports and repeats a status that was reported twice.
        for (const RecordedStatus& status : statuses) {
            if (status.token == token && status.className == className)
                found.append(status.status);
        }
        return found;
    }

    // Gives null once the window is closed; from then on it is found only in `closed`.
    RecordingWindow* fileManager(quint64 id) { return find(fileManagers, id); }
    RecordingWindow* deviceView(quint64 id) { return find(deviceViews, id); }

    QStringList errors;
    QList<RecordedStatus> statuses;
    QList<QPair<QString, TakeoverType>> takeovers;
    QList<RecordedPrint> printed;
    int abouts = 0;
    QMap<QString, DeviceInfo> devices;
    std::shared_ptr<XmppClientManager> xmpp;
    std::weak_ptr<portal::PortalRequests> portalRequests;
    app::UserAccount* userAccount = nullptr;
    std::map<quint64, std::unique_ptr<RecordingWindow>> fileManagers;
    std::map<quint64, std::unique_ptr<RecordingWindow>> deviceViews;
    std::vector<std::unique_ptr<RecordingWindow>> closed;
    int fileManagersMade = 0;
    int deviceViewsMade = 0;

private:
    using Windows = std::map<quint64, std::unique_ptr<RecordingWindow>>;

    static RecordingWindow* find(Windows& windows, quint64 id)
    {
        const auto window = windows.find(id);
        return window == windows.end() ? nullptr : window->second.get();
    }

    static RecordingWindow* windowOf(Windows& windows, quint64 id, int& made)
    {
        // operator[] adds an empty entry for a new id, which is filled at once, so no null window
        // stays in the map. Creating id 5 twice gives the same window and counts 1; creating it
        // again after a close gives a new one and counts 2.
        auto& window = windows[id];
        if (!window) {
            window = std::make_unique<RecordingWindow>();
            ++made;
        }
        return window.get();
    }
};

} // namespace jobstest
