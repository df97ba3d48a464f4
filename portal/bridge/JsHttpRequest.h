#pragma once

#include "foundation/http/IHttpRequest.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace portal {

// A request of the QML portal client, {"type": 0 GET or 1 PUT, "headers",
// "url", "payload", "requestId"}, read into an IHttpRequest. Only https
// goes out, and plain http to this computer; every other address (file:,
// qrc:, remote http…) is refused, so a script cannot read local files or
// send the portal's headers in clear.
struct JsHttpRequest
{
    std::unique_ptr<IHttpRequest> request; // null when refused
    QString requestId;
    QString error;                         // why it was refused

    // From the request's JSON text.
    static JsHttpRequest read(const QString& json);

    static bool isAllowedUrl(const QUrl& url);

    // The answer QML gets for a refused request, in the form of an HTTP
    // answer: {"code": 0, "requestId", "error", "payload": "", "headers": {}}.
    QByteArray refusal() const;
};

} // namespace portal
