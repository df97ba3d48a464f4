/*
 * Hands most file-system calls on to whatever peer() returns at that moment, and drops the call,
 * callback included, when that is null. Listings first consult the shared m_listingCache, and the
 * peer's reply is written back to it before the caller sees it. Transfers and multi-item deletions
 * file their progress callback by token before the peer is called; reports pushed back later come
 * in through transferProgress and eraseMultipleProgress, which look the token up. The wrapped
 * listing and transfer replies hold only weak references, so one that arrives late still reaches
 * the caller.
 */
#include "remote/filesys/RemoteFileSysProvider.h"

#include "foundation/common/AsyncRunner.h"
#include "remote/filesys/Cache.h"

namespace remote::filesys {

namespace {

// Hands a progress pair to the callback of its token; a final stage ends the
// registration, a pause keeps it for the resumed transfer.
template <typename Map, typename Result>
void route(Map& callbacks, const Result& progress)
{
    const auto found = callbacks.find(progress.first.token);
    // A report for a token that is not registered is dropped.
    if (found == callbacks.end())
        return;
    // Copied out of the hash because the erase below invalidates the iterator. The entry goes
    // before the callback runs, so a callback that starts a new transfer or deletion under the
    // same token can register it.
    const auto callback = found.value();
    const base::RunnableTask::Stage stage = progress.first.progressStage;
    if (stage == base::RunnableTask::Completed || stage == base::RunnableTask::Failed)
        callbacks.erase(found);
    if (callback)
        (*callback)(progress);
}

} // namespace

RemoteFileSysProvider::RemoteFileSysProvider()
    : FileSysProvider(REMOTE)
{
}

// Goes around the listing cache: it neither reads nor fills it.
void RemoteFileSysProvider::fetchFiles(const QString& path, FileListCallback cb)
{
    if (const auto target = peer())
        target->fetchFiles(path, std::move(cb));
}

// Takes one of three ways: drop the cached copy and ask the peer, answer from the cache, or ask
// the peer and store the reply.
void RemoteFileSysProvider::fetchFilesEx(const FileListRequest& request, FileListCallback cb)
{
    const auto target = peer();
    if (!target)
        return;
    // Both later branches take an empty keyPath to mean that the cache holds nothing for this
    // request.
    auto [keyPath, cached] = m_listingCache->withLock([&request](Cache& cache) { return cache.lookup(request); });
    if (request.clearAfterFetching) {
        // The device drops its listing with this request, so it must reach
        // the device; the copy here goes with it.
        if (!keyPath.isEmpty())
            m_listingCache->withLock([&](Cache& cache) { cache.erase(keyPath, request.token); });
        target->fetchFilesEx(request, std::move(cb));
        return;
    }
    // A refresh skips the cached copy, yet its reply is still stored below. A cached response
    // equal to a default one counts as a miss.
    if (!request.refresh && !keyPath.isEmpty() && cached.first != FileListResponse()) {
        if (!cb)
            return;
        // Delivered later, like an answer of the peer, never inside this call.
        common::startAsyncExecution<FileListResult>([cached = std::move(cached)] { return cached; },
                                                    [cb](FileListResult result) { (*cb)(result); });
        return;
    }
    // The reply comes after this call has returned, so the lambda keeps its own copies of the
    // request's fields and only a weak hold on the cache.
    const std::weak_ptr<SynchronizedCache> weakCache = m_listingCache;
    const QString token = request.token;
    const bool recursive = request.recursive;
    const auto store = [weakCache, token, recursive, cb](const FileListResult& reply) {
        const auto cache = weakCache.lock();
        // The path in the reply is the storage key, so a reply without one is passed on but not
        // stored.
        if (cache && !reply.first.path.isEmpty())
            cache->withLock([&](Cache& listings) { listings.update(reply.first.path, token, reply, recursive); });
        // Runs after the lock is released, so the callback may itself ask for a listing.
        if (cb)
            (*cb)(reply);
    };
    target->fetchFilesEx(request, common::makeCallback<FileListResult>(store));
}

void RemoteFileSysProvider::fetchVolumes(VolumeListCallback cb)
{
    if (const auto target = peer())
        target->fetchVolumes(std::move(cb));
}

void RemoteFileSysProvider::canonicalizePath(const QString& path, PathCallback cb)
{
    if (const auto target = peer())
        target->canonicalizePath(path, std::move(cb));
}

void RemoteFileSysProvider::erase(const QString& path, FileOperationCallback cb)
{
    if (const auto target = peer())
        target->erase(path, std::move(cb));
}

void RemoteFileSysProvider::rename(const QString& path, const QString& newPath, bool overwrite,
                                   FileOperationCallback cb)
{
    if (const auto target = peer())
        target->rename(path, newPath, overwrite, std::move(cb));
}

void RemoteFileSysProvider::copy(const QString& path, const QString& newPath, bool overwrite, FileOperationCallback cb)
{
    if (const auto target = peer())
        target->copy(path, newPath, overwrite, std::move(cb));
}

void RemoteFileSysProvider::makeDir(const MakeDirRequest& request, FileOperationCallback cb)
{
    if (const auto target = peer())
        target->makeDir(request, std::move(cb));
}

// The member pointer still dispatches virtually, so the peer's own override runs.
void RemoteFileSysProvider::upload(const FileTransferRequest& request, FileTransferCallback resultCb,
                                   FileTransferCallback progressCb)
{
    startTransfer(&FileSysProvider::upload, request, std::move(resultCb), std::move(progressCb));
}

void RemoteFileSysProvider::download(const FileTransferRequest& request, FileTransferCallback resultCb,
                                     FileTransferCallback progressCb)
{
    startTransfer(&FileSysProvider::download, request, std::move(resultCb), std::move(progressCb));
}

// Registers the progress callback, then starts the transfer with a null progress callback: reports
// arrive through transferProgress instead. A null progressCb is registered too, and route then
// finds the token but calls nothing.
void RemoteFileSysProvider::startTransfer(TransferStart start, const FileTransferRequest& request,
                                          FileTransferCallback resultCb, FileTransferCallback progressCb)
{
    const auto target = peer();
    if (!target)
        return;
    // A token already in use keeps its first callback.
    const bool registers = !m_transferProgressCallbacks.contains(request.token);
    // Registered before the start, so that a report or refusal arriving during the call already
    // finds the entry.
    if (registers)
        m_transferProgressCallbacks.insert(request.token, progressCb);
    // A start that the device refuses, or that fails at once, reports no
    // more: its progress callback goes.
    const std::weak_ptr<FileSysProvider> weak = weak_from_this();
    const QString token = request.token;
    const auto first = [weak, registers, token, progressCb, resultCb](const FileTransferResponseResult& report) {
        const auto self = std::static_pointer_cast<RemoteFileSysProvider>(weak.lock());
        if (self && registers && report.second.errorCode() != base::OK) {
            const auto found = self->m_transferProgressCallbacks.find(token);
            // The token may have been finished and reused by the time an error arrives. If
            // transfer A registered P and a later transfer B registered Q under the same token,
            // A's late error finds Q, not P, and leaves it.
            if (found != self->m_transferProgressCallbacks.end() && found.value() == progressCb)
                self->m_transferProgressCallbacks.erase(found);
        }
        // Called after the clean-up, so the caller can reuse the token right here.
        if (resultCb)
            (*resultCb)(report);
    };
    ((*target).*start)(request, common::makeCallback<FileTransferResponseResult>(first), nullptr);
}

void RemoteFileSysProvider::transferStatus(const QString& token, FileTransferCallback cb)
{
    if (const auto target = peer())
        target->transferStatus(token, std::move(cb));
}

// Leaves the progress entry in place; only route and the error reply in startTransfer remove one.
void RemoteFileSysProvider::transferCancel(const QString& token, FileTransferCallback cb)
{
    if (const auto target = peer())
        target->transferCancel(token, std::move(cb));
}

// Runs the other way from its neighbours: the report ends at a local callback and is not sent to
// the peer.
void RemoteFileSysProvider::transferProgress(const FileTransferResponseResult& progress)
{
    route(m_transferProgressCallbacks, progress);
}

void RemoteFileSysProvider::transferAdjust(const FileTransferResponseResult& adjustment)
{
    if (const auto target = peer())
        target->transferAdjust(adjustment);
}

void RemoteFileSysProvider::transferPause(const FileTransferPauseRequest& request)
{
    if (const auto target = peer())
        target->transferPause(request);
}

// Registers nothing: the entry made by startTransfer goes on serving the token.
void RemoteFileSysProvider::transferResume(const FileTransferResumeRequest& request)
{
    if (const auto target = peer())
        target->transferResume(request);
}

void RemoteFileSysProvider::eraseMultiple(const MultipleItemsEraseRequest& request,
                                          MultipleItemsEraseCallback resultCb, MultipleItemsEraseCallback progressCb)
{
    const auto target = peer();
    if (!target)
        return;
    // The first callback under a token stays. The hash takes a copy, since progressCb itself is
    // moved to the peer below.
    if (!m_eraseProgressCallbacks.contains(request.token))
        m_eraseProgressCallbacks.insert(request.token, progressCb);
    target->eraseMultiple(request, std::move(resultCb), std::move(progressCb));
}

void RemoteFileSysProvider::eraseMultipleCancel(const QString& token)
{
    if (const auto target = peer())
        target->eraseMultipleCancel(token);
}

void RemoteFileSysProvider::eraseMultipleProgress(const MultipleItemsEraseResponseResult& progress)
{
    route(m_eraseProgressCallbacks, progress);
}

void RemoteFileSysProvider::eraseMultipleAdjust(const QString& token, const QJsonObject& decision)
{
    if (const auto target = peer())
        target->eraseMultipleAdjust(token, decision);
}

} // namespace remote::filesys
