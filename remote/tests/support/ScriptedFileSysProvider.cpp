/*
 * Turns provider calls into entries in `calls` and answers none of them itself. The overrides
 * flatten their request into a QVariantMap and pass it to record(), with the result callback if
 * there is one. A test then fetches that callback, by operation name or from a single Call, names
 * its Result type and invokes it to play the answer. Progress and adjustment notices of transfers
 * are also kept whole in a list, as is the progress of multiple erases.
 */
#include "remote/tests/support/ScriptedFileSysProvider.h"

namespace testsupport {

using namespace remote::filesys;

namespace {

// Shared by upload and download, so both record the same keys; a test reads a request field under
// the name given here.
QVariantMap transferArguments(const FileTransferRequest& request)
{
    return {{"token", request.token},
            {"path", request.path},
            {"url", request.url},
            {"conflictResolution", request.conflictResolution},
            {"overwrite", request.overwrite},
            {"unpack", request.unpack},
            {"checkHash", request.checkHash},
            {"progressStrategy", request.progressStrategy},
            {"offset", request.offset},
            {"hash", request.hash},
            {"size", request.size},
            {"flags", request.flags},
            {"permissions", request.permissions}};
}

} // namespace

ScriptedFileSysProvider::ScriptedFileSysProvider(ProviderType type)
    : FileSysProvider(type)
{
}

// Stores the callback twice: in the Call, for answering that very call, and under the operation
// name, where a later call replaces it. After two erase calls, callback("erase") gives the second
// one, and the first is reached through its entry in callsOf("erase"). A call without a callback
// stores null. The pointer loses its type here, so the Result named on retrieval must be the
// operation's own; the static cast checks nothing.
void ScriptedFileSysProvider::record(const QString& operation, const QVariantMap& arguments,
                                     std::shared_ptr<void> callback)
{
    // The pointer is copied here first, since the next line moves it away.
    calls.append(Call{operation, arguments, callback});
    m_callbacks[operation] = std::move(callback);
}

// Returns copies, which share their callbacks with `calls`; an operation not called so far gives
// an empty list.
QList<ScriptedFileSysProvider::Call> ScriptedFileSysProvider::callsOf(const QString& operation) const
{
    QList<Call> found;
    for (const Call& call : calls) {
        if (call.operation == operation)
            found.append(call);
    }
    return found;
}

void ScriptedFileSysProvider::fetchFiles(const QString& path, FileListCallback cb)
{
    record("fetchFiles", {{"path", path}}, cb);
}

void ScriptedFileSysProvider::fetchFilesEx(const FileListRequest& request, FileListCallback cb)
{
    record("fetchFilesEx",
           {{"path", request.path},
            {"token", request.token},
            {"recursive", request.recursive},
            {"refresh", request.refresh},
            {"offset", request.offset},
            {"count", request.count},
            {"sortFlags", request.sortFlags},
            {"clearAfterFetching", request.clearAfterFetching}},
           cb);
}

void ScriptedFileSysProvider::fetchVolumes(VolumeListCallback cb)
{
    record("fetchVolumes", {}, cb);
}

void ScriptedFileSysProvider::canonicalizePath(const QString& path, PathCallback cb)
{
    record("canonicalizePath", {{"path", path}}, cb);
}

void ScriptedFileSysProvider::erase(const QString& path, FileOperationCallback cb)
{
    record("erase", {{"path", path}}, cb);
}

void ScriptedFileSysProvider::rename(const QString& path, const QString& newPath, bool overwrite,
                                     FileOperationCallback cb)
{
    record("rename", {{"path", path}, {"newPath", newPath}, {"overwrite", overwrite}}, cb);
}

void ScriptedFileSysProvider::copy(const QString& path, const QString& newPath, bool overwrite,
                                   FileOperationCallback cb)
{
    record("copy", {{"path", path}, {"newPath", newPath}, {"overwrite", overwrite}}, cb);
}

void ScriptedFileSysProvider::makeDir(const MakeDirRequest& request, FileOperationCallback cb)
{
    record("makeDir", {{"path", request.path}, {"flags", request.flags}, {"permissions", request.permissions}}, cb);
}

void ScriptedFileSysProvider::upload(const FileTransferRequest& request, FileTransferCallback resultCb,
                                     FileTransferCallback progressCb)
{
    QVariantMap arguments = transferArguments(request);
    // Only the presence of a progress callback is noted. The callback itself is not kept, so a
    // test cannot report progress through it later.
    arguments.insert("progressCallback", bool(progressCb));
    record("upload", arguments, resultCb);
}

void ScriptedFileSysProvider::download(const FileTransferRequest& request, FileTransferCallback resultCb,
                                       FileTransferCallback progressCb)
{
    QVariantMap arguments = transferArguments(request);
    arguments.insert("progressCallback", bool(progressCb));
    record("download", arguments, resultCb);
}

void ScriptedFileSysProvider::transferStatus(const QString& token, FileTransferCallback cb)
{
    record("transferStatus", {{"token", token}}, cb);
}

void ScriptedFileSysProvider::transferCancel(const QString& token, FileTransferCallback cb)
{
    record("transferCancel", {{"token", token}}, cb);
}

void ScriptedFileSysProvider::transferProgress(const FileTransferResponseResult& progress)
{
    record("transferProgress", {{"token", progress.first.token}});
    // The recorded arguments hold only the token; the whole result goes here, in one list with the
    // adjustments, in order of arrival.
    transferNotices.append(progress);
}

void ScriptedFileSysProvider::transferAdjust(const FileTransferResponseResult& adjustment)
{
    record("transferAdjust", {{"token", adjustment.first.token}, {"nativePath", adjustment.first.nativePath}});
    transferNotices.append(adjustment);
}

void ScriptedFileSysProvider::transferPause(const FileTransferPauseRequest& request)
{
    record("transferPause", {{"token", request.token}});
}

void ScriptedFileSysProvider::transferResume(const FileTransferResumeRequest& request)
{
    record("transferResume", {{"token", request.token}, {"url", request.url}, {"size", request.size}});
}

void ScriptedFileSysProvider::eraseMultiple(const MultipleItemsEraseRequest& request,
                                            MultipleItemsEraseCallback resultCb, MultipleItemsEraseCallback progressCb)
{
    record("eraseMultiple", {{"token", request.token}, {"list", request.list}, {"progressCallback", bool(progressCb)}},
           resultCb);
    // Kept apart because record() takes only one callback. It belongs to the latest eraseMultiple,
    // is null if that call gave none, and is not part of the Call entry.
    m_callbacks["eraseMultiple.progress"] = progressCb;
}

void ScriptedFileSysProvider::eraseMultipleCancel(const QString& token)
{
    record("eraseMultipleCancel", {{"token", token}});
}

void ScriptedFileSysProvider::eraseMultipleProgress(const MultipleItemsEraseResponseResult& progress)
{
    record("eraseMultipleProgress", {{"token", progress.first.token}});
    eraseNotices.append(progress);
}

void ScriptedFileSysProvider::eraseMultipleAdjust(const QString& token, const QJsonObject& decision)
{
    // The JSON object becomes a variant map, so the decision nests in the arguments as plain
    // variants.
    record("eraseMultipleAdjust", {{"token", token}, {"decision", decision.toVariantMap()}});
}

} // namespace testsupport
