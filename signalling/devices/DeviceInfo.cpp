/*
 * Derives what the console shows for a device from its stored fields. After a change to
 * toolStatuses or xmppStatus, recalculateStatuses() has to run, because status and the active
 * flags are stored results that usersSummary() and isEqualData() read as they stand. When a newer
 * record replaces an older one, applyStatesFromDevice() carries the run-time state over, and
 * isEqualData() tells whether the two differ in the compared fields.
 */
#include "signalling/devices/DeviceInfo.h"

#include "signalling/devices/DeviceInfoContext.h"

namespace {

const RemoteToolType kAllTools[] = {
    RemoteToolType::Takeover,
    RemoteToolType::RemoteFile,
    RemoteToolType::RemoteDeviceInfo,
};

const char* const kStatusNames[] = {
    "Offline", "Online", "Ready", "Connecting", "Connected", "Disconnected",
};

// The source text is "No users"; its English display text differs.
QString noUsersText()
{
    const char* const source = QT_TRANSLATE_NOOP("DeviceInfoContext", "No users");
    const QString translated = DeviceInfoContext::tr(source);
    // tr() returns the source text when it finds no translation, so an unchanged result selects
    // the English wording.
    return translated == QLatin1String(source) ? QStringLiteral("No active users") : translated;
}

} // namespace

const char* DeviceInfoStatusToString(DeviceInfoStatus status)
{
    const int value = static_cast<int>(status);
    if (value < 0 || value >= int(sizeof(kStatusNames) / sizeof(kStatusNames[0])))
        return "";
    return kStatusNames[value];
}

bool DeviceInfo::ToolInfo::equal(const ToolInfo& other) const
{
    return enabled == other.enabled && active == other.active;
}

QVariantMap DeviceInfo::ToolInfo::toVariant() const
{
    return {{QStringLiteral("enabled"), enabled}, {QStringLiteral("active"), active}};
}

bool DeviceInfo::TakeoverToolInfo::equal(const ToolInfo& other) const
{
    // A tool info of another type makes the cast null and counts as different, even if both flags
    // agree.
    const auto* takeover = dynamic_cast<const TakeoverToolInfo*>(&other);
    return takeover && ToolInfo::equal(other) && enabledQad == takeover->enabledQad
        && isSupportNewHuxTakeover == takeover->isSupportNewHuxTakeover
        && lumovVersion == takeover->lumovVersion;
}

QVariantMap DeviceInfo::TakeoverToolInfo::toVariant() const
{
    QVariantMap map = ToolInfo::toVariant();
    map.insert(QStringLiteral("enabledQad"), enabledQad);
    map.insert(QStringLiteral("is_support_new_hux_takeover"), isSupportNewHuxTakeover);
    map.insert(QStringLiteral("lumov_version"), lumovVersion);
    return map;
}

namespace {

// Every tool Ready: one table that records share until one of them changes
// a state (the hash is implicitly shared).
const QHash<RemoteToolType, RemoteToolStatus>& readyToolStatuses()
{
    static const QHash<RemoteToolType, RemoteToolStatus> ready = [] {
        QHash<RemoteToolType, RemoteToolStatus> statuses;
        for (RemoteToolType tool : kAllTools)
            statuses.insert(tool, RemoteToolStatus::Ready);
        return statuses;
    }();
    return ready;
}

// A record's three tool infos in one allocation; each pointer keeps the
// block alive.
struct ToolInfoBlock {
    DeviceInfo::TakeoverToolInfo takeover;
    DeviceInfo::RemoteFileToolInfo remoteFile;
    DeviceInfo::RemoteDeviceInfoToolInfo remoteDeviceInfo;
};

} // namespace

DeviceInfo::DeviceInfo()
    : toolStatuses(readyToolStatuses())
{
    // The aliasing constructor of shared_ptr points at one member but counts references on the
    // whole block. Copying a record copies these pointers, so the copy shares its tool infos with
    // the original until they are replaced.
    const auto block = std::make_shared<ToolInfoBlock>();
    toolInfos.insert(RemoteToolType::Takeover, ToolInfoPtr(block, &block->takeover));
    toolInfos.insert(RemoteToolType::RemoteFile, ToolInfoPtr(block, &block->remoteFile));
    toolInfos.insert(RemoteToolType::RemoteDeviceInfo, ToolInfoPtr(block, &block->remoteDeviceInfo));
}

void DeviceInfo::recalculateStatuses()
{
    bool anyConnecting = false;
    bool anyConnected = false;
    bool anyDisconnected = false;
    // Const iterators keep the hash from detaching, so a record with every tool Ready goes on
    // sharing the common table.
    for (auto it = toolStatuses.cbegin(); it != toolStatuses.cend(); ++it) {
        anyConnecting |= it.value() == RemoteToolStatus::Connecting;
        anyConnected |= it.value() == RemoteToolStatus::Connected;
        anyDisconnected |= it.value() == RemoteToolStatus::Disconnected;
    }

    // One failed session outweighs a connecting one, which outweighs a running one.
    if (anyDisconnected)
        status = DeviceInfoStatus::Disconnected;
    else if (anyConnecting)
        status = DeviceInfoStatus::Connecting;
    else if (anyConnected)
        status = DeviceInfoStatus::Connected;
    else
        status = xmppStatus != XmppStatusNone ? DeviceInfoStatus::Ready : DeviceInfoStatus::Offline;

    // One connecting tool blocks the start of all of them, whereas a connected one blocks only
    // itself. With presence, Takeover Connected and the others Ready, Takeover is inactive and the
    // other two are active; were Takeover Connecting, all three would be inactive.
    const bool startable = !anyConnecting && xmppStatus != XmppStatusNone;
    for (auto it = toolStatuses.cbegin(); it != toolStatuses.cend(); ++it) {
        const auto info = toolInfos.constFind(it.key());
        if (info != toolInfos.cend() && info.value())
            info.value()->active = startable && it.value() == RemoteToolStatus::Ready;
    }
}

// Copies the active flags into this record's own tool infos instead of taking over the pointers,
// which would also bring the older record's enabled flags and lumovVersion. Nothing is
// recalculated: status arrives as the other record had it.
void DeviceInfo::applyStatesFromDevice(const DeviceInfo& other)
{
    if (&other == this)
        return;
    toolStatuses = other.toolStatuses;
    xmppStatus = other.xmppStatus;
    status = other.status;
    for (auto it = toolInfos.cbegin(); it != toolInfos.cend(); ++it) {
        const ToolInfoPtr theirs = other.toolInfos.value(it.key());
        if (it.value() && theirs)
            it.value()->active = theirs->active;
    }
}

// Compares tool infos through their virtual equal(), which includes active, so a freshly parsed
// record can differ from a running one until applyStatesFromDevice() has been called. Presence,
// tool statuses and portalJson are not compared.
bool DeviceInfo::isEqualData(const DeviceInfo& other) const
{
    if (id != other.id || mdmToken != other.mdmToken || idOwner != other.idOwner
        || name != other.name || friendlyName != other.friendlyName || jid != other.jid
        || osType != other.osType || lockType != other.lockType
        || agentVersion != other.agentVersion || ownerId != other.ownerId
        || ownerUsername != other.ownerUsername || ownerEmail != other.ownerEmail
        || companyId != other.companyId || companyName != other.companyName
        || companyEmail != other.companyEmail || companySubdomain != other.companySubdomain
        || loggedInUser != other.loggedInUser)
        return false;

    if (sessions.size() != other.sessions.size())
        return false;
    // Sessions are matched by position: the same sessions in another order count as a change.
    for (size_t i = 0; i < sessions.size(); ++i) {
        const SessionInfo& a = sessions[i];
        const SessionInfo& b = other.sessions[i];
        if (a.userName != b.userName || a.isActive != b.isActive || a.isConsole != b.isConsole
            || a.logonTime != b.logonTime)
            return false;
    }

    for (auto it = toolInfos.cbegin(); it != toolInfos.cend(); ++it) {
        const ToolInfoPtr theirs = other.toolInfos.value(it.key());
        if (!it.value() || !theirs || !it.value()->equal(*theirs))
            return false;
    }
    return true;
}

// Relies on status being up to date, since an offline device shows its owner alone. For owner ann,
// a console session of bob and two active sessions, the text is "ann » bob (+1)".
QString DeviceInfo::usersSummary() const
{
    QString summary = ownerUsername;
    if (status == DeviceInfoStatus::Offline)
        return summary;

    QString consoleUser;
    QString activeUser;
    int activeCount = 0;
    for (const SessionInfo& session : sessions) {
        if (session.isConsole)
            consoleUser = session.userName;
        if (session.isActive) {
            activeUser = session.userName;
            ++activeCount;
        }
    }

    if (!consoleUser.isEmpty())
        summary += QStringLiteral(" \u00BB ") + consoleUser;
    else if (!activeUser.isEmpty())
        summary += QStringLiteral(" \u203A ") + activeUser;
    else if (!loggedInUser.isEmpty())
        summary += QStringLiteral(" \u00BB ") + loggedInUser;
    else
        summary += QStringLiteral(" \u2039\u203A ") + noUsersText();

    if (activeCount >= 2)
        summary += QStringLiteral(" (+%1)").arg(activeCount - 1);
    return summary;
}

QString DeviceInfo::displayName() const
{
    if (!friendlyName.isEmpty())
        return friendlyName;
    if (!name.isEmpty())
        return name;
    return QStringLiteral("{name}");
}

bool DeviceInfo::hasSessionInProgress() const
{
    // Disconnected counts as well as Connecting and Connected, so a failed session is in progress
    // until its tool is set back to Ready.
    for (auto it = toolStatuses.cbegin(); it != toolStatuses.cend(); ++it)
        if (it.value() != RemoteToolStatus::Ready)
            return true;
    return false;
}

QString DeviceInfo::deviceJson() const
{
    return QString::fromUtf8(portalJson.text());
}
