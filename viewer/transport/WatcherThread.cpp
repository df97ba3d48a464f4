#include "viewer/transport/WatcherThread.h"

#include "viewer/transport/DebugEnvChecker.h"

#include <QDebug>

#include <chrono>

WatcherThread::WatcherThread(DebugEnvChecker* checker_, QObject* parent)
    : QThread(parent)
    , checker(checker_)
{
}

WatcherThread::~WatcherThread()
{
    stopRequested = true;
    quit();
}

void WatcherThread::run()
{
    using clock = std::chrono::steady_clock;
    auto windowStart = clock::now();
    uint64_t windowPings = checker->pings();
    while (!stopRequested) {
        const auto now = clock::now();
        const uint64_t pings = checker->pings();
        if (now - windowStart >= std::chrono::milliseconds(checker->reportPeriod())) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - windowStart).count();
            report(double(pings - windowPings) * 1000.0 / double(ms));
            windowStart = now;
            windowPings = pings;
        }
        if (!stopRequested)
            msleep(100);
    }
    qDebug("WatcherThread Exit");
}

void WatcherThread::report(double pingsPerSecond) const
{
    qDebug().noquote() << QStringLiteral("=======================\n"
                                         "EventLoops pings p/s %1 (from %2), total loop pings %3, "
                                         "sessions disconnected: %4")
                              .arg(pingsPerSecond, 2, 'g')
                              .arg(DebugEnvChecker::EXPECTED_PINGS_PER_SECOND)
                              .arg(checker->pings())
                              .arg(checker->disconnectCount());
    qDebug().noquote() << QStringLiteral("Session info: disconnected: %1 | rtc_buffer_amount: %2 \n\n"
                                         "Common channel info: ")
                                  .arg(checker->disconnectCount())
                                  .arg(checker->bufferedAmount())
                              + checker->getStatsInfo();
}
