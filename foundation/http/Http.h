/*
 * Adds to the base client two sets of headers and a JSON form of the answers. The inherited reply
 * handlers are overridden as protected methods, and callers follow a request through the two
 * signals.
 */
#pragma once

#include "foundation/http/BaseHttpClient.h"
#include "foundation/http/IHttpRequest.h"

#include <QMap>
#include <QUrl>

namespace transport {

// The HTTP client of the QML bridge: each answer part arrives as one JSON
// text {"code", "requestId", "error", "payload", "headers"}.
class Http : public BaseHttpClient
{
    Q_OBJECT
public:
    explicit Http(QObject* parent = nullptr);

    void sendRequest(IHttpRequest& request);
    void setPermanentHeader(const QByteArray& name, const QByteArray& value);
    void removePermanentHeader(const QByteArray& name);
    // Empties the one-shot headers as it applies them, so call it once per request.
    void setHeaders(QNetworkRequest& request);
    void doGetRequest(const QUrl& url, const QString& requestId);
    void doPutRequest(const QUrl& url, const QByteArray& body);

signals:
    // The status is 0 when the reply ended without an HTTP answer.
    void sigRequestFinished(int httpStatusCode);
    void onHttpRequestFinished(QByteArray json);

protected:
    void onRequestFinished(QNetworkReply* reply) override;
    void onRequestReadyRead(QNetworkReply* reply) override;
    void onNetworkReplyError(QNetworkReply* reply) override;
    void onSslErrors(QNetworkReply* reply, const QList<QSslError>& errors) override;
    void onDownloadProgress(QNetworkReply* reply, qint64 received, qint64 total) override;

private:
    // The map compares names byte by byte, so removal needs the same spelling, including case, as
    // was used when setting the header.
    QMap<QByteArray, QByteArray> m_permanentHeaders;
    QMap<QByteArray, QByteArray> m_oneShotHeaders;
};

} // namespace transport
