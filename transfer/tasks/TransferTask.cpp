/*
 * Keeps a task's live state and, beside it, a coarser logged state worked out from its own last
 * value at each change. Both are stored before the change signal goes out, so a slot reads the new
 * pair from the task and gets the old pair as arguments. Start time and error are plain stores
 * that emit nothing.
 */
#include "transfer/tasks/TransferTask.h"

#include <QDateTime>

namespace {

// The audit log sees a transfer start, pause, resume and end, nothing else.
TransferState nextLoggedState(TransferState logged, TransferState state)
{
    switch (state) {
    case TransferState::Completed:
    case TransferState::Canceled:
    case TransferState::Error:
        return state;
    // Pausing already logs Paused, so the Paused that follows leaves the value alone and one pause
    // gives one logged change.
    case TransferState::Pausing:
    case TransferState::Paused:
        return logged == TransferState::InProgress ? TransferState::Paused : logged;
    case TransferState::InProgress:
    case TransferState::Resuming:
        return logged == TransferState::Pending || logged == TransferState::Paused ? TransferState::InProgress
                                                                                   : logged;
    default:
        return logged;
    }
}

} // namespace

TransferTask::TransferTask(const unsigned long long& token, const QString& source, const QString& destination,
                           TransferType type)
    : m_token(token)
    , m_source(source)
    , m_destination(destination)
    , m_type(type)
{
}

void TransferTask::setTransferState(TransferState state)
{
    const TransferState previous = m_state;
    const TransferState previousLogged = m_loggedState;
    m_state = state;
    m_loggedState = nextLoggedState(m_loggedState, state);
    emit sigStateChanged(*this, previous, previousLogged);
}

void TransferTask::markStarted()
{
    m_startedAt = QDateTime::currentMSecsSinceEpoch();
}

void TransferTask::setError(const remote::base::Error& error, TransferSide side)
{
    m_error = error;
    m_errorSide = side;
}
