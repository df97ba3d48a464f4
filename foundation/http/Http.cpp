/*
 * Turns requests of the QML bridge into QNetworkRequests and reply data into JSON texts.
 * sendRequest() parks the request's own headers in m_oneShotHeaders, and doGetRequest() or
 * doPutRequest() merges them with the permanent ones through setHeaders() before emitting sigGet
 * or sigPut. On the way back, onRequestReadyRead() emits one JSON text per read, and
 * onRequestFinished() reports the status and releases the reply. The request id of a GET travels
 * as user state and is read back from a property of the reply.
 */
#include "foundation/http/Http.h"

#include "foundation/http/HttpAnswerKeys.h"
#include "foundation/http/HttpReplyProperties.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextCodec>
#include <QTextDecoder>

#include <memory>

namespace transport {

namespace {

// Gives 0 while the reply has no HTTP status, because an invalid QVariant converts to 0; a failed
// connection therefore shows as code 0.
int statusOf(const QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// One decoder per reply, so that a character cut between two reads is
// decoded whole. Lives and dies with its reply.
class ReplyDecoder : public QObject
{
public:
    explicit ReplyDecoder(QNetworkReply* reply)
        : QObject(reply)
        , decoder(QTextCodec::codecForName("UTF-8")->makeDecoder())
    {
        setObjectName(name());
    }
    static QString name() { return QStringLiteral("kv_reply_utf8_decoder"); }
    static ReplyDecoder* of(QNetworkReply* reply)
    {
        // Found by its name: the class carries no meta-object of its own.
        QObject* found = reply->findChild<QObject*>(name(), Qt::FindDirectChildrenOnly);
        // The cast holds only as long as no other direct child of a reply bears this name. The
        // first read creates the decoder, and later reads find the same one with its saved state.
        return found ? static_cast<ReplyDecoder*>(found) : new ReplyDecoder(reply);
    }
    std::unique_ptr<QTextDecoder> decoder;
};

} // namespace

Http::Http(QObject* parent)
    : BaseHttpClient(parent)
{
}

void Http::sendRequest(IHttpRequest& request)
{
    // StrictMode yields an invalid QUrl for a malformed address, where the default mode would try
    // to repair it.
    const QUrl url(request.url, QUrl::StrictMode);
    for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it)
        m_oneShotHeaders.insert(it.key().toUtf8(), it.value().toByteArray());
    switch (request.getRequestType()) {
    case IHttpRequest::Get:
        doGetRequest(url, request.requestId);
        break;
    case IHttpRequest::Put:
        doPutRequest(url, request.payload.toUtf8());
        break;
    default:
        break;
    }
}

void Http::setPermanentHeader(const QByteArray& name, const QByteArray& value)
{
    m_permanentHeaders.insert(name, value);
}

void Http::removePermanentHeader(const QByteArray& name)
{
    m_permanentHeaders.remove(name);
}

void Http::setHeaders(QNetworkRequest& request)
{
    // Permanent headers go first because setRawHeader() replaces an earlier value of the same
    // name. With a permanent "Accept: a" and a one-shot "Accept: b", this request sends b and the
    // next one sends a again.
    for (auto it = m_permanentHeaders.cbegin(); it != m_permanentHeaders.cend(); ++it)
        request.setRawHeader(it.key(), it.value());
    for (auto it = m_oneShotHeaders.cbegin(); it != m_oneShotHeaders.cend(); ++it)
        request.setRawHeader(it.key(), it.value());
    // Without this the headers of one request would also go out with the following ones.
    m_oneShotHeaders.clear();
}

void Http::doGetRequest(const QUrl& url, const QString& requestId)
{
    QNetworkRequest request(url);
    // Follows redirects except those that lead from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    setHeaders(request);
    // The signal carries a bare pointer, so the request is copied to the heap to outlive this
    // function.
    emit sigGet(new QNetworkRequest(request), nullptr, requestId, false);
}

void Http::doPutRequest(const QUrl& url, const QByteArray& body)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    setHeaders(request);
    // Counts bytes of the UTF-8 body, not characters: a body of "é" has length 2.
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    emit sigPut(new QNetworkRequest(request), body, nullptr, QVariant());
}

void Http::onRequestReadyRead(QNetworkReply* reply)
{
    const QByteArray bytes = reply->readAll();
    // In UTF-8 "é" is C3 A9. A read that ends with C3 yields nothing for it yet, and the next
    // read, beginning with A9, yields the whole letter.
    QString payload = ReplyDecoder::of(reply)->decoder->toUnicode(bytes);
    // The text of this part ends at the first NUL: "ab", NUL, "cd" becomes "ab". The bytes are
    // decoded before the cut, so the decoder's state still follows the whole stream.
    const int nul = payload.indexOf(QChar(0));
    if (nul >= 0)
        payload.truncate(nul);
    QJsonObject headers;
    for (const QNetworkReply::RawHeaderPair& header : reply->rawHeaderPairs())
        headers.insert(QString::fromLatin1(header.first), QString::fromLatin1(header.second));
    const int code = statusOf(reply);
    const QString requestId = reply->property(http::PropUserState).toString();
    QJsonObject answer{{answer::Code, code},
                       {answer::RequestId, requestId},
                       {answer::Error, reply->errorString()},
                       {answer::Payload, payload},
                       {answer::Headers, headers}};
    qDebug("Http answer code: %d requestId: %s", code, qUtf8Printable(requestId));
    emit onHttpRequestFinished(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

void Http::onRequestFinished(QNetworkReply* reply)
{
    emit sigRequestFinished(statusOf(reply));
    // Deferred, because the reply may still be in the middle of emitting the signal that led here.
    // Its decoder is a child object and goes with it.
    reply->deleteLater();
}

void Http::onNetworkReplyError(QNetworkReply* reply)
{
    // Only logs; the reply must stay valid here because onRequestFinished() still uses and
    // releases it.
    qCritical().noquote() << "Http client#onNetworkReplyError Http code: " + QString::number(statusOf(reply))
                                 + " Reason: " + reply->errorString();
}

// Does not call ignoreSslErrors(), without which Qt lets the connection fail. The reply's own
// error text is used when the list is empty.
void Http::onSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    QStringList texts;
    for (const QSslError& error : errors)
        texts << error.errorString();
    const QString reason = texts.isEmpty() ? reply->errorString() : texts.join(QStringLiteral("; "));
    qCritical().noquote() << QStringLiteral("HttpClient#onSslErrors Http code: %1 Reason: %2")
                                 .arg(statusOf(reply))
                                 .arg(reason);
}

// Progress is not reported by this client; the empty body is there because the base declares the
// method pure virtual.
void Http::onDownloadProgress(QNetworkReply*, qint64, qint64)
{
}

} // namespace transport
