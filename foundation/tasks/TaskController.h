#pragma once

#include "foundation/common/DeclarePtr.h"
#include "foundation/common/WaitCondition.h"
#include "foundation/tasks/ImpersonationType.h"
#include "foundation/tasks/ImpersonationWrapper.h"
#include "foundation/tasks/RunnableTask.h"

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QVariant>

#include <memory>

namespace remote::base {

// Owns the thread of one task, forwards commands to it and turns its reports
// into progress notifications on the thread that created the controller.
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

    // Starts the task's thread, named after `className`, moves the task there
    // and returns once the thread runs under the requested account.
    TaskController(const QString& token, const QString& className,
                   remote::proto::ImpersonationType impersonation, RunnableTask* task);
    ~TaskController() override;

    QString token() const { return m_token; }
    QString className() const { return m_className; }
    RunnableTask::Stage stage() const { return m_stage; }
    ProgressStrategy strategy() const { return m_strategy; }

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
    void onThreadStarted();
    bool passes(RunnableTask::Stage previous, RunnableTask::Stage stage) const;

    RunnableTask::Stage m_stage = RunnableTask::Idle;
    QString m_token;
    QString m_className;
    QPointer<RunnableTask> m_task; // read only on the task's thread once it runs
    std::shared_ptr<std::atomic_bool> m_abortFlag;
    QVariant m_progress;
    ProgressStrategy m_strategy;
    std::unique_ptr<QThread> m_thread;
    remote::proto::ImpersonationType m_impersonationType;
    std::unique_ptr<remote::helper::ImpersonationWrapper> m_impersonation;
    std::unique_ptr<common::WaitCondition> m_startGate;
};

} // namespace remote::base

Q_DECLARE_OPERATORS_FOR_FLAGS(remote::base::TaskController::ProgressStrategy)
