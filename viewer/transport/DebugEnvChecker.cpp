/*
 * Collects run-time health figures: ticks of the owning thread's event loop, channel disconnects,
 * buffered bytes and the latest WebRTC statistics as text. Two timers drive it, and a
 * WatcherThread that is given this object runs from start() to stop(). Both calls move themselves
 * to the object's thread, since the timers live there.
 */
#include "viewer/transport/DebugEnvChecker.h"

#include "viewer/transport/WatcherThread.h"
#include "viewer/webrtc/WebRtcHelper.h"

#include <QJsonDocument>
#include <QThread>

DebugEnvChecker::DebugEnvChecker(WebRtcHelper* driver_, QObject* parent)
    : QObject(parent)
    , pingTimer(this)
    , driver(driver_)
    , watcher(std::make_unique<WatcherThread>(this, nullptr))
    , statsTimer(this)
{
    pingTimer.setInterval(LOOP_PING_MS);
    pingTimer.setTimerType(Qt::PreciseTimer);
    statsTimer.setInterval(STATS_POLL_MS);
    connect(&pingTimer, &QTimer::timeout, this, &DebugEnvChecker::onPingMainLoop);
    // The signal's first argument is dropped, so disconnects are counted for every peer alike.
    connect(driver, &WebRtcHelper::channelDisconnected, this,
            [this](QString, QString label) { slDataChannelDisconnected(label); });
    connect(&statsTimer, &QTimer::timeout, this, &DebugEnvChecker::doGetChannelStats);
    connect(driver, &WebRtcHelper::statsNotify, this, &DebugEnvChecker::slStatsNotify);
}

DebugEnvChecker::~DebugEnvChecker()
{
    setParent(nullptr);
    if (QThread::currentThread() == thread())
        stop();
    else if (thread()->isRunning())
        QMetaObject::invokeMethod(this, "stop", Qt::BlockingQueuedConnection);
    qDebug("DebugEnvChecker destroed");
}

void DebugEnvChecker::start()
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, "start", Qt::QueuedConnection);
        return;
    }
    pingTimer.start();
    statsTimer.start();
    watcher->setObjectName(QStringLiteral("WatcherThread"));
    watcher->start(QThread::InheritPriority);
}

void DebugEnvChecker::stop()
{
    if (QThread::currentThread() != thread()) {
        // The call blocks so that the watcher has ended when stop() returns; the thread check
        // above avoids waiting on itself.
        QMetaObject::invokeMethod(this, "stop", Qt::BlockingQueuedConnection);
        return;
    }
    pingTimer.stop();
    statsTimer.stop();
    if (watcher->isRunning()) {
        // The flag is set before quit() and wait(), as wait() returns only once the thread has
        // finished.
        watcher->stopRequested = true;
        watcher->quit();
        watcher->wait();
    }
    qDebug("DebugEnvChecker stoped");
}

QString DebugEnvChecker::getStatsInfo() const
{
    QMutexLocker lock(&statsMutex);
    return statsText;
}

void DebugEnvChecker::onPingMainLoop()
{
    ++loopPings;
}

void DebugEnvChecker::slStatsNotify(QJsonObject stats)
{
    // The text is built before locking, so getStatsInfo() waits only for the assignment.
    const QString text = QString::fromUtf8(QJsonDocument(stats).toJson(QJsonDocument::Indented));
    QMutexLocker lock(&statsMutex);
    statsText = text;
}

void DebugEnvChecker::slDataChannelDisconnected(QString)
{
    ++disconnects;
}

void DebugEnvChecker::doGetChannelStats()
{
    // The result is not returned here; it arrives through statsNotify in slStatsNotify().
    driver->getStats(QString());
    lastBufferedAmount = driver->channelBufferedAmount(QString(), QString());
}
