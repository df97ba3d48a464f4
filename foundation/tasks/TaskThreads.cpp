#include "foundation/tasks/TaskThreads.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QThread>
#include <QTimer>

namespace remote::base {

namespace {

struct Pool
{
    QMutex mutex;
    QHash<QString, QList<TaskThreads::Worker*>> idle;
    QList<TaskThreads::Worker*> ending; // idle too long, to be ended where they were made
    bool watchingExit = false;
};

Pool& pool()
{
    static Pool* instance = new Pool; // outlives every static that may end a task
    return *instance;
}

// Not on the worker's own thread. The anchor goes on its thread as the
// thread ends, with its timer.
void endNow(TaskThreads::Worker* worker)
{
    worker->anchor->deleteLater();
    worker->thread->quit();
    worker->thread->wait();
    delete worker->thread;
    delete worker;
}

// Ends a worker that retire() handed over, unless the program's end did.
void endRetired(TaskThreads::Worker* worker)
{
    {
        QMutexLocker lock(&pool().mutex);
        if (!pool().ending.removeOne(worker))
            return;
    }
    endNow(worker);
}

// The program ends: idle threads end with it.
void endIdle()
{
    QList<TaskThreads::Worker*> ending;
    {
        QMutexLocker lock(&pool().mutex);
        for (auto& workers : pool().idle)
            ending += workers;
        pool().idle.clear();
        ending += pool().ending;
        pool().ending.clear();
    }
    for (TaskThreads::Worker* worker : qAsConst(ending))
        endNow(worker);
}

// On the worker's thread, when it stayed idle.
void retire(TaskThreads::Worker* worker)
{
    {
        QMutexLocker lock(&pool().mutex);
        if (!pool().idle[worker->className].removeOne(worker))
            return; // taken again meanwhile
        pool().ending.append(worker);
    }
    // The thread ends from where it was made.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [worker] { endRetired(worker); }, Qt::QueuedConnection);
}

} // namespace

TaskThreads::Worker* TaskThreads::take(const QString& className)
{
    {
        QMutexLocker lock(&pool().mutex);
        if (!pool().watchingExit) {
            pool().watchingExit = true;
            qAddPostRoutine(endIdle);
        }
        QList<Worker*>& idle = pool().idle[className];
        if (!idle.isEmpty())
            return idle.takeLast();
    }
    auto* worker = new Worker;
    worker->className = className;
    worker->thread = new QThread;
    worker->thread->setObjectName(className);
    worker->anchor = new QObject;
    worker->idleTimer = new QTimer(worker->anchor);
    worker->idleTimer->setSingleShot(true);
    worker->idleTimer->setInterval(kIdleMs);
    QObject::connect(worker->idleTimer, &QTimer::timeout, worker->anchor, [worker] { retire(worker); });
    worker->anchor->moveToThread(worker->thread);
    worker->thread->start(QThread::InheritPriority);
    return worker;
}

void TaskThreads::giveBack(Worker* worker)
{
    {
        QMutexLocker lock(&pool().mutex);
        pool().idle[worker->className].append(worker);
    }
    worker->idleTimer->start();
}

} // namespace remote::base
