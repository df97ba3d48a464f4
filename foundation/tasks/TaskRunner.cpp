/*
 * Keeps a provider's tasks by token and passes commands on to their controllers. runTask()
 * registers and starts a controller; its stage signals keep the class counts in step, and its stop
 * signal moves the entry from m_tasks to m_stopped, where it waits for remove(). A token stands in
 * at most one of the two hashes, and its entry stays counted under its latest stage until remove()
 * takes it out. Nothing here locks, so calls belong on the runner's thread.
 */
#include "foundation/tasks/TaskRunner.h"

namespace remote::base {

TaskRunner::TaskRunner(QObject* parent)
    : QObject(parent)
    , m_removals(this, Qt::CoarseTimer, [this](const QString& token) { remove(token); })
{
}

TaskRunner::~TaskRunner() = default;

// A null controller is ignored. One whose token is already held, running or stopped, is started
// but not registered: the token keeps standing for the first.
void TaskRunner::runTask(const std::shared_ptr<TaskController>& controller)
{
    if (!controller)
        return;
    if (!m_tasks.contains(controller->token()) && !m_stopped.contains(controller->token())) {
        m_tasks.insert(controller->token(), controller);
        // Counted before the signal is connected and the task started, because a stage change
        // first takes away the count of the previous stage, which must be there by then.
        count(controller->className(), controller->stage(), 1);
        // A shared pointer in the lambda would let the controller's own connection keep it alive.
        // The raw one suffices, as the connection ends with the controller.
        const TaskController* watched = controller.get();
        connect(controller.get(), &TaskController::sig_StageChanged, this,
                [this, watched](RunnableTask::Stage previous, RunnableTask::Stage stage) {
                    onStageChanged(watched, previous, stage);
                });
    }
    connect(controller.get(), &TaskController::sig_onStopped, this, &TaskRunner::onTaskStopped);
    controller->start();
}

// An unknown token gives null. For a stopped task a controller is built on each call, so pointers
// from two calls differ.
std::shared_ptr<TaskController> TaskRunner::getTask(const QString& token) const
{
    const auto running = m_tasks.constFind(token);
    if (running != m_tasks.cend())
        return *running;
    const auto stopped = m_stopped.constFind(token);
    if (stopped == m_stopped.cend())
        return nullptr;
    return TaskController::stoppedTask(token, stopped->className, stopped->stage, stopped->progress);
}

// The class is compared first, so controllers are built only for stopped tasks of that class. The
// predicate must not start or remove tasks while the hashes are being walked.
int TaskRunner::filterTasks(const QString& className, const Predicate& predicate) const
{
    int count = 0;
    for (const std::shared_ptr<TaskController>& controller : m_tasks) {
        if (controller->className() == className && predicate(controller))
            ++count;
    }
    for (auto stopped = m_stopped.cbegin(); stopped != m_stopped.cend(); ++stopped) {
        if (stopped->className == className && predicate(getTask(stopped.key())))
            ++count;
    }
    return count;
}

int TaskRunner::getPreparingTaskCount(const QString& className) const
{
    return m_counts.value(className).preparing;
}

int TaskRunner::getActiveTaskCount(const QString& className) const
{
    return m_counts.value(className).active;
}

// A stage that is preparing and not stopped moves both counts. The class's entry stays in m_counts
// even at zero; keepFinalState() relies on finding it.
void TaskRunner::count(const QString& className, RunnableTask::Stage stage, int delta)
{
    ClassCounts& counts = m_counts[className];
    if (RunnableTask::isPreparing(stage))
        counts.preparing += delta;
    if (!RunnableTask::isStopped(stage))
        counts.active += delta;
}

void TaskRunner::onStageChanged(const TaskController* controller, RunnableTask::Stage previous,
                                RunnableTask::Stage stage)
{
    // Only the registered controller of a token counts: not a second one
    // started under a token already taken, nor one whose entry is gone.
    const auto entry = m_tasks.constFind(controller->token());
    if (entry == m_tasks.cend() || entry->get() != controller)
        return;
    // With 1 preparing and 3 active, a move from a preparing, unstopped stage to a working one
    // gives 0 and 2 here, then 0 and 3 below.
    count(controller->className(), previous, -1);
    count(controller->className(), stage, 1);
}

// False means the token is unknown; true for a stopped task means only that it is still
// registered. The local shared pointer keeps the controller alive while the command runs, even if
// its entry goes meanwhile.
bool TaskRunner::withTask(const QString& token, const std::function<void(TaskController&)>& command)
{
    const std::shared_ptr<TaskController> controller = m_tasks.value(token);
    if (!controller) // a stopped task has nothing left that a command could reach
        return m_stopped.contains(token);
    command(*controller);
    return true;
}

bool TaskRunner::cancelTask(const QString& token)
{
    return withTask(token, [](TaskController& controller) { controller.abort(); });
}

bool TaskRunner::adjustTask(const QString& token, QVariant value)
{
    return withTask(token, [&value](TaskController& controller) { controller.adjust(value); });
}

bool TaskRunner::pauseTask(const QString& token)
{
    return withTask(token, [](TaskController& controller) { controller.pause(); });
}

bool TaskRunner::resumeTask(const QString& token, QVariant value)
{
    return withTask(token, [&value](TaskController& controller) { controller.resume(value); });
}

QVariant TaskRunner::reportTask(const QString& token) const
{
    const std::shared_ptr<TaskController> controller = m_tasks.value(token);
    if (controller)
        return controller->report();
    // An unknown token yields a default entry and so an invalid QVariant.
    return m_stopped.value(token).progress;
}

void TaskRunner::pauseActiveTasks()
{
    for (const std::shared_ptr<TaskController>& controller : qAsConst(m_tasks)) {
        // A task that reported a stopped stage remains in m_tasks until its stop signal arrives.
        if (!RunnableTask::isStopped(controller->stage()))
            controller->pause();
    }
}

// ---- removal of stopped tasks ------------------------------------------------------------

void TaskRunner::onTaskStopped(QString token)
{
    const auto entry = m_tasks.find(token);
    // Not when a second controller started under the token stopped.
    if (entry != m_tasks.end() && (*entry)->hasStopped())
        keepFinalState(entry);
    // The delay is read at the stop, so setRemovalDelay() affects later stops only.
    m_removals.add(m_removalDelayMs, std::move(token));
}

void TaskRunner::keepFinalState(QHash<QString, std::shared_ptr<TaskController>>::iterator entry)
{
    // Controller and token are taken out first, since erase() ends the life of the entry they come
    // from.
    std::shared_ptr<TaskController> controller = std::move(*entry);
    const QString token = entry.key();
    m_tasks.erase(entry);
    // One copy of the class name for all tasks of the class.
    const QString& className = m_counts.find(controller->className()).key();
    // The counts stay as they are. With the entry gone from m_tasks, onStageChanged() ignores this
    // controller, so the stage stored here is the one remove() must take off.
    m_stopped.insert(token, StoppedTask{className, controller->stage(), controller->report()});
    // This runs inside the controller's stop signal: it goes once that
    // signal has reached every receiver.
    QMetaObject::invokeMethod(this, [released = std::move(controller)] {}, Qt::QueuedConnection);
}

void TaskRunner::remove(const QString& token)
{
    const auto stopped = m_stopped.constFind(token);
    if (stopped != m_stopped.cend()) {
        // Class and stage are read from the entry, so counting comes before erasing.
        count(stopped->className, stopped->stage, -1);
        m_stopped.erase(stopped);
        return;
    }
    const auto entry = m_tasks.constFind(token);
    if (entry == m_tasks.cend())
        return;
    count((*entry)->className(), (*entry)->stage(), -1);
    m_tasks.erase(entry);
}

} // namespace remote::base
