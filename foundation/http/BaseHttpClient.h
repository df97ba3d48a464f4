/*
 * Declares the common base on which a concrete client such as Http is built. Requests enter
 * through get() and put() or through the signals sigGet and sigPut, whose parameters match the
 * slots doGet() and doPut(). The pure virtual reply handlers are the subclass's side of the work.
 * What has to outlast a single call is the resend record kept per reply, the configured proxy and
 * the fallback flag.
 */
#pragma once

#include "foundation/http/HttpResponseCallback.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QSslError>
#include <QVariant>

class IHttpConfig;
class QAuthenticator;

// GET and PUT over one QNetworkAccessManager on the client's thread. A
// request that fails through the proxy before any HTTP answer is sent once
// more over a direct connection; every other reply event goes to the
// subclass.
class BaseHttpClient : public QObject
{
    Q_OBJECT
public:
    // 30000 ms is 30 seconds; it holds until setPutTimeout() puts another value into
    // m_putTimeoutMs.
    static constexpr int DefaultPutTimeoutMs = 30000;

    explicit BaseHttpClient(QObject* parent = nullptr);
    ~BaseHttpClient() override;

    void get(const QNetworkRequest& request, HttpResponseCallback* callback = nullptr, bool showProgress = false);
    void put(const QNetworkRequest& request, const QByteArray& body, HttpResponseCallback* callback = nullptr);

    void setProxy(const QString& host, quint16 port);
    void setProxy(const QString& host, quint16 port, const QString& user, const QString& password);
    void disableProxy();
    void applyConfig(const IHttpConfig& config);

    QByteArray getUserAgent() const { return m_userAgent; }
    void setUserAgent(const QByteArray& userAgent) { m_userAgent = userAgent; }
    // The manager is a member of this object, so the pointer ends with the client and must not be
    // deleted by the caller.
    QNetworkAccessManager* getNetworkManager() { return &m_manager; }
    bool isFallbackActive() const { return m_fallback; }
    QNetworkProxy configuredProxy() const { return m_configuredProxy; }

    // An unfinished PUT is cancelled after this long.
    void setPutTimeout(int ms) { m_putTimeoutMs = ms; }

    static void setCallback(QNetworkReply* reply, HttpResponseCallback* callback);

signals:
    void sigProxyAuthRequired();
    // Http emits this with a request made by new and keeps no pointer to it, so the receiver has
    // to take over its deletion.
    void sigGet(QNetworkRequest* request, HttpResponseCallback* callback, QVariant userState, bool showProgress);
    void sigPut(QNetworkRequest* request, QByteArray body, HttpResponseCallback* callback, QVariant userState);

protected slots:
    virtual void onNetworkReply(QNetworkReply* reply);
    // Http releases the reply in its version of this method, so a subclass must settle there who
    // deletes the reply.
    virtual void onRequestFinished(QNetworkReply* reply) = 0;
    virtual void onRequestReadyRead(QNetworkReply* reply) = 0;
    virtual void onNetworkReplyError(QNetworkReply* reply) = 0;
    virtual void onSslErrors(QNetworkReply* reply, const QList<QSslError>& errors) = 0;
    virtual void onDownloadProgress(QNetworkReply* reply, qint64 received, qint64 total) = 0;

protected:
    void connectBaseReplySlots(QNetworkReply* reply);
    void connectProgressSlot(QNetworkReply* reply);
    // True when the request went out again; a reply without a record is not.
    bool resendRequest(QNetworkReply* reply);

private slots:
    void onBaseError(QNetworkReply::NetworkError code);
    void onBaseFinished();
    void onBaseReadyRead();
    void onBaseSslErrors(QNetworkReply* reply, QList<QSslError> errors);
    void onBaseDownloadProgress(qlonglong received, qlonglong total);
    void onProxyAuthenticationRequired(const QNetworkProxy& proxy, QAuthenticator* authenticator);
    void doGet(QNetworkRequest* request, HttpResponseCallback* callback, QVariant userState, bool showProgress);
    void doPut(QNetworkRequest* request, QByteArray body, HttpResponseCallback* callback, QVariant userState);

private:
    // A QNetworkReply gives back its request and operation but not the body it sent, so a second
    // send needs its own copy. QByteArray is implicitly shared, so keeping the body does not
    // duplicate its bytes.
    struct ResendRecord
    {
        QNetworkRequest request;
        QByteArray body;
        QNetworkAccessManager::Operation operation;
    };

    void prepareReply(QNetworkReply* reply, const QNetworkRequest& request, const QByteArray& body,
                      QNetworkAccessManager::Operation operation, HttpResponseCallback* callback);
    void restoreProxy();
    bool managerHasProxy() const;

    QByteArray m_userAgent;
    bool m_fallback = false;
    QNetworkAccessManager m_manager;
    // Keyed by the raw reply address, which a later reply can receive again once this one is
    // deleted; an entry must not outlive its reply.
    QHash<QNetworkReply*, ResendRecord> m_resend;
    // An explicit NoProxy means a direct connection; a default-constructed QNetworkProxy would
    // instead stand for the application's proxy.
    QNetworkProxy m_configuredProxy{QNetworkProxy::NoProxy};
    int m_putTimeoutMs = DefaultPutTimeoutMs;
};

// Makes the pointer type known to QVariant and to queued connections. Only the address is copied,
// so the request must live until the slot has run.
Q_DECLARE_METATYPE(QNetworkRequest*)
