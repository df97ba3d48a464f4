#include "foundation/tasks/TaskRunner.h"

#include <QTimer>

namespace remote::base {

TaskRunner::TaskRunner(QObject* parent)
    : QObject(parent)
{
}

void TaskRunner::runTask(const std::shared_ptr<TaskController>& controller)
{
    if (!controller)
        return;
    if (!m_tasks.contains(controller->token()))
        m_tasks.insert(controller->token(), controller);
    connect(controller.get(), &TaskController::sig_onStopped, this, &TaskRunner::onTaskStopped);
    controller->start();
}

std::shared_ptr<TaskController> TaskRunner::getTask(const QString& token) const
{
    return m_tasks.value(token);
}

int TaskRunner::filterTasks(const QString& className, const Predicate& predicate) const
{
    int count = 0;
    for (const std::shared_ptr<TaskController>& controller : m_tasks) {
        if (controller->className() == className && predicate(controller))
            ++count;
    }
    return count;
}

int TaskRunner::getPreparingTaskCount(const QString& className) const
{
    return filterTasks(className, [](const std::shared_ptr<TaskController>& controller) {
        return RunnableTask::isPreparing(controller->stage());
    });
}

int TaskRunner::getActiveTaskCount(const QString& className) const
{
    return filterTasks(className, [](const std::shared_ptr<TaskController>& controller) {
        return !RunnableTask::isStopped(controller->stage());
    });
}

bool TaskRunner::withTask(const QString& token, const std::function<void(TaskController&)>& command)
{
    const std::shared_ptr<TaskController> controller = m_tasks.value(token);
    if (!controller)
        return false;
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
    return controller ? controller->report() : QVariant();
}

void TaskRunner::pauseActiveTasks()
{
    for (const std::shared_ptr<TaskController>& controller : qAsConst(m_tasks)) {
        if (!RunnableTask::isStopped(controller->stage()))
            controller->pause();
    }
}

void TaskRunner::onTaskStopped(QString token)
{
    // The runner is the timer's context: a runner that is gone removes nothing.
    QTimer::singleShot(m_removalDelayMs, Qt::CoarseTimer, this, [this, token] { m_tasks.remove(token); });
}

} // namespace remote::base
