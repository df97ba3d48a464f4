#pragma once

#include <QThread>

#include <atomic>

class DebugEnvChecker;

// Writes the checker's report to the log every report period.
class WatcherThread : public QThread
{
    Q_OBJECT
public:
    WatcherThread(DebugEnvChecker* checker, QObject* parent);
    ~WatcherThread() override;

    std::atomic<bool> stopRequested{false};

protected:
    void run() override;

private:
    void report(double pingsPerSecond) const;

    DebugEnvChecker* checker;
};
