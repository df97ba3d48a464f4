#pragma once

#include <QNetworkReply>

#include <curl/curl.h>

// How the libcurl upload path names its failures in Qt's terms, so that both
// directions map through base::QtErrorCodeToErrorCode alike.
namespace remote::filesys {

// Qt 5.15's error for an HTTP status: 400→302, 401→204, 403→201, 404→203,
// 405→202, 407→105, 409→206, 410→207, 418→302, 500→401, 501→402, 503→403,
// other 4xx→299, other 5xx→499, below 400 none.
QNetworkReply::NetworkError networkErrorForStatus(int status);

// The network error of a failed libcurl transfer; `viaProxy` tells a refused
// proxy from a refused relay.
QNetworkReply::NetworkError networkErrorForCurl(CURLcode code, bool viaProxy, long proxyError);

// The QSslError::SslError of an OpenSSL certificate verification result.
int sslErrorForVerifyResult(long verifyResult);

} // namespace remote::filesys
