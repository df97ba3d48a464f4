/*
 * Translates three kinds of failure codes into Qt's: HTTP statuses, libcurl results and OpenSSL
 * certificate results. The lookups are independent of each other and keep no state between calls
 * apart from one constant table. A code without an entry of its own falls to a general value, so
 * new codes need an entry only where callers must tell them apart.
 */
#include "remote/filesys/transfer/NetworkErrors.h"

#include <QSslError>

#include <openssl/x509_vfy.h>

#include <map>

namespace remote::filesys {

// The ranges after the switch see only statuses without a case of their own: 422 becomes
// UnknownContentError and 502 UnknownServerError.
QNetworkReply::NetworkError networkErrorForStatus(int status)
{
    switch (status) {
    case 400:
    case 418:
        return QNetworkReply::ProtocolInvalidOperationError;
    case 401:
        return QNetworkReply::AuthenticationRequiredError;
    case 403:
        return QNetworkReply::ContentAccessDenied;
    case 404:
        return QNetworkReply::ContentNotFoundError;
    case 405:
        return QNetworkReply::ContentOperationNotPermittedError;
    case 407:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    case 409:
        return QNetworkReply::ContentConflictError;
    case 410:
        return QNetworkReply::ContentGoneError;
    case 500:
        return QNetworkReply::InternalServerError;
    case 501:
        return QNetworkReply::OperationNotImplementedError;
    case 503:
        return QNetworkReply::ServiceUnavailableError;
    default:
        break;
    }
    if (status >= 400 && status < 500)
        return QNetworkReply::UnknownContentError;
    // There is no upper bound, so a nonstandard 600 counts as a server error too.
    if (status >= 500)
        return QNetworkReply::UnknownServerError;
    // Redirects and other statuses below 400 are no error here; a caller that needs exactly 200
    // must compare the status itself.
    return QNetworkReply::NoError;
}

// `viaProxy` matters only for a failed connect and `proxyError` only for CURLE_PROXY; for other
// codes both are ignored.
QNetworkReply::NetworkError networkErrorForCurl(CURLcode code, bool viaProxy, long proxyError)
{
    switch (code) {
    case CURLE_OK:
        return QNetworkReply::NoError;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return QNetworkReply::ProtocolUnknownError;
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QNetworkReply::ProxyNotFoundError;
    case CURLE_COULDNT_RESOLVE_HOST:
        return QNetworkReply::HostNotFoundError;
    case CURLE_COULDNT_CONNECT:
        // libcurl gives the same code whichever peer could not be reached. With a proxy the first
        // connection goes to the proxy, so the failure is put down to it.
        return viaProxy ? QNetworkReply::ProxyConnectionRefusedError : QNetworkReply::ConnectionRefusedError;
    case CURLE_OPERATION_TIMEDOUT:
        return QNetworkReply::TimeoutError;
    // The TLS failures share one Qt error; the reason a certificate was rejected comes from
    // sslErrorForVerifyResult().
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return QNetworkReply::SslHandshakeFailedError;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return QNetworkReply::RemoteHostClosedError;
    // A read callback that returns CURL_READFUNC_ABORT ends here as well, so a failed file read
    // looks like a cancel; MultipartPost::readFailed() tells the two apart.
    case CURLE_ABORTED_BY_CALLBACK:
        return QNetworkReply::OperationCanceledError;
    case CURLE_PROXY:
        switch (proxyError) {
        // Here the proxy was reached and reported that the target refused, hence the error without
        // "Proxy" in its name.
        case CURLPX_REPLY_CONNECTION_REFUSED:
            return QNetworkReply::ConnectionRefusedError;
        // The connection to the proxy broke while its handshake was being sent or received.
        case CURLPX_RECV_CONNECT:
        case CURLPX_SEND_CONNECT:
        case CURLPX_RECV_AUTH:
        case CURLPX_SEND_AUTH:
            return QNetworkReply::ProxyConnectionClosedError;
        default:
            return QNetworkReply::UnknownProxyError;
        }
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

int sslErrorForVerifyResult(long verifyResult)
{
    static const std::map<long, QSslError::SslError> table{
        {X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT, QSslError::UnableToGetIssuerCertificate},
        {X509_V_ERR_UNABLE_TO_DECRYPT_CERT_SIGNATURE, QSslError::UnableToDecryptCertificateSignature},
        {X509_V_ERR_UNABLE_TO_DECODE_ISSUER_PUBLIC_KEY, QSslError::UnableToDecodeIssuerPublicKey},
        {X509_V_ERR_CERT_SIGNATURE_FAILURE, QSslError::CertificateSignatureFailed},
        {X509_V_ERR_CERT_NOT_YET_VALID, QSslError::CertificateNotYetValid},
        {X509_V_ERR_CERT_HAS_EXPIRED, QSslError::CertificateExpired},
        {X509_V_ERR_ERROR_IN_CERT_NOT_BEFORE_FIELD, QSslError::InvalidNotBeforeField},
        {X509_V_ERR_ERROR_IN_CERT_NOT_AFTER_FIELD, QSslError::InvalidNotAfterField},
        {X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT, QSslError::SelfSignedCertificate},
        {X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN, QSslError::SelfSignedCertificateInChain},
        {X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY, QSslError::UnableToGetLocalIssuerCertificate},
        {X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE, QSslError::UnableToVerifyFirstCertificate},
        {X509_V_ERR_CERT_REVOKED, QSslError::CertificateRevoked},
        {X509_V_ERR_INVALID_CA, QSslError::InvalidCaCertificate},
        {X509_V_ERR_PATH_LENGTH_EXCEEDED, QSslError::PathLengthExceeded},
        {X509_V_ERR_INVALID_PURPOSE, QSslError::InvalidPurpose},
        {X509_V_ERR_CERT_UNTRUSTED, QSslError::CertificateUntrusted},
        {X509_V_ERR_CERT_REJECTED, QSslError::CertificateRejected},
        {X509_V_ERR_HOSTNAME_MISMATCH, QSslError::HostNameMismatch},
    };
    // curl checks the host name itself and leaves the result at OK then.
    if (verifyResult == X509_V_OK)
        return QSslError::HostNameMismatch;
    // An unlisted result becomes UnspecifiedError, not NoError, so it still reads as a failure.
    const auto it = table.find(verifyResult);
    return it == table.end() ? int(QSslError::UnspecifiedError) : int(it->second);
}

} // namespace remote::filesys
