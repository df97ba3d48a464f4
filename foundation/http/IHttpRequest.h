#pragma once

#include <QString>
#include <QVariantMap>

// One HTTP request handed over by the QML bridge: header names to values,
// the URL, the payload (the body of a PUT) and the request id.
class IHttpRequest
{
public:
    enum RequestType { Get = 0, Put = 1 };

    virtual ~IHttpRequest() = default;
    virtual int getRequestType() const = 0;

    QVariantMap headers;
    QString url;
    QString payload;
    QString requestId;
};

class GetHttpRequest : public IHttpRequest
{
public:
    int getRequestType() const override { return Get; }
};

class PutHttpRequest : public IHttpRequest
{
public:
    int getRequestType() const override { return Put; }
};
