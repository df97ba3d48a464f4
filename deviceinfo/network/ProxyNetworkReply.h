#pragma once

#include "deviceinfo/network/ByteChunkQueue.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace qml::network {

// The reply a consumer of ProxyNetworkAccessManager holds while the manager
// may send the request a second time: it stands for the origin reply bound
// at the moment and, once an origin reply ends the exchange, takes over its
// headers, body and error. The request body is copied at construction for a
// second attempt. Every signal is queued to the next event-loop pass. Lives
// on the manager's thread; owned by its consumer.
class ProxyNetworkReply : public QNetworkReply
{
    Q_OBJECT

public:
    // `outgoingData` is copied from its current position without being
    // consumed; it must not be sequential.
    ProxyNetworkReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
                      QIODevice* outgoingData, QObject* parent = nullptr);
    // An origin reply still running is aborted: nobody would read it.
    ~ProxyNetworkReply() override;

    QByteArray payload() const { return m_payload; }
    void setOriginReply(QNetworkReply* reply) { m_origin = reply; }
    QNetworkReply* originReply() const { return m_origin; }

    // Takes over the origin reply that ends the exchange: headers and the
    // attributes the consumer reads, the body as it came (also with an
    // error, as an HTTP error page), the error; then finishes.
    void handleReply(QNetworkReply* origin);

    bool isSequential() const override { return true; }
    void close() override;
    qint64 bytesAvailable() const override;
    // Queued; aborts the origin reply then bound, when it still exists.
    void abort() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    void setReplyHeaders(QNetworkReply* origin);
    void takeContent(QNetworkReply* origin);
    void announceLater();

    QPointer<QNetworkReply> m_origin;
    ByteChunkQueue m_content;
    QByteArray m_payload;
};

} // namespace qml::network
