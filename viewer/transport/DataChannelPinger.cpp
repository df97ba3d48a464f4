/*
 * Sends pings over a data channel from a timer and sums up the answers. start() arms the timer in
 * the object's own thread, doPing() sends and re-arms it, and stop() ends the cycle. Pongs are
 * handed in through addPingResult(), and getLastStats() reads and resets the sums; a mutex guards
 * these between the two.
 */
#include "viewer/transport/DataChannelPinger.h"

#include "viewer/packets/PingPacket.h"
#include "viewer/packets/PongPacket.h"
#include "viewer/webrtc/WebRtcHelper.h"

#include <QThread>

DataChannelPinger::DataChannelPinger(WebRtcHelper* driver_, QObject* parent)
    : QObject(parent)
    , driver(driver_)
    , timer(this)
{
}

DataChannelPinger::~DataChannelPinger()
{
    stop();
}

void DataChannelPinger::start(int intervalMs)
{
    // A QTimer can be started only from its own thread, so the call is queued there.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, "start", Qt::QueuedConnection, Q_ARG(int, intervalMs));
        return;
    }
    running = true;
    interval = intervalMs;
    if (!driver)
        return;
    const ProtocolVersion version = driver->getProtocolVersion();
    if (version == ProtocolVersion::Raw) {
        qDebug("Ping not implemented for protocol %d", int(version));
        return;
    }
    // The unique connection keeps a repeated start() from doubling the pings.
    connect(&timer, &QTimer::timeout, this, &DataChannelPinger::doPing, Qt::UniqueConnection);
    timer.setInterval(interval);
    timer.setSingleShot(true);
    timer.start();
}

void DataChannelPinger::doPing()
{
    if (!running)
        return;
    if (driver->isChannelConnected(QString(), QString())) {
        mdmchannel::PingPacket ping;
        QByteArray bytes;
        ping.serialize(bytes);
        if (driver->sendChannelPacket(QString(), QString(), bytes))
            lastSentPingSequence = ping.sequence;
        else
            qDebug("Error: Can not send ping to channel");
        timer.setInterval(interval);
    } else {
        // Without a channel, the next look comes after 1000 ms instead of the ping interval.
        timer.setInterval(DISCONNECTED_POLL_MS);
    }
    timer.start();
}

void DataChannelPinger::stop()
{
    running = false;
    disconnect(&timer, &QTimer::timeout, this, &DataChannelPinger::doPing);
    timer.stop();
}

void DataChannelPinger::addPingResult(const mdmchannel::PongPacket& pong)
{
    QMutexLocker lock(&mutex);
    const uint64_t rtt = pong.arrivalTime - pong.pingTime;
    totalRttUs += rtt;
    if (rtt > maxRttUs)
        maxRttUs = uint32_t(rtt);
    ++sampleCount;
    lastPongPingSequence = pong.pingSequence;
}

PingStats DataChannelPinger::getLastStats()
{
    QMutexLocker lock(&mutex);
    PingStats stats;
    // Round trips of 1000, 2000 and 6000 us give 9000 / (1000 * 3) = 3 ms.
    stats.averageMs = sampleCount == 0 ? 0.0f : float(totalRttUs) / (1000.0f * float(sampleCount));
    stats.maxUs = maxRttUs;
    stats.count = sampleCount;
    sampleCount = 0;
    totalRttUs = 0;
    maxRttUs = 0;
    return stats;
}
