/*
 * Declares the delivery side of the log sender: slots that take providers, options and events, a
 * timer-driven pass that sends them, and a reply handler that settles each batch. The slots share
 * the provider map without a lock, so they rely on queued connections to the worker's thread.
 * onStart must run before anything can be sent, and onFinish ends the object's life.
 */
#pragma once

#include "foundation/telemetry/LogProvider.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSslError>

#include <atomic>
#include <memory>

class QNetworkAccessManager;
class QTimer;

namespace telemetry::internal {

// Keeps one event queue per provider and posts it to the provider's address,
// on the sender's thread only.
class NetworkQueueWorker : public QObject
{
    Q_OBJECT
public:
    // Together with the default interval this lets the timer send at most 64 events per provider
    // every 10 seconds; a flush adds passes of its own.
    static constexpr int BatchSize = 64;
    static constexpr int DefaultIntervalMs = 10000;
    static constexpr int StopPassMs = 500;
    static constexpr int DefaultQueueLimit = 10000;

    struct ProviderData
    {
        bool removeWhenEmpty = false;
        // Not null while a request is in flight, which holds back the next one.
        QNetworkReply* pendingReply = nullptr;
        // Oldest first; the flag is true while the event belongs to the request in flight.
        QList<QPair<bool, QJsonObject>> queue;
        QJsonObject options;
        QSet<int> resendErrors;
        QNetworkProxy::ProxyType proxyUsed = QNetworkProxy::DefaultProxy;
        // Valid only while the provider bypasses the proxy; it measures for how long.
        QElapsedTimer fallbackTimer;

        void removePendingEvents();
        void markAllUnsent();
    };

    explicit NetworkQueueWorker(std::shared_ptr<std::atomic<qint64>> droppedCounter = {});
    ~NetworkQueueWorker() override;

    void setQueueLimit(int events) { m_queueLimit = events; }

signals:
    // Emitted by onStopped once no provider has events left.
    void finalized();

public slots:
    void onSendEvent(telemetry::internal::LogProvider::_id id, QJsonObject event);
    void onSendOptions(telemetry::internal::LogProvider::_id id, QJsonObject options);
    void onSendGlobalOptions(QJsonObject options);
    void onRegisteredProvider(telemetry::internal::LogProvider::_id id);
    void onUnregisteredProvider(telemetry::internal::LogProvider::_id id);
    void onStart();
    void onFinish();
    void onStopped();
    void onProcess();

private slots:
    void onReply(QNetworkReply* reply);
    void onSslError(QNetworkReply* reply, QList<QSslError> errors);

private:
    void sendQueue(LogProvider::_id id, ProviderData& data);
    void dumpQueue(LogProvider::_id id, ProviderData& data);
    bool isResendable(const ProviderData& data, const QNetworkReply* reply) const;

    bool m_stopping = false;
    QTimer* m_sendTimer = nullptr;
    bool m_fallbackAllowed = false;
    int m_fallbackTimeoutMs = 300000;
    QNetworkProxy m_proxy{QNetworkProxy::NoProxy};
    std::unique_ptr<QNetworkAccessManager> m_network;
    QMap<LogProvider::_id, ProviderData> m_providers;
    int m_queueLimit = DefaultQueueLimit;
    std::shared_ptr<std::atomic<qint64>> m_dropped;
};

} // namespace telemetry::internal
