/*
 * Runs one GET request at a time, into memory or a file, and reports finished, error or cancelled
 * unless a newer download replaces it. begin checks the address and builds the Chain, which
 * carries one download across its redirects and a direct retry; send issues each request, and
 * onReplyFinished either ends the chain or leads to the next request. m_generation counts the
 * calls of begin: queued notices and retries compare it and do nothing once a newer download has
 * begun. An inactivity timer aborts a stalled transfer.
 */
#include "console/updater/HttpDownloader.h"

#include "console/updater/InetProgress.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkRequest>
#include <QtDebug>

namespace {

bool isThisMachine(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isPlainLocal(const QUrl& url)
{
    return url.scheme() == QLatin1String("http") && isThisMachine(url.host());
}

// https anywhere; plain http only while the whole chain is on this machine
// (a developer's or a test's feed).
bool allowedAddress(const QUrl& url, bool plainLocalChain)
{
    if (url.scheme() == QLatin1String("https"))
        return !url.host().isEmpty();
    return plainLocalChain && isPlainLocal(url);
}

} // namespace

HttpDownloader::HttpDownloader(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<QNetworkReply::NetworkError>("QNetworkReply::NetworkError");
    m_inactivity.setSingleShot(true);
    // A stalled transfer therefore ends as cancelled, not as an error.
    connect(&m_inactivity, &QTimer::timeout, this, &HttpDownloader::abort);
}

HttpDownloader::~HttpDownloader()
{
    m_inactivity.disconnect(this);
    // drop() and not abort(), which would queue a cancelled notice.
    drop();
    qDebug() << "HttpDownloader::~HttpDownloader";
}

// --- starting ---

void HttpDownloader::download(const QString& url, InetProgress* progress)
{
    begin(QUrl(url, QUrl::TolerantMode), QString(), progress);
}

void HttpDownloader::download(const QString& url, const QString& filePath, InetProgress* progress)
{
    begin(QUrl(url, QUrl::TolerantMode), filePath, progress);
}

bool HttpDownloader::upload(const QString&, const QString&, InetProgress*)
{
    return false;
}

void HttpDownloader::begin(const QUrl& url, const QString& filePath, InetProgress* progress)
{
    // Raised first, so notices still queued for the previous download lapse: one queued under 4
    // finds 5 and is not emitted.
    ++m_generation;
    // The running request ends here without a notice: its owner moved on.
    drop();
    Chain chain;
    chain.url = url;
    chain.filePath = filePath;
    chain.progress = progress;
    // Decided by the first address and carried through the chain: a download that began with https
    // cannot be redirected to plain http, not even on this machine.
    chain.plainLocal = isPlainLocal(url);
    if (!allowedAddress(url, chain.plainLocal)) {
        // A user name or password within the address is kept out of the log.
        qWarning() << "Download refused, not a secure address:" << url.toDisplayString(QUrl::RemoveUserInfo);
        notifyError(QNetworkReply::ProtocolUnknownError);
        return;
    }
    send(chain);
}

void HttpDownloader::send(const Chain& chain)
{
    m_chain = chain;
    m_buffer.clear();
    if (!chain.filePath.isEmpty()) {
        m_file = std::make_shared<QFile>(chain.filePath);
        if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qWarning() << "Download target cannot be opened:" << chain.filePath << m_file->errorString();
            m_file.reset();
            // A target that cannot be opened ends as cancelled, before anything is sent.
            notify(&HttpDownloader::cancelled);
            return;
        }
    }
    QNetworkRequest request(chain.url);
    // Redirects are followed here, where each hop is checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setMaximumRedirectsAllowed(MAX_REDIRECTS);
    if (!m_userAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
    m_reply = m_manager.get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpDownloader::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &HttpDownloader::onReplyFinished);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &HttpDownloader::dataTransferProgress);
    // Started with the request, so a server that never answers is given up too.
    m_inactivity.start(m_inactivityTimeoutMs);
}

// Also undoes the switch to a direct connection that retryDirectly makes on the manager; until
// this is called again, later downloads go directly as well.
void HttpDownloader::setProxy(const QNetworkProxy& proxy, bool useProxy, bool directFallback)
{
    m_proxy = proxy;
    m_useProxy = useProxy;
    m_directFallback = directFallback;
    // A proxy that was switched off must not stay in use.
    m_manager.setProxy(useProxy ? proxy : QNetworkProxy(QNetworkProxy::NoProxy));
}

// --- the running request ---

void HttpDownloader::onReadyRead()
{
    if (!m_reply)
        return;
    const QByteArray data = m_reply->readAll();
    if (data.isEmpty())
        return;
    // Rules out the direct retry, since a proxy that delivered data is evidently working. The mark
    // stays with the chain across redirects.
    m_chain.dataArrived = true;
    // Data is activity too; progress notices come at most every 100 ms.
    m_inactivity.start(m_inactivityTimeoutMs);
    if (!m_file) {
        // Tested before appending, so the buffer never passes the limit; a body of exactly
        // MAX_MEMORY_BYTES is accepted.
        if (m_buffer.size() + data.size() > MAX_MEMORY_BYTES) {
            qWarning() << "Download refused, body larger than" << MAX_MEMORY_BYTES << "bytes";
            fail(QNetworkReply::UnknownContentError);
            return;
        }
        m_buffer.append(data);
        return;
    }
    // A short write, as on a full disk, fails the download, and fail() removes the partial file.
    if (m_file->write(data) != data.size()) {
        qWarning() << "Download cannot be written:" << m_file->fileName() << m_file->errorString();
        fail(QNetworkReply::UnknownContentError);
    }
}

void HttpDownloader::dataTransferProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    if (!m_reply)
        return;
    // Paused during the callback, so one that runs its own event loop cannot let the timer expire.
    m_inactivity.stop();
    if (m_chain.progress) {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The body of a redirect is not the wanted file, so its byte counts are kept from the
        // progress receiver. For other replies, false from onProgress cancels the download.
        const bool redirecting = status >= 300 && status < 400;
        if (!redirecting && !m_chain.progress->onProgress(bytesReceived, bytesTotal, InetProgress::KIND_DOWNLOAD)) {
            abort();
            return;
        }
    }
    m_inactivity.start(m_inactivityTimeoutMs);
}

void HttpDownloader::onReplyFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply || sender() != reply)
        return;
    // Bytes may still be unread when the reply finishes; they are taken before reset() gives it
    // up.
    onReadyRead();
    // That last read can itself fail the download and clear m_reply. The error is then already
    // queued, and a second notice must not follow.
    if (m_reply != reply)
        return;
    const QNetworkReply::NetworkError code = reply->error();
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    reset();
    if (code != QNetworkReply::NoError) {
        discardBody();
        if (!retryDirectly())
            notifyError(code);
        return;
    }
    if (!target.isEmpty()) {
        followRedirect(target);
        return;
    }
    if (m_file) {
        // Closed before the notice, so the receiver finds all data written. Letting go of the file
        // also keeps a later in-memory download from writing into it.
        m_file->close();
        m_file.reset();
    }
    notify(&HttpDownloader::finished);
}

void HttpDownloader::followRedirect(const QUrl& target)
{
    discardBody();
    // With a limit of 5, five redirects are followed and the sixth ends the download.
    if (m_chain.redirects >= MAX_REDIRECTS) {
        qWarning() << "Download stopped after" << MAX_REDIRECTS << "redirects";
        notifyError(QNetworkReply::TooManyRedirectsError);
        return;
    }
    Chain next = m_chain;
    // A relative target such as /b/x.pkg is resolved against the address that sent it, not against
    // the first one of the chain.
    next.url = m_chain.url.resolved(target);
    ++next.redirects;
    if (!allowedAddress(next.url, next.plainLocal)) {
        qWarning() << "Download stopped, redirected to an address that is not secure:"
                   << next.url.toDisplayString(QUrl::RemoveUserInfo);
        notifyError(QNetworkReply::InsecureRedirectError);
        return;
    }
    send(next);
}

bool HttpDownloader::retryDirectly()
{
    // The last test allows one retry only: after it the manager has no proxy, so a second failure
    // is reported.
    if (!m_useProxy || !m_directFallback || m_chain.dataArrived
        || m_manager.proxy().type() == QNetworkProxy::NoProxy)
        return false;
    qDebug() << "Download failed through the proxy, trying directly";
    m_manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    const Chain again = m_chain;
    const quint64 generation = m_generation;
    // Delayed by one turn, so the failed reply's handler returns first; a download begun meanwhile
    // makes the retry lapse.
    QTimer::singleShot(0, this, [this, again, generation] {
        if (generation == m_generation && !m_reply)
            send(again);
    });
    return true;
}

// --- ending ---

void HttpDownloader::reset()
{
    m_inactivity.stop();
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    // Not deleted at once, because this can run inside one of the reply's own signals.
    m_reply->deleteLater();
    m_reply = nullptr;
}

void HttpDownloader::abort()
{
    if (!m_reply)
        return;
    drop();
    notify(&HttpDownloader::cancelled);
}

void HttpDownloader::drop()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    // Must come before the reply's abort(), which emits finished immediately; still connected, it
    // would run onReplyFinished for a dropped request.
    reset();
    reply->abort();
    discardBody();
}

void HttpDownloader::fail(QNetworkReply::NetworkError code)
{
    drop();
    notifyError(code);
}

void HttpDownloader::discardBody()
{
    m_buffer.clear();
    if (!m_file)
        return;
    m_file->close();
    // No partial file or redirect body is left at the target path.
    m_file->remove();
    m_file.reset();
}

// Queued, so the signal goes out after the current method has returned, and a receiver may start
// the next download from it.
void HttpDownloader::notify(void (HttpDownloader::*signal)())
{
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation, signal] {
            if (generation == m_generation)
                emit(this->*signal)();
        },
        Qt::QueuedConnection);
}

void HttpDownloader::notifyError(QNetworkReply::NetworkError code)
{
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation, code] {
            if (generation == m_generation)
                emit error(code);
        },
        Qt::QueuedConnection);
}
