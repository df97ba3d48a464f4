#pragma once

#include "jobs/core/ConnectionJob.h"
#include "transfer/queue/TransferData.h"
#include "transfer/queue/UnfinishedPaths.h"
#include "transfer/tasks/TransferManagerProvider.h"
#include "transfer/tasks/TransferTask.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <list>
#include <memory>
#include <vector>

// The transfer queue of one file manager window. Items become file or folder
// tasks over the window's provider; at most one download and one upload hold
// a start slot at a time, and the next ones start as tasks finish, pause or
// fail (a task in Conflict keeps its slot until it is answered). Tasks that
// wait to resume go before pending ones. Every start, pause, resume and end
// is recorded (transferrecords). Start passes the queue schedules itself run
// from zero-delay shots, never inside a task's signal, and many requests in
// one turn of the event loop cost one pass. GUI thread only.
class TransferManager : public QObject, public std::enable_shared_from_this<TransferManager>
{
    Q_OBJECT
public:
    using Tokens = QList<unsigned long long>;

    explicit TransferManager(std::shared_ptr<TransferManagerProvider> provider);
    ~TransferManager() override;

    // A task for the item, appended and not started; the queue keeps it.
    TransferTask* appendItem(const TransferData& item);
    // A start pass, now.
    void startTransfer();
    // Cancels the listed unfinished tasks; those that had started are recorded.
    void stopTransfer(const Tokens& tokens);
    void pauseTransfer(const Tokens& tokens);
    void resumeTransfer(const Tokens& tokens);
    // Finished listed tasks start again from the end of the queue.
    void restartTransfers(const Tokens& tokens);
    // For a task that waits for the user's decision (holds its slot).
    void confirmCancelTransfer(const unsigned long long& token);
    // The decision reaches the task one turn of the event loop later.
    void confirmProceedTransferring(const unsigned long long& token, TransferFailDecision decision, bool applyToAll);
    void cancelAllTransfers();
    // Every unfinished task stops at once (the session is suspended).
    void suspendAll();
    // Each returns the number of tasks taken out of the queue. The sweep of
    // the finished ones costs their number, whatever the queue's length: a
    // window's every synchronisation runs it.
    int clearInactive();
    int clearInactiveForTokens(const Tokens& tokens);
    int clearInactiveForStates(const TransferStates& states);
    // Whether an unfinished task writes to `destination` in the same
    // direction, or reads it in the other (`source` is not looked at). In
    // constant time: a window checks every item it queues.
    bool amongUnfinished(TransferType type, const QString& source, const QString& destination) const;
    void setJobInfo(const ConnectionJob& job);

    std::shared_ptr<TransferTask> getTransferTaskByToken(const unsigned long long& token) const;
    // In list order; tokens that are not queued are left out.
    std::vector<TransferState> statesForTokens(const Tokens& tokens) const;
    QHash<TransferState, int> countsPerState() const;
    int countByState(TransferState state) const;
    Tokens tokensForStates(const TransferStates& states) const;

    void startTransferQueued();
    void cleanAndStartNext(const unsigned long long& token);

signals:
    void sigStateChanged(const TransferTask& task);
    void sigProgress(const TransferTask& task);
    void sigTotalSizeChanged(const TransferTask& task);
    void sigDestinationPathChanged(const TransferTask& task);

private slots:
    void onStateChanged(const TransferTask& task, TransferState previousState, TransferState previousLoggedState);
    void onDestinationPathChanged(const TransferTask& task);

private:
    TransferTask* taskOf(unsigned long long token) const;
    void clean(unsigned long long token, bool keepStateConnection);
    // Records a user's cancellation of a task that had started.
    void recordCancellation(const TransferTask& task);
    // Takes the listed tasks out of the queue (tokens not queued are left
    // out), in time of their number.
    int takeOut(const Tokens& tokens);
    // The running set again from the tasks' states.
    void invalidateAndRefill();
    // After any change of a task's state or paths: an unfinished queued task
    // counts under its paths, a finished one among those a sweep takes out.
    void noteState(const TransferTask& task);

    using Queue = std::list<std::shared_ptr<TransferTask>>;
    struct Queued
    {
        std::shared_ptr<TransferTask> task;
        Queue::iterator place;
    };

    QSet<unsigned long long> m_running;
    Queue m_queue; // in the order of starting
    QHash<unsigned long long, Queued> m_index; // the queued tasks by token, and where they stand
    QSet<unsigned long long> m_finished; // the queued tasks that finished: what clearInactive takes out
    std::shared_ptr<TransferManagerProvider> m_provider;
    ConnectionJob::ConnectionJobInfo m_jobInfo;
    UnfinishedPaths m_unfinishedPaths;
    quint64 m_runningDownloads = 0;
    quint64 m_runningUploads = 0;
    bool m_startPending = false;
};
