#pragma once

#include <QMutex>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdint>

class WebRtcHelper;

namespace mdmchannel {
class PongPacket;
}

// Round-trip figures since the last read.
struct PingStats
{
    float averageMs = 0;
    uint32_t maxUs = 0;
    uint64_t count = 0;
};

// Pings the data channel at a fixed period while it is connected and turns
// the pongs handed to it into round-trip statistics.
class DataChannelPinger : public QObject
{
    Q_OBJECT
public:
    DataChannelPinger(WebRtcHelper* driver, QObject* parent);
    ~DataChannelPinger() override;

    void addPingResult(const mdmchannel::PongPacket& pong);
    PingStats getLastStats();
    uint64_t lastSentSequence() const { return lastSentPingSequence; }
    uint64_t lastPongSequence() const { return lastPongPingSequence; }

    static constexpr int DEFAULT_INTERVAL_MS = 300;
    static constexpr int DISCONNECTED_POLL_MS = 1000;

public slots:
    void start(int intervalMs);
    Q_INVOKABLE void start() { start(DEFAULT_INTERVAL_MS); }
    void stop();

private slots:
    void doPing();

private:
    int interval = DEFAULT_INTERVAL_MS;
    std::atomic<uint64_t> lastSentPingSequence{0};
    std::atomic<uint64_t> lastPongPingSequence{0};
    std::atomic<bool> running{false};
    QMutex mutex;
    WebRtcHelper* driver = nullptr;
    QTimer timer;
    uint64_t sampleCount = 0;
    uint64_t totalRttUs = 0;
    uint32_t maxRttUs = 0;
};
