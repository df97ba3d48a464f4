#pragma once

#include "foundation/common/DeclarePtr.h"
#include "foundation/tasks/ImpersonationType.h"
#include "foundation/tasks/ImpersonationWrapper.h"
#include "foundation/tasks/RunnableTask.h"
#include "foundation/tasks/TaskThreads.h"

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QMutex>
#include <QWaitCondition>
#include <QVariant>

#include <memory>

namespace remote::base {

// Runs one task on a thread of its own, forwards commands to it and turns its
// reports into progress notifications on the thread that created the
// controller. The thread is leased from TaskThreads for as long as the task
// lives: the next task of the class may run on it.
class TaskController : public QObject, public common::DeclarePtr<TaskController>
{
    Q_OBJECT
public:
    enum ProgressStrategyBit : quint32 {
        StoppedStages = 1, // reports that change the stage into a stopped stage
        WorkingStages = 2, // reports that change the stage into a working stage
        EveryReport = 4,   // every report, changed stage or not
    };
    Q_DECLARE_FLAGS(ProgressStrategy, ProgressStrategyBit)

    // Takes a thread named after `className` and moves the task there; the
    // task runs under the requested account, taken on that thread before the
    // task's first call.
    TaskController(const QString& token, const QString& className,
                   remote::proto::ImpersonationType impersonation, RunnableTask* task);
    ~TaskController() override;

    // A controller without a task or thread that shows a stopped task's last
    // stage and report; commands to it reach nothing.
    static std::shared_ptr<TaskController> stoppedTask(const QString& token, const QString& className,
                                                       RunnableTask::Stage stage, const QVariant& progress);

    QString token() const { return m_token; }
    QString className() const { return m_className; }
    RunnableTask::Stage stage() const { return m_stage; }
    ProgressStrategy strategy() const { return m_strategy; }
    // The task is gone and sig_onStopped was emitted.
    bool hasStopped() const { return m_stopped; }

    template <typename Receiver, typename Functor>
    QMetaObject::Connection subscribeOnProgress(Receiver* context, Functor functor, ProgressStrategy strategy)
    {
        m_strategy = strategy;
        if (!(strategy & (StoppedStages | WorkingStages | EveryReport)))
            return QMetaObject::Connection();
        return connect(this, &TaskController::sig_onProgress, context, std::move(functor), Qt::QueuedConnection);
    }

public slots:
    virtual void start();
    virtual void abort();
    virtual void adjust(QVariant value);
    virtual void pause();
    virtual void resume(QVariant value);
    virtual QVariant report();
    virtual void doProgress(remote::base::RunnableTask::Stage stage, QVariant progress);

signals:
    void sig_Started();
    void sig_Aborted();
    void sig_Paused();
    void sig_Resumed(QVariant value);
    void sig_Adjusted(QVariant value);
    void sig_onProgress(remote::base::RunnableTask::Stage stage, QVariant progress);
    void sig_onStopped(QString token);
    // The reported stage differs from the one before; for the runner's counts.
    void sig_StageChanged(remote::base::RunnableTask::Stage previous, remote::base::RunnableTask::Stage stage);

public slots:
    void onReported(remote::base::RunnableTask::Stage stage, QVariant progress);
    void onStopped();

private:
    // Whether the task is gone and its thread given back, shared with the
    // task's thread.
    struct Lease
    {
        QMutex mutex;
        QWaitCondition gone; // taskGone became true
        bool taskGone = false;
    };

    void takeAccount();
    void onTaskGone();
    bool passes(RunnableTask::Stage previous, RunnableTask::Stage stage) const;

    RunnableTask::Stage m_stage = RunnableTask::Idle;
    bool m_stopped = false;
    QString m_token;
    QString m_className;
    QPointer<RunnableTask> m_task; // read only on the task's thread once it runs
    std::shared_ptr<std::atomic_bool> m_abortFlag;
    QVariant m_progress;
    ProgressStrategy m_strategy;
    TaskThreads::Worker* m_worker = nullptr;
    std::shared_ptr<Lease> m_lease = std::make_shared<Lease>();
    remote::proto::ImpersonationType m_impersonationType;
    std::unique_ptr<remote::helper::ImpersonationWrapper> m_impersonation; // on the task's thread
};

} // namespace remote::base

Q_DECLARE_OPERATORS_FOR_FLAGS(remote::base::TaskController::ProgressStrategy)
