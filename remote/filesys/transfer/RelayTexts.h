#pragma once

#include "remote/base/Error.h"

#include <QByteArray>
#include <QNetworkProxy>
#include <QString>

// Codes, texts and log forms both relay directions share.
namespace remote::filesys::relaytexts {

// The relay answered with a status other than 200 without a network error.
constexpr base::ErrorCode kUnexpectedStatus = base::ErrorCode(3016);
// A download target exists and may not be replaced.
constexpr base::ErrorCode kTargetExists = base::ErrorCode(9);
constexpr int kTargetExistsDetail = 80;

QString integrityError();
QString tempFileFailed(const QString& reason, int error);
// TIMEOUT for a transfer that moved nothing for `timeoutMs`.
base::Error stalled(int timeoutMs);
base::Error targetExists(const QString& path);
// A relay address whose scheme is not http or https (1013).
base::Error notRelayAddress();
// Where uploads go and downloads come from, below the relay service address.
inline const QString kUploadPath = QStringLiteral("/upload");
inline const QString kDownloadPath = QStringLiteral("/download");
// The service address, the path, and the query items "token", "file" (the
// name in the relay's Base64 form) and "no-push" = "1", in that order.
QString relayAddress(const QString& serviceUrl, const QString& path, const QString& token, const QString& fileName);
// The address without its query, which carries the transfer token.
QString withoutQuery(const QString& url);
// The "error" text of a relay answer's JSON body (UTF-8, read up to the first
// NUL); empty when the body is not a JSON object or has no such text.
QString relayError(const QByteArray& body);
// "off" without a proxy, else the proxy's host.
QString proxyName(const QNetworkProxy& proxy);

} // namespace remote::filesys::relaytexts
