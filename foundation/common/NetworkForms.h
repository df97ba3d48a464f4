#pragma once

#include <QNetworkProxy>
#include <QString>

namespace common {

// The proxy as a URL for a child process: "http://user:password@host:port"
// for HTTP proxies, the same without the scheme ("//…") for SOCKS 5 and FTP
// caching proxies, and a null text for the default and no-proxy types.
QString getNetworkProxyUrl(const QNetworkProxy& proxy);

// Standard Base64 of the text's UTF-8 bytes with every "+" written as "%2B",
// the form the relay takes file names in.
QString toBase64URI(const QString& text);

} // namespace common
