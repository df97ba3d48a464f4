/*
 * Wraps Qt network and TLS failures, timeouts and cancellation as error-stack types. The network
 * classes differ in type only and share networkError() for their value, while SslError keeps the
 * QSslError and derives code and text from it on request.
 */
#include "remote/http/HttpQueryErrors.h"

#include "remote/base/QtErrorCode.h"

namespace http_query {

namespace {

remote::base::Error networkError(QNetworkReply::NetworkError error, const QString& text)
{
    // The mapped code's own name stands in for an empty text, and Qt's number is kept beside the
    // mapped code.
    const remote::base::ErrorCode code = remote::base::QtErrorCodeToErrorCode(error);
    return remote::base::Error(code, text.isEmpty() ? remote::base::ErrorCodeToString(code) : text, int(error));
}

} // namespace

QNetworkAccessManagerError::QNetworkAccessManagerError(QNetworkReply::NetworkError error)
    : ErrorStack(networkError(error, QString()))
{
}

QNetworkAccessManagerError::QNetworkAccessManagerError(QNetworkReply::NetworkError error, const QString& text)
    : ErrorStack(networkError(error, text))
{
}

TcpError::TcpError(QNetworkReply::NetworkError error, const QString& text)
    : ErrorStack(networkError(error, text))
{
}

TimeoutError::TimeoutError()
    : ErrorStack(remote::base::Error(remote::base::TIMEOUT, QStringLiteral("Timeout"), -1))
{
}

CanceledError::CanceledError()
    : ErrorStack(remote::base::Error(remote::base::CANCELED, QStringLiteral("Canceled"), -1))
{
}

SslError::SslError(const QSslError& error)
    : m_error(error)
{
}

SslError::SslError(const QList<QSslError>& errors)
    : m_error(errors.isEmpty() ? QSslError() : errors.first())
{
    // An empty list leaves a default QSslError, which reads as OK; last() below needs at least one
    // element.
    if (errors.isEmpty())
        return;
    // Built from the innermost outwards so that the list order reads down the chain.
    SslError chain(errors.last());
    // For a list A, B, C the chain grows from C to B-C to A-B-C and is then hung below this
    // object, which itself shows A.
    for (int i = errors.size() - 2; i >= 0; --i) {
        SslError outer(errors.at(i));
        outer.setSubError(std::move(chain));
        chain = std::move(outer);
    }
    setSubError(std::move(chain));
}

int SslError::platformErrorCode() const
{
    return int(m_error.error());
}

remote::base::ErrorCode SslError::errorCode() const
{
    switch (m_error.error()) {
    case QSslError::NoError:
        return remote::base::OK;
    case QSslError::NoSslSupport:
    case QSslError::UnspecifiedError:
        return remote::base::SSL_ERROR;
    // Every other TLS error, such as an expired or self-signed certificate, is reported as a
    // failed handshake.
    default:
        return remote::base::SSL_HANDSHAKE_FAILED;
    }
}

QString SslError::description() const
{
    return m_error.errorString();
}

} // namespace http_query
