/*
 * Walks one flat listing, driven by replies rather than by a loop of its own: a page, a folder
 * reply or a child's state change each ends one step and nextStep begins the next. m_operation
 * names the step in progress and m_index the entry it works on, so pausing, resuming and answering
 * a question all pick their branch from these two. The step is cleared or the index moved before
 * the next step begins. Replies may come late, so each is checked against a token, a request
 * number or the child's address. Completion, failure and cancellation all end in reset, which
 * forgets the listing and the answers given.
 */
#include "transfer/tasks/DirTransferTask.h"

#include "foundation/common/Identifiers.h"
#include "remote/filesys/PathRules.h"
#include "transfer/TransferHelpers.h"

#include <algorithm>

#include <QDebug>
#include <QDir>
#include <QStringList>
#include <QTimer>


using S = TransferState;
using remote::base::Error;
using remote::filesys::File;
using remote::filesys::FileListResult;
using remote::filesys::FileOperationResult;

namespace {

// A folder that could not be made is a plain failure, unless a limit
// stopped it: that one the user is told in words.
Error folderFailureOf(const Error& error)
{
    const remote::base::ErrorCode code = error.errorCode();
    return code == remote::base::NAME_TOO_LONG || code == remote::base::NO_SPACE ? error : Error(remote::base::FAIL);
}

} // namespace

// The destination is cleaned once here, so the paths built from it carry no doubled separators or
// "." parts; destination() itself keeps the text as it was given.
DirTransferTask::DirTransferTask(const DirTransferTaskParams& params)
    : TransferTask(params.token, params.source, params.destination, params.type)
    , m_provider(params.provider)
    , m_destinationBase(QDir::cleanPath(params.destination))
    , m_fileConflictResolution(params.conflictResolution)
    , m_topFlags(params.flags)
    , m_topPermissions(params.permissions)
    , m_fileOverwrite(params.overwrite)
{
}

DirTransferTask::~DirTransferTask()
{
    // The serving side keeps the listing until it is told.
    clearListing();
    dropFileTask();
}

// Null while no listing is held and once the walk is past the last entry. The pointer leads into
// m_entries, so it must not be kept across reset or the arrival of another page.
const File* DirTransferTask::currentEntry() const
{
    if (!m_entries || m_index >= m_entries->list.size())
        return nullptr;
    return &m_entries->list[m_index];
}

// Gives the entry's place below the destination, or an empty string as the sign of refusal, which
// nextStep turns into a failure. With "/data/src" listed, "/data/src/a/b.txt" has the relative
// part "a/b.txt" and goes to that path below m_destinationBase.
QString DirTransferTask::destinationPath(const File& entry) const
{
    if (!m_entries)
        return QString();
    // Entries are named by their full path on the serving side, with its
    // separator; only what lies below the listed folder is placed, and only
    // by plain names, so no entry can reach outside the destination.
    const QString separator = m_entries->separator.isEmpty() ? QStringLiteral("/") : m_entries->separator;
    const QString& listed = m_entries->path;
    // The separator is part of the prefix, so that listing "/data/src" does not accept
    // "/data/src2/x". A root that already ends in one, such as "/", gets no second.
    const QString prefix = listed.endsWith(separator) ? listed : listed + separator;
    if (!entry.name.startsWith(prefix))
        return QString();
    // Looked at in one pass: a deep entry's name holds thousands of names.
    QString relative = entry.name.mid(prefix.size());
    if (relative.contains(QChar(0)))
        return QString();
    if (separator != QLatin1String("/")) {
        // With another separator a "/" is an ordinary character of a name here, but it would turn
        // into an extra folder level at the destination, so it is refused before the separators
        // are converted.
        if (relative.contains(QLatin1Char('/')))
            return QString();
        relative.replace(separator, QStringLiteral("/"));
    }
    const QChar* text = relative.constData();
    const int size = relative.size();
    // Runs one past the end so that the last name is checked like the others. "a//b" and a
    // trailing "/" give a length of 0, "a/../b" gives two dots, and all are refused; "..." has
    // length 3 and passes. An empty relative part is refused too, in the first round.
    for (int at = 0, start = 0; at <= size; ++at) {
        if (at < size && text[at] != QLatin1Char('/'))
            continue;
        const int length = at - start;
        const bool dots = (length == 1 || length == 2) && text[start] == QLatin1Char('.')
                          && text[at - 1] == QLatin1Char('.');
        if (length == 0 || dots)
            return QString();
        start = at + 1;
    }
    return appendToPath(m_destinationBase, QStringLiteral("/"), relative);
}

QString DirTransferTask::entriesToken()
{
    if (m_entriesToken.isEmpty())
        m_entriesToken = common::createUniqueIdShort();
    return m_entriesToken;
}

QString DirTransferTask::currentEntrySource() const
{
    const File* entry = currentEntry();
    return entry ? entry->name : source();
}

QString DirTransferTask::currentEntryDestination() const
{
    const File* entry = currentEntry();
    return entry ? destinationPath(*entry) : destination();
}

// The total is copied to m_totalSize because progress falls back on it once reset has dropped the
// listing.
void DirTransferTask::updateSize(qint64 delta)
{
    if (delta == 0 || !m_entries)
        return;
    m_entries->filesSize += delta;
    m_totalSize = m_entries->filesSize;
    emit sigTotalSizeChanged(*this);
}

TaskProgress DirTransferTask::progress() const
{
    if (!m_entries)
        return TaskProgress{0, 0, m_totalSize};
    // Finished files are in m_doneBytes and the running one is added from its child. With 300
    // bytes done, 50 under way and 200 skipped of 1000, the values are 350, 550 and 1000.
    const qint64 transferred = (m_fileTask ? m_fileTask->progress().transferred : 0) + m_doneBytes;
    return TaskProgress{transferred, transferred + m_skippedBytes, m_entries->filesSize};
}

// ---- commands -----------------------------------------------------------------------

void DirTransferTask::start()
{
    if (state() == S::Pending) {
        setTransferState(S::Preparing);
        markStarted();
        beginListing();
        return;
    }
    if (state() != S::ResumingQueued)
        return;
    // The task stays in Resuming while a child is being resumed, and leaves it when the child
    // reports Preparing, InProgress or Completed.
    setTransferState(S::Resuming);
    switch (m_operation) {
    case OperationListing:
        // The listing starts over under a new token: what the earlier pages
        // brought would otherwise be handled twice.
        m_entries.reset();
        m_lastPageFlagged = false;
        setTransferState(S::Preparing);
        beginListing();
        break;
    case OperationFile:
        if (!m_fileTask) {
            setTransferState(S::InProgress);
            nextStep();
        } else if (m_fileTask->state() == S::Conflict || m_fileTask->state() == S::Error) {
            // The child can be in Conflict although this task was paused: its failure came while
            // the pause was awaited, so no question was asked. Resuming tries the file again.
            m_fileTask->resolve(TransferFailDecision::Retry, false);
        } else if (m_fileTask->state() == S::Paused) {
            // The child has to leave Paused first, since its start does nothing in that state.
            m_fileTask->prepareForResume();
            m_fileTask->start();
        }
        break;
    case OperationTopLevelDir:
        setTransferState(S::InProgress);
        createTopLevelDir();
        break;
    default:
        setTransferState(S::InProgress);
        nextStep();
        break;
    }
}

void DirTransferTask::pause()
{
    if (state() == S::ResumingQueued) {
        // Nothing runs while it waits for a slot: nothing would confirm.
        setTransferState(S::Paused);
        return;
    }
    if (!isIn({S::Pending, S::Preparing, S::InProgress}))
        return;
    // Set before the child is told, because a child without a running transfer reports Paused from
    // within its own pause call; setting it afterwards would overwrite the finished pause.
    setTransferState(S::Pausing);
    switch (m_operation) {
    case OperationTopLevelDir:
    case OperationSubDir:
        // The folder's reply completes the pause.
        break;
    case OperationFile:
        // A child in another state, such as Finishing, is left to end by itself. Its completion
        // then leads to nextStep, which sees Pausing and stops there.
        if (m_fileTask
            && (m_fileTask->state() == S::Pending || m_fileTask->state() == S::Preparing
                || m_fileTask->state() == S::InProgress || m_fileTask->state() == S::ResumingQueued))
            m_fileTask->pause();
        break;
    case OperationListing:
        setTransferState(S::Paused);
        clearListing();
        break;
    default:
        setTransferState(S::Paused);
        break;
    }
}

// Does not wait for confirmation. A folder request under way cannot be called back, so its reply
// may still arrive in Paused, and onDirCreated allows for that.
void DirTransferTask::forceSuspend()
{
    if (state() == S::Paused || state() == S::Conflict || isFinished(state()))
        return;
    if (m_operation == OperationFile && m_fileTask)
        m_fileTask->forceSuspend();
    else if (m_operation == OperationListing)
        clearListing();
    // The file task's pause may have paused this task already.
    if (state() != S::Paused)
        setTransferState(S::Paused);
}

void DirTransferTask::prepareForResume()
{
    // Without a first page there is nothing to continue, so the task goes back to Pending and
    // starts like a new one.
    if (state() == S::Paused)
        setTransferState(m_entries ? S::ResumingQueued : S::Pending);
}

void DirTransferTask::resolve(TransferFailDecision decision, bool applyToAll)
{
    if (state() != S::Conflict)
        return;
    // Must come before the step is taken again: the reply to a folder request is acted on only in
    // InProgress, Pausing or Paused.
    setTransferState(S::InProgress);
    const bool skipping = decision == TransferFailDecision::Skip || decision == TransferFailDecision::SkipAll;
    switch (m_operation) {
    case OperationFile:
        if (skipping) {
            // The code is read before nextStep clears the error. It tells an existing file from
            // other failures and later decides how the skipped bytes are counted.
            const remote::base::ErrorCode code = error().errorCode();
            if (code == remote::filesys::kAlreadyExists)
                m_skipAllExistingFiles = applyToAll;
            else
                m_skipAllFailedFiles = m_skipAllFailedFiles || applyToAll || decision == TransferFailDecision::SkipAll;
            dropFileTask();
            skipCurrentFile(code);
            advance();
            nextStep();
            break;
        }
        // An answer for all is kept here and handed to the children made later; the present child
        // gets the same answer by itself below.
        if (decision == TransferFailDecision::Overwrite && applyToAll) {
            m_fileConflictResolution = conflictresolution::Overwrite;
            m_fileOverwrite = true;
        } else if (decision == TransferFailDecision::KeepBoth && applyToAll) {
            m_fileConflictResolution = conflictresolution::KeepBoth;
        }
        resetError();
        if (m_fileTask)
            m_fileTask->resolve(decision, false);
        else
            nextStep(); // an entry refused by name is looked at again
        break;
    case OperationSubDir:
        m_skipAllFailedFolders = decision == TransferFailDecision::SkipAll;
        // Skipping moves past the folder, while any other answer leaves the index alone, so
        // nextStep asks for the same folder again. Entries below a skipped folder stay in the
        // listing and are still tried in turn.
        if (skipping)
            advance();
        nextStep();
        break;
    case OperationTopLevelDir:
        // Without its folder the task has nothing to do but retry.
        if (decision == TransferFailDecision::Retry)
            createTopLevelDir();
        else
            cancel();
        break;
    default:
        break;
    }
}

void DirTransferTask::cancel()
{
    if (isFinished(state()))
        return;
    setTransferState(S::Canceled);
    reset();
}

// Only the counters, the error and the state are left to put back, since each way of finishing has
// already gone through reset. The last known total stays until a new listing brings its own.
void DirTransferTask::prepareForRestart()
{
    if (!isFinished(state()))
        return;
    setStateSilently(S::Pending);
    resetError();
    m_doneBytes = 0;
    m_skippedBytes = 0;
}

// ---- listing --------------------------------------------------------------------------

void DirTransferTask::beginListing()
{
    // Pausing, suspending and reset all clear the token, so a listing begun after them runs under
    // a new one and pages of the earlier one are not taken for its own.
    m_operation = OperationListing;
    entriesToken();
    requestPage(0, kPageSize);
}

void DirTransferTask::requestPage(quint32 offset, quint32 count)
{
    // The last page tells the serving side to drop the listing.
    const bool last = m_entries && quint64(offset) + count == m_entries->total;
    // The first page is never flagged, as the total is not known yet. For 1200 entries the
    // requests are 0+500, 500+500 and 1000+200, and the third reaches 1200 and is flagged. The sum
    // is taken in 64 bits so it cannot wrap.
    if (last)
        m_lastPageFlagged = true;
    TransferManagerProvider::EntryListParams params;
    params.token = m_entriesToken;
    params.side = listingSide();
    params.path = source();
    params.offset = offset;
    params.count = count;
    params.clearAfterFetching = last;
    // The provider may answer after the task is gone, so the callback holds a guarded pointer, and
    // the token it was asked under, instead of the bare object.
    const QPointer<DirTransferTask> guard(this);
    const QString token = m_entriesToken;
    m_provider->getEntryList(params, common::makeCallback<FileListResult>([guard, token](const FileListResult& page) {
                                 if (guard)
                                     guard->onPage(token, page);
                             }));
}

void DirTransferTask::onPage(const QString& token, const FileListResult& result)
{
    // A page is taken only while this very listing is awaited; one that arrives after a pause, a
    // cancellation or a new start is dropped.
    if (state() != S::Preparing || m_operation != OperationListing || token.isEmpty() || token != m_entriesToken)
        return;
    const auto& [page, error] = result;
    if (error.errorCode() == remote::base::OK && m_entries && page.list.empty()
        && m_entries->list.size() < m_entries->total) {
        // A page that brings nothing would be asked for again and again.
        onPage(token, {page, Error(remote::base::FAIL, QStringLiteral("The folder listing ended early"))});
        return;
    }
    if (error.errorCode() != remote::base::OK) {
        // The error is set before the state, so whoever reacts to Error can already read the
        // reason; reset follows last.
        setError(error, listingSide());
        setTransferState(S::Error);
        reset();
        return;
    }
    if (!m_entries) {
        // The first page also brings the path, the separator, the entry count and the byte total,
        // which stay in force; later pages add only their entries.
        m_entries = std::make_unique<remote::filesys::FileListResponse>(page);
        m_totalSize = m_entries->filesSize;
        emit sigTotalSizeChanged(*this);
    } else {
        m_entries->list.insert(m_entries->list.end(), page.list.begin(), page.list.end());
    }
    const quint32 held = quint32(std::min<size_t>(m_entries->list.size(), UINT32_MAX));
    if (held < m_entries->total) {
        // Asks for no more than remains, which is what lets the last request hit the total
        // exactly: 1000 held of 1200 asks for 200.
        const quint32 count = std::min(m_entries->total - held, kPageSize);
        // The next page is asked for on a later turn of the event loop, so a pause or cancel can
        // come in between; hence the state and token are checked again. The timer belongs to this
        // object and dies with it.
        QTimer::singleShot(0, this, [this, token, held, count] {
            if (state() == S::Preparing && m_operation == OperationListing && token == m_entriesToken)
                requestPage(held, count);
        });
        return;
    }
    if (m_lastPageFlagged)
        m_entriesToken.clear(); // the serving side dropped it with the last page
    else
        clearListing();
    m_operation = OperationNone;
    setTransferState(S::InProgress);
    createTopLevelDir();
}

// Safe to call repeatedly: the token is copied into the request and then forgotten, so a second
// call finds nothing to clear. Forgetting it also makes onPage ignore pages still on their way.
void DirTransferTask::clearListing()
{
    if (m_entriesToken.isEmpty())
        return;
    TransferManagerProvider::EntryListParams params;
    params.token = m_entriesToken;
    params.side = listingSide();
    params.path = source();
    // Only the request matters: one entry keeps the answer small.
    params.count = 1;
    params.clearAfterFetching = true;
    m_entriesToken.clear();
    m_provider->getEntryList(params, common::makeCallback<FileListResult>([](const FileListResult&) {}));
}

// ---- folders --------------------------------------------------------------------------

void DirTransferTask::createTopLevelDir()
{
    m_operation = OperationTopLevelDir;
    createDir(m_destinationBase, m_topFlags, m_topPermissions);
}

void DirTransferTask::createDir(const QString& path, File::Flags flags, File::Permissions permissions)
{
    // The number is not set back by reset, so a reply from before a suspend, cancel or restart
    // cannot pass for the current one. The counter starts at the highest value and wraps, making
    // the first request 0.
    const quint64 request = ++m_folderRequest;
    const quint32 operation = m_operation;
    const QPointer<DirTransferTask> guard(this);
    m_provider->makeDir(path, flags, permissions, sideForDirCreation(),
                        common::makeCallback<FileOperationResult>(
                            [guard, request, operation](const FileOperationResult& reply) {
                                if (guard)
                                    guard->onDirCreated(request, operation, reply.second);
                            }));
}

void DirTransferTask::onDirCreated(quint64 request, quint32 operation, const Error& error)
{
    if (request != m_folderRequest || operation != m_operation)
        return;
    // A folder that exists already counts as made, so the copy goes into it. This also lets a step
    // be repeated after a resume.
    const bool made = error.errorCode() == remote::base::OK || error.errorCode() == remote::filesys::kAlreadyExists;
    if (state() == S::InProgress || state() == S::Pausing) {
        // After a skip-all answer a failed folder is passed like a made one, and the walk goes on
        // with its entries.
        if (made || m_skipAllFailedFolders) {
            finishDirStep(true);
        } else if (state() == S::Pausing) {
            setTransferState(S::Paused); // the step is taken again on resume
        } else {
            setError(folderFailureOf(error), sideForDirCreation());
            setTransferState(S::Conflict);
        }
    } else if (state() == S::Paused && made) {
        // The folder was made after a forced suspend. The step is ticked off, but the next one
        // waits for the resume.
        finishDirStep(false);
    }
}

void DirTransferTask::finishDirStep(bool takeNextStep)
{
    // Only a sub-folder is an entry of the listing; the top folder is not, so after it the walk
    // still begins at index 0.
    if (m_operation == OperationSubDir)
        advance();
    m_operation = OperationNone;
    if (takeNextStep)
        nextStep();
}

// ---- the walk -------------------------------------------------------------------------

void DirTransferTask::nextStep()
{
    // A loop rather than recursion: a long run of entries passed over by a
    // skip-all answer takes no stack.
    while (m_entries) {
        // Checked before the pause, so a pause requested during the last step ends in Completed.
        // An empty listing comes here right after the top folder is made.
        if (m_index >= m_entries->list.size()) {
            setTransferState(S::Finishing);
            setTransferState(S::Completed);
            reset();
            return;
        }
        if (state() == S::Pausing) {
            setTransferState(S::Paused);
            return;
        }
        resetError();
        const File& entry = m_entries->list[m_index];
        const QString target = destinationPath(entry);
        if (target.isEmpty()) {
            qWarning() << "Listing entry outside" << m_entries->path << "refused:" << entry.name;
            // Counted as a file step so that resolve offers the file answers; there is no child
            // then, which resolve recognises by the null pointer.
            m_operation = OperationFile;
            if (m_skipAllFailedFiles) {
                skipCurrentFile(remote::filesys::kInvalidObjectName);
                advance();
                continue;
            }
            setError(Error(remote::filesys::kInvalidObjectName), listingSide());
            setTransferState(S::Conflict);
            return;
        }
        // Either branch starts one request and the loop is left; the folder's reply or the child's
        // state change calls nextStep again.
        if (entry.isDir()) {
            m_operation = OperationSubDir;
            createDir(target, entry.flags, entry.permissions);
        } else {
            transferFile(entry, target);
        }
        return;
    }
}

void DirTransferTask::transferFile(const File& entry, const QString& destination)
{
    m_operation = OperationFile;
    FileTransferTask::FileTransferTaskParams params;
    params.token = generateId();
    params.source = entry.name;
    params.destination = destination;
    params.type = type();
    params.file = entry;
    params.provider = m_provider;
    params.conflictResolution = m_fileConflictResolution;
    params.overwrite = m_fileOverwrite;
    params.errorsAreFinal = false; // every failure is this task's question
    dropFileTask();
    m_fileTask.reset(new FileTransferTask(params));
    // The child is stored and connected before it starts, because start changes its state at once
    // and the handlers ignore a sender that is not m_fileTask.
    FileTransferTask* task = m_fileTask.get();
    task->setEmitProgress(true);
    connect(task, &TransferTask::sigProgress, this, &DirTransferTask::onFileTransferProgress);
    connect(task, &TransferTask::sigStateChanged, this, &DirTransferTask::onFileTransferStateChanged);
    connect(task, &TransferTask::sigTotalSizeChanged, this, &DirTransferTask::onFileTransferTotalSizeChanged);
    task->start();
}

void DirTransferTask::skipCurrentFile(remote::base::ErrorCode code)
{
    m_operation = OperationNone;
    const File* entry = currentEntry();
    const qint64 size = entry ? entry->size : 0;
    // A missing file of 200 bytes turns a total of 1000 into 800. One skipped for another reason
    // leaves 1000 and adds 200 to the skipped bytes. Either way the bar can still reach its end.
    // Must run before advance, which changes the current entry.
    if (code == remote::base::NOT_FOUND && size != 0)
        updateSize(-size);
    else
        m_skippedBytes += size;
    emit sigProgress(*this);
}

void DirTransferTask::advance()
{
    ++m_index;
}

// May be called from a handler of the child's own signal, as LaterPtr deletes the child only on a
// later turn of the event loop.
void DirTransferTask::dropFileTask()
{
    if (!m_fileTask)
        return;
    // Cut off first, so its cancellation is not taken for a report.
    m_fileTask->disconnect(this);
    m_fileTask->cancel();
    m_fileTask.reset();
}

void DirTransferTask::reset()
{
    m_operation = OperationNone;
    m_index = 0;
    m_entries.reset();
    dropFileTask();
    // Answers for all hold for one run: a restarted task asks again about existing files and
    // failures.
    m_fileConflictResolution = conflictresolution::None;
    m_fileOverwrite = false;
    m_skipAllFailedFiles = false;
    m_skipAllExistingFiles = false;
    m_skipAllFailedFolders = false;
    m_lastPageFlagged = false;
    clearListing();
}

// ---- reports of the file task ---------------------------------------------------------

void DirTransferTask::onFileTransferProgress(const TransferTask& task)
{
    if (&task == m_fileTask.get() && emitsProgress())
        emit sigProgress(*this);
}

void DirTransferTask::onFileTransferTotalSizeChanged(const TransferTask& task)
{
    if (&task != m_fileTask.get() || !m_entries || m_index >= m_entries->list.size())
        return;
    File& entry = m_entries->list[m_index];
    // A file listed with 100 bytes that turns out to have 120 adds 20 to the folder's total. The
    // entry takes the new size as well, so a further report gives only the further difference and
    // completion counts 120.
    const qint64 delta = task.progress().total - entry.size;
    entry.size = task.progress().total;
    updateSize(delta);
}

void DirTransferTask::onFileTransferStateChanged(const TransferTask& task)
{
    if (&task != m_fileTask.get())
        return;
    qDebug() << "dir state: " << int(state());
    qDebug() << "dir's file state: " << int(task.state()) << "  location:" << task.source();
    switch (task.state()) {
    case S::Paused:
        if (isIn({S::Preparing, S::InProgress, S::Pausing, S::Resuming, S::Finishing})) {
            emit sigProgress(*this);
            setTransferState(S::Paused);
        }
        break;
    case S::Conflict:
    case S::Error: {
        const remote::base::ErrorCode code = task.error().errorCode();
        const bool exists = code == remote::filesys::kAlreadyExists;
        // The two skip-all answers are kept apart: one given for existing files does not cover a
        // failed transfer, nor the other way round.
        if ((exists && m_skipAllExistingFiles) || (!exists && m_skipAllFailedFiles)) {
            dropFileTask();
            skipCurrentFile(code);
            advance();
            nextStep();
        } else if (state() == S::Pausing) {
            emit sigProgress(*this);
            setTransferState(S::Paused);
        } else {
            setError(task.error(), task.errorSide());
            setTransferState(S::Conflict);
        }
        break;
    }
    case S::Completed: {
        // A resumed child can complete without reporting InProgress. The task must leave Resuming
        // here, since onDirCreated does not act on a folder reply in that state.
        if (state() == S::Resuming)
            setTransferState(S::InProgress);
        const File* entry = currentEntry();
        // The size goes over to m_doneBytes and the child is dropped before progress is announced,
        // so the file is not counted twice.
        m_doneBytes += entry ? entry->size : 0;
        dropFileTask();
        m_operation = OperationNone;
        emit sigProgress(*this);
        advance();
        nextStep();
        break;
    }
    case S::Preparing:
    case S::InProgress:
        if (state() == S::Resuming)
            setTransferState(S::InProgress);
        break;
    default:
        break;
    }
}
