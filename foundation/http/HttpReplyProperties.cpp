/*
 * Sorts failed replies into those worth a second, direct attempt and the rest, first by HTTP
 * status and then by error code.
 */
#include "foundation/http/HttpReplyProperties.h"

namespace http {

bool isDirectRetryError(const QNetworkReply* reply, QNetworkReply::NetworkError code)
{
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    switch (code) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return true;
    default:
        // Qt numbers its proxy errors as one block, so the range takes them in without naming
        // each.
        return code >= QNetworkReply::ProxyConnectionRefusedError && code <= QNetworkReply::UnknownProxyError;
    }
}

} // namespace http
