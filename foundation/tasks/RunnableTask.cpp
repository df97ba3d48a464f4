/*
 * Supplies the default slots of a task: abort, pause and resume only change flags, which the work
 * itself must poll.
 */
#include "foundation/tasks/RunnableTask.h"

namespace remote::base {

RunnableTask::RunnableTask(QObject* parent)
    : QObject(parent)
{
    // The static runs the registration once; queued signals need it to copy a Stage.
    static const int registered = qRegisterMetaType<remote::base::RunnableTask::Stage>(
        "remote::base::RunnableTask::Stage");
    Q_UNUSED(registered);
}

void RunnableTask::adjust(QVariant)
{
}

void RunnableTask::abort()
{
    m_aborted->store(true);
}

void RunnableTask::pause()
{
    m_paused.store(true);
}

void RunnableTask::resume(QVariant)
{
    m_paused.store(false);
}

void RunnableTask::setStageProgress(Stage stage, const QVariant& progress)
{
    // Set before the signal, so a directly connected slot sees the new stage.
    m_stage = stage;
    emit reported(stage, progress);
}

} // namespace remote::base
