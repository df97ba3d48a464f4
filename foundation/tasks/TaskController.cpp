#include "foundation/tasks/TaskController.h"

#include "foundation/common/WaitCondition.h"

#include <QThread>

namespace remote::base {

TaskController::TaskController(const QString& token, const QString& className,
                               remote::proto::ImpersonationType impersonation, RunnableTask* task)
    : m_token(token)
    , m_className(className)
    , m_task(task)
    , m_impersonationType(impersonation)
{
    // Once: a registration by name searches all the process's types.
    static const int stageType =
        qRegisterMetaType<remote::base::RunnableTask::Stage>("remote::base::RunnableTask::Stage");
    Q_UNUSED(stageType);
    if (!task)
        return;
    m_abortFlag = task->abortFlag();
    m_worker = TaskThreads::take(className);
    task->moveToThread(m_worker->thread);
    // Queued first: the account is taken before any call reaches the task.
    QMetaObject::invokeMethod(m_worker->anchor, [this] { takeAccount(); }, Qt::QueuedConnection);

    connect(this, &TaskController::sig_Started, task, &RunnableTask::start, Qt::QueuedConnection);
    connect(this, &TaskController::sig_Aborted, task, &RunnableTask::abort, Qt::QueuedConnection);
    connect(this, &TaskController::sig_Paused, task, &RunnableTask::pause, Qt::QueuedConnection);
    connect(this, &TaskController::sig_Resumed, task, &RunnableTask::resume, Qt::QueuedConnection);
    connect(this, &TaskController::sig_Adjusted, task, &RunnableTask::adjust, Qt::QueuedConnection);
    connect(task, &QObject::destroyed, this, &TaskController::onStopped, Qt::QueuedConnection);
    connect(task, &RunnableTask::reported, this, &TaskController::onReported, Qt::QueuedConnection);
    // Last: the news of the task's end is posted while this controller is
    // sure to be there.
    connect(task, &QObject::destroyed, m_worker->anchor, [this] { onTaskGone(); }, Qt::DirectConnection);
}

std::shared_ptr<TaskController> TaskController::stoppedTask(const QString& token, const QString& className,
                                                            RunnableTask::Stage stage, const QVariant& progress)
{
    auto controller = std::make_shared<TaskController>(token, className, remote::proto::NoImpersonation, nullptr);
    controller->m_stage = stage;
    controller->m_progress = progress;
    controller->m_stopped = true;
    return controller;
}

// On the task's thread.
void TaskController::takeAccount()
{
    m_impersonation = std::make_unique<remote::helper::ImpersonationWrapper>(m_impersonationType);
    if (!m_impersonation->isSuccess() && m_task)
        m_task->setProperty("error_code", remote::helper::ImpersonationWrapper::ImpersonationFailedCode);
}

// On the task's thread, as the task is destroyed.
void TaskController::onTaskGone()
{
    m_impersonation.reset();
    TaskThreads::Worker* worker = m_worker;
    const std::shared_ptr<Lease> lease = m_lease; // outlives this controller
    // The worker goes back before the end is told (onStopped waits for it),
    // so that a next task of the class started on that news takes this
    // thread. From here on this controller is not touched: it may be gone.
    QMutexLocker lock(&lease->mutex);
    TaskThreads::giveBack(worker);
    lease->taskGone = true;
    lease->gone.wakeAll();
}

TaskController::~TaskController()
{
    // A task still busy in its loop sees the flag at once.
    if (m_abortFlag)
        m_abortFlag->store(true);
    if (!m_worker)
        return;
    // The task may be deleting itself on its own thread right now, so it is
    // deleted there, if it is still there; the call is queued while the
    // thread is still this task's, ahead of whatever a next task brings.
    // Once the task is gone the worker is not this controller's to touch.
    common::WaitCondition done;
    bool deleted = false;
    bool onTaskThread = false;
    {
        QMutexLocker lock(&m_lease->mutex);
        if (m_lease->taskGone)
            return;
        onTaskThread = QThread::currentThread() == m_worker->thread;
        if (!onTaskThread) {
            QMetaObject::invokeMethod(
                m_worker->anchor,
                [this, &done, &deleted] {
                    delete m_task.data();
                    QMutexLocker doneLock(&done.mutex());
                    deleted = true;
                    done.condition().wakeAll();
                },
                Qt::QueuedConnection);
        }
    }
    if (onTaskThread) {
        delete m_task.data();
        return;
    }
    QMutexLocker doneLock(&done.mutex());
    while (!deleted)
        done.condition().wait(&done.mutex());
}

void TaskController::start()
{
    emit sig_Started();
}

void TaskController::abort()
{
    emit sig_Aborted();
}

void TaskController::adjust(QVariant value)
{
    emit sig_Adjusted(value);
}

void TaskController::pause()
{
    emit sig_Paused();
}

void TaskController::resume(QVariant value)
{
    emit sig_Resumed(value);
}

QVariant TaskController::report()
{
    return m_progress;
}

void TaskController::doProgress(RunnableTask::Stage, QVariant)
{
}

bool TaskController::passes(RunnableTask::Stage previous, RunnableTask::Stage stage) const
{
    if (m_strategy & EveryReport)
        return true;
    if (stage == previous)
        return false;
    if (RunnableTask::isWorking(stage))
        return m_strategy & WorkingStages;
    if (RunnableTask::isStopped(stage))
        return m_strategy & StoppedStages;
    return false;
}

void TaskController::onReported(RunnableTask::Stage stage, QVariant progress)
{
    const RunnableTask::Stage previous = m_stage;
    m_stage = stage;
    m_progress = progress;
    if (stage != previous)
        emit sig_StageChanged(previous, stage);
    doProgress(stage, progress);
    if (passes(previous, stage))
        emit sig_onProgress(stage, progress);
}

void TaskController::onStopped()
{
    // Posted by the task's destruction on its thread, just before that
    // thread gives its worker back: a wait of moments.
    {
        QMutexLocker lock(&m_lease->mutex);
        while (m_worker && !m_lease->taskGone)
            m_lease->gone.wait(&m_lease->mutex);
    }
    m_stopped = true;
    emit sig_onStopped(m_token);
}

} // namespace remote::base
