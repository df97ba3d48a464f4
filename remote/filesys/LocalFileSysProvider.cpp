/*
 * Serves file operations on this computer in two ways. Short ones copy the settings they need, run
 * in the background under the current impersonation and answer through a callback; paged listings
 * first try one of two caches and may fill it after a read. Transfers and multi-item deletions are
 * admitted by their token and by the tasks already running, then get a controller, a progress
 * subscription and a start in the shared task runner, in that order. Later calls for status,
 * pause, adjustment or cancelling find the task by its token alone.
 */
#include "remote/filesys/LocalFileSysProvider.h"

#include "foundation/common/AsyncRunner.h"
#include "foundation/tasks/ImpersonationWrapper.h"
#include "foundation/tasks/TaskRunner.h"
#include "remote/filesys/Cache.h"
#include "remote/filesys/EntryOperations.h"
#include "remote/filesys/FileListing.h"
#include "remote/filesys/FileOperations.h"
#include "remote/filesys/MultipleItemsDeleterController.h"
#include "remote/filesys/PathRules.h"
#include "remote/filesys/RecentFolders.h"
#include "remote/filesys/Volumes.h"
#include "remote/filesys/transfer/FileTransferController.h"

#include <QTimer>

#include <algorithm>

namespace remote::filesys {

namespace {

const QString kInvalidToken = QStringLiteral("Invalid token");
const QString kTooManyErasures = QStringLiteral("No more simultaneous erase tasks can be run");
const QString kTooManyTransfers = QStringLiteral("No more simultaneous transfer tasks can be run");

// Active transfers of one direction.
constexpr int kMaxTransfers = 3;

// Every report of a deletion reaches its subscribers.
constexpr quint32 kEveryReport =
    base::TaskController::StoppedStages | base::TaskController::WorkingStages | base::TaskController::EveryReport;

bool isOk(const base::Error& error)
{
    return error.errorCode() == base::OK;
}

// The page a request asks for out of a whole listing.
FileListResponse pageOf(const FileListResponse& listing, const FileListRequest& request)
{
    FileListResponse page;
    page.path = listing.path;
    page.separator = listing.separator;
    page.sortFlags = request.sortFlags;
    page.offset = request.offset;
    // The total counts the whole listing, not this page, so a caller can tell how many entries are
    // left to ask for.
    page.total = quint32(listing.list.size());
    page.requestedCount = request.count;
    page.filesSize = listing.filesSize;
    page.caseSensitive = listing.caseSensitive;
    // Clamping the offset first keeps the subtraction below from wrapping around. With 250
    // entries, offset 200 and count 100, first is 200, left is 50 and 50 entries are taken; offset
    // 300 gives first 250 and an empty page.
    const std::size_t first = std::min<std::size_t>(request.offset, listing.list.size());
    const std::size_t left = listing.list.size() - first;
    const std::size_t taken = request.count == 0 ? left : std::min<std::size_t>(left, request.count);
    page.list.assign(listing.list.cbegin() + first, listing.list.cbegin() + first + taken);
    return page;
}

// A cache miss: the whole listing read once, stored, and paged.
FileListResult listAndPage(const FileListRequest& request, const BoundFolder& bound,
                           const std::weak_ptr<SynchronizedCache>& weakCache)
{
    auto [listing, error] = getFiles(request.path, request.sortFlags, request.recursive, bound);
    if (!isOk(error))
        return {FileListResponse(), error};
    // An offset at or past the end is an error only when the folder has entries. An empty folder
    // answers any offset with an empty page and a total of 0.
    if (!listing.list.empty() && request.offset >= listing.list.size())
        return {FileListResponse(), base::Error(base::INVALID_ARG)};
    // The page is copied out before the listing is moved into the cache below; afterwards the
    // listing's contents are gone.
    FileListResult page{pageOf(listing, request), base::Error()};
    if (!request.clearAfterFetching && !listing.path.isEmpty()) {
        // The cache may have been destroyed while the folder was being read. The page is still
        // returned then, and only the storing is skipped.
        if (const auto cache = weakCache.lock()) {
            // A copy of its own, because the same call that takes the path as key also moves the
            // listing that holds it. The key is the resolved path, which may differ from the one
            // requested.
            const QString path = listing.path;
            cache->withLock([&](Cache& listings) {
                listings.update(path, request.token, FileListResult(std::move(listing), error), request.recursive);
            });
        }
    }
    return page;
}

} // namespace

LocalFileSysProvider::LocalFileSysProvider()
    : FileSysProvider(LOCAL)
    , m_taskRunner(std::make_shared<base::TaskRunner>())
{
}

LocalFileSysProvider::~LocalFileSysProvider() = default;

// Result is a pair of a record and a base::Error. Without a callback the work is not started at
// all, so callers that want the effect of an operation must pass one. The work runs on another
// thread, so it must capture what it needs by value and not read the provider's members.
template <typename Result, typename Work>
void LocalFileSysProvider::runInBackground(CallbackPtr<Result> cb, Work work)
{
    if (!cb)
        return;
    // Read on the calling thread, so a later change of the member does not affect work already
    // queued.
    const proto::ImpersonationType impersonation = m_impersonation;
    common::startAsyncExecution<Result>(
        [impersonation, work = std::move(work)]() -> Result {
            // Has to stay in scope until work() has returned, since the impersonation is meant to
            // cover the whole operation. If it cannot be set up, the work is not run and the
            // answer is an empty record with the impersonation error.
            const remote::helper::ImpersonationWrapper account(impersonation);
            if (!account.isSuccess())
                return {typename Result::first_type(),
                        base::Error(base::ErrorCode(remote::helper::ImpersonationWrapper::ImpersonationFailedCode))};
            return work();
        },
        [cb](Result result) { (*cb)(result); });
}

template <typename Result>
void LocalFileSysProvider::refuseLater(CallbackPtr<Result> cb, const base::Error& error)
{
    // Two guards cover the delay: the timer is dropped if its context object, the task runner, is
    // destroyed first, and the weak pointer covers a runner that outlives the provider because
    // someone else shares it through taskRunner().
    const std::weak_ptr<FileSysProvider> weak = weak_from_this();
    QTimer::singleShot(0, m_taskRunner.get(), [weak, cb, error] {
        if (weak.lock() && cb)
            (*cb)(Result(typename Result::first_type(), error));
    });
}

void LocalFileSysProvider::freezeProvider()
{
    m_taskRunner->pauseActiveTasks();
}

// ---- short operations --------------------------------------------------------

void LocalFileSysProvider::fetchFiles(const QString& path, FileListCallback cb)
{
    const BoundFolder bound = m_transferLimits.walkBound;
    runInBackground<FileListResult>(std::move(cb), [path, bound] { return getFiles(path, SORT_NONE, false, bound); });
}

void LocalFileSysProvider::fetchFilesEx(const FileListRequest& request, FileListCallback cb)
{
    if (!cb)
        return;
    // Requests with a token and requests without one use separate caches, so neither kind finds or
    // replaces the other's listings.
    const std::shared_ptr<SynchronizedCache>& cache = request.token.isEmpty() ? m_listingCache : m_tokenListingCache;
    auto [keyPath, cached] = cache->withLock([&request](Cache& listings) { return listings.lookup(request); });
    // An empty key or a record equal to a default one counts as a miss. With refresh set, a hit is
    // passed over and the folder is read again, and the new listing then goes to the cache unless
    // clearAfterFetching is set.
    if (!request.refresh && !keyPath.isEmpty() && cached.first != FileListResponse()) {
        (*cb)(cached);
        if (request.clearAfterFetching) {
            // A plain copy for the lambda to capture, as structured bindings cannot be captured
            // before C++20. The entry is erased under the key the lookup returned, which need not
            // be the path in the request.
            const QString key = keyPath;
            cache->withLock([&](Cache& listings) { listings.erase(key, request.token); });
        }
        return;
    }
    // Held weakly so that a slow read does not keep the cache alive after its owner has let it go.
    const std::weak_ptr<SynchronizedCache> weakCache = cache;
    const BoundFolder bound = m_transferLimits.walkBound;
    runInBackground<FileListResult>(std::move(cb), [request, bound, weakCache] {
        return listAndPage(request, bound, weakCache);
    });
}

void LocalFileSysProvider::fetchVolumes(VolumeListCallback cb)
{
    runInBackground<VolumeListResult>(std::move(cb), [] { return getVolumes(); });
}

void LocalFileSysProvider::canonicalizePath(const QString& path, PathCallback cb)
{
    // The filesys:: qualifier is needed here and in the methods below: inside the class the plain
    // name finds the member, which hides the free function.
    runInBackground<PathResult>(std::move(cb), [path] { return filesys::canonicalizePath(path); });
}

void LocalFileSysProvider::erase(const QString& path, FileOperationCallback cb)
{
    const BoundFolder bound = m_transferLimits.walkBound;
    runInBackground<FileOperationResult>(std::move(cb), [path, bound] {
        // The resolver is built inside the work, so it is created on the background thread and
        // under the impersonation, not on the calling thread.
        return bound.isEmpty() ? filesys::erase(path) : filesys::erase(EntryResolver(bound), path);
    });
}

void LocalFileSysProvider::rename(const QString& path, const QString& newPath, bool overwrite,
                                  FileOperationCallback cb)
{
    const BoundFolder bound = m_transferLimits.walkBound;
    runInBackground<FileOperationResult>(std::move(cb), [path, newPath, overwrite, bound] {
        return bound.isEmpty() ? filesys::rename(path, newPath, overwrite)
                               : filesys::rename(EntryResolver(bound), path, newPath, overwrite);
    });
}

void LocalFileSysProvider::copy(const QString& path, const QString& newPath, bool overwrite, FileOperationCallback cb)
{
    runInBackground<FileOperationResult>(std::move(cb), [path, newPath, overwrite] {
        return filesys::copy(path, newPath, overwrite);
    });
}

void LocalFileSysProvider::setDeepPlacing(bool on)
{
    // Each call with true starts an empty record, even if one was in use. Work already started
    // holds its own shared pointer and goes on with the old one.
    m_recentFolders = on ? std::make_shared<RecentFolders>() : nullptr;
}

void LocalFileSysProvider::makeDir(const MakeDirRequest& request, FileOperationCallback cb)
{
    const BoundFolder bound = m_transferLimits.walkBound;
    const std::shared_ptr<RecentFolders> recent = m_recentFolders;
    runInBackground<FileOperationResult>(std::move(cb), [request, bound, recent] {
        // A bound takes precedence over deep placing: the recent folders are used only when no
        // bound is set.
        if (!bound.isEmpty())
            return filesys::makeDir(EntryResolver(bound), request.path);
        return recent ? filesys::makeDir(EntryResolver(recent), request.path)
                      : filesys::makeDir(request.path, request.flags, request.permissions);
    });
}

// ---- transfers -----------------------------------------------------------------

template <typename Result>
void LocalFileSysProvider::watchProgress(base::TaskController& controller, CallbackPtr<Result> progressCb,
                                         quint32 strategy, void (FileSysProvider::*notify)(const Result&))
{
    // A weak pointer, because the subscription may outlast the provider; a strong one could keep
    // the provider alive through its own task runner.
    const std::weak_ptr<FileSysProvider> weak = weak_from_this();
    controller.subscribeOnProgress(
        m_taskRunner.get(),
        [weak, progressCb, notify](base::RunnableTask::Stage, QVariant progress) {
            const auto self = weak.lock();
            // Reports that do not hold a Result pair are dropped, so neither the peer nor the
            // caller sees them.
            if (!self || !progress.canConvert<Result>())
                return;
            // The call through the base class pointer is virtual, so it reaches the overrides
            // below, which pass the pair on to the peer. The caller's callback comes second and
            // may be null.
            const auto pair = progress.value<Result>();
            ((*self).*notify)(pair);
            if (progressCb)
                (*progressCb)(pair);
        },
        base::TaskController::ProgressStrategy(strategy));
}

// The token is checked before the limits, so a bad token gives INVALID_ARG even when all places
// are taken. The counts are kept per class name: three active uploads refuse a fourth but leave
// downloads unaffected.
base::Error LocalFileSysProvider::admitTransfer(const QString& token, const QString& className) const
{
    const base::Error refused = admitToken(token);
    if (!isOk(refused))
        return refused;
    if (m_taskRunner->getPreparingTaskCount(className) > 0
        || m_taskRunner->getActiveTaskCount(className) >= kMaxTransfers)
        return base::Error(base::FAIL, kTooManyTransfers);
    return base::Error();
}

void LocalFileSysProvider::startTransfer(const std::shared_ptr<base::TaskController>& controller,
                                         const FileTransferRequest& request, FileTransferCallback progressCb)
{
    // A strategy of 0 in the request means none was chosen, and then only reports of the stopped
    // stages are passed on.
    const quint32 strategy = request.progressStrategy == 0 ? base::TaskController::StoppedStages
                                                           : quint32(request.progressStrategy);
    // Subscribing comes before runTask, so that the task's first reports already have a listener.
    watchProgress<FileTransferResponseResult>(*controller, std::move(progressCb), strategy,
                                              &FileSysProvider::transferProgress);
    m_taskRunner->runTask(controller);
}

void LocalFileSysProvider::upload(const FileTransferRequest& request, FileTransferCallback resultCb,
                                  FileTransferCallback progressCb)
{
    // Admission is checked before a controller exists, so a refusal leaves nothing behind in the
    // task runner. The result callback is moved in just one of the two branches.
    const base::Error refused = admitTransfer(request.token, FileTransferController::classUploadName());
    if (!isOk(refused)) {
        refuseLater<FileTransferResponseResult>(std::move(resultCb), refused);
        return;
    }
    startTransfer(FileTransferController::runUpload(request, m_impersonation, std::move(resultCb), m_transferLimits),
                  request, std::move(progressCb));
}

void LocalFileSysProvider::download(const FileTransferRequest& request, FileTransferCallback resultCb,
                                    FileTransferCallback progressCb)
{
    const base::Error refused = admitTransfer(request.token, FileTransferController::classDownloadName());
    if (!isOk(refused)) {
        refuseLater<FileTransferResponseResult>(std::move(resultCb), refused);
        return;
    }
    // A copy, so that the recent folders go to this download alone and the stored limits stay as
    // they were set. The pointer is null when deep placing is off.
    TransferLimits limits = m_transferLimits;
    limits.recentFolders = m_recentFolders;
    startTransfer(FileTransferController::runDownload(request, m_impersonation, std::move(resultCb), limits), request,
                  std::move(progressCb));
}

void LocalFileSysProvider::transferStatus(const QString& token, FileTransferCallback cb)
{
    if (!cb)
        return;
    // Carries the token into the two answers that have no report to send, so the caller can still
    // match them to its question.
    FileTransferResponse asked;
    asked.token = token;
    if (!m_taskRunner->getTask(token)) {
        (*cb)(base::make_result(asked, base::Error(base::NOT_FOUND)));
        return;
    }
    // A task that has not reported yet is still at its start.
    const QVariant report = m_taskRunner->reportTask(token);
    if (report.canConvert<FileTransferResponseResult>())
        (*cb)(report.value<FileTransferResponseResult>());
    else
        (*cb)(base::make_result(asked));
}

void LocalFileSysProvider::transferCancel(const QString& token, FileTransferCallback)
{
    m_taskRunner->cancelTask(token);
}

void LocalFileSysProvider::transferProgress(const FileTransferResponseResult& progress)
{
    // Without a peer the progress goes no further here. The this-> is needed because the new
    // variable's name already hides the method in its own initializer.
    if (const auto peer = this->peer())
        peer->transferProgress(progress);
}

void LocalFileSysProvider::transferAdjust(const FileTransferResponseResult& adjustment)
{
    // The token only finds the task; the whole pair, error included, travels to it inside the
    // variant.
    m_taskRunner->adjustTask(adjustment.first.token, QVariant::fromValue(adjustment));
}

void LocalFileSysProvider::transferPause(const FileTransferPauseRequest& request)
{
    m_taskRunner->pauseTask(request.token);
}

void LocalFileSysProvider::transferResume(const FileTransferResumeRequest& request)
{
    // Resuming hands the whole request to the task, whereas pausing needs only the token.
    m_taskRunner->resumeTask(request.token, QVariant::fromValue(request));
}

// ---- multi-item deletion -------------------------------------------------------------

base::Error LocalFileSysProvider::admitToken(const QString& token) const
{
    // Transfers and deletions share one task runner, so a token used by either kind is refused for
    // both.
    if (token.isEmpty() || m_taskRunner->getTask(token))
        return base::Error(base::INVALID_ARG, kInvalidToken);
    return base::Error();
}

base::Error LocalFileSysProvider::admitDeletion(const QString& token) const
{
    const base::Error refused = admitToken(token);
    if (!isOk(refused))
        return refused;
    // One active deletion is enough to refuse another. Running transfers do not count, as they
    // have other class names.
    if (m_taskRunner->getActiveTaskCount(MultipleItemsDeleterController::taskClassName()) > 0)
        return base::Error(base::FAIL, kTooManyErasures);
    return base::Error();
}

void LocalFileSysProvider::eraseMultiple(const MultipleItemsEraseRequest& request, MultipleItemsEraseCallback resultCb,
                                         MultipleItemsEraseCallback progressCb)
{
    const base::Error refused = admitDeletion(request.token);
    if (!isOk(refused)) {
        refuseLater<MultipleItemsEraseResponseResult>(std::move(resultCb), refused);
        return;
    }
    const auto controller = MultipleItemsDeleterController::runDeletion(request, m_impersonation, std::move(resultCb),
                                                                        m_transferLimits.walkBound);
    // The caller cannot choose a strategy here as it can for transfers: all reports are subscribed
    // to, again before the task is started.
    watchProgress<MultipleItemsEraseResponseResult>(*controller, std::move(progressCb), kEveryReport,
                                                    &FileSysProvider::eraseMultipleProgress);
    m_taskRunner->runTask(controller);
}

void LocalFileSysProvider::eraseMultipleCancel(const QString& token)
{
    m_taskRunner->cancelTask(token);
}

void LocalFileSysProvider::eraseMultipleProgress(const MultipleItemsEraseResponseResult& progress)
{
    if (const auto peer = this->peer())
        peer->eraseMultipleProgress(progress);
}

void LocalFileSysProvider::eraseMultipleAdjust(const QString& token, const QJsonObject& decision)
{
    // The decision travels as a QVariantMap, not as a result pair like the one transferAdjust
    // sends, so the receiving task has to unpack it by key.
    m_taskRunner->adjustTask(token, QVariant(decision.toVariantMap()));
}

} // namespace remote::filesys
