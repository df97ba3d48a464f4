#pragma once

#include <QObject>
#include <QVariant>

#include <atomic>
#include <memory>

namespace remote::base {

// Long-running work that runs on a thread of its own under a TaskController.
// A subclass does its work in start(), reads the abort and pause flags from
// its loops, reports through setStageProgress() and ends by deleting itself.
class RunnableTask : public QObject
{
    Q_OBJECT
public:
    enum Stage : qint32 {
        Idle = 0,
        Starting = 1,
        Preparing = 2,
        Running = 3,
        Verifying = 4,
        Finishing = 5,
        Completed = 6,
        Failed = 7,
        Paused = 8,
    };
    Q_ENUM(Stage)

    explicit RunnableTask(QObject* parent = nullptr);

    Stage stage() const { return m_stage; }
    bool isAborted() const { return m_aborted->load(); }
    bool isPaused() const { return m_paused.load(); }

    // Raises the abort flag at once, from any thread, without waiting for
    // the task's own thread to run abort().
    void requestAbort() { m_aborted->store(true); }
    // The abort flag itself, for an owner on another thread: it outlives the
    // task, which may delete itself on its own thread at any moment.
    std::shared_ptr<std::atomic_bool> abortFlag() const { return m_aborted; }

    static bool isPreparing(Stage stage) { return stage < Running; }
    static bool isWorking(Stage stage) { return stage >= Starting && stage <= Finishing; }
    static bool isStopped(Stage stage) { return stage >= Completed && stage <= Paused; }

public slots:
    virtual void start() = 0;
    virtual void adjust(QVariant value);
    virtual void abort();
    virtual void pause();
    virtual void resume(QVariant value);

signals:
    void reported(remote::base::RunnableTask::Stage stage, QVariant progress);

protected:
    void setStageProgress(Stage stage, const QVariant& progress);
    // Changes the stage without a report.
    void setStage(Stage stage) { m_stage = stage; }

private:
    Stage m_stage = Idle;
    std::shared_ptr<std::atomic_bool> m_aborted = std::make_shared<std::atomic_bool>(false);
    std::atomic_bool m_paused{false};
};

} // namespace remote::base

