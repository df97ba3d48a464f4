#pragma once

#include "foundation/common/ExpiryQueue.h"
#include "foundation/tasks/TaskController.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace remote::base {

// The running tasks of one provider, by token. Lives on one thread with an
// event loop; a stopped task stays visible for a while before it is removed.
// Thousands of stopped tasks cost nothing per new one: the preparing and
// active counts of each class are kept as stages change, and the stopped
// tokens wait for their removal in one queue behind one timer. Nor do they
// hold much: at its stop a task's controller is let go (with its callbacks
// and request) and only its class, last stage and last report stay; getTask
// hands out a controller without a task that shows them.
class TaskRunner : public QObject, public std::enable_shared_from_this<TaskRunner>
{
    Q_OBJECT
public:
    using Predicate = std::function<bool(const std::shared_ptr<TaskController>&)>;

    static constexpr int DefaultRemovalDelayMs = 4 * 60 * 60 * 1000;

    explicit TaskRunner(QObject* parent = nullptr);
    ~TaskRunner() override;

    void runTask(const std::shared_ptr<TaskController>& controller);
    std::shared_ptr<TaskController> getTask(const QString& token) const;
    // Walks every registered task; the two counts below do not.
    int filterTasks(const QString& className, const Predicate& predicate) const;
    int getPreparingTaskCount(const QString& className) const;
    int getActiveTaskCount(const QString& className) const;
    bool cancelTask(const QString& token);
    bool adjustTask(const QString& token, QVariant value);
    bool pauseTask(const QString& token);
    bool resumeTask(const QString& token, QVariant value);
    QVariant reportTask(const QString& token) const;
    void pauseActiveTasks();

    // How long a stopped task stays registered.
    void setRemovalDelay(int ms) { m_removalDelayMs = ms; }
    int taskCount() const { return m_tasks.size() + m_stopped.size(); }

public slots:
    void onTaskStopped(QString token);

private:
    struct ClassCounts
    {
        int preparing = 0;
        int active = 0;
    };

    // What stays of a stopped task until its entry goes.
    struct StoppedTask
    {
        QString className; // shared with the key of its counts
        RunnableTask::Stage stage = RunnableTask::Idle;
        QVariant progress;
    };

    bool withTask(const QString& token, const std::function<void(TaskController&)>& command);
    void count(const QString& className, RunnableTask::Stage stage, int delta);
    void onStageChanged(const TaskController* controller, RunnableTask::Stage previous, RunnableTask::Stage stage);
    void keepFinalState(QHash<QString, std::shared_ptr<TaskController>>::iterator entry);
    void remove(const QString& token);

    QHash<QString, std::shared_ptr<TaskController>> m_tasks; // not stopped yet
    QHash<QString, StoppedTask> m_stopped;
    QHash<QString, ClassCounts> m_counts;
    // Stopped tokens until their entry goes; the queue's timer is the
    // runner's child, so a runner that is gone removes nothing.
    common::ExpiryQueue<QString> m_removals;
    int m_removalDelayMs = DefaultRemovalDelayMs;
};

} // namespace remote::base
