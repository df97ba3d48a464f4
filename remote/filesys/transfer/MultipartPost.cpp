#include "remote/filesys/transfer/MultipartPost.h"

#include "remote/filesys/transfer/NetworkErrors.h"

#include <QSet>
#include <QSocketNotifier>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace remote::filesys {

namespace {

constexpr long kUploadBufferBytes = 1 << 20;
constexpr int kMaxBodyBytes = 64 * 1024;

void initCurl()
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(initialised)
}

// The certificates Qt would trust for a new connection: those of its default
// configuration and the system's.
QByteArray trustedCertificatesPem()
{
    static const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
    QList<QSslCertificate> all = QSslConfiguration::defaultConfiguration().caCertificates();
    all += system;
    QByteArray pem;
    QSet<QByteArray> seen;
    for (const QSslCertificate& certificate : qAsConst(all)) {
        const QByteArray one = certificate.toPem();
        if (!seen.contains(one)) {
            seen.insert(one);
            pem += one;
        }
    }
    return pem;
}

// The connections libcurl keeps open on this thread: a task thread serves
// one upload after another, and each takes up the relay connection of the
// one before.
CURLSH* threadConnections()
{
    struct Share
    {
        CURLSH* share = curl_share_init();
        Share() { curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT); }
        ~Share() { curl_share_cleanup(share); }
    };
    static thread_local Share connections;
    return connections.share;
}

QByteArray proxyUrl(const QNetworkProxy& proxy, long& type)
{
    const QByteArray hostPort = proxy.hostName().toUtf8() + ':' + QByteArray::number(proxy.port());
    if (proxy.type() == QNetworkProxy::Socks5Proxy) {
        type = CURLPROXY_SOCKS5_HOSTNAME;
        return "socks5h://" + hostPort;
    }
    type = CURLPROXY_HTTP;
    return "http://" + hostPort;
}

} // namespace

MultipartPost::MultipartPost(QObject* parent)
    : QObject(parent)
{
    initCurl();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { drive(CURL_SOCKET_TIMEOUT, 0); });
}

MultipartPost::~MultipartPost()
{
    if (m_multi) {
        curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, nullptr);
        curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, nullptr);
        if (m_easy)
            curl_multi_remove_handle(m_multi, m_easy);
    }
    if (m_easy)
        curl_easy_cleanup(m_easy);
    if (m_multi)
        curl_multi_cleanup(m_multi);
    curl_mime_free(m_mime);
    curl_slist_free_all(m_headerList);
}

bool MultipartPost::configure()
{
    m_multi = curl_multi_init();
    m_easy = curl_easy_init();
    if (!m_multi || !m_easy)
        return false;
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &MultipartPost::onSocket);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &MultipartPost::onTimer);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);

    CURL* easy = m_easy;
    curl_easy_setopt(easy, CURLOPT_SHARE, threadConnections());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_curlError);
    curl_easy_setopt(easy, CURLOPT_URL, m_url.toEncoded().constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_UPLOAD_BUFFERSIZE, kUploadBufferBytes);
    curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &MultipartPost::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &MultipartPost::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &MultipartPost::onTransferInfo);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);

    // An empty proxy also keeps libcurl from taking one from the environment.
    m_viaProxy = m_proxy.type() == QNetworkProxy::HttpProxy || m_proxy.type() == QNetworkProxy::Socks5Proxy;
    if (m_viaProxy) {
        long type = CURLPROXY_HTTP;
        const QByteArray proxy = proxyUrl(m_proxy, type);
        curl_easy_setopt(easy, CURLOPT_PROXY, proxy.constData());
        curl_easy_setopt(easy, CURLOPT_PROXYTYPE, type);
        if (!m_proxy.user().isEmpty()) {
            curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, m_proxy.user().toUtf8().constData());
            curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, m_proxy.password().toUtf8().constData());
        }
    } else {
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }

    if (m_url.scheme() == QLatin1String("https")) {
        m_caBundle = trustedCertificatesPem();
        curl_blob blob{m_caBundle.data(), size_t(m_caBundle.size()), CURL_BLOB_NOCOPY};
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    }

    for (const auto& header : qAsConst(m_headers))
        m_headerList = curl_slist_append(m_headerList, (header.first + ": " + header.second).constData());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, m_headerList);

    m_mime = curl_mime_init(easy);
    curl_mimepart* part = curl_mime_addpart(m_mime);
    curl_mime_name(part, m_part.name.constData());
    curl_mime_filename(part, m_part.fileName.toUtf8().constData());
    curl_mime_type(part, m_part.contentType.constData());
    curl_mime_data_cb(part, curl_off_t(m_part.size), &MultipartPost::onRead, &MultipartPost::onSeek, nullptr, this);
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, m_mime);
    return curl_multi_add_handle(m_multi, easy) == CURLM_OK;
}

void MultipartPost::start()
{
    m_running = true;
    if (!configure()) {
        finishWith(QNetworkReply::UnknownNetworkError, QStringLiteral("The request could not be set up"));
        return;
    }
    // libcurl asks for its first timeout through onTimer; drive it now so the
    // connection starts without waiting for the loop.
    drive(CURL_SOCKET_TIMEOUT, 0);
}

void MultipartPost::abort()
{
    if (!m_running)
        return;
    finishWith(QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled"));
}

// ---- libcurl callbacks -----------------------------------------------------------

int MultipartPost::onSocket(CURL*, curl_socket_t socket, int what, void* self, void*)
{
    static_cast<MultipartPost*>(self)->watch(socket, what);
    return 0;
}

int MultipartPost::onTimer(CURLM*, long timeoutMs, void* self)
{
    auto* post = static_cast<MultipartPost*>(self);
    if (timeoutMs < 0)
        post->m_timer.stop();
    else
        post->m_timer.start(int(std::min<long>(timeoutMs, 24L * 3600 * 1000)));
    return 0;
}

size_t MultipartPost::onRead(char* buffer, size_t size, size_t count, void* self)
{
    auto* post = static_cast<MultipartPost*>(self);
    const qint64 wanted = std::min<qint64>(qint64(size * count), post->m_part.size - post->m_partRead);
    if (wanted <= 0)
        return 0;
    const qint64 got = post->m_part.read ? post->m_part.read(buffer, wanted) : -1;
    if (got <= 0) {
        // A file that shrank or failed must not send a short part as whole.
        post->m_readFailed = true;
        return CURL_READFUNC_ABORT;
    }
    post->m_partRead += got;
    return size_t(got);
}

int MultipartPost::onSeek(void* self, curl_off_t offset, int origin)
{
    auto* post = static_cast<MultipartPost*>(self);
    if (origin != SEEK_SET || !post->m_part.rewind || !post->m_part.rewind(qint64(offset)))
        return CURL_SEEKFUNC_CANTSEEK;
    post->m_partRead = qint64(offset);
    return CURL_SEEKFUNC_OK;
}

size_t MultipartPost::onHeader(char* buffer, size_t size, size_t count, void* self)
{
    auto* post = static_cast<MultipartPost*>(self);
    const size_t length = size * count;
    const QByteArray line = QByteArray::fromRawData(buffer, int(length)).trimmed();
    if (line.startsWith("HTTP/")) {
        const int first = line.indexOf(' ');
        const int second = first < 0 ? -1 : line.indexOf(' ', first + 1);
        const int status = line.mid(first + 1, second < 0 ? -1 : second - first - 1).toInt();
        // An interim 100 Continue is not the answer.
        if (status >= 200) {
            post->m_status = status;
            post->m_reason = second < 0 ? QString() : QString::fromLatin1(line.mid(second + 1));
        }
    }
    return length;
}

size_t MultipartPost::onBody(char* buffer, size_t size, size_t count, void* self)
{
    auto* post = static_cast<MultipartPost*>(self);
    const size_t length = size * count;
    const int room = kMaxBodyBytes - post->m_body.size();
    if (room > 0)
        post->m_body.append(buffer, int(std::min<size_t>(length, size_t(room))));
    return length;
}

int MultipartPost::onTransferInfo(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* post = static_cast<MultipartPost*>(self);
    if (post->m_partRead != post->m_lastReported) {
        post->m_lastReported = post->m_partRead;
        emit post->uploadProgress(post->m_partRead, post->m_part.size);
    }
    return 0;
}

// ---- event loop ----------------------------------------------------------------------

void MultipartPost::watch(curl_socket_t socket, int what)
{
    if (what == CURL_POLL_REMOVE) {
        const auto it = m_watches.find(socket);
        if (it != m_watches.end()) {
            drop(it->second);
            m_watches.erase(it);
        }
        return;
    }
    Watch& watch = m_watches[socket];
    const bool wantRead = what & CURL_POLL_IN;
    const bool wantWrite = what & CURL_POLL_OUT;
    if (wantRead && !watch.read) {
        watch.read = new QSocketNotifier(qintptr(socket), QSocketNotifier::Read, this);
        connect(watch.read, &QSocketNotifier::activated, this,
                [this, socket] { drive(socket, CURL_CSELECT_IN); });
    }
    if (wantWrite && !watch.write) {
        watch.write = new QSocketNotifier(qintptr(socket), QSocketNotifier::Write, this);
        connect(watch.write, &QSocketNotifier::activated, this,
                [this, socket] { drive(socket, CURL_CSELECT_OUT); });
    }
    if (watch.read)
        watch.read->setEnabled(wantRead);
    if (watch.write)
        watch.write->setEnabled(wantWrite);
}

void MultipartPost::drop(Watch& watch)
{
    // The notifier may be the one whose signal runs right now.
    for (QSocketNotifier* notifier : {watch.read, watch.write}) {
        if (notifier) {
            notifier->setEnabled(false);
            notifier->disconnect(this);
            notifier->deleteLater();
        }
    }
    watch = Watch();
}

void MultipartPost::drive(curl_socket_t socket, int events)
{
    if (!m_running)
        return;
    int running = 0;
    curl_multi_socket_action(m_multi, socket, events, &running);
    collectDone();
}

void MultipartPost::collectDone()
{
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == m_easy) {
            complete(message->data.result);
            return;
        }
    }
}

void MultipartPost::complete(CURLcode code)
{
    long proxyError = 0;
    curl_easy_getinfo(m_easy, CURLINFO_PROXY_ERROR, &proxyError);
    if (code == CURLE_PEER_FAILED_VERIFICATION) {
        long verifyResult = 0;
        curl_easy_getinfo(m_easy, CURLINFO_SSL_VERIFYRESULT, &verifyResult);
        emit sslErrorOccurred(QSslError(QSslError::SslError(sslErrorForVerifyResult(verifyResult))));
    }
    QNetworkReply::NetworkError error = networkErrorForCurl(code, m_viaProxy, proxyError);
    QString text = QString::fromUtf8(m_curlError);
    if (text.isEmpty())
        text = QString::fromUtf8(curl_easy_strerror(code));
    if (code == CURLE_OK) {
        error = networkErrorForStatus(m_status);
        text = m_reason;
    }
    finishWith(error, text);
}

void MultipartPost::finishWith(QNetworkReply::NetworkError error, const QString& text)
{
    if (m_finished)
        return;
    m_finished = true;
    m_running = false;
    m_timer.stop();
    for (auto& entry : m_watches)
        drop(entry.second);
    m_watches.clear();
    if (m_multi && m_easy)
        curl_multi_remove_handle(m_multi, m_easy);
    m_error = error;
    m_errorString = text;
    emit finished();
}

} // namespace remote::filesys
