/*
 * Turns job errors and session errors into log names and translated user texts. Two constant
 * tables hold the untranslated strings, and small helpers search them row by row. For a failed
 * session, jobErrorText first asks jobErrorOfSession whether a job error says the same, and only
 * then takes the session error's own text. Translation happens at each call, so a text follows the
 * translators installed at that moment. startFailureText stands apart from the tables and uses the
 * context "app::strings".
 */
#include "jobs/core/JobError.h"

#include "remote/proto/SessionErrors.h"

#include <QCoreApplication>


namespace jobs {

namespace {

// One row of the job error table. The strings are literals with static lifetime, so pointers to
// them may be handed out freely. QT_TRANSLATE_NOOP only marks a text for the translation tools;
// the lookup itself is left to jobErrorText.
struct ErrorEntry
{
    JobError code;
    const char* name;
    // Null where the table has nothing to show: NO_ERROR and ABORTED then give an empty string,
    // while SESSION_FAILED is answered before its row is read.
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
    // Its text is that of the session error (kSessionFailures below).
    {JobError::SESSION_FAILED, "SESSION_FAILED", nullptr},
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

// One row of the session error table, again with the source text only.
struct SessionFailure
{
    remote::proto::SessionError error;
    const char* text;
};

// What a session error means to a technician, for the errors that have no
// job error of their own (jobErrorOfSession); the code itself goes to the
// log. Same context as the job errors.
const SessionFailure kSessionFailures[] = {
    {remote::proto::OK, QT_TRANSLATE_NOOP("ConnectionJob", "The session ended before it started.")},
    {remote::proto::INCOMPATIBLE_PROTOCOL,
     QT_TRANSLATE_NOOP("ConnectionJob", "The device's agent does not support this. It may need an update.")},
    {remote::proto::INVALID_ACCOUNT,
     QT_TRANSLATE_NOOP("ConnectionJob", "The device's agent could not verify this session.")},
    {remote::proto::CHANNEL_CONNECTION_ERROR,
     QT_TRANSLATE_NOOP("ConnectionJob", "The connection to the device was lost.")},
    {remote::proto::SIGNALING_ERROR,
     QT_TRANSLATE_NOOP("ConnectionJob", "The device could not be reached through the server.")},
    {remote::proto::MAX_SESSION_LENGTH,
     QT_TRANSLATE_NOOP("ConnectionJob", "The session reached the longest time the device allows.")},
    {remote::proto::HOST_CONFIGURATION_ERROR,
     QT_TRANSLATE_NOOP("ConnectionJob", "The device's agent is not set up for this. Check its configuration.")},
    {remote::proto::UNKNOWN_ERROR, QT_TRANSLATE_NOOP("ConnectionJob", "An unexpected error occurred on the device.")},
    {remote::proto::END_SESSION, QT_TRANSLATE_NOOP("ConnectionJob", "The session was ended on the device.")},
    {remote::proto::SESSION_TIMEOUT,
     QT_TRANSLATE_NOOP("ConnectionJob", "The session expired due to inactivity.")},
    {remote::proto::INCOMPATIBLE_CONTENT,
     QT_TRANSLATE_NOOP("ConnectionJob", "The device's agent does not offer this tool. It may need an update.")},
};

// The untranslated text of a session error of the table; an error outside
// it is told as the unexpected one.
const char* sessionFailureSource(remote::proto::SessionError sessionError)
{
    // The table must keep its UNKNOWN_ERROR row: only that row sets this pointer, and the return
    // after the loop reads through it.
    const SessionFailure* unexpected = nullptr;
    for (const SessionFailure& failure : kSessionFailures) {
        if (failure.error == sessionError)
            return failure.text;
        // Noted in passing, because the wanted row may still follow. For END_SESSION the loop
        // remembers the UNKNOWN_ERROR row, goes on and returns the text of the next row.
        if (failure.error == remote::proto::UNKNOWN_ERROR)
            unexpected = &failure;
    }
    return unexpected->text;
}

// Compares codes instead of using them as an index, so the rows need not follow the enum's
// numbers. A value without a row gives null, which both callers check.
const ErrorEntry* entryOf(JobError error)
{
    for (const ErrorEntry& entry : kErrors) {
        if (entry.code == error)
            return &entry;
    }
    return nullptr;
}

} // namespace

// The result is never null and needs no freeing, so it can go straight into a "%s" of a log line.
const char* jobErrorName(JobError error)
{
    const ErrorEntry* entry = entryOf(error);
    return entry ? entry->name : "?";
}

// The session error counts only together with SESSION_FAILED; for other job errors it changes
// nothing.
QString jobErrorText(JobError error, remote::proto::SessionError sessionError)
{
    // A failed session tells what its error means: the job error's text
    // when the error stands for one, else its own.
    if (error == JobError::SESSION_FAILED) {
        // For example, HOST_OVERLOAD stands for DEVICE_BUSY and gives "The device is busy with
        // another session.", while SESSION_TIMEOUT stays SESSION_FAILED and gives its own text
        // about inactivity.
        const JobError standsFor = jobErrorOfSession(sessionError);
        // This check also ends the recursion: the inner call gets another code than SESSION_FAILED
        // and goes on to the table.
        if (standsFor != JobError::SESSION_FAILED)
            return jobErrorText(standsFor, sessionError);
        return QCoreApplication::translate("ConnectionJob", sessionFailureSource(sessionError));
    }
    const ErrorEntry* entry = entryOf(error);
    if (!entry || !entry->text)
        return QString();
    // The context must match the one in the table's markers; otherwise the lookup finds no
    // translation and returns the English source.
    return QCoreApplication::translate("ConnectionJob", entry->text);
}

// A session error handled here no longer reaches kSessionFailures, so a row for it there would go
// unread. An error in neither place is told with the UNKNOWN_ERROR text.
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
    // Without a default label a compiler can warn when a new tool has no text; a value outside the
    // cases falls through to the empty string.
    switch (tool) {
    case RemoteToolType::Takeover: return QCoreApplication::translate("app::strings", "Takeover failed to start.");
    case RemoteToolType::RemoteFile: return QCoreApplication::translate("app::strings", "File transfer failed to start.");
    case RemoteToolType::RemoteDeviceInfo:
        return QCoreApplication::translate("app::strings", "Device info failed to start.");
    }
    return QString();
}

} // namespace jobs
