/*
 * Turns each file operation into a JSON message and hands it to the inherited query(). Where the
 * caller expects an answer, answerTo() joins the callback to a reader that rebuilds the record
 * from the reply. Status reports, pauses and similar one-way messages go through notify(), which
 * discards any answer. The bodies come from the writers in filesysmessages or, when a few members
 * are enough, are built in place.
 */
#include "remote/handler/FileSysTransmitter.h"

#include "remote/filesys/RecordJson.h"
#include "remote/handler/DataMessages.h"
#include "remote/handler/FileSysCommands.h"
#include "remote/handler/FileSysMessages.h"
#include "remote/handler/HandlerNames.h"

#include <QTimer>

namespace remote::handler {

using namespace remote::filesys;
namespace msg = filesysmessages;

namespace {

// The largest value a signed 32-bit integer holds, so the count still fits where it is read as an
// int.
constexpr quint32 kAllEntries = 2147483647u;

// Works on its own copy of the message. The error member is written for a success too, so its
// presence alone does not mean failure.
QJsonObject withError(QJsonObject message, const base::Error& error)
{
    message.insert(DATA_ERROR_INFO, base::serialize<QJsonObject>(error).first);
    return message;
}

} // namespace

FileSysTransmitter::FileSysTransmitter()
    : FileSysProvider(LOCAL)
{
}

// Members of `extra` land at the top level of the message, beside the query and not inside it.
// They are inserted last, so one with the same name as an envelope member replaces it.
void FileSysTransmitter::notify(const QString& command, const QJsonObject& query, const QJsonObject& extra)
{
    QJsonObject message = msg::command(command, query);
    for (auto member = extra.begin(); member != extra.end(); ++member)
        message.insert(member.key(), member.value());
    // The parameter `query` hides the inherited method of that name, hence the explicit this->.
    this->query(message, [](const QJsonObject&) {});
}

// Asks for a refreshed listing in a single page; the members not set here keep the defaults of
// FileListRequest.
void FileSysTransmitter::fetchFiles(const QString& path, FileListCallback cb)
{
    FileListRequest request;
    request.path = path;
    request.refresh = true;
    request.count = kAllEntries;
    fetchFilesEx(request, std::move(cb));
}

void FileSysTransmitter::fetchFilesEx(const FileListRequest& request, FileListCallback cb)
{
    query(msg::command(CMD_FILE_LIST, msg::writeListQuery(request)), answerTo(std::move(cb), msg::readListReply));
}

void FileSysTransmitter::fetchVolumes(VolumeListCallback cb)
{
    // QJsonValue has no constructor for an unsigned 32-bit value, and passing one would be
    // ambiguous. A double holds 2147483647 exactly.
    query(msg::command(CMD_DRIVE_LIST, QJsonObject{{CMD_OPT_OFFSET, 0}, {CMD_OPT_COUNT, double(kAllEntries)}}),
          answerTo(std::move(cb), msg::readVolumesReply));
}

void FileSysTransmitter::canonicalizePath(const QString&, PathCallback)
{
}

// The reply object as a whole is the serialized record, so it is deserialized directly; only the
// record is taken from the resulting pair.
void FileSysTransmitter::erase(const QString& path, FileOperationCallback cb)
{
    query(msg::command(CMD_FILE_ERASE, QJsonObject{{CMD_OPT_PATH, path}}),
          answerTo(std::move(cb), [](const QJsonObject& reply) {
              return base::deserialize<FileOperationResponse>(reply).first;
          }));
}

void FileSysTransmitter::rename(const QString& path, const QString& newPath, bool overwrite, FileOperationCallback cb)
{
    query(msg::command(CMD_FILE_RENAME,
                       QJsonObject{{CMD_OPT_PATH, path}, {CMD_OPT_NEW_PATH, newPath}, {CMD_OPT_OVERWRITE, overwrite}}),
          answerTo(std::move(cb), [](const QJsonObject& reply) {
              return base::deserialize<FileOperationResponse>(reply).first;
          }));
}

// The zero-delay timer runs the callback from the event loop, never inside copy(), so callers see
// the same order as with a real answer.
void FileSysTransmitter::copy(const QString&, const QString&, bool, FileOperationCallback cb)
{
    // Has to be checked before the timer is set, because the lambda dereferences the callback
    // unconditionally.
    if (!cb)
        return;
    // Like any answer, it reaches the caller also after this transmitter is gone.
    QTimer::singleShot(0, [cb] {
        (*cb)(base::make_result(FileOperationResponse(),
                                base::Error(base::NOT_SUPPORTED, QStringLiteral("Data request is not supported"))));
    });
}

void FileSysTransmitter::makeDir(const MakeDirRequest& request, FileOperationCallback cb)
{
    query(msg::command(CMD_MAKE_DIR, msg::writeMakeDirQuery(request)),
          answerTo(std::move(cb), [](const QJsonObject& reply) {
              return base::deserialize<FileOperationResponse>(reply).first;
          }));
}

// The transfer reader also needs the form, so a lambda supplies it; the form must match the
// command, since it decides which members are read.
void FileSysTransmitter::upload(const FileTransferRequest& request, FileTransferCallback resultCb, FileTransferCallback)
{
    query(msg::command(CMD_FILE_UPLOAD, msg::writeUploadQuery(request)),
          answerTo(std::move(resultCb), [](const QJsonObject& reply) {
              return msg::readTransferReply(reply, msg::TransferForm::Upload);
          }));
}

// Unlike an upload's reply, this one is read without flags and permissions.
void FileSysTransmitter::download(const FileTransferRequest& request, FileTransferCallback resultCb,
                                  FileTransferCallback)
{
    query(msg::command(CMD_FILE_DOWNLOAD, msg::writeDownloadQuery(request)),
          answerTo(std::move(resultCb), [](const QJsonObject& reply) {
              return msg::readTransferReply(reply, msg::TransferForm::Download);
          }));
}

void FileSysTransmitter::transferStatus(const QString& token, FileTransferCallback cb)
{
    query(msg::command(CMD_TRANSFER_STATUS, QJsonObject{{CMD_OPT_TOKEN, token}}),
          answerTo(std::move(cb), [](const QJsonObject& reply) {
              return msg::readTransferReply(reply, msg::TransferForm::Status);
          }));
}

// A query with an answer, unlike transferPause(): the reply is read in the same form as
// transferStatus(), so the caller gets the transfer's stage and amounts.
void FileSysTransmitter::transferCancel(const QString& token, FileTransferCallback cb)
{
    query(msg::command(CMD_TRANSFER_CANCEL, QJsonObject{{CMD_OPT_TOKEN, token}}),
          answerTo(std::move(cb), [](const QJsonObject& reply) {
              return msg::readTransferReply(reply, msg::TransferForm::Status);
          }));
}

// Splits the result: the record becomes the query body, the error a top-level member next to it.
void FileSysTransmitter::transferProgress(const FileTransferResponseResult& progress)
{
    notify(CMD_TRANSFER_PROGRESS, msg::writeTransferNotice(progress.first), withError({}, progress.second));
}

// Same body writer as transferProgress(); only the command tells the two apart here.
void FileSysTransmitter::transferAdjust(const FileTransferResponseResult& adjustment)
{
    notify(CMD_TRANSFER_ADJUST, msg::writeTransferNotice(adjustment.first), withError({}, adjustment.second));
}

void FileSysTransmitter::transferPause(const FileTransferPauseRequest& request)
{
    notify(CMD_TRANSFER_PAUSE, QJsonObject{{CMD_OPT_TOKEN, request.token}});
}

void FileSysTransmitter::transferResume(const FileTransferResumeRequest& request)
{
    notify(CMD_TRANSFER_RESUME, msg::writeResumeQuery(request));
}

void FileSysTransmitter::eraseMultiple(const MultipleItemsEraseRequest& request, MultipleItemsEraseCallback resultCb,
                                       MultipleItemsEraseCallback)
{
    query(msg::command(CMD_ERASE_MULTIPLE, msg::writeEraseQuery(request)),
          answerTo(std::move(resultCb), msg::readEraseReply));
}

// Sent one-way, so unlike transferCancel() it gives the caller no reply to wait for.
void FileSysTransmitter::eraseMultipleCancel(const QString& token)
{
    notify(CMD_ERASE_MULTIPLE_CANCEL, QJsonObject{{CMD_OPT_TOKEN, token}});
}

void FileSysTransmitter::eraseMultipleProgress(const MultipleItemsEraseResponseResult& progress)
{
    notify(CMD_ERASE_MULTIPLE_PROGRESS, msg::writeEraseNotice(progress.first), withError({}, progress.second));
}

// The decision stays nested under its own member instead of being merged, so its keys cannot
// collide with the token.
void FileSysTransmitter::eraseMultipleAdjust(const QString& token, const QJsonObject& decision)
{
    notify(CMD_ERASE_MULTIPLE_ADJUST, QJsonObject{{CMD_OPT_TOKEN, token}, {CMD_OPT_NAME, decision}});
}

} // namespace remote::handler
