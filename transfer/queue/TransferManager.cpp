/*
 * Turns queued items into tasks and drives them by their own state signals. appendItem() files a
 * task in the list that gives the starting order and in the index that finds it by token; a start
 * pass then enters its token in the running set and calls start(). From there onStateChanged()
 * carries the flow: it refiles the task, tells the window, writes the records, gives the slot back
 * through clean() and asks for the next pass. Calls on a task can lead back into this class, so
 * startTransfer(), cancelAllTransfers() and suspendAll() walk a copy of the queue.
 */
#include "transfer/queue/TransferManager.h"

#include "transfer/queue/TransferRecords.h"
#include "transfer/tasks/DeleteLater.h"
#include "transfer/tasks/DirTransferTask.h"
#include "transfer/tasks/FileTransferTask.h"

#include <QTimer>

#include <algorithm>
#include <iterator>

using S = TransferState;

namespace {

// Tasks that hold a start slot, or wait for a decision with it.
bool holdsSlot(TransferState state)
{
    // Pending and ResumingQueued fall to the default because they still wait for a slot, Paused
    // because clean() has taken its slot back. A new state in which a task occupies its slot
    // belongs in this list, or invalidateAndRefill() would drop its token from the running set.
    switch (state) {
    case S::Preparing:
    case S::InProgress:
    case S::Pausing:
    case S::Resuming:
    case S::Conflict:
    case S::Finishing:
        return true;
    default:
        return false;
    }
}

} // namespace

TransferManager::TransferManager(std::shared_ptr<TransferManagerProvider> provider)
    : m_provider(std::move(provider))
{
    registerTransferMetaTypes();
}

TransferManager::~TransferManager()
{
    // cancelAllTransfers() cuts each unfinished task's connections to this object before
    // cancelling it, so the cancelling does not call back into onStateChanged() during
    // destruction.
    cancelAllTransfers();
}

TransferTask* TransferManager::taskOf(unsigned long long token) const
{
    return getTransferTaskByToken(token).get();
}

std::shared_ptr<TransferTask> TransferManager::getTransferTaskByToken(const unsigned long long& token) const
{
    const auto found = m_index.constFind(token);
    return found == m_index.constEnd() ? nullptr : found->task;
}

// ---- queuing and starting ---------------------------------------------------------------

TransferTask* TransferManager::appendItem(const TransferData& item)
{
    // A task may leave the queue while it emits: it is deleted on a later turn.
    std::shared_ptr<TransferTask> task;
    if (item.file.flags & remote::filesys::File::FLAG_DIRECTORY) {
        DirTransferTask::DirTransferTaskParams params;
        params.token = item.id;
        params.source = item.sourcePath;
        params.destination = item.destinationPath;
        params.type = item.type;
        params.provider = m_provider.get();
        params.flags = item.file.flags;
        params.permissions = item.file.permissions;
        task.reset(new DirTransferTask(params), DeleteLater());
    } else {
        FileTransferTask::FileTransferTaskParams params;
        params.token = item.id;
        params.source = item.sourcePath;
        params.destination = item.destinationPath;
        params.type = item.type;
        params.file = item.file;
        params.provider = m_provider.get();
        params.conflictResolution = item.conflictResolution;
        params.overwrite = item.overwrite;
        params.errorsAreFinal = true;
        task.reset(new FileTransferTask(params), DeleteLater());
    }
    task->setEmitProgress(true);
    m_queue.push_back(task);
    // The stored place lets takeOut() erase the list node without a search; std::list keeps it
    // valid while other items come and go. The id must not be queued already, since insert() would
    // replace the older entry and leave its task in the list with no index entry.
    m_index.insert(item.id, {task, std::prev(m_queue.end())});
    // Needs the index entry made above: noteState() looks the token up and would take an unindexed
    // task for one that has left the queue.
    noteState(*task);
    connect(task.get(), &TransferTask::sigStateChanged, this, &TransferManager::onStateChanged, Qt::UniqueConnection);
    return task.get();
}

void TransferManager::startTransfer()
{
    // Signed, so that a counter above the limit gives a value below zero, which the tests below
    // read as no free slot: 1 counted download gives 0, 2 give -1.
    qint64 freeDownloads = 1 - qint64(m_runningDownloads);
    qint64 freeUploads = 1 - qint64(m_runningUploads);
    // A start may make the window change the queue: walk a copy.
    const std::vector<std::shared_ptr<TransferTask>> queue(m_queue.begin(), m_queue.end());
    // Two walks over the same copy, so a waiting resume beats a pending task of its direction
    // wherever it stands: with download A Pending ahead of download B ResumingQueued and one free
    // slot, B starts and A waits.
    for (const TransferState wanted : {S::ResumingQueued, S::Pending}) {
        for (const std::shared_ptr<TransferTask>& task : queue) {
            // Checked at each step, because an earlier start() in this pass may have changed this
            // task's state or led to its removal. Comparing the pointer also skips a task whose
            // token now belongs to another one.
            if (task->state() != wanted || getTransferTaskByToken(task->token()) != task)
                continue;
            if (freeDownloads <= 0 && freeUploads <= 0)
                return;
            const bool download = task->type() == TransferType::Download;
            qint64& free = download ? freeDownloads : freeUploads;
            if (free <= 0)
                continue;
            // The slot is counted, and the token entered in the running set, before start(): a
            // task that ends or pauses inside start() comes back through onStateChanged(), and
            // clean() gives back only a slot whose token it finds there. The local `free` is not
            // raised again, so a slot released meanwhile is filled by the next pass.
            --free;
            ++(download ? m_runningDownloads : m_runningUploads);
            TransferTask* raw = task.get();
            // clean() cuts these three relays when a task pauses, so a resumed task is connected
            // anew here.
            connect(raw, &TransferTask::sigProgress, this, &TransferManager::sigProgress, Qt::UniqueConnection);
            connect(raw, &TransferTask::sigTotalSizeChanged, this, &TransferManager::sigTotalSizeChanged,
                    Qt::UniqueConnection);
            connect(raw, &TransferTask::sigDestinationPathChanged, this, &TransferManager::onDestinationPathChanged,
                    Qt::UniqueConnection);
            m_running.insert(task->token());
            task->start();
        }
    }
}

void TransferManager::startTransferQueued()
{
    if (m_startPending)
        return;
    m_startPending = true;
    QTimer::singleShot(0, this, [this] {
        // Lowered before the pass, so a request made while tasks are being started schedules
        // another pass instead of being swallowed.
        m_startPending = false;
        startTransfer();
    });
}

void TransferManager::clean(unsigned long long token, bool keepStateConnection)
{
    // A token outside the running set has no slot to give back. That also makes a second call do
    // nothing: stopTransfer() calls clean() after cancel(), whose signal may already have led here
    // through onStateChanged(), and the counter must drop only once.
    if (!m_running.contains(token))
        return;
    if (TransferTask* task = taskOf(token)) {
        quint64& running = task->type() == TransferType::Download ? m_runningDownloads : m_runningUploads;
        if (running > 0)
            --running;
        // A paused task keeps its state connection, because its later resume must reach
        // onStateChanged() to get a start pass. An ended one is cut off wholly until
        // restartTransfers() connects it again.
        if (keepStateConnection) {
            disconnect(task, &TransferTask::sigProgress, this, &TransferManager::sigProgress);
            disconnect(task, &TransferTask::sigTotalSizeChanged, this, &TransferManager::sigTotalSizeChanged);
            disconnect(task, &TransferTask::sigDestinationPathChanged, this,
                       &TransferManager::onDestinationPathChanged);
        } else {
            disconnect(task, nullptr, this, nullptr);
        }
    }
    m_running.remove(token);
}

void TransferManager::cleanAndStartNext(const unsigned long long& token)
{
    clean(token, false);
    startTransferQueued();
}

void TransferManager::onStateChanged(const TransferTask& changed, TransferState previousState,
                                     TransferState previousLoggedState)
{
    // The window may take the task out of the queue while it hears of it.
    const std::shared_ptr<TransferTask> keep = getTransferTaskByToken(changed.token());
    const TransferTask& task = changed;
    // Done before the emit, so that a listener that calls amongUnfinished() or clearInactive()
    // meets sets that already reflect the new state.
    noteState(task);
    emit sigStateChanged(task);
    const TransferState logged = task.loggedState();
    // Logged states, not the finer task states, decide what is recorded: Pending to InProgress is
    // a start, Paused to InProgress a resume, InProgress to Paused a pause. Pending to Paused
    // writes nothing, and ends are recorded in the switch below.
    const bool paused = previousLoggedState == S::InProgress && logged == S::Paused;
    const bool started = (previousLoggedState == S::Pending || previousLoggedState == S::Paused)
                         && logged == S::InProgress;
    if (paused || started)
        transferrecords::writeStateRecord(task, m_jobInfo, previousLoggedState, logged);
    const unsigned long long token = task.token();
    switch (task.state()) {
    case S::Paused:
        clean(token, true);
        startTransferQueued();
        break;
    case S::Completed:
        transferrecords::writeCompletionRecords(task, m_jobInfo, previousLoggedState);
        clean(token, false);
        startTransferQueued();
        break;
    // Writes no record: the operations that cancel a task call recordCancellation() themselves
    // beforehand.
    case S::Canceled:
        clean(token, false);
        startTransferQueued();
        break;
    case S::Error:
        transferrecords::writeFailureRecords(task, m_jobInfo, task.error(), previousLoggedState);
        clean(token, false);
        startTransferQueued();
        break;
    case S::Pending:
        // Only the way back from Paused asks for a pass here; restartTransfers() schedules its
        // own.
        if (previousState != S::Paused)
            break;
        [[fallthrough]];
    case S::ResumingQueued:
        // With two tokens in the running set no pass is requested; when one of those tasks pauses
        // or ends, its case above schedules it.
        if (m_running.size() <= 1)
            startTransferQueued();
        break;
    default:
        // A task in Conflict keeps its slot until it is answered.
        break;
    }
}

void TransferManager::onDestinationPathChanged(const TransferTask& task)
{
    // Until this call the task still counts under its old destination, and amongUnfinished() would
    // answer for the wrong path.
    noteState(task);
    emit sigDestinationPathChanged(task);
}

void TransferManager::noteState(const TransferTask& task)
{
    const unsigned long long token = task.token();
    // The pointer comparison shows whether this very task is still queued. A task is thus filed in
    // one place at most: under its paths while Pending, in m_finished once Completed, and in
    // neither after takeOut().
    const bool queued = getTransferTaskByToken(token).get() == &task;
    const bool finished = isFinished(task.state());
    if (queued && !finished)
        m_unfinishedPaths.track(token, task.type(), task.source(), task.destination());
    else
        m_unfinishedPaths.forget(token);
    if (queued && finished)
        m_finished.insert(token);
    else
        m_finished.remove(token);
}

// ---- the user's operations ----------------------------------------------------------------

void TransferManager::recordCancellation(const TransferTask& task)
{
    // The CANCELED error makes writeFailureRecords() set the status Cancelled instead of Failed.
    // Callers run this before cancel(), so loggedState() still gives the state that was
    // interrupted.
    transferrecords::writeFailureRecords(task, m_jobInfo, remote::base::Error(remote::base::CANCELED),
                                         task.loggedState());
}

void TransferManager::stopTransfer(const Tokens& tokens)
{
    for (const unsigned long long token : tokens) {
        const std::shared_ptr<TransferTask> task = getTransferTaskByToken(token);
        if (!task || isFinished(task->state()))
            continue;
        if (task->state() != S::Pending)
            recordCancellation(*task);
        task->cancel();
        clean(token, false);
    }
    startTransferQueued();
}

void TransferManager::pauseTransfer(const Tokens& tokens)
{
    for (const unsigned long long token : tokens) {
        const std::shared_ptr<TransferTask> task = getTransferTaskByToken(token);
        // Tasks in other states, such as Conflict or Finishing, are passed over without notice to
        // the caller.
        if (task
            && (task->state() == S::Pending || task->state() == S::Preparing || task->state() == S::InProgress
                || task->state() == S::ResumingQueued))
            task->pause();
    }
}

void TransferManager::resumeTransfer(const Tokens& tokens)
{
    for (const unsigned long long token : tokens) {
        const std::shared_ptr<TransferTask> task = getTransferTaskByToken(token);
        if (task && task->state() == S::Paused)
            task->prepareForResume();
    }
}

void TransferManager::restartTransfers(const Tokens& tokens)
{
    if (tokens.isEmpty())
        return;
    const QSet<unsigned long long> listed(tokens.begin(), tokens.end());
    // Gathered first and moved afterwards: a splice inside the walk would carry `place` to the end
    // and finish the loop early. Restarting A and C in the queue A B C D gives B D A C, whatever
    // the order of `tokens`.
    std::vector<Queue::iterator> restarted;
    for (auto place = m_queue.begin(); place != m_queue.end(); ++place) {
        TransferTask& task = **place;
        if (!listed.contains(task.token()) || !isFinished(task.state()))
            continue;
        task.prepareForRestart();
        noteState(task);
        // clean() cut this connection when the task ended; without it the states of the new run
        // would go unheard.
        connect(&task, &TransferTask::sigStateChanged, this, &TransferManager::onStateChanged, Qt::UniqueConnection);
        restarted.push_back(place);
    }
    if (restarted.empty())
        return;
    // To the end of the queue, in their order; the places stay valid.
    for (const Queue::iterator place : restarted)
        m_queue.splice(m_queue.end(), m_queue, place);
    invalidateAndRefill();
    startTransferQueued();
}

void TransferManager::confirmCancelTransfer(const unsigned long long& token)
{
    if (!m_running.contains(token))
        return;
    const std::shared_ptr<TransferTask> task = getTransferTaskByToken(token);
    if (!task)
        return;
    recordCancellation(*task);
    task->cancel();
    clean(token, false);
    startTransferQueued();
}

void TransferManager::confirmProceedTransferring(const unsigned long long& token, TransferFailDecision decision,
                                                 bool applyToAll)
{
    QTimer::singleShot(0, this, [this, token, decision, applyToAll] {
        const std::shared_ptr<TransferTask> task = getTransferTaskByToken(token);
        // Looked up only when the shot runs: by then the task may have left the queue or the
        // running set, and the decision is dropped.
        if (task && m_running.contains(token))
            task->resolve(decision, applyToAll);
    });
}

void TransferManager::cancelAllTransfers()
{
    const std::vector<std::shared_ptr<TransferTask>> queue(m_queue.begin(), m_queue.end());
    for (const std::shared_ptr<TransferTask>& task : queue) {
        if (isFinished(task->state()))
            continue;
        if (task->state() != S::Pending)
            recordCancellation(*task);
        // With the connections cut, cancel() does not reach onStateChanged(). The noteState() call
        // below therefore refiles the task, and the window gets no sigStateChanged from here.
        disconnect(task.get(), nullptr, this, nullptr);
        task->cancel();
        noteState(*task);
    }
    m_running.clear();
    m_runningDownloads = 0;
    m_runningUploads = 0;
}

void TransferManager::suspendAll()
{
    const std::vector<std::shared_ptr<TransferTask>> queue(m_queue.begin(), m_queue.end());
    for (const std::shared_ptr<TransferTask>& task : queue) {
        if (!isFinished(task->state()))
            task->forceSuspend();
    }
}

// ---- removal --------------------------------------------------------------------------------

int TransferManager::takeOut(const Tokens& tokens)
{
    // The tasks are let go only once the queue is whole again, in case a
    // task's end reaches back into it.
    std::vector<std::shared_ptr<TransferTask>> gone;
    gone.reserve(size_t(tokens.size()));
    for (const unsigned long long token : tokens) {
        const auto found = m_index.find(token);
        // Unknown and repeated tokens are skipped and not counted: {5, 5, 9} with only 5 queued
        // returns 1.
        if (found == m_index.end())
            continue;
        gone.push_back(std::move(found->task));
        m_queue.erase(found->place);
        // Erased after the list node, since `found->place` is read from this entry.
        m_index.erase(found);
        m_unfinishedPaths.forget(token);
        m_running.remove(token);
        m_finished.remove(token);
    }
    return int(gone.size());
}

// takeOut() gets a copy of the finished set, because it removes tokens from that set while it
// walks the list.
int TransferManager::clearInactive()
{
    // Only what finished is looked at: a long queue costs nothing here.
    return takeOut(Tokens(m_finished.begin(), m_finished.end()));
}

int TransferManager::clearInactiveForTokens(const Tokens& tokens)
{
    return takeOut(tokens);
}

int TransferManager::clearInactiveForStates(const TransferStates& states)
{
    return takeOut(tokensForStates(states));
}

void TransferManager::invalidateAndRefill()
{
    m_running.clear();
    for (const std::shared_ptr<TransferTask>& task : m_queue) {
        if (holdsSlot(task->state()))
            m_running.insert(task->token());
    }
}

// ---- questions ------------------------------------------------------------------------------

bool TransferManager::amongUnfinished(TransferType type, const QString&, const QString& destination) const
{
    return m_unfinishedPaths.touches(type, destination);
}

void TransferManager::setJobInfo(const ConnectionJob& job)
{
    m_jobInfo = ConnectionJob::ConnectionJobInfo(job);
}

std::vector<TransferState> TransferManager::statesForTokens(const Tokens& tokens) const
{
    std::vector<TransferState> states;
    states.reserve(size_t(tokens.size()));
    for (const unsigned long long token : tokens) {
        if (const TransferTask* task = taskOf(token))
            states.push_back(task->state());
    }
    return states;
}

QHash<TransferState, int> TransferManager::countsPerState() const
{
    // Only states that occur get an entry; operator[] starts each count at 0.
    QHash<TransferState, int> counts;
    for (const std::shared_ptr<TransferTask>& task : m_queue)
        ++counts[task->state()];
    return counts;
}

int TransferManager::countByState(TransferState state) const
{
    return int(std::count_if(m_queue.begin(), m_queue.end(),
                             [state](const std::shared_ptr<TransferTask>& task) { return task->state() == state; }));
}

TransferManager::Tokens TransferManager::tokensForStates(const TransferStates& states) const
{
    Tokens tokens;
    for (const std::shared_ptr<TransferTask>& task : m_queue) {
        if (states.count(task->state()) != 0)
            tokens.append(task->token());
    }
    return tokens;
}
