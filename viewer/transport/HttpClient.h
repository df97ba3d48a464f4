#pragma once

#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslError>

class QNetworkReply;

// Posts one session-statistics record to the service's remote-desktop
// statistics endpoint and reports whether the answer says an update is
// available. Asynchronous; used on its owner's thread only.
class HttpClient : public QObject
{
    Q_OBJECT
public:
    HttpClient();

public slots:
    void slotSendEventRequest(QJsonObject data);

signals:
    void signalResponseData(bool updateAvailable);

protected slots:
    void slotReplyFinished(QNetworkReply* reply);
    void slotSslError(QNetworkReply* reply, QList<QSslError> error);

private:
    QNetworkAccessManager manager;
};
