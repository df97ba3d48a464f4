/*
 * Queues JSON events per provider and sends them in batches, with one request in flight for each
 * provider. The timer or a flush runs onProcess, which passes every idle, non-empty queue to
 * sendQueue; onReply then removes the batch, keeps it for another try or drops it. The flag on a
 * queue entry tells whether it belongs to the batch in flight. Nothing here takes a lock, so calls
 * must arrive on the worker's own thread. Once stopping, each handled reply leads back to
 * onStopped until the queues are empty.
 */
#include "foundation/telemetry/NetworkQueueWorker.h"

#include "foundation/telemetry/NetworkLogSender.h"
#include "foundation/telemetry/TelemetryKeys.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QTimer>

namespace telemetry::internal {

namespace {

// valueToKey returns null for a code the enum does not name, hence the fallback text.
const char* errorName(QNetworkReply::NetworkError code)
{
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code);
    return name ? name : "UnknownError";
}

QString replyLine(const QNetworkReply* reply, int queued)
{
    return reply->errorString() + QStringLiteral(" (") + QLatin1String(errorName(reply->error()))
           + QStringLiteral(") reply to ") + reply->url().toString() + QStringLiteral(" events: ")
           + QString::number(queued);
}

} // namespace

// Walks from the back, so a removal does not shift the entries still to be visited.
void NetworkQueueWorker::ProviderData::removePendingEvents()
{
    for (int i = queue.size() - 1; i >= 0; --i) {
        if (queue.at(i).first)
            queue.removeAt(i);
    }
}

// Cleared flags make a following removePendingEvents keep the entries, and the next pass sends
// them again.
void NetworkQueueWorker::ProviderData::markAllUnsent()
{
    for (auto& entry : queue)
        entry.first = false;
}

// A null counter is replaced by a private one, so m_dropped can be dereferenced without a check.
NetworkQueueWorker::NetworkQueueWorker(std::shared_ptr<std::atomic<qint64>> droppedCounter)
    : m_dropped(droppedCounter ? std::move(droppedCounter) : std::make_shared<std::atomic<qint64>>(0))
{
}

// Defined here because the header only forward-declares QNetworkAccessManager, and unique_ptr
// needs the full type to delete it.
NetworkQueueWorker::~NetworkQueueWorker() = default;

// Runs on the worker's thread. The network manager and the timer are created here, not in the
// constructor, because they must belong to the thread that uses them.
void NetworkQueueWorker::onStart()
{
    m_stopping = false;
    m_network = std::make_unique<QNetworkAccessManager>();
    connect(m_network.get(), &QNetworkAccessManager::finished, this, &NetworkQueueWorker::onReply);
    connect(m_network.get(), &QNetworkAccessManager::sslErrors, this, &NetworkQueueWorker::onSslError);
    m_sendTimer = new QTimer(this);
    connect(m_sendTimer, &QTimer::timeout, this, &NetworkQueueWorker::onProcess);
    m_sendTimer->setInterval(DefaultIntervalMs);
    m_sendTimer->start();
}

void NetworkQueueWorker::onRegisteredProvider(LogProvider::_id id)
{
    // Registering an id twice keeps its queue and options.
    if (!m_providers.contains(id))
        m_providers.insert(id, ProviderData());
}

void NetworkQueueWorker::onUnregisteredProvider(LogProvider::_id id)
{
    auto it = m_providers.find(id);
    if (it == m_providers.end())
        return;
    // A provider with events left stays until they are dealt with; onReply erases it when its
    // queue has run empty.
    it->removeWhenEmpty = true;
    if (it->queue.isEmpty() && !it->pendingReply)
        m_providers.erase(it);
}

void NetworkQueueWorker::onSendEvent(LogProvider::_id id, QJsonObject event)
{
    auto it = m_providers.find(id);
    if (it == m_providers.end())
        return;
    it->queue.append(qMakePair(false, event));
    // An endpoint that stays away must not grow the queue without end.
    const int excess = it->queue.size() - m_queueLimit;
    if (excess > 0) {
        // With a limit of 10000, the 10001st event pushes out one. After the limit is lowered to
        // 100 with 150 queued, the next event makes 151 and 51 go. Entries in flight may be among
        // them, which is why a batch is tracked by flags and not by a count.
        it->queue.erase(it->queue.begin(), it->queue.begin() + excess);
        *m_dropped += excess;
        qDebug("network log sender: queue %llu full, dropped %d oldest events", quint64(id), excess);
    }
}

void NetworkQueueWorker::onSendOptions(LogProvider::_id id, QJsonObject options)
{
    auto it = m_providers.find(id);
    if (it == m_providers.end())
        return;
    ProviderData& data = it.value();
    // Events queued for the old address are not sent to a new one. A request already in flight
    // goes on, and its reply finds no flagged entries to remove.
    if (options.contains(keys::Url) && data.options.contains(keys::Url)
        && options.value(keys::Url) != data.options.value(keys::Url) && !data.queue.isEmpty())
        data.queue.clear();
    const QJsonValue resend = options.value(keys::ResendErrors);
    // A missing or non-array value keeps the present codes, while an empty array clears them.
    if (resend.isArray()) {
        data.resendErrors.clear();
        for (const QJsonValue& code : resend.toArray())
            data.resendErrors.insert(code.toInt());
    }
    // Options are merged key by key, so those not named keep their values. The timer interval is
    // applied at once instead of being stored, and it affects all providers, as they share one
    // timer.
    for (auto option = options.constBegin(); option != options.constEnd(); ++option) {
        if (option.key() == keys::ForceTimerInterval) {
            if (m_sendTimer)
                m_sendTimer->setInterval(option.value().toInt());
            continue;
        }
        data.options.insert(option.key(), option.value());
    }
}

void NetworkQueueWorker::onSendGlobalOptions(QJsonObject options)
{
    if (!options.contains(NetworkLogSender::ProxySectionKey) || !m_network)
        return;
    const QJsonObject p = options.value(NetworkLogSender::ProxySectionKey).toObject();
    const QString host = p.value(NetworkLogSender::ProxyHostKey).toString();
    const int port = p.value(NetworkLogSender::ProxyPortKey).toInt();
    // A proxy without a host or with port 0 counts as switched off.
    if (p.value(NetworkLogSender::ProxyEnabledKey).toBool() && !host.isEmpty() && port != 0) {
        m_proxy = QNetworkProxy(QNetworkProxy::HttpProxy, host, quint16(port),
                                p.value(NetworkLogSender::ProxyUserKey).toString(),
                                p.value(NetworkLogSender::ProxyPasswordKey).toString());
    } else {
        m_proxy.setType(QNetworkProxy::NoProxy);
    }
    m_network->setProxy(m_proxy);
    // Leaving out the fallback key turns fallback off, while leaving out the timeout keeps the
    // current one.
    m_fallbackAllowed = p.value(NetworkLogSender::ProxyFallbackKey).toBool(false);
    m_fallbackTimeoutMs = p.value(NetworkLogSender::ProxyFallbackTimeoutKey).toInt(m_fallbackTimeoutMs);
}

void NetworkQueueWorker::onProcess()
{
    for (auto it = m_providers.begin(); it != m_providers.end(); ++it) {
        // A second request before the reply would send the same entries twice, since they stay
        // queued until then.
        if (it->queue.isEmpty() || it->pendingReply)
            continue;
        qDebug("network log sender: processing queue %llu", quint64(it.key()));
        sendQueue(it.key(), it.value());
    }
}

void NetworkQueueWorker::sendQueue(LogProvider::_id, ProviderData& data)
{
    if (!m_network)
        return;
    // Without a usable address the events stay queued, and a later pass tries again with the
    // options known by then.
    const QUrl url = QUrl::fromUserInput(data.options.value(keys::Url).toString());
    if (!url.isValid() || url.isEmpty())
        return;
    QNetworkRequest request(url);
    const QJsonObject headers = data.options.value(keys::RequestHeader).toObject();
    for (auto it = headers.constBegin(); it != headers.constEnd(); ++it)
        request.setRawHeader(it.key().toLatin1(), it.value().toString().toLatin1());
    QJsonArray body;
    // Takes from the front, oldest first. 150 queued events leave as 64, 64 and 22 in three
    // passes.
    for (int i = 0; i < data.queue.size() && i < BatchSize; ++i) {
        data.queue[i].first = true;
        body.append(data.queue.at(i).second);
    }
    // The manager is shared by all providers, so the proxy is set before each request. A running
    // fallback timer means this provider currently goes direct.
    m_network->setProxy(data.fallbackTimer.isValid() ? QNetworkProxy(QNetworkProxy::NoProxy) : m_proxy);
    // Kept so that onReply judges by what this request used, even if the proxy settings change
    // meanwhile.
    data.proxyUsed = m_network->proxy().type();
    const QByteArray bytes = QJsonDocument(body).toJson(QJsonDocument::Compact);
    // Any method other than exactly "post", a missing one included, is sent as PUT.
    data.pendingReply = data.options.value(keys::Method).toString() == keys::MethodPost
        ? m_network->post(request, bytes)
        : m_network->put(request, bytes);
}

bool NetworkQueueWorker::isResendable(const ProviderData& data, const QNetworkReply* reply) const
{
    // The set names network error codes and HTTP statuses alike.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A listed 503 matches through the HTTP status. A refused connection has no status and can
    // only match by its network error code, 1.
    return data.resendErrors.contains(int(reply->error()))
           || (status.isValid() && data.resendErrors.contains(status.toInt()));
}

void NetworkQueueWorker::onReply(QNetworkReply* reply)
{
    if (!reply)
        return;
    // The receiver owns the reply, and Qt forbids deleting it directly inside a slot connected to
    // finished.
    reply->deleteLater();
    auto it = m_providers.begin();
    while (it != m_providers.end() && it->pendingReply != reply)
        ++it;
    if (it == m_providers.end())
        return;
    ProviderData& data = it.value();
    const bool failed = reply->error() != QNetworkReply::NoError;
    // The proxy may be at fault, so the batch is kept whatever resendErrors says, and starting the
    // timer makes the next try go direct.
    if (m_fallbackAllowed && failed && data.proxyUsed != QNetworkProxy::NoProxy) {
        qDebug().noquote() << "proxyFallback on " + replyLine(reply, data.queue.size());
        data.fallbackTimer.start();
        data.markAllUnsent();
        data.pendingReply = nullptr;
    } else {
        // True when a proxy is configured but this request went out without it.
        const bool viaProxyConfigured = m_proxy.type() != QNetworkProxy::NoProxy
                                        && data.proxyUsed == QNetworkProxy::NoProxy;
        if (!failed) {
            data.removePendingEvents();
            data.pendingReply = nullptr;
            // With the default 300000 ms, the first direct success more than five minutes into the
            // fallback returns the provider to the proxy. A timeout of 0 turns this return off.
            if (m_fallbackAllowed && viaProxyConfigured && m_fallbackTimeoutMs != 0
                && data.fallbackTimer.isValid() && data.fallbackTimer.elapsed() > m_fallbackTimeoutMs) {
                data.fallbackTimer.invalidate();
                qDebug().noquote() << "proxyFallback reverted by timeout, reply to " + reply->url().toString();
            }
        } else {
            qDebug().noquote() << "error " + replyLine(reply, data.queue.size());
            // For a listed code the flags are cleared first, so the removal below finds nothing;
            // otherwise it drops the failed batch.
            if (isResendable(data, reply))
                data.markAllUnsent();
            data.removePendingEvents();
            data.pendingReply = nullptr;
            // Going direct failed too, so the next pass tries the proxy again.
            if (viaProxyConfigured && data.fallbackTimer.isValid()) {
                data.fallbackTimer.invalidate();
                qDebug("proxyFallback reverted by error");
            }
        }
        // Erasing invalidates data, so this has to be its last use.
        if (data.queue.isEmpty() && data.removeWhenEmpty)
            m_providers.erase(it);
    }
    if (m_stopping)
        onStopped();
}

void NetworkQueueWorker::onSslError(QNetworkReply*, QList<QSslError>)
{
    // Certificate problems are never ignored: the request fails.
}

void NetworkQueueWorker::onStopped()
{
    m_stopping = true;
    if (m_sendTimer)
        m_sendTimer->stop();
    bool queued = false;
    // Events in flight count as queued, since they leave the queue only when their reply is
    // handled.
    for (const ProviderData& data : qAsConst(m_providers))
        queued = queued || !data.queue.isEmpty();
    if (queued && m_sendTimer) {
        // One pass after 500 ms; the reply it brings calls onStopped again, which either arms the
        // next pass or reports the end.
        m_sendTimer->setSingleShot(true);
        m_sendTimer->start(StopPassMs);
        return;
    }
    emit finalized();
}

void NetworkQueueWorker::onFinish()
{
    // abort() below emits finished at once, which would otherwise enter onReply during the loop
    // over the providers.
    if (m_network)
        disconnect(m_network.get(), &QNetworkAccessManager::finished, this, &NetworkQueueWorker::onReply);
    if (m_sendTimer) {
        m_sendTimer->stop();
        disconnect(m_sendTimer, &QTimer::timeout, this, &NetworkQueueWorker::onProcess);
    }
    for (ProviderData& data : m_providers) {
        if (QNetworkReply* reply = data.pendingReply) {
            data.pendingReply = nullptr;
            reply->abort();
            reply->deleteLater();
        }
    }
    m_providers.clear();
    // The thread's event loop has ended by now, but Qt still carries out deferred deletions after
    // finished.
    deleteLater();
}

void NetworkQueueWorker::dumpQueue(LogProvider::_id, ProviderData&)
{
}

} // namespace telemetry::internal
