#include "viewer/transport/HttpClient.h"

#include "viewer/common/ViewerSettingsStore.h"

#include "foundation/environment/CEnvironment.h"
#include "foundation/telemetry/TelemetryKeys.h"

#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

const QString UPDATE_KEY = QStringLiteral("update");

} // namespace

HttpClient::HttpClient()
{
    connect(&manager, &QNetworkAccessManager::finished, this, &HttpClient::slotReplyFinished);
    connect(&manager, &QNetworkAccessManager::sslErrors, this, &HttpClient::slotSslError);
}

void HttpClient::slotSendEventRequest(QJsonObject data)
{
    const CEnvironment* env = CEnvironment::instance();
    const QString configuredUrl = app::store::statisticsUrl();
    QNetworkRequest request(QUrl(configuredUrl.isEmpty() ? env->rmmLoggerUrl : configuredUrl, QUrl::TolerantMode));
    request.setRawHeader(QByteArray(telemetry::keys::ContentTypeHeader.data()),
                         QByteArray(telemetry::keys::JsonContentType.data()));
    request.setRawHeader(QByteArray(telemetry::keys::ApiKeyHeader.data()), env->rmmLoggerToken.toUtf8());
    const QByteArray body = QJsonDocument(data).toJson(QJsonDocument::Indented);
    // One log line per record.
    qDebug("RMM stats: %s", QJsonDocument(data).toJson(QJsonDocument::Compact).constData());
    manager.post(request, body);
}

void HttpClient::slotReplyFinished(QNetworkReply* reply)
{
    // The TLS error path has already answered for this reply.
    if (reply->property("kvAnswered").toBool()) {
        reply->deleteLater();
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qDebug().noquote() << "Reply error:" << reply->errorString();
        emit signalResponseData(false);
    } else {
        const QByteArray body = reply->readAll();
        qDebug("Reply received: '%s'", body.constData());
        const bool update = QJsonDocument::fromJson(body).object().value(UPDATE_KEY).toBool(false);
        qDebug().noquote() << "Update available:" << (update ? "true" : "false");
        emit signalResponseData(update);
    }
    reply->deleteLater();
}

void HttpClient::slotSslError(QNetworkReply* reply, QList<QSslError> errors)
{
    qWarning() << "ssl error happend " << errors;
    // The errors are not ignored: the connection fails and the record is dropped.
    reply->setProperty("kvAnswered", true);
    emit signalResponseData(false);
}
