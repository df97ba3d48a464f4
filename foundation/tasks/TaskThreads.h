#pragma once

#include <QString>

class QObject;
class QThread;
class QTimer;

namespace remote::base {

// Threads with an event loop for tasks, kept for the next task of the same
// class: a run of short tasks (a folder of small files) does not start and
// end a thread apiece, and what a thread keeps for its tasks (a network
// manager with its open connections) serves the next one. A thread serves
// one task at a time; one left idle for kIdleMs ends. Threads are named
// after the class. Thread-safe.
class TaskThreads
{
public:
    static constexpr int kIdleMs = 2000;

    // One thread, leased to one task at a time.
    struct Worker
    {
        QThread* thread = nullptr;
        // Lives on the thread: the context of calls queued to it.
        QObject* anchor = nullptr;
        QString className;
        // On the thread: ends it when it stayed idle.
        QTimer* idleTimer = nullptr;
    };

    // A running thread for a task of `className`, not idle until given back.
    static Worker* take(const QString& className);
    // The task of the worker's lease is gone; called on the worker's thread.
    static void giveBack(Worker* worker);
};

} // namespace remote::base
