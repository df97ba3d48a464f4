#pragma once

#include <QNetworkReply>

// Dynamic properties the HTTP client puts on its replies.
namespace http {

inline constexpr const char* PropUserState = "prop_user_state";
inline constexpr const char* PropClosure = "prop_closure";
inline constexpr const char* PropProxyRequest = "prop_proxy_request";
inline constexpr const char* PropIgnoreError = "prop_ignore_error";

// Whether a failed reply may be sent again over a direct connection: a proxy
// or connection failure before any HTTP status arrived.
bool isDirectRetryError(const QNetworkReply* reply, QNetworkReply::NetworkError code);

} // namespace http
