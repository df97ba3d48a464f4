/*
 * Serves a peer's file commands: the constructor registers each with the description it needs, and
 * its handler turns the message's query into a provider request and the provider's answer into a
 * JSON reply. Commands with a result hand the provider a callback that owns the reply function, so
 * the answer may come later. Cancel, pause, resume, adjust and progress messages are acknowledged
 * with an empty object as soon as the provider call returns. In the other direction, queries leave
 * through the transmitter, whose query function points at this handler until the destructor clears
 * it.
 */
#include "remote/handler/FileSysHandler.h"

#include "foundation/telemetry/MirvakLogger.h"
#include "remote/filesys/RecordJson.h"
#include "remote/handler/DataMessages.h"
#include "remote/handler/FileSysCommands.h"
#include "remote/handler/FileSysMessages.h"
#include "remote/handler/FileSysTransmitter.h"
#include "remote/handler/HandlerNames.h"

namespace remote::handler {

using namespace remote::filesys;
namespace msg = filesysmessages;

namespace {

const QString kLogName = QStringLiteral("name");
const QString kLogFileName = QStringLiteral("f_name");
const QString kLogMessage = QStringLiteral("message");

QJsonObject operationReply(const FileOperationResponse& response)
{
    return base::serialize<QJsonObject>(response).first;
}

// The log-collector records of one transfer: "<kind> started" before the
// provider is asked, "<kind> complete" or "<kind> error" after each answer.
class TransferLog
{
public:
    TransferLog(const QString& kind, const QString& path) : m_kind(kind), m_path(path) {}

    void started() const
    {
        telemetry::mirvak::MirvakLogger::instance().info(
            QJsonObject{{kLogName, m_kind + QStringLiteral(" started")}, {kLogFileName, m_path}});
    }

    // Goes by the error code alone: any code but OK gives an error record with the error's text,
    // so a failed upload is logged as "upload error".
    void answered(const base::Error& error) const
    {
        auto& logger = telemetry::mirvak::MirvakLogger::instance();
        if (error.errorCode() != base::OK) {
            logger.error(QJsonObject{{kLogName, m_kind + QStringLiteral(" error")},
                                     {kLogMessage, error.text()},
                                     {kLogFileName, m_path}});
        } else {
            logger.info(QJsonObject{{kLogName, m_kind + QStringLiteral(" complete")}, {kLogFileName, m_path}});
        }
    }

private:
    QString m_kind;
    QString m_path;
};

// Builds the callback for upload and download, whose replies need the form and the path besides
// the result. It is evaluated as an argument of the provider call, so the "started" record is
// written before the provider is entered. The callback holds copies and no pointer to the handler
// or the request, both of which may be gone when it runs.
FileTransferCallback answeringTransfer(DataHandler::ReplyFunction reply, msg::TransferForm form, const QString& kind,
                                       const QString& path)
{
    const TransferLog log(kind, path);
    log.started();
    return common::makeCallback<FileTransferResponseResult>(
        [reply = std::move(reply), form, path, log](const FileTransferResponseResult& result) {
            // The reply goes out before the log record. On failure too the body is written from
            // result.first, and resultAnswer gets the error next to it.
            reply(msg::resultAnswer(msg::writeTransferReply(result.first, form, path), result.second));
            log.answered(result.second);
        });
}

} // namespace

FileSysHandler::FileSysHandler(std::shared_ptr<FileSysProvider> provider, proto::ClientType clientType)
    : ProviderDataHandler<FileSysProvider>(std::move(provider), proto::REMOTE_FILE, clientType)
    , m_transmitter(std::make_shared<FileSysTransmitter>())
{
    // Captures a plain this, while the transmitter is shared and can outlive the handler; that is
    // why the destructor has to reset the function. It is set before setPeer, so the provider
    // receives a transmitter that can already send.
    m_transmitter->setQueryFunction([this](QJsonObject query, DataTransmitter::ReplyFunction reply) {
        sendQuery(std::move(query), std::move(reply));
    });
    m_provider->setPeer(m_transmitter);

    using namespace std::placeholders;
    // Turns a member function into a table entry: the one for onFileList, called with (data,
    // reply), runs this->onFileList(data, reply). It holds a plain this and is usable only while
    // the handler lives.
    const auto bind = [this](void (FileSysHandler::*member)(const QJsonObject&, ReplyFunction)) {
        return MemberHandler(std::bind(member, this, _1, _2));
    };
    // A new command needs a line here besides its method. The description names the right it asks
    // for: listing, control, upload or download. Commands that follow up a running transfer or
    // erase by its token, and the peer's notices, are entered with DESCRIPTION_NONE.
    addServed(CMD_DRIVE_LIST, proto::DESCRIPTION_LIST, bind(&FileSysHandler::onDriveList));
    addServed(CMD_FILE_LIST, proto::DESCRIPTION_LIST, bind(&FileSysHandler::onFileList));
    addServed(CMD_PATH_CANONICALIZE, proto::DESCRIPTION_LIST, bind(&FileSysHandler::onPathCanonicalize));
    addServed(CMD_FILE_ERASE, proto::DESCRIPTION_CONTROL, bind(&FileSysHandler::onFileErase));
    addServed(CMD_FILE_RENAME, proto::DESCRIPTION_CONTROL, bind(&FileSysHandler::onFileRename));
    addServed(CMD_MAKE_DIR, proto::DESCRIPTION_CONTROL, bind(&FileSysHandler::onMakeDir));
    addServed(CMD_ERASE_MULTIPLE, proto::DESCRIPTION_CONTROL, bind(&FileSysHandler::onEraseMultiple));
    addServed(CMD_FILE_UPLOAD, proto::DESCRIPTION_UPLOAD, bind(&FileSysHandler::onFileUpload));
    addServed(CMD_FILE_DOWNLOAD, proto::DESCRIPTION_DOWNLOAD, bind(&FileSysHandler::onFileDownload));
    addServed(CMD_TRANSFER_STATUS, proto::DESCRIPTION_NONE, bind(&FileSysHandler::onTransferStatus));
    addServed(CMD_TRANSFER_PROGRESS, proto::DESCRIPTION_NONE, bind(&FileSysHandler::onTransferProgress));
    addServed(CMD_TRANSFER_ADJUST, proto::DESCRIPTION_NONE, bind(&FileSysHandler::onTransferAdjust));
    addServed(CMD_TRANSFER_CANCEL, proto::DESCRIPTION_NONE, bind(&FileSysHandler::onTransferCancel));
    addServed(CMD_TRANSFER_PAUSE, proto::DESCRIPTION_NONE, bind(&FileSysHandler::onTransferPause));
    addServed(CMD_TRANSFER_RESUME, proto::DESCRIPTION_NONE, bind(&FileSysHandler::onTransferResume));
    addServed(CMD_ERASE_MULTIPLE_CANCEL, proto::DESCRIPTION_NONE, bind(&FileSysHandler::onEraseMultipleCancel));
    addServed(CMD_ERASE_MULTIPLE_ADJUST, proto::DESCRIPTION_NONE, bind(&FileSysHandler::onEraseMultipleAdjust));
    addServed(CMD_ERASE_MULTIPLE_PROGRESS, proto::DESCRIPTION_NONE, bind(&FileSysHandler::onEraseMultipleProgress));
}

FileSysHandler::~FileSysHandler()
{
    // Whoever still holds the transmitter can no longer send through us.
    m_transmitter->setQueryFunction({});
}

void FileSysHandler::freeze()
{
    if (m_provider)
        m_provider->freezeProvider();
}

void FileSysHandler::setImpersonation(proto::ImpersonationType type)
{
    m_impersonation = type;
    m_provider->setImpersonation(type);
}

// ---- commands with a result ---------------------------------------------------

void FileSysHandler::onDriveList(const QJsonObject&, ReplyFunction reply)
{
    m_provider->fetchVolumes(answering<VolumeListResult>(std::move(reply), msg::writeVolumesReply));
}

void FileSysHandler::onFileList(const QJsonObject& data, ReplyFunction reply)
{
    // Fields the query leaves out get the reader's defaults: a query with a path alone asks for up
    // to 2147483647 entries from offset 0 in the default sort order.
    m_provider->fetchFilesEx(msg::readListQuery(msg::queryOf(data)),
                             answering<FileListResult>(std::move(reply), msg::writeListReply));
}

void FileSysHandler::onPathCanonicalize(const QJsonObject& data, ReplyFunction reply)
{
    m_provider->canonicalizePath(msg::queryOf(data).value(CMD_OPT_PATH).toString(),
                                 answering<PathResult>(std::move(reply), [](const QString& path) {
                                     return QJsonObject{{CMD_OPT_PATH, path}};
                                 }));
}

void FileSysHandler::onFileErase(const QJsonObject& data, ReplyFunction reply)
{
    m_provider->erase(msg::queryOf(data).value(CMD_OPT_PATH).toString(),
                      answering<FileOperationResult>(std::move(reply), operationReply));
}

void FileSysHandler::onFileRename(const QJsonObject& data, ReplyFunction reply)
{
    const QJsonObject query = msg::queryOf(data);
    // A missing overwrite flag reads as false, so replacing an existing target has to be asked for
    // explicitly.
    m_provider->rename(query.value(CMD_OPT_PATH).toString(), query.value(CMD_OPT_NEW_PATH).toString(),
                       query.value(CMD_OPT_OVERWRITE).toBool(),
                       answering<FileOperationResult>(std::move(reply), operationReply));
}

void FileSysHandler::onMakeDir(const QJsonObject& data, ReplyFunction reply)
{
    m_provider->makeDir(msg::readMakeDirQuery(msg::queryOf(data)),
                        answering<FileOperationResult>(std::move(reply), operationReply));
}

void FileSysHandler::onFileUpload(const QJsonObject& data, ReplyFunction reply)
{
    const FileTransferRequest request = msg::readUploadQuery(msg::queryOf(data));
    m_provider->upload(request,
                       answeringTransfer(std::move(reply), msg::TransferForm::Upload, QStringLiteral("upload"),
                                         request.path),
                       nullptr);
}

void FileSysHandler::onFileDownload(const QJsonObject& data, ReplyFunction reply)
{
    const FileTransferRequest request = msg::readDownloadQuery(msg::queryOf(data));
    m_provider->download(request,
                         answeringTransfer(std::move(reply), msg::TransferForm::Download, QStringLiteral("download"),
                                           request.path),
                         nullptr);
}

void FileSysHandler::onEraseMultiple(const QJsonObject& data, ReplyFunction reply)
{
    // The token read from the query is the one by which the cancel and adjust commands later name
    // this erase.
    m_provider->eraseMultiple(msg::readEraseQuery(msg::queryOf(data)),
                              answering<MultipleItemsEraseResponseResult>(std::move(reply), msg::writeEraseReply),
                              nullptr);
}

void FileSysHandler::onTransferStatus(const QJsonObject& data, ReplyFunction reply)
{
    // The lambda fixes the form to Status, which leaves path, native path, flags and permissions
    // out of the reply. No transfer log record is written here.
    m_provider->transferStatus(msg::queryOf(data).value(CMD_OPT_TOKEN).toString(),
                               answering<FileTransferResponseResult>(std::move(reply), [](const FileTransferResponse& r) {
                                   return msg::writeTransferReply(r, msg::TransferForm::Status);
                               }));
}

// ---- acknowledged commands ------------------------------------------------------

void FileSysHandler::onTransferCancel(const QJsonObject& data, ReplyFunction reply)
{
    // The provider's result is dropped by an empty callback: the reply confirms that the cancel
    // was handed on, not that the transfer has stopped.
    m_provider->transferCancel(msg::queryOf(data).value(CMD_OPT_TOKEN).toString(),
                               common::makeCallback<FileTransferResponseResult>([](const FileTransferResponseResult&) {}));
    reply(QJsonObject());
}

void FileSysHandler::onTransferPause(const QJsonObject& data, ReplyFunction reply)
{
    m_provider->transferPause(FileTransferPauseRequest{msg::queryOf(data).value(CMD_OPT_TOKEN).toString()});
    reply(QJsonObject());
}

void FileSysHandler::onTransferResume(const QJsonObject& data, ReplyFunction reply)
{
    m_provider->transferResume(msg::readResumeQuery(msg::queryOf(data)));
    reply(QJsonObject());
}

void FileSysHandler::onEraseMultipleCancel(const QJsonObject& data, ReplyFunction reply)
{
    m_provider->eraseMultipleCancel(msg::queryOf(data).value(CMD_OPT_TOKEN).toString());
    reply(QJsonObject());
}

void FileSysHandler::onEraseMultipleAdjust(const QJsonObject& data, ReplyFunction reply)
{
    const QJsonObject query = msg::queryOf(data);
    // CMD_OPT_NAME holds an object here, passed on unparsed; a value of another type reaches the
    // provider as an empty object.
    m_provider->eraseMultipleAdjust(query.value(CMD_OPT_TOKEN).toString(), query.value(CMD_OPT_NAME).toObject());
    reply(QJsonObject());
}

// ---- notifications ----------------------------------------------------------------

void FileSysHandler::onTransferProgress(const QJsonObject& data, ReplyFunction reply)
{
    FileTransferResponse progress;
    // The error is read from the whole message, not from its query. An empty query passes with a
    // default response, so a notice that carries nothing but an error still reaches the provider.
    // One with an invalid stage does not, yet it is acknowledged like the rest.
    if (msg::readTransferNotice(msg::queryOf(data), false, progress))
        m_provider->transferProgress(base::make_result(progress, msg::readNotificationError(data)));
    reply(QJsonObject());
}

void FileSysHandler::onTransferAdjust(const QJsonObject& data, ReplyFunction reply)
{
    FileTransferResponse adjustment;
    // Differs from a progress notice in that the native path is read as well, hence the true.
    if (msg::readTransferNotice(msg::queryOf(data), true, adjustment))
        m_provider->transferAdjust(base::make_result(adjustment, msg::readNotificationError(data)));
    reply(QJsonObject());
}

void FileSysHandler::onEraseMultipleProgress(const QJsonObject& data, ReplyFunction reply)
{
    MultipleItemsEraseResponse progress;
    if (msg::readEraseNotice(msg::queryOf(data), progress))
        m_provider->eraseMultipleProgress(base::make_result(progress, msg::readNotificationError(data)));
    reply(QJsonObject());
}

} // namespace remote::handler
