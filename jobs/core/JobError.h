#pragma once

#include "remote/proto/ProtocolTypes.h"
#include "signalling/devices/DeviceInfo.h"

#include <QString>

namespace jobs {

// Why a job ended. Each code has a log name and a user text (JobError.cpp
// holds the table); 0 and 4 are fixed numbers the file manager relies on.
struct JobErrorCodes
{
    enum JobError : int {
        NO_ERROR = 0,
        DEVICE_NOT_FOUND = 1,
        DEVICE_OFFLINE = 2,
        PORTAL_ERROR = 3,
        FILE_TRANSFER_FORBIDDEN = 4,
        SESSION_FAILED = 5,
        DENIED = 6,
        APPROVAL_TIMEOUT = 7,
        DEVICE_BUSY = 8,
        NO_ANSWER = 9,
        VIEWER_FAILED = 10,
        ABORTED = 11,
        // Refusals of the portal's takeover link.
        TAKEOVER_NOT_SUPPORTED = 12,
        OUT_OF_SCOPE = 13,
        FORBIDDEN_BY_ACCESS_SETTINGS = 14,
        DISABLED_BY_SERVER = 15,
    };
};
using JobError = JobErrorCodes::JobError;

// "NO_ERROR", "DEVICE_NOT_FOUND", ...; "?" for an unknown value.
const char* jobErrorName(JobError error);
// The translated text for the user; SESSION_FAILED tells what the session
// error means (its code is for the log, not the user). Empty for NO_ERROR,
// ABORTED and unknown values: nothing to tell.
QString jobErrorText(JobError error, remote::proto::SessionError sessionError);
// The job error of a session that ended before its job was linked.
JobError jobErrorOfSession(remote::proto::SessionError sessionError);
// "Takeover failed to start.", "File transfer failed to start." or
// "Device info failed to start." (translated).
QString startFailureText(RemoteToolType tool);

} // namespace jobs
