#pragma once

#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>

class WebRtcHelper;
class WatcherThread;

// Measures how responsive the event loop of its thread is (a 20 ms timer
// counts loop pings: 50 a second when idle) and gathers data-channel
// figures from the driver; its WatcherThread logs a report every 3 s.
class DebugEnvChecker : public QObject
{
    Q_OBJECT
public:
    DebugEnvChecker(WebRtcHelper* driver, QObject* parent);
    ~DebugEnvChecker() override;

    QString getStatsInfo() const;
    uint64_t pings() const { return loopPings; }
    uint64_t disconnectCount() const { return disconnects; }
    uint64_t bufferedAmount() const { return lastBufferedAmount; }
    // Shorter report periods for tests; 3000 ms otherwise.
    void setReportPeriodMs(int ms) { reportPeriodMs = ms; }
    int reportPeriod() const { return reportPeriodMs; }

    static constexpr int LOOP_PING_MS = 20;
    static constexpr int EXPECTED_PINGS_PER_SECOND = 50;
    static constexpr int STATS_POLL_MS = 1000;
    static constexpr int REPORT_PERIOD_MS = 3000;

public slots:
    void start();
    void stop();
    void onConnected() {}

protected slots:
    void onPingMainLoop();
    void slStatsNotify(QJsonObject stats);

private slots:
    void slDataChannelDisconnected(QString label);
    void doGetChannelStats();

private:
    std::atomic<uint64_t> loopPings{0};
    std::atomic<uint64_t> lastBufferedAmount{0};
    std::atomic<uint64_t> disconnects{0};
    QTimer pingTimer;
    WebRtcHelper* driver = nullptr;
    std::unique_ptr<WatcherThread> watcher;
    mutable QMutex statsMutex;
    QString statsText;
    QTimer statsTimer;
    std::atomic<int> reportPeriodMs{REPORT_PERIOD_MS};
};
