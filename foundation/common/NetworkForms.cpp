#include "foundation/common/NetworkForms.h"

#include <QUrl>

namespace common {

QString getNetworkProxyUrl(const QNetworkProxy& proxy)
{
    switch (proxy.type()) {
    case QNetworkProxy::DefaultProxy:
    case QNetworkProxy::NoProxy:
        return QString();
    default:
        break;
    }

    QUrl url;
    const bool http = proxy.type() == QNetworkProxy::HttpProxy || proxy.type() == QNetworkProxy::HttpCachingProxy;
    if (http)
        url.setScheme(QStringLiteral("http"));
    // Empty parts stay out of the authority ("host:port", "user@host:port").
    if (!proxy.user().isEmpty() || !proxy.password().isEmpty())
        url.setUserName(proxy.user(), QUrl::DecodedMode);
    if (!proxy.password().isEmpty())
        url.setPassword(proxy.password(), QUrl::DecodedMode);
    url.setHost(proxy.hostName(), QUrl::DecodedMode);
    if (proxy.port() != 0)
        url.setPort(proxy.port());

    if (http)
        return url.toString(QUrl::FullyEncoded);
    // Without a scheme QUrl writes no authority marker; put it in front.
    return QStringLiteral("//") + url.authority(QUrl::FullyEncoded);
}

QString toBase64URI(const QString& text)
{
    QString encoded = QString::fromLatin1(text.toUtf8().toBase64());
    encoded.replace(QLatin1Char('+'), QStringLiteral("%2B"));
    return encoded;
}

} // namespace common
