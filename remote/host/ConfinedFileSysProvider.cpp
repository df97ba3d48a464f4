/*
 * Puts a path check, and for transfers an address check, in front of another file provider. A call
 * that names paths first resolves them in the shared folder, then either reaches the wrapped
 * provider with the resolved form or is answered with the error through answerLater. Uploads and
 * downloads share startTransfer, which adds the relay check after the path check. Calls that carry
 * just a token, a progress record or a decision are forwarded as they are, because the paths
 * behind them were checked when the work was started.
 */
#include "remote/host/ConfinedFileSysProvider.h"

#include <QTimer>
#include <QtDebug>

namespace remote::host {

using namespace remote::filesys;

namespace {
// Any code other than base::OK counts as a refusal. A default-constructed error counts as success,
// which fetchVolumes and eraseMultiple rely on.
bool isOk(const base::Error& error)
{
    return error.errorCode() == base::OK;
}
} // namespace

ConfinedFileSysProvider::ConfinedFileSysProvider(const SharedFolder& folder, std::shared_ptr<FileSysProvider> inner,
                                                 const QString& relay)
    : FileSysProvider(LOCAL)
    , m_folder(folder)
    , m_inner(std::move(inner))
    , m_relay(relay)
    , m_context(std::make_unique<QObject>())
{
}

// The record and the error are copied into the queued step, because the caller's locals are gone
// by the time it runs. Callers thus get a refusal after their own call has returned, never from
// inside it. Without a callback nothing is queued.
template <typename Result>
void ConfinedFileSysProvider::answerLater(CallbackPtr<Result> cb, typename Result::first_type record,
                                          const base::Error& error)
{
    if (!cb)
        return;
    // Queued in the context, which goes with this provider.
    QTimer::singleShot(0, m_context.get(), [cb, record = std::move(record), error] { (*cb)(Result(record, error)); });
}

void ConfinedFileSysProvider::freezeProvider()
{
    if (m_inner)
        m_inner->freezeProvider();
}

void ConfinedFileSysProvider::setImpersonation(proto::ImpersonationType type)
{
    // The base class keeps the type for this object too; the wrapped provider needs its own copy
    // because it does the actual work.
    FileSysProvider::setImpersonation(type);
    if (m_inner)
        m_inner->setImpersonation(type);
}

void ConfinedFileSysProvider::setPeer(const std::shared_ptr<FileSysProvider>& peer)
{
    FileSysProvider::setPeer(peer);
    if (m_inner)
        m_inner->setPeer(peer);
}

// ---- listings and paths -------------------------------------------------------

void ConfinedFileSysProvider::fetchFiles(const QString& path, FileListCallback cb)
{
    // Goes through fetchFilesEx so that the path check for listings stands in one place; the
    // request's other fields keep their defaults.
    FileListRequest request;
    request.path = path;
    fetchFilesEx(request, std::move(cb));
}

void ConfinedFileSysProvider::fetchFilesEx(const FileListRequest& request, FileListCallback cb)
{
    const auto [resolved, error] = m_folder.resolveTarget(request.path);
    if (!isOk(error)) {
        answerLater<FileListResult>(std::move(cb), FileListResponse(), error);
        return;
    }
    // The caller's request is const, so a copy takes the resolved path while the other listing
    // options stay as asked.
    FileListRequest confined = request;
    confined.path = resolved;
    m_inner->fetchFilesEx(confined, std::move(cb));
}

void ConfinedFileSysProvider::fetchVolumes(VolumeListCallback cb)
{
    // Answered here without asking the wrapped provider, so this machine's real volumes never
    // show. A valid folder gives one ready volume named by its root; an invalid one gives an empty
    // list together with the error of SharedFolder::outside().
    VolumeList volumes;
    if (m_folder.isValid()) {
        Volume folder;
        folder.name = m_folder.root();
        folder.displayName = m_folder.root();
        folder.flags = Volume::VOLUME_READY;
        folder.separator = QStringLiteral("/");
        volumes.push_back(folder);
    }
    answerLater<VolumeListResult>(std::move(cb), volumes, m_folder.isValid() ? base::Error() : SharedFolder::outside());
}

void ConfinedFileSysProvider::canonicalizePath(const QString& path, PathCallback cb)
{
    const auto [resolved, error] = m_folder.resolveTarget(path);
    if (!isOk(error)) {
        answerLater<PathResult>(std::move(cb), QString(), error);
        return;
    }
    m_inner->canonicalizePath(resolved, std::move(cb));
}

// ---- operations on entries ----------------------------------------------------

void ConfinedFileSysProvider::erase(const QString& path, FileOperationCallback cb)
{
    // Resolved as an entry, not as a target like the source of a copy: what is to be removed is
    // the named entry itself, not what a link there points to.
    const auto [resolved, error] = m_folder.resolveEntry(path);
    if (!isOk(error)) {
        answerLater<FileOperationResult>(std::move(cb), FileOperationResponse(), error);
        return;
    }
    m_inner->erase(resolved, std::move(cb));
}

void ConfinedFileSysProvider::rename(const QString& path, const QString& newPath, bool overwrite,
                                     FileOperationCallback cb)
{
    // Both ends must be admitted before anything moves; checking just one would let a rename carry
    // a file into or out of the folder.
    const auto [from, fromError] = m_folder.resolveEntry(path);
    const auto [to, toError] = m_folder.resolveEntry(newPath);
    // The source's error wins. If both paths are refused, fromError is reported; if just the new
    // path is, toError is; if both pass, this is toError holding OK and the test below lets the
    // call through.
    const base::Error& error = isOk(fromError) ? toError : fromError;
    if (!isOk(error)) {
        answerLater<FileOperationResult>(std::move(cb), FileOperationResponse(), error);
        return;
    }
    m_inner->rename(from, to, overwrite, std::move(cb));
}

void ConfinedFileSysProvider::copy(const QString& path, const QString& newPath, bool overwrite,
                                   FileOperationCallback cb)
{
    // A copy reads through a link: its source is the target.
    const auto [from, fromError] = m_folder.resolveTarget(path);
    // The destination is a name to be written, so it is resolved as an entry, unlike the source.
    const auto [to, toError] = m_folder.resolveEntry(newPath);
    const base::Error& error = isOk(fromError) ? toError : fromError;
    if (!isOk(error)) {
        answerLater<FileOperationResult>(std::move(cb), FileOperationResponse(), error);
        return;
    }
    m_inner->copy(from, to, overwrite, std::move(cb));
}

void ConfinedFileSysProvider::makeDir(const MakeDirRequest& request, FileOperationCallback cb)
{
    const auto [resolved, error] = m_folder.resolveEntry(request.path);
    if (!isOk(error)) {
        answerLater<FileOperationResult>(std::move(cb), FileOperationResponse(), error);
        return;
    }
    MakeDirRequest confined = request;
    confined.path = resolved;
    m_inner->makeDir(confined, std::move(cb));
}

// ---- transfers ----------------------------------------------------------------

void ConfinedFileSysProvider::startTransfer(TransferStart start, const FileTransferRequest& request,
                                            FileTransferCallback resultCb, FileTransferCallback progressCb)
{
    const auto [resolved, error] = m_folder.resolveTarget(request.path);
    FileTransferRequest confined = request;
    confined.path = resolved;
    // Runs once the verdict is known, perhaps after this function has returned, so it holds the
    // request and both callbacks by value. An OK verdict starts the transfer on the wrapped
    // provider; any other answers resultCb alone and leaves progressCb uncalled.
    const auto go = [this, start, confined, resultCb, progressCb](const base::Error& refusal) {
        if (!isOk(refusal)) {
            FileTransferResponse refused;
            // The token goes back with the refusal so that the caller can tell which transfer it
            // belongs to.
            refused.token = confined.token;
            answerLater<FileTransferResponseResult>(resultCb, refused, refusal);
            return;
        }
        (m_inner.get()->*start)(confined, resultCb, progressCb);
    };
    // A path refusal takes the same way out as a relay refusal, so both answers have one form, and
    // the relay check is not run for it.
    if (!isOk(error)) {
        go(error);
        return;
    }
    // The relay's check may look its name up; the path was resolved first.
    m_relay.check(request.url, go);
}

void ConfinedFileSysProvider::upload(const FileTransferRequest& request, FileTransferCallback resultCb,
                                     FileTransferCallback progressCb)
{
    // A pointer to a virtual method still dispatches on the object it is called on, so
    // startTransfer reaches the wrapped provider's own upload.
    startTransfer(&FileSysProvider::upload, request, std::move(resultCb), std::move(progressCb));
}

void ConfinedFileSysProvider::download(const FileTransferRequest& request, FileTransferCallback resultCb,
                                       FileTransferCallback progressCb)
{
    startTransfer(&FileSysProvider::download, request, std::move(resultCb), std::move(progressCb));
}

void ConfinedFileSysProvider::transferStatus(const QString& token, FileTransferCallback cb)
{
    if (m_inner)
        m_inner->transferStatus(token, std::move(cb));
}

void ConfinedFileSysProvider::transferCancel(const QString& token, FileTransferCallback cb)
{
    if (m_inner)
        m_inner->transferCancel(token, std::move(cb));
}

void ConfinedFileSysProvider::transferProgress(const FileTransferResponseResult& progress)
{
    if (m_inner)
        m_inner->transferProgress(progress);
}

void ConfinedFileSysProvider::transferAdjust(const FileTransferResponseResult& adjustment)
{
    if (m_inner)
        m_inner->transferAdjust(adjustment);
}

void ConfinedFileSysProvider::transferPause(const FileTransferPauseRequest& request)
{
    if (m_inner)
        m_inner->transferPause(request);
}

void ConfinedFileSysProvider::transferResume(const FileTransferResumeRequest& request)
{
    if (!m_inner)
        return;
    // The request brings an address of its own, so the check made at the start does not cover it.
    // There is no callback to answer, hence just a warning on refusal. The request is captured by
    // value because the verdict may come later.
    m_relay.check(request.url, [this, request](const base::Error& refusal) {
        if (isOk(refusal))
            m_inner->transferResume(request);
        else
            qWarning("A transfer's resumption was refused: its address is not the session's relay");
    });
}

// ---- deletion of many items ---------------------------------------------------

void ConfinedFileSysProvider::eraseMultiple(const MultipleItemsEraseRequest& request,
                                            MultipleItemsEraseCallback resultCb, MultipleItemsEraseCallback progressCb)
{
    // Work on a copy: the loop rewrites the list in place, and the caller's request is const.
    MultipleItemsEraseRequest confined = request;
    base::Error error;
    // All or nothing: every item must be admitted before the wrapped provider sees the list. With
    // three items of which the second is refused, the first is resolved in the copy, the third is
    // not looked at, and nothing is erased. An empty list leaves the error at OK and is passed on.
    for (QString& item : confined.list) {
        auto [resolved, itemError] = m_folder.resolveEntry(item);
        if (!isOk(itemError)) {
            error = itemError;
            break;
        }
        // The item is a reference into the copied list, so this swaps the peer's spelling for the
        // resolved path.
        item = resolved;
    }
    if (!isOk(error)) {
        // One answer stands for the whole request, with its token and the error of the first
        // refused item.
        MultipleItemsEraseResponse refused;
        refused.token = request.token;
        answerLater<MultipleItemsEraseResponseResult>(std::move(resultCb), refused, error);
        return;
    }
    m_inner->eraseMultiple(confined, std::move(resultCb), std::move(progressCb));
}

void ConfinedFileSysProvider::eraseMultipleCancel(const QString& token)
{
    if (m_inner)
        m_inner->eraseMultipleCancel(token);
}

void ConfinedFileSysProvider::eraseMultipleProgress(const MultipleItemsEraseResponseResult& progress)
{
    if (m_inner)
        m_inner->eraseMultipleProgress(progress);
}

void ConfinedFileSysProvider::eraseMultipleAdjust(const QString& token, const QJsonObject& decision)
{
    if (m_inner)
        m_inner->eraseMultipleAdjust(token, decision);
}

} // namespace remote::host
