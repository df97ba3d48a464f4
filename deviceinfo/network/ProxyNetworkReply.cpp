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
}

void ProxyNetworkReply::takeContent(QNetworkReply* origin)
{
    qint64 available = 0;
    while ((available = origin->bytesAvailable()) > 0)
        m_content.append(origin->read(std::min(available, CONTENT_PIECE)));
}

// One queued pass announces the whole answer in the order of a plain reply;
// a consumer may delete the reply in any of its slots.
void ProxyNetworkReply::announceLater()
{
    const qint64 total = m_content.size();
    const NetworkError code = error();
    QTimer::singleShot(0, this, [this, total, code] {
        const QPointer<ProxyNetworkReply> alive(this);
        emit metaDataChanged();
        if (alive && total > 0)
            emit readyRead();
        if (alive && total > 0)
            emit downloadProgress(total, total);
        if (alive && code != NoError)
            emit errorOccurred(code);
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        if (alive && code != NoError)
            emit error(code);
        QT_WARNING_POP
        if (alive)
            emit finished();
    });
}

// The body of an HTTP error answer comes along, as a plain reply gives it.
// The reply is marked finished on either path.
void ProxyNetworkReply::handleReply(QNetworkReply* origin)
{
    setReplyHeaders(origin);
    takeContent(origin);
    if (origin->error() != NoError)
        setError(origin->error(), origin->errorString());
    setFinished(true);
    announceLater();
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
