#pragma once

// One managed device as the console knows it: what the portal reports for it
// plus the run-time state the console adds (presence, remote-tool sessions and
// the status derived from both). A plain value type, copied freely.

#include "signalling/devices/PortalJson.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <vector>

enum class DeviceInfoStatus : int {
    Offline = 0,
    Online = 1,
    Ready = 2,
    Connecting = 3,
    Connected = 4,
    Disconnected = 5,
};

// 0: no agent presence; any non-zero value: an agent presence is available.
enum XmppStatus : int {
    XmppStatusNone = 0,
    XmppStatusAvailable = 1,
};

enum class RemoteToolType : int {
    Takeover = 0,
    RemoteFile = 1,
    RemoteDeviceInfo = 2,
};

// State of one remote-tool session with the device; Ready means none runs.
enum class RemoteToolStatus : int {
    Ready = 0,
    Connecting = 1,
    Connected = 2,
    Disconnected = 3,
};

inline uint qHash(RemoteToolType type, uint seed = 0) noexcept
{
    return ::qHash(static_cast<int>(type), seed);
}

// "Offline" ... "Disconnected" for 0 to 5, an empty text for anything else.
const char* DeviceInfoStatusToString(DeviceInfoStatus status);

// One user session on the device, as the portal reports it.
struct SessionInfo {
    QString userName;
    bool isActive = false;
    bool isConsole = false;
    QDateTime logonTime;
};

class DeviceInfo {
public:
    class ToolInfo {
    public:
        virtual ~ToolInfo() = default;
        virtual bool equal(const ToolInfo& other) const;
        virtual QVariantMap toVariant() const;

        bool enabled = false; // the portal allows the tool for the device
        bool active = false;  // the tool can be started now
    };

    class TakeoverToolInfo : public ToolInfo {
    public:
        bool equal(const ToolInfo& other) const override;
        QVariantMap toVariant() const override;

        bool enabledQad = false;
        bool isSupportNewHuxTakeover = false;
        QString lumovVersion;
    };

    class RemoteFileToolInfo : public ToolInfo {};
    class RemoteDeviceInfoToolInfo : public ToolInfo {};

    using ToolInfoPtr = std::shared_ptr<ToolInfo>;

    DeviceInfo();

    // Derives status and every tool's active flag from the tool states and
    // the presence.
    void recalculateStatuses();
    // Takes over the run-time state of an older record of the same device.
    void applyStatesFromDevice(const DeviceInfo& other);
    // True when no attribute the portal reports (or a tool flag) differs.
    bool isEqualData(const DeviceInfo& other) const;
    // Owner plus the user currently working on the device.
    QString usersSummary() const;

    // friendlyName, else name, else "{name}".
    QString displayName() const;
    // The portal's object as compact JSON text.
    QString deviceJson() const;
    bool hasSessionInProgress() const;

    qint32 id = -1;
    qint32 idOwner = -1;
    QString name;
    QString mdmToken;
    qint32 lockType = 0;
    QString friendlyName;
    qint32 companyId = -1;
    QString companyName;
    QString companyEmail;
    QString companySubdomain;
    qint32 ownerId = -1;
    QString ownerUsername;
    QString ownerEmail;
    QString loggedInUser;
    std::vector<SessionInfo> sessions;
    QString rmmHost;
    qint32 osType = 0;
    QString agentVersion;
    QString jid;
    bool xmppOnline = false;
    bool httpOnline = false;
    QHash<RemoteToolType, RemoteToolStatus> toolStatuses;
    QMap<RemoteToolType, ToolInfoPtr> toolInfos;
    DeviceInfoStatus status = DeviceInfoStatus::Offline;
    XmppStatus xmppStatus = XmppStatusNone;
    // The portal's object, kept packed with the rest of its page.
    PortalJson portalJson;
    bool hidden = false;
};
