#pragma once

#include "foundation/telemetry/LogProvider.h"

#include <QJsonObject>
#include <QLatin1String>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <memory>

class QThread;

namespace telemetry {

namespace internal {
class NetworkQueueWorker;
}

// Posts the events of every registered provider to its endpoint from one
// thread, "NetworkLogSender_Thread". Callers only emit signals and never
// wait for delivery.
class NetworkLogSender : public QObject
{
    Q_OBJECT
public:
    static const QLatin1String ProxySectionKey;
    static const QLatin1String ProxyEnabledKey;
    static const QLatin1String ProxyHostKey;
    static const QLatin1String ProxyPortKey;
    static const QLatin1String ProxyUserKey;
    static const QLatin1String ProxyPasswordKey;
    static const QLatin1String ProxyFallbackKey;
    static const QLatin1String ProxyFallbackTimeoutKey;

    static constexpr int DefaultShutdownWaitMs = 3000;

    explicit NetworkLogSender(QObject* parent = nullptr);
    ~NetworkLogSender() override;

    void registerProvider(internal::LogProvider& provider);
    void shutdownAndWait();
    void waitFinalizing(int ms);

    // How long shutdownAndWait waits for the queues to drain.
    void setShutdownWait(int ms) { m_shutdownWaitMs = ms; }
    // Events a provider may have queued; past it the oldest are dropped.
    void setQueueLimit(int events);
    qint64 droppedEventCount() const { return m_dropped->load(); }

signals:
    void registeredProvider(telemetry::internal::LogProvider::_id id);
    void unregisteredProvider(telemetry::internal::LogProvider::_id id);
    void sendGlobalOptions(QJsonObject options);
    void stopped();

private:
    void waitFinalizing(int ms, bool stopFirst);

    QThread* m_thread = nullptr;
    QPointer<internal::NetworkQueueWorker> m_worker;
    std::shared_ptr<std::atomic<qint64>> m_dropped;
    int m_shutdownWaitMs = DefaultShutdownWaitMs;
};

} // namespace telemetry
