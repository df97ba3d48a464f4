/*
 * Turns the signals of a MultipleItemsDeleter into stage reports, and the decisions that come back
 * into calls on it. start() leads from listing to removal; a failed item is reported and the
 * deleter then waits until adjust() resumes it. When the deleter finishes or is cancelled,
 * finish() makes the last report and lets the task go.
 */
#include "remote/filesys/MultipleItemsDeleterTask.h"

#include "remote/filesys/MultipleItemsDeleter.h"

#include <QVariantMap>

namespace remote::filesys {

MultipleItemsDeleterTask::MultipleItemsDeleterTask(const QStringList& paths, const QString& token,
                                                   const BoundFolder& bound)
    : m_token(token)
    , m_deleter(new MultipleItemsDeleter(paths, bound))
{
    m_deleter->setParent(this);
    registerFileSysMetaTypes();
}

MultipleItemsDeleterTask::~MultipleItemsDeleterTask() = default;

void MultipleItemsDeleterTask::report(Stage stage, const ItemEraseResult& current, const QList<ItemEraseResult>& items,
                                      const base::Error& error)
{
    MultipleItemsEraseResponse response;
    response.token = m_token;
    response.current = current;
    response.progressStage = stage;
    response.items = items;
    setStageProgress(stage, QVariant::fromValue(base::make_result(response, error)));
}

void MultipleItemsDeleterTask::finish(Stage stage)
{
    // The deleter gives these results only once it is finished or cancelled; it sets that state
    // before it emits either signal.
    report(stage, ItemEraseResult(), m_deleter->topLevelDeletionResults(), base::Error());
    // Deferred, because this runs inside a signal of the deleter, a child that would be destroyed
    // while its own method is still running.
    deleteLater();
}

void MultipleItemsDeleterTask::start()
{
    // Set by the controller when the task's thread could not take the account.
    const int refused = property("error_code").toInt();
    // A property that was never set reads as 0, which means not refused.
    if (refused != 0) {
        report(Completed, ItemEraseResult(), {}, base::Error(base::ErrorCode(refused)));
        deleteLater();
        return;
    }
    report(Running, ItemEraseResult(), {}, base::Error());
    MultipleItemsDeleter* deleter = m_deleter;
    // Connected before prepareEntries(): its signals arrive during that call, which may run the
    // whole deletion up to the first failure.
    connect(deleter, &MultipleItemsDeleter::sigPrepared, this, [deleter] { deleter->startRemoving(); });
    connect(deleter, &MultipleItemsDeleter::sigFailed, this, [this, deleter](const base::Error& error) {
        const MultipleItemsDeleter::Item failed = deleter->currentItem();
        report(stage(), ItemEraseResult{failed.first, failed.second, error}, {}, error);
    });
    connect(deleter, &MultipleItemsDeleter::sigFinished, this, [this] { finish(Completed); });
    connect(deleter, &MultipleItemsDeleter::sigCancelled, this, [this] { finish(Failed); });
    deleter->prepareEntries();
}

void MultipleItemsDeleterTask::adjust(QVariant value)
{
    if (stage() != Running)
        return;
    const QVariantMap decision = value.toMap();
    const QString action = decision.value(EraseDecisionFields::ACTION).toString();
    if (action == EraseDecisionFields::RETRY) {
        // A retry passes no `remember`: with it, the deleter would pass over the retried item if
        // it failed again.
        if (m_deleter->state() == MultipleItemsDeleter::WaitingForDecision && !m_deleter->skipsFailures())
            m_deleter->resumeRemoving(false, false);
    } else if (action == EraseDecisionFields::SKIP) {
        m_deleter->resumeRemoving(true, decision.value(EraseDecisionFields::REMEMBER).toBool());
    }
}

void MultipleItemsDeleterTask::abort()
{
    RunnableTask::abort();
    // A deletion that already made its final report stays ended.
    if (hasEnded())
        return;
    m_deleter->cancel();
}

} // namespace remote::filesys
