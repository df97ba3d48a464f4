/*
 * Runs one HTTP request through libcurl's multi-socket interface on the Qt event loop. start()
 * configures an easy handle and adds it to a multi handle; libcurl then names the sockets and the
 * timeout it wants through onSocket and onTimer, which become socket notifiers and m_timer. When
 * one of these fires, drive() lets libcurl work, and collectDone() looks for the end of the
 * transfer. Completion, failed set-up and abort() all end in finishWith(), which emits finished()
 * once. Kept connections and idle multi handles belong to the thread, so consecutive requests on
 * it can reuse them.
 */
#include "remote/filesys/transfer/CurlRequest.h"

#include "remote/filesys/transfer/NetworkErrors.h"

#include <QSet>
#include <QSocketNotifier>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <vector>

namespace remote::filesys {

namespace {

constexpr int kMaxBodyBytes = 64 * 1024;

void initCurl()
{
    // A function static is initialised once, even when several threads create their first request
    // together.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(initialised)
}

// The certificates Qt would trust for a new connection: those of its default
// configuration and the system's.
QByteArray trustedCertificatesPem()
{
    // The system's certificates are read once per process, while the default configuration is read
    // for each call, so a change to it reaches the next https request.
    static const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
    QList<QSslCertificate> all = QSslConfiguration::defaultConfiguration().caCertificates();
    all += system;
    QByteArray pem;
    QSet<QByteArray> seen;
    for (const QSslCertificate& certificate : qAsConst(all)) {
        const QByteArray one = certificate.toPem();
        // Both sources can hold the same certificate; the PEM text serves as the key that keeps it
        // from being added twice.
        if (!seen.contains(one)) {
            seen.insert(one);
            pem += one;
        }
    }
    return pem;
}

// The connections libcurl keeps open on this thread. libcurl takes up a kept
// connection only for a request with the same proxy and TLS settings.
CURLSH* threadConnections()
{
    struct Share
    {
        CURLSH* share = curl_share_init();
        // No lock functions are set, because each thread has a share of its own.
        Share() { curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT); }
        ~Share() { curl_share_cleanup(share); }
    };
    static thread_local Share connections;
    return connections.share;
}

// Multi handles of this thread's finished requests, for the next ones: a
// new multi handle opens and closes a socket pair of its own. Each is used
// by one request at a time, and holds no transfer while it waits here.
class IdleMultis
{
public:
    ~IdleMultis()
    {
        for (CURLM* multi : m_multis)
            curl_multi_cleanup(multi);
    }
    CURLM* take()
    {
        if (m_multis.empty())
            return curl_multi_init();
        CURLM* multi = m_multis.back();
        m_multis.pop_back();
        return multi;
    }
    void giveBack(CURLM* multi)
    {
        // The callbacks and their data point at the finished request, which may be deleted while
        // the handle waits here.
        curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, nullptr);
        curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, nullptr);
        curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, nullptr);
        curl_multi_setopt(multi, CURLMOPT_TIMERDATA, nullptr);
        // With four handles already waiting, a fifth is closed instead of kept.
        if (m_multis.size() < kKeptMultis)
            m_multis.push_back(multi);
        else
            curl_multi_cleanup(multi);
    }

private:
    static constexpr size_t kKeptMultis = 4;
    std::vector<CURLM*> m_multis;
};

IdleMultis& idleMultis()
{
    static thread_local IdleMultis multis;
    return multis;
}

QByteArray proxyUrl(const QNetworkProxy& proxy, long& type)
{
    const QByteArray hostPort = proxy.hostName().toUtf8() + ':' + QByteArray::number(proxy.port());
    if (proxy.type() == QNetworkProxy::Socks5Proxy) {
        // The host name goes to the proxy unresolved, so the proxy does the DNS lookup.
        type = CURLPROXY_SOCKS5_HOSTNAME;
        return "socks5h://" + hostPort;
    }
    type = CURLPROXY_HTTP;
    return "http://" + hostPort;
}

} // namespace

CurlRequest::CurlRequest(QObject* parent)
    : QObject(parent)
{
    initCurl();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { drive(CURL_SOCKET_TIMEOUT, 0); });
}

// Detaches the callbacks first, since removing a handle can call them on an object that is being
// destroyed. The easy handle leaves the multi handle before it is cleaned up, and the header list
// goes last because the easy handle refers to it.
CurlRequest::~CurlRequest()
{
    if (m_multi) {
        curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, nullptr);
        curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, nullptr);
        if (m_easy)
            curl_multi_remove_handle(m_multi, m_easy);
    }
    if (m_easy)
        curl_easy_cleanup(m_easy);
    // Still set up only when the request never finished on its thread.
    if (m_multi)
        curl_multi_cleanup(m_multi);
    curl_slist_free_all(m_headerList);
}

// On false, whatever was set up stays in the members for finishWith and the destructor to release.
bool CurlRequest::configure()
{
    m_multi = idleMultis().take();
    m_easy = curl_easy_init();
    if (!m_multi || !m_easy)
        return false;
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &CurlRequest::onSocket);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &CurlRequest::onTimer);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);

    CURL* easy = m_easy;
    curl_easy_setopt(easy, CURLOPT_SHARE, threadConnections());
    // Keeps libcurl from using signals, which do not mix with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_curlError);
    // libcurl copies string options, so the temporaries here and below may go at once.
    curl_easy_setopt(easy, CURLOPT_URL, m_url.toEncoded().constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    // Without this the proxy's reply to CONNECT would reach headerLine and could be taken for the
    // server's answer.
    curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlRequest::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlRequest::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);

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
        // Kept in a member because CURL_BLOB_NOCOPY makes libcurl read this buffer in place; it
        // must stay unchanged while the handle uses it.
        m_caBundle = trustedCertificatesPem();
        curl_blob blob{m_caBundle.data(), size_t(m_caBundle.size()), CURL_BLOB_NOCOPY};
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        // 2 requires the certificate to match the host name, on top of the chain check above.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    }

    for (const auto& header : qAsConst(m_headers))
        m_headerList = curl_slist_append(m_headerList, (header.first + ": " + header.second).constData());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, m_headerList);

    // Comes after the common options, so what prepare sets on the handle takes precedence over
    // them.
    if (!prepare(easy))
        return false;
    return curl_multi_add_handle(m_multi, easy) == CURLM_OK;
}

void CurlRequest::start()
{
    // Set before configuring, since drive() does nothing while it is false. If the set-up fails,
    // finished() is emitted before start() returns.
    m_running = true;
    if (!configure()) {
        finishWith(QNetworkReply::UnknownNetworkError, QStringLiteral("The request could not be set up"));
        return;
    }
    // libcurl asks for its first timeout through onTimer; drive it now so the
    // connection starts without waiting for the loop.
    drive(CURL_SOCKET_TIMEOUT, 0);
}

void CurlRequest::abort()
{
    // Does nothing before start() or after the end; otherwise finished() is emitted from within
    // this call.
    if (!m_running)
        return;
    finishWith(QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled"));
}

void CurlRequest::headersReceived(qint64)
{
}

bool CurlRequest::takeBody(const char* data, qint64 size)
{
    // Keeps the first 64 KiB and lets the rest pass without stopping the transfer: with 65,000
    // bytes held, a chunk of 1,000 adds 536.
    const int room = kMaxBodyBytes - m_body.size();
    if (room > 0)
        m_body.append(data, int(std::min<qint64>(size, room)));
    return true;
}

// ---- libcurl callbacks -----------------------------------------------------------

int CurlRequest::onSocket(CURL*, curl_socket_t socket, int what, void* self, void*)
{
    static_cast<CurlRequest*>(self)->watch(socket, what);
    return 0;
}

int CurlRequest::onTimer(CURLM*, long timeoutMs, void* self)
{
    auto* request = static_cast<CurlRequest*>(self);
    // A negative timeout is libcurl's request to remove the timer. Others are capped at a day,
    // 86,400,000 ms, which fits an int.
    if (timeoutMs < 0)
        request->m_timer.stop();
    else
        request->m_timer.start(int(std::min<long>(timeoutMs, 24L * 3600 * 1000)));
    return 0;
}

size_t CurlRequest::onHeader(char* buffer, size_t size, size_t count, void* self)
{
    const size_t length = size * count;
    // The bytes are borrowed from libcurl for this call only. Trimming removes the line end, so
    // the blank line that closes the headers arrives empty.
    static_cast<CurlRequest*>(self)->headerLine(QByteArray::fromRawData(buffer, int(length)).trimmed());
    return length;
}

void CurlRequest::headerLine(const QByteArray& line)
{
    if (line.startsWith("HTTP/")) {
        // For "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, which gives status 404 and
        // reason "Not Found". For "HTTP/1.1 200" there is no second space: the status runs to the
        // end and the reason is empty.
        const int first = line.indexOf(' ');
        const int second = first < 0 ? -1 : line.indexOf(' ', first + 1);
        const int status = line.mid(first + 1, second < 0 ? -1 : second - first - 1).toInt();
        // An interim 100 Continue is not the answer.
        m_finalAnswer = status >= 200;
        // Each status line starts a new header block, so a length from an earlier one must not
        // carry over.
        m_contentLength = -1;
        if (m_finalAnswer) {
            m_status = status;
            m_reason = second < 0 ? QString() : QString::fromLatin1(line.mid(second + 1));
        }
        return;
    }
    if (!m_finalAnswer)
        return;
    if (line.isEmpty()) {
        headersReceived(m_contentLength);
        return;
    }
    const int colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length") {
        bool valid = false;
        const qint64 length = line.mid(colon + 1).trimmed().toLongLong(&valid);
        // -1 stands for an unknown length: header missing, not a number, or negative.
        m_contentLength = valid && length >= 0 ? length : -1;
    }
}

size_t CurlRequest::onBody(char* buffer, size_t size, size_t count, void* self)
{
    const size_t length = size * count;
    // A length libcurl did not give stops the transfer with a write error.
    return static_cast<CurlRequest*>(self)->takeBody(buffer, qint64(length)) ? length : 0;
}

// ---- event loop ----------------------------------------------------------------------

void CurlRequest::watch(curl_socket_t socket, int what)
{
    if (what == CURL_POLL_REMOVE) {
        const auto it = m_watches.find(socket);
        if (it != m_watches.end()) {
            drop(it->second);
            m_watches.erase(it);
        }
        return;
    }
    // Creates the entry on first sight of the socket. Later calls switch the existing notifiers on
    // or off: going from CURL_POLL_INOUT to CURL_POLL_IN leaves the write notifier in place but
    // disabled.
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

void CurlRequest::drop(Watch& watch)
{
    // The notifier may be the one whose signal runs right now.
    for (QSocketNotifier* notifier : {watch.read, watch.write}) {
        if (notifier) {
            // Disabled and disconnected at once, so it cannot call drive() while it waits for its
            // deferred deletion.
            notifier->setEnabled(false);
            notifier->disconnect(this);
            notifier->deleteLater();
        }
    }
    watch = Watch();
}

void CurlRequest::drive(curl_socket_t socket, int events)
{
    // A timer or notifier event can still come in after the end, when m_multi is already null.
    if (!m_running)
        return;
    int running = 0;
    curl_multi_socket_action(m_multi, socket, events, &running);
    collectDone();
}

void CurlRequest::collectDone()
{
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == m_easy) {
            // The result is passed by value, as the message does not outlive the removal of the
            // handle. The loop must stop here because finishWith has given m_multi away.
            complete(message->data.result);
            return;
        }
    }
}

void CurlRequest::complete(CURLcode code)
{
    long proxyError = 0;
    curl_easy_getinfo(m_easy, CURLINFO_PROXY_ERROR, &proxyError);
    // Emitted before finished(), so a listener knows the certificate error by the time the request
    // ends.
    if (code == CURLE_PEER_FAILED_VERIFICATION) {
        long verifyResult = 0;
        curl_easy_getinfo(m_easy, CURLINFO_SSL_VERIFYRESULT, &verifyResult);
        emit sslErrorOccurred(QSslError(QSslError::SslError(sslErrorForVerifyResult(verifyResult))));
    }
    QNetworkReply::NetworkError error = networkErrorForCurl(code, m_viaProxy, proxyError);
    QString text = QString::fromUtf8(m_curlError);
    // The error buffer can stay empty on failure; the generic text for the code then stands in.
    if (text.isEmpty())
        text = QString::fromUtf8(curl_easy_strerror(code));
    // CURLE_OK only means that an HTTP answer arrived. A 404 ends up here too, and its status
    // decides the error.
    if (code == CURLE_OK) {
        error = networkErrorForStatus(m_status);
        text = m_reason;
    }
    finishWith(error, text);
}

void CurlRequest::finishWith(QNetworkReply::NetworkError error, const QString& text)
{
    // The first outcome wins: if a handler of sslErrorOccurred aborts, the later call from
    // complete() changes nothing.
    if (m_finished)
        return;
    m_finished = true;
    m_running = false;
    m_timer.stop();
    for (auto& entry : m_watches)
        drop(entry.second);
    // Emptied before the handle is removed, so a CURL_POLL_REMOVE sent during the removal finds no
    // entry and is ignored.
    m_watches.clear();
    if (m_multi) {
        if (m_easy)
            curl_multi_remove_handle(m_multi, m_easy);
        idleMultis().giveBack(m_multi);
        m_multi = nullptr;
    }
    m_error = error;
    m_errorString = text;
    // Comes last, when the error is set and the multi handle returned, so a handler sees the final
    // state.
    emit finished();
}

} // namespace remote::filesys
