/*
 * Translates file requests, answers and notices between their structs and the JSON objects
 * exchanged with the peer. Writers and readers come in pairs that must agree on keys and number
 * forms, so a change to one needs the matching change in the other. Readers fill missing fields
 * with defaults instead of reporting them, and an empty transfer or erase reply yields a default
 * response. Only the two notice readers can refuse their input, by returning false for a stage
 * number that names no stage. Byte counts written here into queries and replies go through
 * writeDecimal, because a double is exact only up to 2^53.
 */
#include "remote/handler/FileSysMessages.h"

#include "remote/filesys/FileFields.h"
#include "remote/filesys/JsonValues.h"
#include "remote/filesys/RecordJson.h"
#include "remote/handler/FileSysCommands.h"
#include "remote/handler/HandlerNames.h"

#include <QJsonArray>

namespace remote::handler::filesysmessages {

namespace {

using Stage = base::RunnableTask::Stage;

// The count a listing query asks for when it names none.
constexpr quint32 kAllEntries = 2147483647u;

// Takes 64 bits so that a number from the peer is checked before the cast to Stage and cannot wrap
// into range. Relies on Idle being the lowest and Paused the highest stage, with no gaps between;
// a stage added outside that span would be rejected here.
bool validStage(qint64 value)
{
    return value >= base::RunnableTask::Idle && value <= base::RunnableTask::Paused;
}

// A reply's stage; a value that names no stage reads as Idle.
Stage readReplyStage(const QJsonValue& value)
{
    const qint64 stage = json::readInt64(value);
    return validStage(stage) ? Stage(stage) : base::RunnableTask::Idle;
}

QJsonArray writeItems(const QList<ItemEraseResult>& items)
{
    QJsonArray array;
    for (const ItemEraseResult& item : items)
        array.append(base::serialize<QJsonObject>(item).first);
    return array;
}

// Pairs a sort bit with the field name sent for it. writeSort and readSort both walk the table, so
// a new sort field takes one more row. The name is a reference, and the string behind it must live
// as long as the table is used.
struct SortField
{
    SortFlag bit;
    const QString& name;
};

// In the order in which a set bit wins.
const SortField kSortFields[] = {
    {SORT_BY_SIZE, base::FileFields::SIZE},
    {SORT_BY_OWNER, base::FileFields::OWNER},
    {SORT_BY_CREATED, base::FileFields::TIME_CREATED},
    {SORT_BY_MODIFIED, base::FileFields::TIME_MODIFIED},
    {SORT_BY_ACCESSED, base::FileFields::TIME_ACCESSED},
};

} // namespace

// ---- sort -------------------------------------------------------------------

QJsonObject writeSort(SortFlags flags)
{
    // Only set flags produce keys, so SORT_NONE gives an empty object. That differs from having no
    // sort object at all, which readSort takes as DEFAULT_SORT_FLAGS.
    QJsonObject sort;
    for (const SortField& field : kSortFields) {
        // The first match in table order wins: SORT_BY_SIZE | SORT_BY_MODIFIED is written as the
        // size field alone. With no sort bit set the key is left out.
        if (flags & field.bit) {
            sort.insert(SORT_OPTION_FIELD, field.name);
            break;
        }
    }
    if (flags & ORDER_DESC)
        sort.insert(SORT_OPTION_ORDER, SORT_OPTION_ORDER_DESC);
    // If both bits are set DIRS_FIRST wins; with neither, no key is written and readSort sets
    // neither bit.
    if (flags & DIRS_FIRST)
        sort.insert(SORT_OPTION_DIRS, SORT_OPTION_DIRS_FIRST);
    else if (flags & DIRS_LAST)
        sort.insert(SORT_OPTION_DIRS, SORT_OPTION_DIRS_LAST);
    if (flags & IGNORE_CASE)
        sort.insert(SORT_OPTION_IGNORE_CASE, true);
    return sort;
}

// Reverse of writeSort: the size field with descending order reads as SORT_BY_SIZE | ORDER_DESC.
// Unknown strings set no bit, and a sort value that is not an object reads as SORT_NONE.
SortFlags readSort(const QJsonObject& query)
{
    if (!query.contains(CMD_OPT_SORT))
        return DEFAULT_SORT_FLAGS;
    const QJsonObject sort = query.value(CMD_OPT_SORT).toObject();
    SortFlags flags = SORT_NONE;
    const QString field = sort.value(SORT_OPTION_FIELD).toString();
    for (const SortField& known : kSortFields) {
        if (field == known.name)
            flags |= known.bit;
    }
    if (sort.value(SORT_OPTION_ORDER).toString() == SORT_OPTION_ORDER_DESC)
        flags |= ORDER_DESC;
    const QString dirs = sort.value(SORT_OPTION_DIRS).toString();
    if (dirs == SORT_OPTION_DIRS_FIRST)
        flags |= DIRS_FIRST;
    else if (dirs == SORT_OPTION_DIRS_LAST)
        flags |= DIRS_LAST;
    if (sort.value(SORT_OPTION_IGNORE_CASE).toBool())
        flags |= IGNORE_CASE;
    return flags;
}

// ---- listing ------------------------------------------------------------------

QJsonObject writeListQuery(const FileListRequest& request)
{
    // The sort object is sent even when it is empty, which lets SORT_NONE survive the trip. Offset
    // and count are cast because QJsonValue has no unsigned constructor; a double holds every
    // 32-bit value exactly.
    return QJsonObject{{CMD_OPT_PATH, request.path},
                       {CMD_OPT_TOKEN, request.token},
                       {CMD_OPT_RECURSIVE, request.recursive},
                       {CMD_OPT_REFRESH, request.refresh},
                       {CMD_OPT_OFFSET, double(request.offset)},
                       {CMD_OPT_COUNT, double(request.count)},
                       {CMD_OPT_SORT, writeSort(request.sortFlags)},
                       {CMD_OPT_CLEAR_AFTER_FETCHING, request.clearAfterFetching}};
}

FileListRequest readListQuery(const QJsonObject& query)
{
    FileListRequest request;
    request.path = query.value(CMD_OPT_PATH).toString();
    request.token = query.value(CMD_OPT_TOKEN).toString();
    request.recursive = query.value(CMD_OPT_RECURSIVE).toBool();
    request.refresh = query.value(CMD_OPT_REFRESH).toBool();
    request.offset = json::readCount(query.value(CMD_OPT_OFFSET), 0);
    request.count = json::readCount(query.value(CMD_OPT_COUNT), kAllEntries);
    request.sortFlags = readSort(query);
    request.clearAfterFetching = query.value(CMD_OPT_CLEAR_AFTER_FETCHING).toBool();
    return request;
}

QJsonObject writeListReply(const FileListResponse& response)
{
    // The count is taken from the list being sent, while total and requestedCount come from the
    // response. For 50 entries from offset 100 of 1000 the reply says count 50, offset 100, total
    // 1000. filesSize goes through writeDecimal, since a double would round some sums above 2^53.
    return QJsonObject{{CMD_OPT_LIST, base::serialize<QJsonArray>(response.list).first},
                       {CMD_OPT_PATH, response.path},
                       {CMD_OPT_SEPARATOR, response.separator},
                       {CMD_OPT_COUNT, double(response.list.size())},
                       {CMD_OPT_OFFSET, double(response.offset)},
                       {CMD_OPT_TOTAL, double(response.total)},
                       {CMD_OPT_REQUESTED_COUNT, double(response.requestedCount)},
                       {CMD_OPT_FILES_SIZE, json::writeDecimal(response.filesSize)},
                       {CMD_OPT_CASE_SENSITIVE, response.caseSensitive}};
}

FileListResponse readListReply(const QJsonObject& reply)
{
    FileListResponse response;
    response.path = reply.value(CMD_OPT_PATH).toString();
    response.separator = reply.value(CMD_OPT_SEPARATOR).toString();
    response.list = base::deserialize<FileList>(reply.value(CMD_OPT_LIST).toArray()).first;
    response.offset = json::readCount(reply.value(CMD_OPT_OFFSET), 0);
    response.total = json::readCount(reply.value(CMD_OPT_TOTAL), 0);
    response.requestedCount = json::readCount(reply.value(CMD_OPT_REQUESTED_COUNT), 0);
    response.filesSize = json::readDecimalString(reply.value(CMD_OPT_FILES_SIZE), 0);
    // A reply that does not say counts as case sensitive; toBool() without the argument would make
    // it false.
    response.caseSensitive = reply.value(CMD_OPT_CASE_SENSITIVE).toBool(true);
    return response;
}

QJsonObject writeVolumesReply(const VolumeList& volumes)
{
    // Volumes are sent in one piece, so total equals the list's size and the offset is 0.
    // readVolumesReply uses the list alone.
    return QJsonObject{{CMD_OPT_LIST, base::serialize<QJsonArray>(volumes).first},
                       {CMD_OPT_TOTAL, double(volumes.size())},
                       {CMD_OPT_OFFSET, 0}};
}

VolumeList readVolumesReply(const QJsonObject& reply)
{
    return base::deserialize<VolumeList>(reply.value(CMD_OPT_LIST).toArray()).first;
}

QJsonObject writeMakeDirQuery(const MakeDirRequest& request)
{
    // Writer and reader both add the directory flag, so a query whose flags are missing or lack it
    // still describes a directory.
    return QJsonObject{{CMD_OPT_PATH, request.path},
                       {CMD_OPT_FLAGS, double(request.flags | File::FLAG_DIRECTORY)},
                       {CMD_OPT_PERMISSIONS, double(request.permissions)}};
}

MakeDirRequest readMakeDirQuery(const QJsonObject& query)
{
    MakeDirRequest request;
    request.path = query.value(CMD_OPT_PATH).toString();
    request.flags = json::readUInt32(query.value(CMD_OPT_FLAGS), File::FLAG_NOT_SET) | File::FLAG_DIRECTORY;
    request.permissions = json::readUInt32(query.value(CMD_OPT_PERMISSIONS), File::PERMISSIONS_NOT_SET);
    return request;
}

// ---- transfers ------------------------------------------------------------------

QJsonObject writeUploadQuery(const FileTransferRequest& request)
{
    return QJsonObject{{CMD_OPT_PATH, request.path},
                       {CMD_OPT_URL, request.url},
                       {CMD_OPT_TOKEN, request.token},
                       {CMD_OPT_CHECK_HASH, request.checkHash},
                       {CMD_OPT_PROGRESS_STRATEGY, request.progressStrategy},
                       {CMD_OPT_OFFSET, json::writeDecimal(request.offset)},
                       {CMD_OPT_HASH, json::writeHash(request.hash)}};
}

FileTransferRequest readUploadQuery(const QJsonObject& query)
{
    FileTransferRequest request;
    request.path = query.value(CMD_OPT_PATH).toString();
    request.token = query.value(CMD_OPT_TOKEN).toString();
    request.url = query.value(CMD_OPT_URL).toString();
    request.checkHash = query.value(CMD_OPT_CHECK_HASH).toBool();
    request.progressStrategy = json::readInt32(query.value(CMD_OPT_PROGRESS_STRATEGY), 0);
    // A negative offset is no place to resume from.
    request.offset = std::max<qint64>(0, json::readDecimalString(query.value(CMD_OPT_OFFSET), 0));
    request.hash = json::readHash(query.value(CMD_OPT_HASH));
    // An upload query has no size key, so the size gets the same -1 that readDownloadQuery uses
    // for a missing one.
    request.size = -1;
    return request;
}

QJsonObject writeDownloadQuery(const FileTransferRequest& request)
{
    // Offset and hash are not part of a download query, and readDownloadQuery leaves them at the
    // struct's defaults. Flags and permissions fit a double exactly; the size may not.
    return QJsonObject{{CMD_OPT_PATH, request.path},
                       {CMD_OPT_URL, request.url},
                       {CMD_OPT_TOKEN, request.token},
                       {CMD_OPT_OVERWRITE, request.overwrite},
                       {CMD_OPT_UNPACK, request.unpack},
                       {CMD_OPT_CHECK_HASH, request.checkHash},
                       {CMD_OPT_PROGRESS_STRATEGY, request.progressStrategy},
                       {CMD_OPT_CONFLICT_RESOLUTION, request.conflictResolution},
                       {CMD_OPT_SIZE, json::writeDecimal(request.size)},
                       {CMD_OPT_FLAGS, double(request.flags)},
                       {CMD_OPT_PERMISSIONS, double(request.permissions)}};
}

FileTransferRequest readDownloadQuery(const QJsonObject& query)
{
    FileTransferRequest request;
    request.path = query.value(CMD_OPT_PATH).toString();
    request.token = query.value(CMD_OPT_TOKEN).toString();
    request.url = query.value(CMD_OPT_URL).toString();
    request.conflictResolution = json::readInt32(query.value(CMD_OPT_CONFLICT_RESOLUTION), 0);
    request.overwrite = query.value(CMD_OPT_OVERWRITE).toBool();
    request.unpack = query.value(CMD_OPT_UNPACK).toBool();
    request.checkHash = query.value(CMD_OPT_CHECK_HASH).toBool();
    request.progressStrategy = json::readInt32(query.value(CMD_OPT_PROGRESS_STRATEGY), 0);
    request.size = json::readDecimalString(query.value(CMD_OPT_SIZE), -1);
    request.flags = json::readUInt32(query.value(CMD_OPT_FLAGS), File::FLAG_NOT_SET);
    request.permissions = json::readUInt32(query.value(CMD_OPT_PERMISSIONS), File::PERMISSIONS_NOT_SET);
    return request;
}

QJsonObject writeResumeQuery(const FileTransferResumeRequest& request)
{
    return QJsonObject{{CMD_OPT_TOKEN, request.token},
                       {CMD_OPT_URL, request.url},
                       {CMD_OPT_SIZE, json::writeDecimal(request.size)}};
}

FileTransferResumeRequest readResumeQuery(const QJsonObject& query)
{
    FileTransferResumeRequest request;
    request.token = query.value(CMD_OPT_TOKEN).toString();
    request.url = query.value(CMD_OPT_URL).toString();
    request.size = json::readDecimalString(query.value(CMD_OPT_SIZE), -1);
    return request;
}

QJsonObject writeTransferReply(const FileTransferResponse& response, TransferForm form, const QString& path)
{
    // These six fields are common to every form, and Status sends nothing more. Upload and
    // Download add the path and native path, and Upload alone adds flags and permissions.
    QJsonObject reply{{CMD_OPT_TOKEN, response.token},
                      {CMD_OPT_HASH, json::writeHash(response.hash)},
                      {CMD_OPT_SIZE, json::writeDecimal(response.size)},
                      {CMD_OPT_PROGRESS_VALUE, json::writeDecimal(response.transferred)},
                      {CMD_OPT_PROGRESS_STAGE, int(response.progressStage)},
                      {CMD_OPT_ISDIR, response.isDir}};
    if (form == TransferForm::Status)
        return reply;
    reply.insert(CMD_OPT_PATH, path);
    reply.insert(CMD_OPT_NATIVE_PATH, response.nativePath);
    if (form == TransferForm::Upload) {
        // Keeps the flags in step with isDir: a directory whose response.flags lack the directory
        // bit is still sent with it.
        const File::Flags flags = response.isDir ? response.flags | File::FLAG_DIRECTORY : response.flags;
        reply.insert(CMD_OPT_FLAGS, double(flags));
        reply.insert(CMD_OPT_PERMISSIONS, double(response.permissions));
    }
    return reply;
}

// The form must be the one the reply was written for, since it selects the extra fields: flags and
// permissions for Upload, the native path for Download alone, although Upload replies hold one
// too.
FileTransferResponse readTransferReply(const QJsonObject& reply, TransferForm form)
{
    FileTransferResponse response;
    if (!reply.isEmpty()) {
        response.token = reply.value(CMD_OPT_TOKEN).toString();
        // readInt64 has to cope with two forms: replies send sizes through writeDecimal, transfer
        // notices as plain JSON numbers.
        response.size = json::readInt64(reply.value(CMD_OPT_SIZE));
        response.transferred = json::readInt64(reply.value(CMD_OPT_PROGRESS_VALUE));
        response.hash = json::readHash(reply.value(CMD_OPT_HASH));
        response.progressStage = readReplyStage(reply.value(CMD_OPT_PROGRESS_STAGE));
        response.isDir = reply.value(CMD_OPT_ISDIR).toBool();
        if (form == TransferForm::Upload) {
            response.flags = json::readUInt32(reply.value(CMD_OPT_FLAGS), File::FLAG_NOT_SET);
            response.permissions = json::readUInt32(reply.value(CMD_OPT_PERMISSIONS), File::PERMISSIONS_NOT_SET);
        } else if (form == TransferForm::Download) {
            response.nativePath = reply.value(CMD_OPT_NATIVE_PATH).toString();
        }
    }
    if (form == TransferForm::Upload && response.isDir)
        response.flags |= File::FLAG_DIRECTORY;
    return response;
}

QJsonObject writeTransferNotice(const FileTransferResponse& response)
{
    return QJsonObject{{CMD_OPT_TOKEN, response.token},
                       {CMD_OPT_SIZE, double(response.size)},
                       {CMD_OPT_PROGRESS_VALUE, double(response.transferred)},
                       {CMD_OPT_HASH, json::writeHash(response.hash)},
                       {CMD_OPT_PROGRESS_STAGE, int(response.progressStage)},
                       {CMD_OPT_ISDIR, response.isDir}};
}

// Returns false only for a non-empty query whose stage is out of range. The response is reset
// first and filled after that check, so a refusal leaves it at its defaults and none of the
// caller's old values survive. An empty query is accepted with a default response, which lets the
// caller still deliver the error that came with the message.
bool readTransferNotice(const QJsonObject& query, bool withNativePath, FileTransferResponse& response)
{
    response = FileTransferResponse();
    if (query.isEmpty())
        return true;
    const qint64 stage = json::readInt64(query.value(CMD_OPT_PROGRESS_STAGE));
    if (!validStage(stage))
        return false;
    response.token = query.value(CMD_OPT_TOKEN).toString();
    response.size = json::readInt64(query.value(CMD_OPT_SIZE));
    response.hash = json::readHash(query.value(CMD_OPT_HASH));
    response.transferred = json::readInt64(query.value(CMD_OPT_PROGRESS_VALUE));
    response.progressStage = Stage(stage);
    response.isDir = query.value(CMD_OPT_ISDIR).toBool();
    if (withNativePath)
        response.nativePath = query.value(CMD_OPT_NATIVE_PATH).toString();
    return true;
}

// ---- multi-item deletion ------------------------------------------------------------

QJsonObject writeEraseQuery(const MultipleItemsEraseRequest& request)
{
    return QJsonObject{{CMD_OPT_TOKEN, request.token}, {CMD_OPT_LIST, QJsonArray::fromStringList(request.list)}};
}

MultipleItemsEraseRequest readEraseQuery(const QJsonObject& query)
{
    MultipleItemsEraseRequest request;
    request.token = query.value(CMD_OPT_TOKEN).toString();
    // An entry that is not a string becomes an empty string instead of being skipped, so the list
    // keeps its length: ["a", 5] gives "a" and "".
    for (const QJsonValue& path : query.value(CMD_OPT_LIST).toArray())
        request.list.append(path.toString());
    return request;
}

QJsonObject writeEraseReply(const MultipleItemsEraseResponse& response)
{
    // CMD_OPT_NAME holds the current item as an object, not as a string. The list of items is left
    // out here and goes into notices only.
    return QJsonObject{{CMD_OPT_TOKEN, response.token},
                       {CMD_OPT_NAME, base::serialize<QJsonObject>(response.current).first},
                       {CMD_OPT_PROGRESS_STAGE, int(response.progressStage)}};
}

MultipleItemsEraseResponse readEraseReply(const QJsonObject& reply)
{
    MultipleItemsEraseResponse response;
    if (reply.isEmpty())
        return response;
    response.token = reply.value(CMD_OPT_TOKEN).toString();
    response.current = base::deserialize<ItemEraseResult>(reply.value(CMD_OPT_NAME).toObject()).first;
    const qint32 stage = json::readInt32(reply.value(CMD_OPT_PROGRESS_STAGE), 0);
    response.progressStage = validStage(stage) ? Stage(stage) : base::RunnableTask::Idle;
    return response;
}

QJsonObject writeEraseNotice(const MultipleItemsEraseResponse& response)
{
    // A notice is a reply plus the items array, so a field added to writeEraseReply appears in
    // both.
    QJsonObject notice = writeEraseReply(response);
    notice.insert(CMD_ERASE_MULTIPLE_ITEMS_PROGRESS, writeItems(response.items));
    return notice;
}

// Resets the response first, as readTransferNotice does, so a refusal leaves it at its defaults. A
// stage that is missing or sent as text is accepted and reads as Idle, while a number one past
// Paused has the whole notice refused.
bool readEraseNotice(const QJsonObject& query, MultipleItemsEraseResponse& response)
{
    response = MultipleItemsEraseResponse();
    if (query.isEmpty())
        return true;
    // Only a number is a stage here; a number that names no stage is refused.
    const QJsonValue stage = query.value(CMD_OPT_PROGRESS_STAGE);
    if (stage.isDouble() && !validStage(json::readInt64(stage)))
        return false;
    response.token = query.value(CMD_OPT_TOKEN).toString();
    response.current = base::deserialize<ItemEraseResult>(query.value(CMD_OPT_NAME).toObject()).first;
    // A number that gets this far has passed the check above, so the cast stays within the enum.
    response.progressStage = stage.isDouble() ? Stage(json::readInt64(stage)) : base::RunnableTask::Idle;
    for (const QJsonValue& item : query.value(CMD_ERASE_MULTIPLE_ITEMS_PROGRESS).toArray())
        response.items.append(base::deserialize<ItemEraseResult>(item.toObject()).first);
    return true;
}

} // namespace remote::handler::filesysmessages
