#pragma once

#include "remote/base/Error.h"
#include "transfer/TransferState.h"

#include <QObject>
#include <QString>

#include <algorithm>
#include <initializer_list>

// Byte counts of a task: `transferred` moved (the speed), `done` moved or
// skipped (the percentage), `total` of the whole item.
struct TaskProgress
{
    qint64 transferred = 0;
    qint64 done = 0;
    qint64 total = 0;
};

// One item of a window's transfer queue: a file (FileTransferTask) or a
// folder with everything below it (DirTransferTask). Beside its state it
// keeps a logged state, which follows only the transitions the audit log
// records (started, paused, resumed, ended) and so takes only the values
// 0, 2, 4, 9, 10 and 11. GUI thread only.
class TransferTask : public QObject
{
    Q_OBJECT
public:
    TransferTask(const unsigned long long& token, const QString& source, const QString& destination,
                 TransferType type);

    unsigned long long token() const { return m_token; }
    const QString& source() const { return m_source; }
    const QString& destination() const { return m_destination; }
    TransferType type() const { return m_type; }
    TransferState state() const { return m_state; }
    TransferState loggedState() const { return m_loggedState; }
    // Of the first start, milliseconds since the epoch; 0 before.
    qint64 startedAt() const { return m_startedAt; }
    remote::base::Error error() const { return m_error; }
    TransferSide errorSide() const { return m_errorSide; }

    void setEmitProgress(bool emitProgress) { m_emitProgress = emitProgress; }
    // The one way a task changes state: updates the logged state and emits
    // sigStateChanged, also when the state stays the same.
    void setTransferState(TransferState state);

    virtual void start() = 0;
    virtual void pause() = 0;
    // Stops at once without waiting for a confirmation (the session is
    // suspended); resumable like a pause.
    virtual void forceSuspend() = 0;
    // Paused → waits for the queue to start it again.
    virtual void prepareForResume() = 0;
    virtual void resolve(TransferFailDecision decision, bool applyToAll) = 0;
    virtual void cancel() = 0;
    // A finished task becomes Pending again, silently.
    virtual void prepareForRestart() = 0;
    virtual TaskProgress progress() const = 0;
    // 0 a file, 1 a folder.
    virtual int taskType() const = 0;

signals:
    void sigProgress(const TransferTask& task);
    void sigTotalSizeChanged(const TransferTask& task);
    void sigDestinationPathChanged(const TransferTask& task);
    void sigStateChanged(const TransferTask& task, TransferState previousState, TransferState previousLoggedState);

protected:
    bool emitsProgress() const { return m_emitProgress; }
    bool isIn(std::initializer_list<TransferState> states) const
    {
        return std::find(states.begin(), states.end(), m_state) != states.end();
    }
    void markStarted();
    void setDestination(const QString& destination) { m_destination = destination; }
    void setError(const remote::base::Error& error, TransferSide side);
    void resetError() { setError(remote::base::Error(), TransferSide::None); }
    // For a restart: the state without a signal or a logged change.
    void setStateSilently(TransferState state) { m_state = state; }

private:
    unsigned long long m_token;
    QString m_source;
    QString m_destination;
    qint64 m_startedAt = 0;
    TransferType m_type;
    TransferState m_state = TransferState::Pending;
    TransferState m_loggedState = TransferState::Pending;
    bool m_emitProgress = false;
    remote::base::Error m_error;
    TransferSide m_errorSide = TransferSide::None;
};
