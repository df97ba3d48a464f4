/*
 * Sends GET and PUT requests through one QNetworkAccessManager and can repeat a request directly
 * when it failed on its way through a proxy. get() and put() emit queued signals; doGet() and
 * doPut() then create the reply, and prepareReply() connects it, attaches the callback and records
 * what a resend needs. onBaseError() chooses between a resend and a report, and onBaseFinished()
 * hands the reply on or drops it if it was replaced. The configured proxy is kept apart from the
 * manager's current one, so that a switch to direct access can be undone.
 */
#include "foundation/http/BaseHttpClient.h"

#include "foundation/http/HttpReplyProperties.h"
#include "foundation/http/IHttpConfig.h"

#include <QAuthenticator>
#include <QDebug>
#include <QMetaEnum>
#include <QTimer>

BaseHttpClient::BaseHttpClient(QObject* parent)
    : QObject(parent)
{
    // Queued connections copy their arguments through the meta-type system, so these types are
    // registered before the connects below.
    qRegisterMetaType<QNetworkRequest*>("QNetworkRequest*");
    qRegisterMetaType<HttpResponseCallback*>("HttpResponseCallback*");
    qRegisterMetaType<QNetworkReply::NetworkError>("QNetworkReply::NetworkError");
    // An explicit NoProxy keeps an application-wide proxy out and makes managerHasProxy() false
    // until setProxy() is called.
    m_manager.setProxy(QNetworkProxy::NoProxy);
    connect(this, &BaseHttpClient::sigGet, this, &BaseHttpClient::doGet, Qt::QueuedConnection);
    connect(this, &BaseHttpClient::sigPut, this, &BaseHttpClient::doPut, Qt::QueuedConnection);
    connect(&m_manager, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &BaseHttpClient::onProxyAuthenticationRequired);
    connect(&m_manager, &QNetworkAccessManager::sslErrors, this, &BaseHttpClient::onBaseSslErrors);
}

BaseHttpClient::~BaseHttpClient()
{
    // Replies still in flight are the manager's children and go with it;
    // none of their signals may reach a half-destroyed client.
    disconnect(&m_manager, nullptr, this, nullptr);
    // This also cuts the destroyed handler set in prepareReply(), which would otherwise touch
    // m_resend while the members are being torn down.
    const QList<QNetworkReply*> replies = m_manager.findChildren<QNetworkReply*>();
    for (QNetworkReply* reply : replies)
        disconnect(reply, nullptr, this, nullptr);
}

void BaseHttpClient::get(const QNetworkRequest& request, HttpResponseCallback* callback, bool showProgress)
{
    // The heap copy outlives this call and belongs to doGet(), which deletes it once the reply
    // exists.
    emit sigGet(new QNetworkRequest(request), callback, QVariant(), showProgress);
}

void BaseHttpClient::put(const QNetworkRequest& request, const QByteArray& body, HttpResponseCallback* callback)
{
    emit sigPut(new QNetworkRequest(request), body, callback, QVariant());
}

void BaseHttpClient::setProxy(const QString& host, quint16 port)
{
    setProxy(host, port, QString(), QString());
}

void BaseHttpClient::setProxy(const QString& host, quint16 port, const QString& user, const QString& password)
{
    // Remembered separately because the fallback in onBaseError() overwrites only the manager's
    // proxy; restoreProxy() reads this copy.
    m_configuredProxy = QNetworkProxy(QNetworkProxy::HttpProxy, host, port, user, password);
    m_manager.setProxy(m_configuredProxy);
}

void BaseHttpClient::disableProxy()
{
    m_configuredProxy = QNetworkProxy(QNetworkProxy::NoProxy);
    m_manager.setProxy(m_configuredProxy);
    // With no proxy configured there is nothing left to restore after a fallback.
    m_fallback = false;
}

void BaseHttpClient::applyConfig(const IHttpConfig& config)
{
    // Only sections marked as changed are applied; the others keep their current values.
    const IHttpConfig::UpdateSections sections = config.changedSection();
    if (sections & IHttpConfig::SECTION_USER_AGENT)
        m_userAgent = config.userAgent();
    if (sections & IHttpConfig::SECTION_PROXY) {
        if (!config.useProxy())
            disableProxy();
        else if (config.useProxyAuth())
            setProxy(config.proxyHost(), config.proxyPort(), config.proxyUser(), config.proxyPassword());
        else
            setProxy(config.proxyHost(), config.proxyPort());
    }
}

void BaseHttpClient::setCallback(QNetworkReply* reply, HttpResponseCallback* callback)
{
    // The pointer is stored as void* and has to be read back as void*, as resendRequest() does.
    // Without a callback the property stays unset and reads back as null.
    if (reply && callback)
        reply->setProperty(http::PropClosure, QVariant::fromValue(static_cast<void*>(callback)));
}

void BaseHttpClient::connectBaseReplySlots(QNetworkReply* reply)
{
    connect(reply, &QNetworkReply::readyRead, this, &BaseHttpClient::onBaseReadyRead, Qt::QueuedConnection);
    connect(reply, &QNetworkReply::finished, this, &BaseHttpClient::onBaseFinished, Qt::QueuedConnection);
    connect(reply, &QNetworkReply::errorOccurred, this, &BaseHttpClient::onBaseError, Qt::QueuedConnection);
}

void BaseHttpClient::connectProgressSlot(QNetworkReply* reply)
{
    connect(reply, &QNetworkReply::downloadProgress, this, &BaseHttpClient::onBaseDownloadProgress);
}

bool BaseHttpClient::managerHasProxy() const
{
    return m_manager.proxy().type() != QNetworkProxy::NoProxy;
}

void BaseHttpClient::prepareReply(QNetworkReply* reply, const QNetworkRequest& request, const QByteArray& body,
                                  QNetworkAccessManager::Operation operation, HttpResponseCallback* callback)
{
    connectBaseReplySlots(reply);
    setCallback(reply, callback);
    if (managerHasProxy()) {
        // Kept only for requests sent while a proxy is set. A direct request has no record, so
        // resendRequest() refuses it and a direct retry is not repeated in turn.
        m_resend.insert(reply, ResendRecord{request, body, operation});
        reply->setProperty(http::PropProxyRequest, true);
        // The reply pointer serves only as a key here. Removing it prevents a later reply at the
        // same address from meeting a stale record.
        connect(reply, &QObject::destroyed, this, [this, reply] { m_resend.remove(reply); });
    }
}

void BaseHttpClient::doGet(QNetworkRequest* request, HttpResponseCallback* callback, QVariant userState,
                           bool showProgress)
{
    QNetworkReply* reply = m_manager.get(*request);
    reply->setProperty(http::PropUserState, userState);
    onNetworkReply(reply);
    prepareReply(reply, *request, QByteArray(), QNetworkAccessManager::GetOperation, callback);
    if (showProgress)
        connectProgressSlot(reply);
    delete request;
}

void BaseHttpClient::doPut(QNetworkRequest* request, QByteArray body, HttpResponseCallback* callback,
                           QVariant userState)
{
    QNetworkReply* reply = m_manager.put(*request, body);
    reply->setProperty(http::PropUserState, userState);
    // The reply is the timer's context, so the timer ends with it. The limit covers the whole PUT,
    // and a resend passes through here again with a fresh one.
    QTimer::singleShot(m_putTimeoutMs, reply, &QNetworkReply::abort);
    prepareReply(reply, *request, body, QNetworkAccessManager::PutOperation, callback);
    delete request;
}

void BaseHttpClient::onNetworkReply(QNetworkReply*)
{
}

void BaseHttpClient::restoreProxy()
{
    if (!m_fallback)
        return;
    m_manager.setProxy(m_configuredProxy);
    m_fallback = false;
}

void BaseHttpClient::onBaseFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    // A reply that fails emits its error before finished, so resendRequest() has already set this
    // mark. The replaced reply is dropped without a word to the subclass, because its retry will
    // answer instead.
    if (reply->property(http::PropIgnoreError).toBool()) {
        reply->deleteLater();
        return;
    }
    restoreProxy();
    m_resend.remove(reply);
    onRequestFinished(reply);
}

void BaseHttpClient::onBaseReadyRead()
{
    if (auto* reply = qobject_cast<QNetworkReply*>(sender()))
        onRequestReadyRead(reply);
}

void BaseHttpClient::onBaseDownloadProgress(qlonglong received, qlonglong total)
{
    if (auto* reply = qobject_cast<QNetworkReply*>(sender()))
        onDownloadProgress(reply, received, total);
}

void BaseHttpClient::onBaseSslErrors(QNetworkReply* reply, QList<QSslError> errors)
{
    // The errors are reported and never ignored: the reply fails.
    onSslErrors(reply, errors);
}

void BaseHttpClient::onBaseError(QNetworkReply::NetworkError code)
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    qDebug("Network request error: %s (%d)", QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code),
           int(code));
    // A missing resource is left to onBaseFinished(), which still passes the reply to
    // onRequestFinished().
    if (!reply || code == QNetworkReply::NoError || code == QNetworkReply::ContentNotFoundError)
        return;
    // Only a request that never got an HTTP answer may go out again: the
    // server has not acted on it, so a PUT is never applied twice.
    if (http::isDirectRetryError(reply, code)) {
        if (managerHasProxy()) {
            // This switches the whole manager, so other requests started before restoreProxy() go
            // out directly as well. It has to stay in force on return, as the resend is queued and
            // creates its reply later.
            m_manager.setProxy(QNetworkProxy::NoProxy);
            m_fallback = true;
            if (resendRequest(reply))
                return;
        } else if (reply->property(http::PropProxyRequest).toBool() && resendRequest(reply)) {
            // Reached when two requests fail on the same proxy: the first has already switched the
            // manager to direct access, but the second still carries its own proxy mark and is
            // resent too.
            return;
        }
    }
    restoreProxy();
    m_resend.remove(reply);
    // The reply is not marked as ignored, so its finished signal can still lead to
    // onRequestFinished() after this report.
    onNetworkReplyError(reply);
}

bool BaseHttpClient::resendRequest(QNetworkReply* reply)
{
    const auto it = m_resend.find(reply);
    if (it == m_resend.end())
        return false;
    // Set before control returns to the event loop, where the queued finished signal of this reply
    // is waiting.
    reply->setProperty(http::PropIgnoreError, true);
    // Copied because erase() invalidates the iterator, while the request and body are still needed
    // for the signal below.
    const ResendRecord record = it.value();
    m_resend.erase(it);
    auto* callback = static_cast<HttpResponseCallback*>(reply->property(http::PropClosure).value<void*>());
    // The retry keeps the caller's user state so that its answer can still
    // be matched to the request.
    const QVariant userState = reply->property(http::PropUserState);
    if (record.operation == QNetworkAccessManager::PutOperation)
        emit sigPut(new QNetworkRequest(record.request), record.body, callback, userState);
    else
        emit sigGet(new QNetworkRequest(record.request), callback, userState, false);
    return true;
}

void BaseHttpClient::onProxyAuthenticationRequired(const QNetworkProxy&, QAuthenticator* authenticator)
{
    // Stored credentials answer the challenge at once. Without a user name the authenticator stays
    // unfilled and the signal reports that credentials are needed.
    const QNetworkProxy current = m_manager.proxy();
    if (!current.user().isEmpty()) {
        authenticator->setUser(current.user());
        authenticator->setPassword(current.password());
        return;
    }
    emit sigProxyAuthRequired();
}
