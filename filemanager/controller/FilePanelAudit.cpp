// The audit records and log-collector events a panel writes for each file
// operation it completed, failed or not, and for each alias change.

#include "filemanager/controller/FilePanelController.h"
#include "foundation/telemetry/AuditLogger.h"
#include "foundation/telemetry/MirvakLogger.h"
#include "jobs/audit/LogFileOperation.h"
#include "jobs/audit/MirvakEvents.h"

#include <QDateTime>
#include <QJsonObject>

using namespace app::mirvak;
using app::audit::FileType;
using remote::base::Error;

namespace {

FileType fileTypeOf(bool isDir)
{
    return isDir ? FileType::Folder : FileType::File;
}

// The common part of a delete, rename and new-folder record.
template <typename Record>
void fillOperation(Record& record, const ConnectionJob::ConnectionJobInfo& job, bool remote, FileType type,
                   qint64 endedAt, const Error& error, const QString& text)
{
    // A template, so that the delete, rename and new-folder records can share these steps. The
    // caller passes the end time in milliseconds since the epoch and the result text, because each
    // operation words its errors differently; paths are added by the caller afterwards.
    record.init(job.deviceId, job.deviceName);
    record.remote = remote;
    record.fileType(type);
    record.fileSessionId(job.fileSessionId);
    record.fileOperationEnd(endedAt);
    record.fileOperationStatus(int(error.errorCode()), text);
}

// The error form is chosen by the error code; its number is the integer code.
void sendOperationEvent(const QString& name, const QString& sessionId, const Error& error, QJsonObject values)
{
    // OK gives an "info" event with the completed message; any other code gives an "error" event
    // whose message holds the number and the error's own text.
    const bool failed = error.errorCode() != remote::base::OK;
    // The values arrive as a copy that already holds the caller's labels. insert() replaces an
    // existing entry, so a caller's value under one of these common keys would be overwritten.
    values.insert(KEY_TYPE, failed ? QStringLiteral("error") : QStringLiteral("info"));
    values.insert(KEY_NAME, name);
    values.insert(KEY_MESSAGE, failed ? messageFailed(int(error.errorCode()), error.text()) : messageCompleted());
    values.insert(KEY_JOB_SID, sessionId);
    telemetry::mirvak::MirvakLogger::instance().sendMessage(values);
}

} // namespace

// Reports one deletion twice: as an audit record and as a log event. Both take the session id from
// m_jobInfo, so setJobInfo has to come first for them to name the session.
void FilePanelController::logFileDelete(const QString& path, const Error& error, bool isDir)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    app::audit::LogFileDelete record;
    // The description is looked up from an Error rebuilt from the code alone, so the original
    // error's own text stays out of the audit record. The event below gets the full error and
    // carries that text.
    fillOperation(record, m_jobInfo, isRemote(), fileTypeOf(isDir), now, error,
                  errorMessageFileDelete(Error(error.errorCode())).description);
    record.fileName(path);
    telemetry::audit::AuditLogger::instance().sendMessage(record.toJson());

    // The event name depends on side and kind together: deleting a folder on the remote side gives
    // NAME_REMOTE_DELETE_FOLDER, a local file NAME_LOCAL_DELETE_FILE.
    const QString name = isRemote() ? (isDir ? NAME_REMOTE_DELETE_FOLDER : NAME_REMOTE_DELETE_FILE)
                                    : (isDir ? NAME_LOCAL_DELETE_FOLDER : NAME_LOCAL_DELETE_FILE);
    // Labels and values go in numbered pairs: the label says what the value with the same number
    // holds.
    sendOperationEvent(name, m_jobInfo.fileSessionId, error, {{KEY_LABEL1, LABEL_PATH}, {KEY_VALUE1, path}});
}

// Follows the same steps as a deletion but carries two paths. Whether the rename was allowed to
// overwrite is not recorded.
void FilePanelController::logFileRename(const QString& srcPath, const QString& dstPath, const Error& error,
                                        bool /*overwrite*/, bool isDir)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    app::audit::LogFileRename record;
    fillOperation(record, m_jobInfo, isRemote(), fileTypeOf(isDir), now, error,
                  errorMessageFileRename(Error(error.errorCode())).description);
    record.fileNames(srcPath, dstPath);
    telemetry::audit::AuditLogger::instance().sendMessage(record.toJson());

    const QString name = isRemote() ? (isDir ? NAME_REMOTE_RENAME_FOLDER : NAME_REMOTE_RENAME_FILE)
                                    : (isDir ? NAME_LOCAL_RENAME_FOLDER : NAME_LOCAL_RENAME_FILE);
    // The first pair holds the old path and the second the new one, in the same order as in the
    // audit record.
    sendOperationEvent(name, m_jobInfo.fileSessionId, error,
                       {{KEY_LABEL1, LABEL_SOURCE}, {KEY_VALUE1, srcPath}, {KEY_LABEL2, LABEL_DEST}, {KEY_VALUE2, dstPath}});
}

void FilePanelController::logMakeDir(const QString& path, const Error& error)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    app::audit::LogFileMakeDir record;
    // The type is fixed to Folder, as this operation makes nothing else, so there is no isDir to
    // pass in.
    fillOperation(record, m_jobInfo, isRemote(), FileType::Folder, now, error,
                  errorMessageMakeDir(Error(error.errorCode())).description);
    record.dirName(path);
    telemetry::audit::AuditLogger::instance().sendMessage(record.toJson());

    sendOperationEvent(isRemote() ? NAME_REMOTE_MAKE_FOLDER : NAME_LOCAL_MAKE_FOLDER, m_jobInfo.fileSessionId, error,
                       {{KEY_LABEL1, LABEL_PATH}, {KEY_VALUE1, path}});
}

// An alias change has no error and no end time, so the record is filled by hand here and not
// through fillOperation.
void FilePanelController::logAliasChanged(const QString& path, const QString& oldAlias, const QString& newAlias)
{
    app::audit::LogFileFavorite record;
    record.init(m_jobInfo.deviceId, m_jobInfo.deviceName);
    record.remote = isRemote();
    record.fileType(FileType::Folder);
    record.fileSessionId(m_jobInfo.fileSessionId);
    record.alias(path, oldAlias, newAlias);
    telemetry::audit::AuditLogger::instance().sendMessage(record.toJson());

    // The two aliases decide the event: from empty to "Docs" is an addition, from "Docs" to empty
    // a deletion, from "Docs" to "Work" a change. The old alias is tested first, so two empty ones
    // would count as an addition.
    QString name;
    if (oldAlias.isEmpty())
        name = isRemote() ? NAME_REMOTE_ADD_ALIAS : NAME_LOCAL_ADD_ALIAS;
    else if (newAlias.isEmpty())
        name = isRemote() ? NAME_REMOTE_DELETE_ALIAS : NAME_LOCAL_DELETE_ALIAS;
    else
        name = isRemote() ? NAME_REMOTE_CHANGE_ALIAS : NAME_LOCAL_CHANGE_ALIAS;
    // Sent through info() directly, with no type or message entry set here. The source label marks
    // the old alias and the destination label the new one, after the folder's path.
    telemetry::mirvak::MirvakLogger::instance().info(QJsonObject{{KEY_NAME, name},
                                                                 {KEY_JOB_SID, m_jobInfo.fileSessionId},
                                                                 {KEY_LABEL1, LABEL_PATH},
                                                                 {KEY_VALUE1, path},
                                                                 {KEY_LABEL2, LABEL_SOURCE},
                                                                 {KEY_VALUE2, oldAlias},
                                                                 {KEY_LABEL3, LABEL_DEST},
                                                                 {KEY_VALUE3, newAlias}});
}
