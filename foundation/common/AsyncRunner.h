#pragma once

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QObject>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <utility>

namespace common {

// Carrier of one asynchronous call: lives on the GUI thread, owns the watcher
// of the work and deletes itself once the result has been delivered.
class AsyncRunner : public QObject
{
    Q_OBJECT
public:
    explicit AsyncRunner(QObject* parent = nullptr);
    ~AsyncRunner() override;
};

// Runs work on the global thread pool and hands its result to done on the
// GUI thread. Both the watcher and the runner are deleted later.
template <typename Result>
void startAsyncExecution(std::function<Result()> work, std::function<void(Result)> done)
{
    auto* runner = new AsyncRunner;
    auto* watcher = new QFutureWatcher<Result>(runner);
    if (QCoreApplication::instance() && runner->thread() != QCoreApplication::instance()->thread())
        runner->moveToThread(QCoreApplication::instance()->thread());
    QObject::connect(watcher, &QFutureWatcherBase::finished, runner, [runner, watcher, done = std::move(done)]() {
        if (done)
            done(watcher->result());
        watcher->deleteLater();
        runner->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

} // namespace common
