/*
 * Translates Qt's network errors into the program's own codes through one lookup table, so callers
 * can work with ErrorCode values alone. The translation loses detail: several Qt errors can share
 * one code, and the Qt error cannot be recovered from the result.
 */
#include "remote/base/QtErrorCode.h"

#include <map>

namespace remote::base {

ErrorCode QtErrorCodeToErrorCode(QNetworkReply::NetworkError error)
{
    using E = QNetworkReply::NetworkError;
    // Built on the first call and kept for the life of the process; C++ makes that construction
    // happen once even when several threads call at the same time. The keys must stay distinct, as
    // a map keeps just one entry of a repeated key and gives no warning. The three protocol
    // errors, for instance, meet in PROTOCOL_ERROR, while the proxy errors have entries of their
    // own.
    static const std::map<E, ErrorCode> table{
        {QNetworkReply::NoError, OK},
        {QNetworkReply::ConnectionRefusedError, CONNECTION_REFUSED},
        {QNetworkReply::RemoteHostClosedError, CONNECTION_ABORTED},
        {QNetworkReply::HostNotFoundError, HOST_UNREACHABLE},
        {QNetworkReply::TimeoutError, TIMEOUT},
        {QNetworkReply::OperationCanceledError, CANCELED},
        {QNetworkReply::SslHandshakeFailedError, SSL_HANDSHAKE_FAILED},
        {QNetworkReply::TemporaryNetworkFailureError, TEMPORARY_UNAVAILABLE},
        {QNetworkReply::NetworkSessionFailedError, CONNECTION_ABORTED},
        {QNetworkReply::BackgroundRequestNotAllowedError, NETWORK_NOT_SUPPORTED},
        {QNetworkReply::TooManyRedirectsError, TOO_MANY_REDIRECTS},
        {QNetworkReply::InsecureRedirectError, INSECURE_REDIRECT},
        {QNetworkReply::UnknownNetworkError, FAIL},
        {QNetworkReply::ProxyConnectionRefusedError, PROXY_CONNECTION_REFUSED},
        {QNetworkReply::ProxyConnectionClosedError, PROXY_CONNECTION_ABORTED},
        {QNetworkReply::ProxyNotFoundError, PROXY_HOST_UNREACHABLE},
        {QNetworkReply::ProxyTimeoutError, PROXY_TIMEOUT},
        {QNetworkReply::ProxyAuthenticationRequiredError, PROXY_AUTHENTICATION_REQUIR},
        {QNetworkReply::UnknownProxyError, PROXY_ERROR},
        {QNetworkReply::ContentAccessDenied, CONTENT_ACCESS_DENIED},
        {QNetworkReply::ContentOperationNotPermittedError, NETWORK_NOT_PERMITTED},
        {QNetworkReply::ContentNotFoundError, CONTENT_NOT_FOUND},
        {QNetworkReply::AuthenticationRequiredError, AUTHENTICATION_REQUIRED},
        {QNetworkReply::ContentReSendError, CONTENT_RESEND_ERROR},
        {QNetworkReply::ContentConflictError, CONTENT_CONFLICT},
        {QNetworkReply::ContentGoneError, CONTENT_GONE},
        {QNetworkReply::UnknownContentError, FAIL},
        {QNetworkReply::ProtocolUnknownError, PROTOCOL_ERROR},
        {QNetworkReply::ProtocolInvalidOperationError, PROTOCOL_ERROR},
        {QNetworkReply::ProtocolFailure, PROTOCOL_ERROR},
        {QNetworkReply::InternalServerError, INTERNAL_SERVER_ERROR},
        {QNetworkReply::OperationNotImplementedError, NETWORK_NOT_SUPPORTED},
        {QNetworkReply::ServiceUnavailableError, SERVICE_UNAVAILABLE},
        {QNetworkReply::UnknownServerError, SERVER_ERROR},
    };
    const auto it = table.find(E(error));
    // An error missing from the table gives FAIL, the same code that UnknownNetworkError and
    // UnknownContentError have as entries, so FAIL does not tell a listed error from an unlisted
    // one.
    return it == table.end() ? FAIL : it->second;
}

} // namespace remote::base
