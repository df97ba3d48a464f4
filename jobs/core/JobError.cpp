#include "jobs/core/JobError.h"

#include "remote/proto/SessionErrors.h"

#include <QCoreApplication>


namespace jobs {

namespace {

struct ErrorEntry
{
    JobError code;
    const char* name;
    const char* text;
};

// Texts are translated in the context "ConnectionJob".
const ErrorEntry kErrors[] = {
    {JobError::NO_ERROR, "NO_ERROR", nullptr},
    {JobError::DEVICE_NOT_FOUND, "DEVICE_NOT_FOUND",
     QT_TRANSLATE_NOOP("ConnectionJob", "The customer doesn't have the specified device.")},
    {JobError::DEVICE_OFFLINE, "DEVICE_OFFLINE", QT_TRANSLATE_NOOP("ConnectionJob", "The device is offline.")},
    {JobError::PORTAL_ERROR, "PORTAL_ERROR",
     QT_TRANSLATE_NOOP("ConnectionJob", "The portal did not give the connection data.")},
    {JobError::FILE_TRANSFER_FORBIDDEN, "FILE_TRANSFER_FORBIDDEN",
     QT_TRANSLATE_NOOP("ConnectionJob", "File transfer is not allowed on this device.")},
    {JobError::SESSION_FAILED, "SESSION_FAILED", QT_TRANSLATE_NOOP("ConnectionJob", "The session failed (%1).")},
    {JobError::DENIED, "DENIED", QT_TRANSLATE_NOOP("ConnectionJob", "The connection was declined on the device.")},
    {JobError::APPROVAL_TIMEOUT, "APPROVAL_TIMEOUT",
     QT_TRANSLATE_NOOP("ConnectionJob", "The connection was not approved in time.")},
    {JobError::DEVICE_BUSY, "DEVICE_BUSY", QT_TRANSLATE_NOOP("ConnectionJob", "The device is busy with another session.")},
    {JobError::NO_ANSWER, "NO_ANSWER", QT_TRANSLATE_NOOP("ConnectionJob", "The device does not answer.")},
    {JobError::VIEWER_FAILED, "VIEWER_FAILED", QT_TRANSLATE_NOOP("ConnectionJob", "The viewer could not be started.")},
    {JobError::ABORTED, "ABORTED", nullptr},
    {JobError::TAKEOVER_NOT_SUPPORTED, "TAKEOVER_NOT_SUPPORTED",
     QT_TRANSLATE_NOOP("ConnectionJob", "The device does not support remote control.")},
    {JobError::OUT_OF_SCOPE, "OUT_OF_SCOPE", QT_TRANSLATE_NOOP("ConnectionJob", "The device is out of your scope.")},
    {JobError::FORBIDDEN_BY_ACCESS_SETTINGS, "FORBIDDEN_BY_ACCESS_SETTINGS",
     QT_TRANSLATE_NOOP("ConnectionJob", "Remote control is forbidden by the device's access settings.")},
    {JobError::DISABLED_BY_SERVER, "DISABLED_BY_SERVER",
     QT_TRANSLATE_NOOP("ConnectionJob", "Remote control is disabled by the server.")},
};

const ErrorEntry* entryOf(JobError error)
{
    for (const ErrorEntry& entry : kErrors) {
        if (entry.code == error)
            return &entry;
    }
    return nullptr;
}

} // namespace

const char* jobErrorName(JobError error)
{
    const ErrorEntry* entry = entryOf(error);
    return entry ? entry->name : "?";
}

QString jobErrorText(JobError error, remote::proto::SessionError sessionError)
{
    const ErrorEntry* entry = entryOf(error);
    if (!entry || !entry->text)
        return QString();
    const QString text = QCoreApplication::translate("ConnectionJob", entry->text);
    if (error == JobError::SESSION_FAILED)
        return text.arg(QLatin1String(remote::proto::sessionErrorToString(sessionError)));
    return text;
}

JobError jobErrorOfSession(remote::proto::SessionError sessionError)
{
    using namespace remote::proto;
    switch (sessionError) {
    case PEER_IS_OFFLINE: return JobError::DEVICE_OFFLINE;
    case SESSION_REJECTED:
    case AUTHENTICATION_FAILED: return JobError::DENIED;
    case SESSION_REJECTED_BY_TIMEOUT: return JobError::APPROVAL_TIMEOUT;
    case HOST_OVERLOAD: return JobError::DEVICE_BUSY;
    case SIGNALING_TIMEOUT: return JobError::NO_ANSWER;
    default: return JobError::SESSION_FAILED;
    }
}

QString startFailureText(RemoteToolType tool)
{
    switch (tool) {
    case RemoteToolType::Takeover: return QCoreApplication::translate("app::strings", "Takeover failed to start.");
    case RemoteToolType::RemoteFile: return QCoreApplication::translate("app::strings", "File transfer failed to start.");
    case RemoteToolType::RemoteDeviceInfo:
        return QCoreApplication::translate("app::strings", "Device info failed to start.");
    }
    return QString();
}

} // namespace jobs
