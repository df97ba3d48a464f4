#include "deviceinfo/network/ProxyNetworkReply.h"

#include "deviceinfo/network/ProxyReplyProperties.h"

#include <QTimer>

namespace qml::network {

namespace {

// The body moves over in pieces of at most this size, so that the origin
// reply's buffer shrinks while ours grows.
constexpr qint64 CONTENT_PIECE = 1 << 20;

// The request attributes a consumer reads of a reply (HttpStatusCode to
// DoNotBufferUploadData).
const QNetworkRequest::Attribute REPLY_ATTRIBUTES[] = {
    QNetworkRequest::HttpStatusCodeAttribute,    QNetworkRequest::HttpReasonPhraseAttribute,
    QNetworkRequest::RedirectionTargetAttribute, QNetworkRequest::ConnectionEncryptedAttribute,
    QNetworkRequest::CacheLoadControlAttribute,  QNetworkRequest::CacheSaveControlAttribute,
    QNetworkRequest::SourceIsFromCacheAttribute, QNetworkRequest::DoNotBufferUploadDataAttribute,
};

} // namespace

ProxyNetworkReply::ProxyNetworkReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
                                     QIODevice* outgoingData, QObject* parent)
    : QNetworkReply(parent)
{
    setOperation(operation);
    setRequest(request);
    setUrl(request.url());
    if (outgoingData)
        m_payload = outgoingData->peek(outgoingData->size() - outgoingData->pos());
    QNetworkReply::open(QIODevice::ReadOnly);
}

ProxyNetworkReply::~ProxyNetworkReply()
{
    if (!m_origin)
        return;
    m_origin->setProperty(PROP_PROXY_REPLY, QVariant());
    if (!m_origin->isFinished())
        m_origin->abort();
}

// ---------------------------------------------------------------------------
// Taking over the origin reply
// ---------------------------------------------------------------------------

void ProxyNetworkReply::setReplyHeaders(QNetworkReply* origin)
{
    for (const RawHeaderPair& header : origin->rawHeaderPairs())
        setRawHeader(header.first, header.second);
    for (QNetworkRequest::Attribute attribute : REPLY_ATTRIBUTES)
        setAttribute(attribute, origin->attribute(attribute));
    QTimer::singleShot(0, this, [this] { emit metaDataChanged(); });
}

void ProxyNetworkReply::takeContent(QNetworkReply* origin)
{
    qint64 available = 0;
    while ((available = origin->bytesAvailable()) > 0)
        m_content.append(origin->read(std::min(available, CONTENT_PIECE)));
    if (m_content.isEmpty())
        return;
    const qint64 total = m_content.size();
    QTimer::singleShot(0, this, [this, total] {
        emit readyRead();
        emit downloadProgress(total, total);
    });
}

void ProxyNetworkReply::emitErrorLater(NetworkError code)
{
    QTimer::singleShot(0, this, [this, code] {
        emit errorOccurred(code);
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        emit error(code);
        QT_WARNING_POP
    });
}

void ProxyNetworkReply::finishLater()
{
    setFinished(true);
    QTimer::singleShot(0, this, [this] { emit finished(); });
}

// The body of an HTTP error answer comes along, as a plain reply gives it.
// The reply is marked finished on either path.
void ProxyNetworkReply::handleReply(QNetworkReply* origin)
{
    setReplyHeaders(origin);
    takeContent(origin);
    if (origin->error() != NoError)
        setReplyError(origin->error(), origin->errorString());
    else
        finishLater();
}

void ProxyNetworkReply::setReplyError(NetworkError code, const QString& text)
{
    setError(code, text);
    emitErrorLater(code);
    finishLater();
}

// ---------------------------------------------------------------------------
// The device
// ---------------------------------------------------------------------------

qint64 ProxyNetworkReply::bytesAvailable() const { return QNetworkReply::bytesAvailable() + m_content.size(); }

qint64 ProxyNetworkReply::readData(char* data, qint64 maxSize) { return m_content.read(data, maxSize); }

void ProxyNetworkReply::abort()
{
    QTimer::singleShot(0, this, [this] {
        if (m_origin)
            m_origin->abort();
    });
}

void ProxyNetworkReply::close()
{
    QNetworkReply::close();
    QTimer::singleShot(0, this, [this] {
        if (m_origin)
            m_origin->close();
    });
}

} // namespace qml::network
