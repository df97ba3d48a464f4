#include "deviceinfo/network/ProxyNetworkAccessManager.h"

#include "deviceinfo/network/ProxyNetworkReply.h"
#include "deviceinfo/network/ProxyReplyProperties.h"

#include <QBuffer>
#include <QPointer>
#include <QTimer>

#include <limits>

namespace qml::network {

namespace {

// Worth a second attempt: the request failed on the way, through the proxy
// or the network, before any HTTP answer came. An answer, even a failing
// one, is what the consumer asked for; a cancelled request was meant to end;
// and a request that got an answer may have been carried out (a POST).
bool failedOnTheWay(QNetworkReply* reply)
{
    const int code = reply->error();
    if (code >= QNetworkReply::ProxyConnectionRefusedError && code <= QNetworkReply::UnknownProxyError)
        return true;
    return code >= QNetworkReply::ConnectionRefusedError && code <= QNetworkReply::UnknownNetworkError
        && code != QNetworkReply::OperationCanceledError
        && !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

} // namespace

ProxyNetworkAccessManager::ProxyNetworkAccessManager(QObject* parent)
    : QNetworkAccessManager(parent)
{
}

ProxyNetworkReply* ProxyNetworkAccessManager::getProxyReply(QNetworkReply* reply)
{
    return reply ? static_cast<ProxyNetworkReply*>(reply->property(PROP_PROXY_REPLY).value<void*>()) : nullptr;
}

bool ProxyNetworkAccessManager::getPropProxyEnabled(QNetworkReply* reply)
{
    return reply && reply->property(PROP_PROXY_ENABLED).toBool();
}

bool ProxyNetworkAccessManager::getPropReplyResent(QNetworkReply* reply)
{
    return reply && reply->property(PROP_PROXY_REPLY_RESENT).toBool();
}

// ---------------------------------------------------------------------------
// Settings
// ---------------------------------------------------------------------------

void ProxyNetworkAccessManager::setProxy(const QNetworkProxy& proxy)
{
    m_configuredProxy = proxy;
    QNetworkAccessManager::setProxy(proxy);
    m_lastInvert.start();
}

void ProxyNetworkAccessManager::setDirectFallback(bool enabled, int milliseconds)
{
    m_directFallback = enabled;
    m_fallbackTime = milliseconds < 1 ? std::numeric_limits<int>::max() : milliseconds;
    m_lastInvert.start();
}

// Only the types are compared: a proxy in effect is either the configured
// one or none.
void ProxyNetworkAccessManager::invertProxyState(bool proxyWasOn)
{
    const QNetworkProxy target = proxyWasOn ? QNetworkProxy(QNetworkProxy::NoProxy) : m_configuredProxy;
    if (proxy().type() == target.type())
        return;
    QNetworkAccessManager::setProxy(target);
    m_lastInvert.start();
}

void ProxyNetworkAccessManager::revertProxyState()
{
    if (proxy().type() == m_configuredProxy.type())
        return;
    QNetworkAccessManager::setProxy(m_configuredProxy);
    m_lastInvert.start();
}

// ---------------------------------------------------------------------------
// Requests
// ---------------------------------------------------------------------------

// A body that cannot be read again (a sequential device) could not be sent
// a second time, so such a request goes out as it is.
bool ProxyNetworkAccessManager::wraps(const QNetworkRequest& request, QIODevice* outgoingData) const
{
    return m_directFallback && m_configuredProxy.type() != QNetworkProxy::NoProxy
        && !request.attribute(QNetworkRequest::SynchronousRequestAttribute).toBool()
        && !(outgoingData && outgoingData->isSequential());
}

QNetworkReply* ProxyNetworkAccessManager::createRequest(Operation operation, const QNetworkRequest& request,
                                                        QIODevice* outgoingData)
{
    if (auto* front = qobject_cast<ProxyNetworkReply*>(request.originatingObject())) {
        QNetworkReply* origin = QNetworkAccessManager::createRequest(operation, request, outgoingData);
        bindProxyReply(origin, front);
        return front;
    }
    if (!wraps(request, outgoingData))
        return QNetworkAccessManager::createRequest(operation, request, outgoingData);
    auto* front = new ProxyNetworkReply(operation, request, outgoingData);
    QNetworkReply* origin = QNetworkAccessManager::createRequest(operation, request, outgoingData);
    // After the origin reply was made: the switch back counts from the next
    // request on.
    if (m_lastInvert.isValid() && m_lastInvert.elapsed() > m_fallbackTime)
        revertProxyState();
    bindProxyReply(origin, front);
    return front;
}

void ProxyNetworkAccessManager::bindProxyReply(QNetworkReply* origin, ProxyNetworkReply* front)
{
    origin->setProperty(PROP_PROXY_REPLY, QVariant::fromValue(static_cast<void*>(front)));
    origin->setProperty(PROP_PROXY_ENABLED, proxy().type() != QNetworkProxy::NoProxy);
    // Not through sender(): it walks every connected reply, and many run.
    connect(origin, &QNetworkReply::finished, this, [this, origin] { on_replyFinished(origin); });
    front->setOriginReply(origin);
}

void ProxyNetworkAccessManager::on_replyFinished(QNetworkReply* origin)
{
    origin->deleteLater();
    ProxyNetworkReply* front = getProxyReply(origin);
    if (!front)
        return;
    const Operation operation = origin->operation();
    const bool resendable = operation == GetOperation || operation == PutOperation || operation == PostOperation;
    if (!getPropReplyResent(front) && failedOnTheWay(origin) && m_directFallback && resendable) {
        invertProxyState(getPropProxyEnabled(origin));
        resendRequest(origin, front);
        return;
    }
    front->handleReply(origin);
}

// Straight to createRequest, not through get(), post() or put(): the front
// reply is already known to this manager and is announced once.
void ProxyNetworkAccessManager::resendRequest(QNetworkReply* origin, ProxyNetworkReply* front)
{
    front->setProperty(PROP_PROXY_REPLY_RESENT, true);
    QNetworkRequest request = origin->request();
    request.setOriginatingObject(front);
    const Operation operation = origin->operation();
    QPointer<ProxyNetworkReply> guarded(front);
    QTimer::singleShot(0, this, [this, guarded, request, operation] {
        if (!guarded)
            return;
        if (operation == GetOperation) {
            createRequest(operation, request, nullptr);
            return;
        }
        auto* body = new QBuffer;
        body->setData(guarded->payload());
        body->open(QIODevice::ReadOnly);
        createRequest(operation, request, body);
        // The new origin reply reads the body while it runs.
        body->setParent(guarded->originReply());
    });
}

} // namespace qml::network
