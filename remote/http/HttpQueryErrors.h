#pragma once

#include "remote/base/ErrorStack.h"

#include <QList>
#include <QNetworkReply>
#include <QSslError>

// Errors of HTTP requests, over the error stack of the remote layer.
namespace http_query {

class QNetworkAccessManagerError : public remote::base::ErrorStack<QNetworkAccessManagerError>
{
public:
    explicit QNetworkAccessManagerError(QNetworkReply::NetworkError error);
    QNetworkAccessManagerError(QNetworkReply::NetworkError error, const QString& text);
};

class TcpError : public remote::base::ErrorStack<TcpError>
{
public:
    explicit TcpError(QNetworkReply::NetworkError error, const QString& text = QString());
};

class TimeoutError : public remote::base::ErrorStack<TimeoutError>
{
public:
    TimeoutError();
};

class CanceledError : public remote::base::ErrorStack<CanceledError>
{
public:
    CanceledError();
};

// Holds a TLS error instead of an error value. Built from a list, it holds
// the first error and chains every error of the list below it, in order.
class SslError : public remote::base::BaseErrorStack<SslError>
{
public:
    explicit SslError(const QSslError& error);
    explicit SslError(const QList<QSslError>& errors);

    int platformErrorCode() const override;
    remote::base::ErrorCode errorCode() const override;
    QString description() const override;

    const QSslError& sslError() const { return m_error; }

private:
    QSslError m_error;
};

} // namespace http_query
