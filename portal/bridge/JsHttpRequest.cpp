/*
 * Turns JSON text from QML into a typed HTTP request, or into a reason for refusing it. read()
 * checks in turn that the text is an object, that the type is known and that the address is
 * allowed, and stops at the first failure with error set and request null. The caller tests
 * request and, when it is null, sends back refusal(), which has the shape of an ordinary HTTP
 * answer.
 */
#include "portal/bridge/JsHttpRequest.h"

#include "foundation/common/JsonText.h"
#include "foundation/http/HttpAnswerKeys.h"

#include <QHostAddress>
#include <QJsonDocument>

namespace portal {

namespace {

const QString KEY_TYPE = QStringLiteral("type");
const QString KEY_HEADERS = QStringLiteral("headers");
const QString KEY_URL = QStringLiteral("url");
const QString KEY_PAYLOAD = QStringLiteral("payload");
const QString KEY_REQUEST_ID = QStringLiteral("requestId");

bool isLoopbackHost(const QString& host)
{
    // The name needs its own test because QHostAddress parses only literal addresses and looks
    // nothing up.
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

std::unique_ptr<IHttpRequest> requestOfType(const QJsonValue& type)
{
    // Without isDouble() a missing or textual type would convert to 0 and pass for a GET.
    if (type.isDouble() && type.toDouble() == IHttpRequest::Get)
        return std::make_unique<GetHttpRequest>();
    if (type.isDouble() && type.toDouble() == IHttpRequest::Put)
        return std::make_unique<PutHttpRequest>();
    return nullptr;
}

} // namespace

bool JsHttpRequest::isAllowedUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

JsHttpRequest JsHttpRequest::read(const QString& text)
{
    JsHttpRequest result;
    bool isObject = false;
    const QJsonObject json = common::stringToJson(text, &isObject);
    if (!isObject) {
        result.error = QStringLiteral("the request is not a JSON object");
        return result;
    }
    // Read before the checks that follow, so that their refusals still carry the id QML waits for.
    result.requestId = json.value(KEY_REQUEST_ID).toString();
    std::unique_ptr<IHttpRequest> request = requestOfType(json.value(KEY_TYPE));
    if (!request) {
        result.error = QStringLiteral("unknown request type");
        return result;
    }
    request->url = json.value(KEY_URL).toString();
    // Strict parsing makes a malformed address invalid where tolerant parsing would repair it.
    if (!isAllowedUrl(QUrl(request->url, QUrl::StrictMode))) {
        result.error = QStringLiteral("address refused: only https, or http to this computer");
        return result;
    }
    request->headers = json.value(KEY_HEADERS).toObject().toVariantMap();
    request->payload = json.value(KEY_PAYLOAD).toString();
    request->requestId = result.requestId;
    // Set last, so a non-null request has passed every check.
    result.request = std::move(request);
    return result;
}

QByteArray JsHttpRequest::refusal() const
{
    namespace a = transport::answer;
    const QJsonObject answer{{a::Code, 0},
                             {a::RequestId, requestId},
                             {a::Error, error},
                             {a::Payload, QString(QLatin1String(""))},
                             {a::Headers, QJsonObject()}};
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

} // namespace portal
