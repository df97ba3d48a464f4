/*
 * Moves one file by way of a provider task, turning that task's signals into states of its own.
 * Commands only ask; the state usually changes when the provider task reports back, and each
 * report is taken only in the states where it makes sense, so late ones change nothing. Whether a
 * provider task is held decides what a resume means: with one the transfer continues, without one
 * it starts again. Failure, completion and cancellation all let it go.
 */
#include "transfer/tasks/FileTransferTask.h"

#include "remote/filesys/PathRules.h"

#include <algorithm>


using S = TransferState;

FileTransferTask::FileTransferTask(const FileTransferTaskParams& params)
    : TransferTask(params.token, params.source, params.destination, params.type)
    , m_file(params.file)
    , m_provider(params.provider)
    , m_conflictResolution(params.conflictResolution)
    , m_overwrite(params.overwrite)
    , m_errorsAreFinal(params.errorsAreFinal)
{
}

FileTransferTask::~FileTransferTask()
{
    if (m_providerTask)
        m_providerTask->abort();
}

void FileTransferTask::dropProviderTask()
{
    m_providerTask.reset();
}

// ---- commands -----------------------------------------------------------------------

void FileTransferTask::start()
{
    // Conflict is accepted because resolve restarts from it. The failed provider task is gone by
    // then, so a retry builds a new one from the current answers.
    if (!isIn({S::Pending, S::ResumingQueued, S::Conflict}))
        return;
    if (m_providerTask) {
        // A paused transfer goes on where it stopped.
        setTransferState(S::Resuming);
        m_providerTask->resume();
        return;
    }
    if (state() == S::Pending)
        markStarted();
    // Set before the provider is called, as the reports that follow are accepted only from
    // Preparing onwards.
    setTransferState(S::Preparing);

    TransferManagerProvider::TransferParams params;
    params.type = type();
    params.source = source();
    params.destination = destination();
    params.file = m_file;
    params.conflictResolution = m_conflictResolution;
    params.overwrite = m_overwrite;
    m_providerTask.reset(m_provider->transfer(params).release());
    TransferProviderTask* task = m_providerTask.get();
    if (!task)
        return;
    connect(task, &TransferProviderTask::sigCompleted, this, &FileTransferTask::onFileTransferCompleted);
    connect(task, &TransferProviderTask::sigPaused, this, &FileTransferTask::onFileTransferPaused);
    connect(task, &TransferProviderTask::sigTransferring, this, &FileTransferTask::onFileTransferTransferring);
    connect(task, &TransferProviderTask::sigProgress, this, &FileTransferTask::onFileTransferProgress);
    connect(task, &TransferProviderTask::sigFinishing, this, &FileTransferTask::onFileTransferFinishing);
    connect(task, &TransferProviderTask::sigError, this, &FileTransferTask::onFileTransferFailed);
    connect(task, &TransferProviderTask::sigDestination, this, &FileTransferTask::onFileTransferDestination);
}

void FileTransferTask::pause()
{
    if (state() == S::ResumingQueued) {
        // Its transfer is paused already: nothing would confirm the pause.
        setTransferState(S::Paused);
        return;
    }
    if (!isIn({S::Pending, S::Preparing, S::InProgress}))
        return;
    // With a provider task the pause is finished by onFileTransferPaused; without one nobody would
    // confirm it, so it is finished here.
    setTransferState(S::Pausing);
    if (m_providerTask)
        m_providerTask->pause();
    else
        setTransferState(S::Paused);
}

void FileTransferTask::forceSuspend()
{
    if (state() == S::Paused || state() == S::Conflict || isFinished(state()))
        return;
    if (m_providerTask)
        m_providerTask->forceSuspend();
    setTransferState(S::Paused);
}

void FileTransferTask::prepareForResume()
{
    if (state() != S::Paused)
        return;
    // A transfer that failed while pausing has lost its provider task, so it goes back to Pending
    // and begins anew.
    setTransferState(m_providerTask ? S::ResumingQueued : S::Pending);
}

// The second argument is ignored: an answer for all is kept by the folder task, which passes false
// here.
void FileTransferTask::resolve(TransferFailDecision decision, bool)
{
    if (state() != S::Conflict)
        return;
    resetError();
    switch (decision) {
    case TransferFailDecision::Skip:
        cancel();
        break;
    case TransferFailDecision::Retry:
        start();
        break;
    case TransferFailDecision::Overwrite:
        // The answer stays with the task, so later retries use it too, until clean takes it back.
        m_overwrite = true;
        m_conflictResolution = conflictresolution::Overwrite;
        start();
        break;
    case TransferFailDecision::KeepBoth:
        m_conflictResolution = conflictresolution::KeepBoth;
        start();
        break;
    default:
        // Skip-all belongs to the folder task; a file stays in Conflict.
        break;
    }
}

void FileTransferTask::cancel()
{
    if (isFinished(state()))
        return;
    if (m_providerTask) {
        m_providerTask->abort();
        dropProviderTask();
    }
    setTransferState(S::Canceled);
}

void FileTransferTask::prepareForRestart()
{
    if (isFinished(state()))
        clean();
}

void FileTransferTask::clean()
{
    dropProviderTask();
    setStateSilently(S::Pending);
    m_conflictResolution = conflictresolution::None;
    m_overwrite = false;
    m_transferred = 0;
    resetError();
}

TaskProgress FileTransferTask::progress() const
{
    // Nothing is skipped within a single file, so the first two values are the same.
    return TaskProgress{m_transferred, m_transferred, m_file.size};
}

// ---- reports of the provider task ---------------------------------------------------

void FileTransferTask::onFileTransferTransferring()
{
    // Pausing is left out on purpose: a report still on its way must not undo a requested pause.
    if (isIn({S::Preparing, S::Resuming}))
        setTransferState(S::InProgress);
}

void FileTransferTask::onFileTransferProgress(qlonglong transferred, qlonglong total)
{
    if (!isIn({S::Preparing, S::InProgress, S::Pausing, S::Resuming, S::Finishing}))
        return;
    // A total of -1 leaves the known size alone. Otherwise the new size is stored and announced
    // first, because the line below caps by it: a file grown from 100 to 120 bytes would else stay
    // at 100, while 130 reported of 120 shows 120.
    if (total != -1 && total != m_file.size) {
        m_file.size = total;
        emit sigTotalSizeChanged(*this);
    }
    m_transferred = std::min<qint64>(transferred, m_file.size);
    if (emitsProgress())
        emit sigProgress(*this);
}

void FileTransferTask::onFileTransferDestination(QString destination)
{
    if (!isIn({S::Preparing, S::Resuming}))
        return;
    // Only keeping both files may change the name at the destination; in other cases the path
    // asked for stands.
    if (destination.isEmpty() || m_conflictResolution != conflictresolution::KeepBoth)
        return;
    setDestination(destination);
    emit sigDestinationPathChanged(*this);
}

void FileTransferTask::onFileTransferFinishing()
{
    if (state() == S::InProgress)
        setTransferState(S::Finishing);
}

// Pausing is accepted as well: when the transfer ends before the pause takes hold, the task is
// Completed and not Paused.
void FileTransferTask::onFileTransferCompleted()
{
    // Completion comes after finishing, or straight to a task that resumes a
    // transfer found complete.
    if (!isIn({S::Pausing, S::Resuming, S::Finishing}))
        return;
    dropProviderTask();
    setTransferState(S::Completed);
}

void FileTransferTask::onFileTransferPaused(bool)
{
    if (isIn({S::Preparing, S::InProgress, S::Pausing, S::Resuming, S::Finishing}))
        setTransferState(S::Paused);
}

void FileTransferTask::onFileTransferFailed(remote::base::Error error, TransferSide errorSide)
{
    if (!isIn({S::Preparing, S::InProgress, S::Pausing, S::Resuming, S::ResumingQueued, S::Finishing}))
        return;
    // The relay has stopped both of its sides already.
    dropProviderTask();
    // The next try is a new transfer, so the bytes counted so far no longer hold.
    m_transferred = 0;
    setError(error, errorSide);
    // A requested pause wins over the failure: no question is raised, and the resume starts the
    // file again.
    if (state() == S::Pausing) {
        emit sigProgress(*this);
        setTransferState(S::Paused);
        return;
    }
    // An existing file is a question even where errors are final, since it can be answered by
    // overwriting or keeping both.
    const bool exists = error.errorCode() == remote::filesys::kAlreadyExists;
    setTransferState(m_errorsAreFinal && !exists ? S::Error : S::Conflict);
}
