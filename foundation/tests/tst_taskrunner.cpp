/*
 * Drives TaskRunner and TaskController with small scripted tasks and checks stages, counts,
 * delayed removal, thread reuse and teardown. A test gives a raw task pointer to a controller and
 * then passes the controller to a runner or starts it directly; the task's start() runs on a
 * thread of its own. Stages come back asynchronously, so the tests wait with signal spies and QTRY
 * macros before they compare. A task ends by calling deleteLater() on itself, and the tests see
 * that end as sig_onStopped. Spies and subscriptions are set up before the task runs, because a
 * short script can be over before the next line of the test.
 */
#include "foundation/tasks/TaskRunner.h"
#include "testsupport/TestMain.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QSignalSpy>

#include <pthread.h>

#include <atomic>

using namespace remote::base;
using Stage = RunnableTask::Stage;

// Test data columns are identified by metatype; this makes QList<int> known as one for the
// "reports" and "notified" columns.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Reports the given stages one after the other, then ends unless told to stay.
class ScriptedTask : public RunnableTask
{
    Q_OBJECT
public:
    // Stages are plain ints so that data rows can list them; start() casts them back. With
    // endAfter false the object outlives its script, which a test needs if it reads the public
    // fields or the pause count afterwards.
    explicit ScriptedTask(QList<int> stages, bool endAfter = true)
        : m_stages(std::move(stages))
        , m_endAfter(endAfter)
    {
    }

    // Written by start() on the task's thread and read by the test only after a stage has shown up
    // on the controller, so the first report marks these fields as filled.
    QString threadName;
    QByteArray osThreadName;
    QThread* thread = nullptr;
    // Atomic because the test polls it while the task lives on another thread.
    std::atomic_int pauses{0};

    // The thread's names are recorded before the first report, since a test that sees a stage goes
    // on to read them at once.
    void start() override
    {
        threadName = QThread::currentThread()->objectName();
        thread = QThread::currentThread();
        // Linux needs room for 16 bytes, 15 and the terminator, or the call fails. The zeroed
        // buffer leaves an empty name in case of failure.
        char name[32] = {};
        pthread_getname_np(pthread_self(), name, sizeof(name));
        osThreadName = name;
        // The position in the script is the progress value: {Running, Completed} reports 0 and
        // then 1, so the final report is the script's length minus one.
        for (int i = 0; i < m_stages.size(); ++i)
            setStageProgress(Stage(m_stages.at(i)), i);
        // Deletion happens once control is back in this thread's event loop, so the reports above
        // are made while the object is still whole.
        if (m_endAfter)
            deleteLater();
    }
    void pause() override
    {
        // The base call comes before the count. A test that sees pauses reach 1 then checks
        // isPaused(), which would be too early if the count went up first.
        RunnableTask::pause();
        ++pauses;
    }

private:
    QList<int> m_stages;
    bool m_endAfter;
};

// Works until it is told to abort; nothing else reaches it meanwhile.
class BusyTask : public RunnableTask
{
    Q_OBJECT
public:
    // Tells the test that start() has been entered, so that the controller is dropped while the
    // loop is turning and not before the task began.
    std::atomic_bool running{false};
    void start() override
    {
        running = true;
        // The loop keeps the thread from its event loop, so a queued call would wait behind it for
        // good. The abort has to become visible through isAborted() alone.
        while (!isAborted())
            QThread::msleep(1);
        deleteLater();
    }
};

// Ends by itself after a short while, or as soon as it is told to abort.
class ShortTask : public RunnableTask
{
    Q_OBJECT
public:
    // The lifetime is in microseconds. With 0 the loop in start() is not entered and the task ends
    // at once.
    explicit ShortTask(int lifeUs)
        : m_lifeUs(lifeUs)
    {
    }
    void start() override
    {
        QElapsedTimer clock;
        clock.start();
        // The LL suffix makes the product 64 bits wide: 800 us become 800000 ns, and a lifetime
        // above about 2.1 seconds would overflow an int.
        while (!isAborted() && clock.nsecsElapsed() < m_lifeUs * 1000LL)
            QThread::usleep(50);
        deleteLater();
    }

private:
    int m_lifeUs;
};

// Reports the stage each adjust() names; ends itself with the value -1.
class SteeredTask : public RunnableTask
{
    Q_OBJECT
public:
    // Reports nothing and returns, so the task counts as preparing until the first adjust() names
    // a stage.
    void start() override {}
    void adjust(QVariant value) override
    {
        // A negative value ends the task without any report, which leaves the controller at the
        // stage it had before. countsFollowLaterStages() uses this to end a task that still counts
        // as running.
        if (value.toInt() < 0)
            deleteLater();
        else
            setStageProgress(Stage(value.toInt()), value);
    }
};

// Counts the reports that reach doProgress(), whatever the subscriber's strategy filters out.
// progressStrategy() compares this with the script's length to know that the filter has seen the
// whole script.
class CountingController : public TaskController
{
    Q_OBJECT
public:
    using TaskController::TaskController;
    int progressCalls = 0;
    void doProgress(Stage, QVariant) override { ++progressCalls; }
};

// Timers registered on this thread for the runner, its children and the
// dispatcher's children (where Qt keeps the single shots it makes).
int timersOf(const TaskRunner& runner)
{
    // Timers belong to the dispatcher of the thread that started them, so this has to be called on
    // the runner's thread.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // Only direct children are looked at; a timer held by a grandchild would not be counted.
    QObjectList owners = dispatcher->children();
    owners += runner.children();
    // registeredTimers() takes a non-const pointer but only looks the object up, so the cast
    // changes nothing in the runner.
    owners.append(const_cast<TaskRunner*>(&runner));
    int timers = 0;
    for (QObject* owner : owners)
        timers += dispatcher->registeredTimers(owner).size();
    return timers;
}

// Runs `count` tasks that complete at once and waits until all stopped.
bool runCompletedTasks(TaskRunner& runner, int count)
{
    int stopped = 0;
    // Declared after the counter and so destroyed before it. If the wait below times out, the
    // connections end with this object and a late stop cannot write to a dead variable. As the
    // receiver it also brings the calls to this thread, so a plain int is enough.
    QObject context;
    for (int i = 0; i < count; ++i) {
        // Tokens must differ, because a task started under a token that is still listed gets no
        // entry of its own.
        auto controller = std::make_shared<TaskController>(QString::number(i), "Kind", remote::proto::NoImpersonation,
                                                           new ScriptedTask({int(RunnableTask::Completed)}));
        QObject::connect(controller.get(), &TaskController::sig_onStopped, &context, [&stopped] { ++stopped; });
        runner.runTask(controller);
    }
    QElapsedTimer clock;
    clock.start();
    // qWait() runs the event loop that delivers the stop signals. After 30 seconds the loop gives
    // up and the function returns false.
    while (stopped < count && clock.elapsed() < 30000)
        QTest::qWait(5);
    return stopped == count;
}

int liveThreads()
{
    // Linux shows one directory per thread here, the main thread included, so the number of
    // entries is the number of live threads.
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

} // namespace

// Each case builds its own runner or controllers. What they still share is the process, so
// liveThreads() can include threads started by earlier cases.
class TestTaskRunner : public QObject
{
    Q_OBJECT

private slots:
    void progressStrategy_data();
    void progressStrategy();
    void countsFollowStages();
    void stoppedTaskStaysUntilRemoval();
    void stoppedTaskKeepsOnlyItsFinalState();
    void countsFollowLaterStages();
    void stoppedTasksShareOneTimer();
    void removalFollowsEachStopsDelay();
    void pauseActiveTasksSkipsStopped();
    void unknownTokens();
    void threadCarriesClassName();
    void nextTaskOfAClassRunsOnTheSameThread();
    void finishedTasksLeaveNoThread();
    void destroyingControllerAbortsBusyTask();
    void droppingControllerWhileTaskEndsItself();
};

// Strategies and stages are given as numbers that progressStrategy() casts to the enums. Rows
// differ in one point at a time: for the reports {3, 3}, strategy 2 notifies once and strategy 4
// twice.
void TestTaskRunner::progressStrategy_data()
{
    QTest::addColumn<int>("strategy");
    QTest::addColumn<QList<int>>("reports");
    QTest::addColumn<QList<int>>("notified");

    QTest::newRow("working, same stage twice") << 2 << QList<int>{3, 3} << QList<int>{3};
    QTest::newRow("every report, same stage twice") << 4 << QList<int>{3, 3} << QList<int>{3, 3};
    QTest::newRow("nothing") << 0 << QList<int>{1, 3, 6} << QList<int>{};
    // The 0 is dropped although no report came before it; the next row shows that strategy 4 does
    // pass it on.
    QTest::newRow("idle not passed") << 3 << QList<int>{0, 3} << QList<int>{3};
    QTest::newRow("idle with every report") << 4 << QList<int>{0} << QList<int>{0};
    // For the same reports {1, 3, 6} strategy 1 passes only 6 and strategy 2 passes 1 and 3, so
    // between them each report is notified once.
    QTest::newRow("stopped only") << 1 << QList<int>{1, 3, 6} << QList<int>{6};
    QTest::newRow("working only") << 2 << QList<int>{1, 3, 6} << QList<int>{1, 3};
    QTest::newRow("all changes") << 3 << QList<int>{1, 1, 3, 7, 7} << QList<int>{1, 3, 7};
}

void TestTaskRunner::progressStrategy()
{
    QFETCH(int, strategy);
    QFETCH(QList<int>, reports);
    QFETCH(QList<int>, notified);
    auto runner = std::make_shared<TaskRunner>();
    auto* task = new ScriptedTask(reports);
    auto controller = std::make_shared<CountingController>(QStringLiteral("t"), QStringLiteral("Scripted"),
                                                           remote::proto::NoImpersonation, task);
    QList<int> got;
    controller->subscribeOnProgress(runner.get(), [&got](Stage stage, QVariant) { got << int(stage); },
                                    TaskController::ProgressStrategy(strategy));
    QSignalSpy stopped(controller.get(), &TaskController::sig_onStopped);
    runner->runTask(controller);
    QVERIFY(stopped.wait(5000));
    // Once each report has gone through doProgress(), a missing notification is the filter's
    // choice and not a late delivery.
    QTRY_COMPARE(controller->progressCalls, reports.size());
    // Delivers what is still queued for this thread, so that a notification too many would show up
    // in the comparison.
    QCoreApplication::processEvents();
    QCOMPARE(got, notified);
    QCOMPARE(controller->report(), QVariant(reports.size() - 1));
}

// The tasks stay alive, so the counts rest on stages alone. Of three uploads one has reported
// nothing, one runs and one is completed: 1 preparing, 2 active since preparing counts as active,
// and 3 for a filter that accepts everything. The download must not leak into these.
void TestTaskRunner::countsFollowStages()
{
    TaskRunner runner;
    const QString kind = QStringLiteral("Upload");
    auto* idle = new ScriptedTask({}, false);
    auto* running = new ScriptedTask({int(RunnableTask::Running)}, false);
    auto* done = new ScriptedTask({int(RunnableTask::Completed)}, false);
    auto* other = new ScriptedTask({}, false);
    const auto idleController =
        std::make_shared<TaskController>("a", kind, remote::proto::NoImpersonation, idle);
    const auto runningController =
        std::make_shared<TaskController>("b", kind, remote::proto::NoImpersonation, running);
    const auto doneController = std::make_shared<TaskController>("c", kind, remote::proto::NoImpersonation, done);
    QSignalSpy runningReported(running, &RunnableTask::reported);
    QSignalSpy doneReported(done, &RunnableTask::reported);
    runner.runTask(idleController);
    runner.runTask(runningController);
    runner.runTask(doneController);
    runner.runTask(std::make_shared<TaskController>("d", QStringLiteral("Download"),
                                                    remote::proto::NoImpersonation, other));
    QTRY_COMPARE(runningController->stage(), RunnableTask::Running);
    QTRY_COMPARE(doneController->stage(), RunnableTask::Completed);
    QCOMPARE(runner.getPreparingTaskCount(kind), 1);
    QCOMPARE(runner.getActiveTaskCount(kind), 2);
    QCOMPARE(runner.getActiveTaskCount(QStringLiteral("Download")), 1);
    QCOMPARE(runner.filterTasks(kind, [](const std::shared_ptr<TaskController>&) { return true; }), 3);
}

void TestTaskRunner::stoppedTaskStaysUntilRemoval()
{
    TaskRunner runner;
    // Long enough to look at the stopped entry. No event loop runs between the end of the wait and
    // the QTRY below, so no timer of this thread can fire amid the checks.
    runner.setRemovalDelay(200);
    auto controller = std::make_shared<TaskController>("tok", "Kind", remote::proto::NoImpersonation,
                                                       new ScriptedTask({int(RunnableTask::Completed)}));
    QSignalSpy stopped(controller.get(), &TaskController::sig_onStopped);
    runner.runTask(controller);
    QVERIFY(stopped.wait(5000));
    QCOMPARE(stopped.first().first().toString(), QStringLiteral("tok"));
    QCOMPARE(runner.getTask("tok")->stage(), RunnableTask::Completed);
    QCOMPARE(runner.reportTask("tok"), QVariant(0));

    // The token is still taken, so the first entry stays in place and the count remains 1.
    auto second = std::make_shared<TaskController>("tok", "Kind", remote::proto::NoImpersonation,
                                                   new ScriptedTask({}));
    runner.runTask(second);
    QCOMPARE(runner.getTask("tok")->stage(), RunnableTask::Completed);
    QCOMPARE(runner.taskCount(), 1);

    // With the test's own references dropped, only the runner side could keep the controller
    // alive. An expired pointer shows that it let go.
    const std::weak_ptr<TaskController> watched = controller;
    controller.reset();
    second.reset();
    QTRY_VERIFY(runner.getTask("tok") == nullptr);
    QVERIFY(watched.expired());
}

// A stopped task's controller (its thread lease, callbacks and request) is
// let go at the stop; the lookup keeps the token, class, stage and report.
void TestTaskRunner::stoppedTaskKeepsOnlyItsFinalState()
{
    TaskRunner runner;
    auto controller = std::make_shared<TaskController>(
        "tok", "Kind", remote::proto::NoImpersonation,
        new ScriptedTask({int(RunnableTask::Running), int(RunnableTask::Completed)}));
    QSignalSpy stopped(controller.get(), &TaskController::sig_onStopped);
    runner.runTask(controller);
    QVERIFY(stopped.wait(5000));
    const std::weak_ptr<TaskController> watched = controller;
    controller.reset();
    QTRY_VERIFY(watched.expired());

    // The first controller is gone by now, so this is another object that carries the same final
    // state. Its report is 1, the index of Completed in the script.
    const std::shared_ptr<TaskController> found = runner.getTask("tok");
    QVERIFY(found != nullptr);
    QCOMPARE(found->token(), QStringLiteral("tok"));
    QCOMPARE(found->className(), QStringLiteral("Kind"));
    QCOMPARE(found->stage(), RunnableTask::Completed);
    QCOMPARE(found->report(), QVariant(1));
    QCOMPARE(runner.reportTask("tok"), QVariant(1));
    QCOMPARE(runner.taskCount(), 1);
    QCOMPARE(runner.filterTasks("Kind", [](const std::shared_ptr<TaskController>& task) {
        return task->stage() == RunnableTask::Completed;
    }), 1);
    QCOMPARE(runner.getActiveTaskCount("Kind"), 0);
    // Commands still find the token; nothing is left for them to reach.
    QVERIFY(runner.cancelTask("tok"));
    QVERIFY(runner.pauseTask("tok"));
    runner.pauseActiveTasks();

    // A later task under the token keeps the stopped one's entry.
    auto later = std::make_shared<TaskController>("tok", "Kind", remote::proto::NoImpersonation,
                                                  new ScriptedTask({int(RunnableTask::Running)}, false));
    // The task does run, as its own controller shows, but under a taken token it is neither found
    // by lookup nor counted as active.
    runner.runTask(later);
    QTRY_COMPARE(later->stage(), RunnableTask::Running);
    QCOMPARE(runner.getTask("tok")->stage(), RunnableTask::Completed);
    QCOMPARE(runner.getActiveTaskCount("Kind"), 0);
}

void TestTaskRunner::countsFollowLaterStages()
{
    TaskRunner runner;
    runner.setRemovalDelay(50);
    const QString kind = QStringLiteral("Download");
    auto* task = new SteeredTask;
    auto controller = std::make_shared<TaskController>("t", kind, remote::proto::NoImpersonation, task);
    // A second controller under the same token is started but never counted.
    auto* stray = new SteeredTask;
    auto strayController = std::make_shared<TaskController>("t", kind, remote::proto::NoImpersonation, stray);
    runner.runTask(controller);
    runner.runTask(strayController);
    QCOMPARE(runner.getPreparingTaskCount(kind), 1);
    QCOMPARE(runner.getActiveTaskCount(kind), 1);
    // Moves only the second controller. The first step below still expects one preparing task, so
    // a stage mixed up by token would be noticed.
    strayController->adjust(int(RunnableTask::Running));
    QTRY_COMPARE(strayController->stage(), RunnableTask::Running);

    struct Step
    {
        Stage stage;
        int preparing;
        int active;
    };
    // The first step repeats the state the task is already in, and the counts must stay at 1.
    // Paused takes the task out of the active count, Running brings it back, and Verifying is
    // active without being preparing.
    const QList<Step> steps{{RunnableTask::Preparing, 1, 1}, {RunnableTask::Running, 0, 1},
                            {RunnableTask::Paused, 0, 0},    {RunnableTask::Running, 0, 1},
                            {RunnableTask::Verifying, 0, 1}, {RunnableTask::Failed, 0, 0}};
    for (const Step& step : steps) {
        controller->adjust(int(step.stage));
        // Only the stage is waited for. The counts are compared without a retry, so they must be
        // up to date by the time the controller shows the new stage.
        QTRY_COMPARE(controller->stage(), step.stage);
        QCOMPARE(runner.getPreparingTaskCount(kind), step.preparing);
        QCOMPARE(runner.getActiveTaskCount(kind), step.active);
        QCOMPARE(runner.getActiveTaskCount(QStringLiteral("Upload")), 0);
    }

    // A task that ends without a stopped report counts as active until its
    // entry goes.
    controller->adjust(int(RunnableTask::Running));
    QTRY_COMPARE(runner.getActiveTaskCount(kind), 1);
    QSignalSpy stopped(controller.get(), &TaskController::sig_onStopped);
    controller->adjust(-1);
    QVERIFY(stopped.wait(5000));
    QCOMPARE(runner.getActiveTaskCount(kind), 1);
    QTRY_VERIFY(runner.getTask("t") == nullptr);
    QCOMPARE(runner.getActiveTaskCount(kind), 0);
    QCOMPARE(runner.getPreparingTaskCount(kind), 0);
    strayController->adjust(-1);
}

void TestTaskRunner::stoppedTasksShareOneTimer()
{
    TaskRunner runner;
    const int before = timersOf(runner);
    QVERIFY(runCompletedTasks(runner, 200));
    // Proves that the 200 entries are still waiting for removal, so the timer check is not passed
    // by an emptied list.
    QCOMPARE(runner.taskCount(), 200);
    QVERIFY2(timersOf(runner) - before <= 1, qPrintable(QString::number(timersOf(runner) - before)));
}

void TestTaskRunner::removalFollowsEachStopsDelay()
{
    TaskRunner runner;
    // Ten minutes, far beyond the test. If one timer stayed set for this first stop, the entry
    // with the 20 ms delay would be held up and the QTRY below would time out.
    runner.setRemovalDelay(600000);
    auto early = std::make_shared<TaskController>("early", "Kind", remote::proto::NoImpersonation,
                                                  new ScriptedTask({int(RunnableTask::Completed)}));
    QSignalSpy earlyStopped(early.get(), &TaskController::sig_onStopped);
    runner.runTask(early);
    QVERIFY(earlyStopped.wait(5000));
    // A shorter delay set later goes first; the earlier stop keeps its own.
    runner.setRemovalDelay(20);
    auto late = std::make_shared<TaskController>("late", "Kind", remote::proto::NoImpersonation,
                                                 new ScriptedTask({int(RunnableTask::Completed)}));
    QSignalSpy lateStopped(late.get(), &TaskController::sig_onStopped);
    runner.runTask(late);
    QVERIFY(lateStopped.wait(5000));
    QTRY_VERIFY(runner.getTask("late") == nullptr);
    QVERIFY(runner.getTask("early") != nullptr);
    QCOMPARE(runner.taskCount(), 1);
}

void TestTaskRunner::pauseActiveTasksSkipsStopped()
{
    TaskRunner runner;
    QList<ScriptedTask*> tasks;
    QList<std::shared_ptr<TaskController>> controllers;
    // Only index 0 (Running) and index 4 (Starting) are to be paused. Index 3 is skipped as well:
    // it is already paused, though not stopped.
    const QList<int> stages{int(RunnableTask::Running), int(RunnableTask::Completed), int(RunnableTask::Failed),
                            int(RunnableTask::Paused), int(RunnableTask::Starting)};
    for (int i = 0; i < stages.size(); ++i) {
        auto* task = new ScriptedTask({stages.at(i)}, false);
        tasks << task;
        controllers << std::make_shared<TaskController>(QString::number(i), "Kind", remote::proto::NoImpersonation,
                                                        task);
        runner.runTask(controllers.last());
    }
    // The stages must have arrived before pauseActiveTasks() picks its tasks, as a task without a
    // report still counts as active.
    for (int i = 0; i < stages.size(); ++i)
        QTRY_COMPARE(int(controllers.at(i)->stage()), stages.at(i));
    runner.pauseActiveTasks();
    QTRY_COMPARE(tasks.at(0)->pauses.load(), 1);
    QTRY_COMPARE(tasks.at(4)->pauses.load(), 1);
    // A call that must not happen cannot be waited for; this gives a wrong one time to arrive.
    QTest::qWait(30);
    QCOMPARE(tasks.at(1)->pauses.load(), 0);
    QCOMPARE(tasks.at(2)->pauses.load(), 0);
    QCOMPARE(tasks.at(3)->pauses.load(), 0);
    QVERIFY(tasks.at(0)->isPaused());
    QVERIFY(runner.resumeTask("0", QVariant()));
    QTRY_VERIFY(!tasks.at(0)->isPaused());
}

// An unlisted token is an ordinary outcome, answered with false, an invalid QVariant or null. A
// stopped task that is still listed differs: commands on it return true.
void TestTaskRunner::unknownTokens()
{
    TaskRunner runner;
    QVERIFY(!runner.cancelTask("none"));
    QVERIFY(!runner.adjustTask("none", 1));
    QVERIFY(!runner.pauseTask("none"));
    QVERIFY(!runner.resumeTask("none", 1));
    QVERIFY(!runner.reportTask("none").isValid());
    QVERIFY(runner.getTask("none") == nullptr);
}

void TestTaskRunner::threadCarriesClassName()
{
    TaskRunner runner;
    auto* task = new ScriptedTask({int(RunnableTask::Running)}, false);
    auto controller = std::make_shared<TaskController>("t", QStringLiteral("remote::filesys::FileTransferUpload"),
                                                       remote::proto::NoImpersonation, task);
    runner.runTask(controller);
    QTRY_COMPARE(controller->stage(), RunnableTask::Running);
    // Qt's object name holds the class name in full, while the system's name is cut:
    // "remote::filesys" is exactly 15 bytes.
    QCOMPARE(task->threadName, QStringLiteral("remote::filesys::FileTransferUpload"));
    // The system keeps the first 15 bytes of a thread's name.
    QCOMPARE(task->osThreadName, QByteArray("remote::filesys::FileTransferUpload").left(15));
}

// A folder of small files does not start and end a thread per file.
void TestTaskRunner::nextTaskOfAClassRunsOnTheSameThread()
{
    TaskRunner runner;
    QList<QThread*> threads;
    for (const char* kind : {"Upload", "Upload", "Download", "Upload"}) {
        auto* task = new ScriptedTask({int(RunnableTask::Running)}, false);
        auto controller = std::make_shared<TaskController>(QString::number(threads.size()), QLatin1String(kind),
                                                           remote::proto::NoImpersonation, task);
        runner.runTask(controller);
        QTRY_COMPARE(controller->stage(), RunnableTask::Running);
        QCOMPARE(task->threadName, QLatin1String(kind));
        threads << task->thread;
        QSignalSpy stopped(controller.get(), &TaskController::sig_onStopped);
        // The task was told to stay, so it is ended from outside. The loop then waits for the
        // stop, since only a thread that has become free can take the next task.
        QMetaObject::invokeMethod(task, "deleteLater");
        QVERIFY(stopped.wait(5000));
    }
    QCOMPARE(threads.at(1), threads.at(0));
    QVERIFY(threads.at(2) != threads.at(0));
    // The Upload thread was kept while a task of another class ran in between.
    QCOMPARE(threads.at(3), threads.at(0));
}

void TestTaskRunner::finishedTasksLeaveNoThread()
{
    const int before = liveThreads();
    TaskRunner runner;
    QVERIFY(runCompletedTasks(runner, 500));
    // The entries are all still listed, so the threads have to go without waiting for the entries
    // to be removed.
    QCOMPARE(runner.taskCount(), 500);
    // Other threads of the process (a pool thread from an earlier case) may
    // end meanwhile: what counts is that no task thread is left over.
    QTRY_VERIFY(liveThreads() <= before);
}

void TestTaskRunner::destroyingControllerAbortsBusyTask()
{
    auto* task = new BusyTask;
    QPointer<BusyTask> watched(task);
    auto controller = std::make_shared<TaskController>("t", "Busy", remote::proto::NoImpersonation, task);
    controller->start();
    QTRY_VERIFY(task->running.load());
    QElapsedTimer clock;
    clock.start();
    // The next checks run no event loop, so the destructor itself must abort the task and wait
    // until it is destroyed. BusyTask has no time limit and would otherwise loop on.
    controller.reset();
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(watched.isNull());
}

// The owner lets go of the controller just as the task deletes itself on its
// own thread: neither side may reach the other's freed object.
void TestTaskRunner::droppingControllerWhileTaskEndsItself()
{
    // Lifetimes go through 0 to 800 us in five steps and the drop comes after 0 to 900 us in
    // seven. Since 5 and 7 share no factor, 35 pairs come up, each at least 8 times in 300 rounds.
    // Round 7 drops a 400 us task at once; round 13 drops a 600 us task after 900 us.
    for (int i = 0; i < 300; ++i) {
        auto* task = new ShortTask(i % 5 * 200);
        QPointer<ShortTask> watched(task);
        auto controller = std::make_shared<TaskController>("t", "Short", remote::proto::NoImpersonation, task);
        controller->start();
        QThread::usleep(i % 7 * 150);
        controller.reset();
        QVERIFY(watched.isNull());
    }
}

// The classes with Q_OBJECT are defined in this source file and not in a header, so the generated
// moc code has to be included below.
KV_TEST_MAIN_CORE(TestTaskRunner)
#include "tst_taskrunner.moc"
