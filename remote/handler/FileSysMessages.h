#pragma once

#include "remote/filesys/FileSysResults.h"
#include "remote/handler/DataMessages.h"

#include <QJsonObject>

// The bodies of the "remote-file" commands: the writer of each query, reply and
// notification beside its reader. Readers never fail; a missing or mistyped
// member takes its default.
namespace remote::handler::filesysmessages {

using namespace remote::filesys;

// Which members a transfer reply carries.
enum class TransferForm {
    Upload,   // path, nativepath, flags and permissions too
    Download, // path and nativepath too
    Status,   // token, hash, size, transferred, stage, is-dir
};

// The envelope shared by every data service.
using handler::command;
using handler::queryOf;
using handler::readAnswer;
using handler::readNotificationError;
using handler::resultAnswer;

// The sort object holds a member only for a set bit; no object means by
// name, folders first, case ignored; an object naming nothing means unsorted.
QJsonObject writeSort(SortFlags flags);
SortFlags readSort(const QJsonObject& query);

QJsonObject writeListQuery(const FileListRequest& request);
FileListRequest readListQuery(const QJsonObject& query);
QJsonObject writeListReply(const FileListResponse& response);
FileListResponse readListReply(const QJsonObject& reply);

QJsonObject writeVolumesReply(const VolumeList& volumes);
VolumeList readVolumesReply(const QJsonObject& reply);

QJsonObject writeMakeDirQuery(const MakeDirRequest& request);
MakeDirRequest readMakeDirQuery(const QJsonObject& query);

QJsonObject writeUploadQuery(const FileTransferRequest& request);
FileTransferRequest readUploadQuery(const QJsonObject& query);
QJsonObject writeDownloadQuery(const FileTransferRequest& request);
FileTransferRequest readDownloadQuery(const QJsonObject& query);
QJsonObject writeResumeQuery(const FileTransferResumeRequest& request);
FileTransferResumeRequest readResumeQuery(const QJsonObject& query);

// `path` is the query's path, which upload and download replies repeat.
QJsonObject writeTransferReply(const FileTransferResponse& response, TransferForm form, const QString& path = {});
FileTransferResponse readTransferReply(const QJsonObject& reply, TransferForm form);

// "transfer-progress" and "transfer-adjust" (the latter with "nativepath").
// The reader refuses a stage outside 0-8.
QJsonObject writeTransferNotice(const FileTransferResponse& response);
bool readTransferNotice(const QJsonObject& query, bool withNativePath, FileTransferResponse& response);

QJsonObject writeEraseQuery(const MultipleItemsEraseRequest& request);
MultipleItemsEraseRequest readEraseQuery(const QJsonObject& query);
QJsonObject writeEraseReply(const MultipleItemsEraseResponse& response);
MultipleItemsEraseResponse readEraseReply(const QJsonObject& reply);
// "erase-multiple-progress"; the reader refuses a stage outside 0-8.
QJsonObject writeEraseNotice(const MultipleItemsEraseResponse& response);
bool readEraseNotice(const QJsonObject& query, MultipleItemsEraseResponse& response);

} // namespace remote::handler::filesysmessages
