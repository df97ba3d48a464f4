#include "foundation/tasks/TaskController.h"

namespace remote::base {

TaskController::TaskController(const QString& token, const QString& className,
                               remote::proto::ImpersonationType impersonation, RunnableTask* task)
    : m_token(token)
    , m_className(className)
    , m_task(task)
    , m_thread(std::make_unique<QThread>())
    , m_impersonationType(impersonation)
{
    qRegisterMetaType<remote::base::RunnableTask::Stage>("remote::base::RunnableTask::Stage");
    m_thread->setObjectName(className);
    connect(m_thread.get(), &QThread::started, m_thread.get(), [this] { onThreadStarted(); },
            Qt::DirectConnection);
    connect(m_thread.get(), &QThread::finished, m_thread.get(), [this] { m_impersonation.reset(); },
            Qt::DirectConnection);
    if (task) {
        m_abortFlag = task->abortFlag();
        task->moveToThread(m_thread.get());
        // A task still there when its thread ends goes with it, on that
        // thread: only there is the pointer to it safe to read.
        connect(m_thread.get(), &QThread::finished, m_thread.get(), [this] { delete m_task.data(); },
                Qt::DirectConnection);
        // The thread has no other work: it ends with its task.
        connect(task, &QObject::destroyed, m_thread.get(), &QThread::quit, Qt::DirectConnection);
    }

    m_startGate = std::make_unique<common::WaitCondition>();
    {
        QMutexLocker lock(&m_startGate->mutex());
        m_thread->start(QThread::InheritPriority);
        m_startGate->condition().wait(&m_startGate->mutex());
    }
    m_startGate.reset();

    if (task) {
        connect(this, &TaskController::sig_Started, task, &RunnableTask::start, Qt::QueuedConnection);
        connect(this, &TaskController::sig_Aborted, task, &RunnableTask::abort, Qt::QueuedConnection);
        connect(this, &TaskController::sig_Paused, task, &RunnableTask::pause, Qt::QueuedConnection);
        connect(this, &TaskController::sig_Resumed, task, &RunnableTask::resume, Qt::QueuedConnection);
        connect(this, &TaskController::sig_Adjusted, task, &RunnableTask::adjust, Qt::QueuedConnection);
        connect(task, &QObject::destroyed, this, &TaskController::onStopped, Qt::QueuedConnection);
        connect(task, &RunnableTask::reported, this, &TaskController::onReported, Qt::QueuedConnection);
    }
}

void TaskController::onThreadStarted()
{
    m_impersonation = std::make_unique<remote::helper::ImpersonationWrapper>(m_impersonationType);
    if (!m_impersonation->isSuccess() && m_task)
        m_task->setProperty("error_code", remote::helper::ImpersonationWrapper::ImpersonationFailedCode);
    QMutexLocker lock(&m_startGate->mutex());
    m_startGate->condition().wakeAll();
}

TaskController::~TaskController()
{
    // The task may be deleting itself on its own thread right now, so it is
    // not touched from here: its abort flag outlives it, a task busy in its
    // loop sees the flag at once, and the thread deletes what is left when
    // it ends. The connections between the two go with this object.
    if (m_abortFlag)
        m_abortFlag->store(true);
    m_thread->quit();
    m_thread->wait();
    m_startGate.reset();
    m_impersonation.reset();
    m_thread.reset();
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
    emit sig_onStopped(m_token);
}

} // namespace remote::base
