/*
 * Streams one form part through libcurl's MIME interface. prepare() builds the form and registers
 * the callbacks with this object as their context; libcurl then pulls bytes through onRead(), goes
 * back through onSeek() when it must send them again, and calls onTransferInfo(), which turns the
 * shared byte count into progress signals. The part has to be set before prepare(), which copies
 * its name, type and size into the form.
 */
#include "remote/filesys/transfer/MultipartPost.h"

namespace remote::filesys {

namespace {

constexpr long kUploadBufferBytes = 1 << 20;

} // namespace

MultipartPost::MultipartPost(QObject* parent)
    : CurlRequest(parent)
{
}

MultipartPost::~MultipartPost()
{
    curl_mime_free(m_mime);
}

bool MultipartPost::prepare(CURL* easy)
{
    curl_easy_setopt(easy, CURLOPT_UPLOAD_BUFFERSIZE, kUploadBufferBytes);
    // Progress calls are off by default; without this onTransferInfo() would not run.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &MultipartPost::onTransferInfo);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    m_mime = curl_mime_init(easy);
    if (!m_mime)
        return false;
    curl_mimepart* part = curl_mime_addpart(m_mime);
    curl_mime_name(part, m_part.name.constData());
    curl_mime_filename(part, m_part.fileName.toUtf8().constData());
    curl_mime_type(part, m_part.contentType.constData());
    curl_mime_data_cb(part, curl_off_t(m_part.size), &MultipartPost::onRead, &MultipartPost::onSeek, nullptr, this);
    return curl_easy_setopt(easy, CURLOPT_MIMEPOST, m_mime) == CURLE_OK;
}

size_t MultipartPost::onRead(char* buffer, size_t size, size_t count, void* self)
{
    auto* post = static_cast<MultipartPost*>(self);
    // Capped at the announced size: with 8 of 10 bytes read, at most 2 more are asked for, even if
    // the file grew.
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
    // The count must follow the seek, or onRead() would take the part for finished.
    post->m_partRead = qint64(offset);
    return CURL_SEEKFUNC_OK;
}

int MultipartPost::onTransferInfo(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* post = static_cast<MultipartPost*>(self);
    // The last reported value starts at -1, so a count of 0 is reported too.
    if (post->m_partRead != post->m_lastReported) {
        post->m_lastReported = post->m_partRead;
        emit post->uploadProgress(post->m_partRead, post->m_part.size);
    }
    return 0;
}

} // namespace remote::filesys
