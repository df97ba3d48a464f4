/*
 * Sets up a download request and routes its answer: the length goes to the headers handler and the
 * body to the sink or the base class.
 */
#include "remote/filesys/transfer/RelayGet.h"

namespace remote::filesys {

namespace {

// Fewer, larger writes to the file for a big download.
constexpr long kReceiveBufferBytes = 512 * 1024;

} // namespace

RelayGet::RelayGet(QObject* parent)
    : CurlRequest(parent)
{
}

bool RelayGet::prepare(CURL* easy)
{
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    return true;
}

void RelayGet::headersReceived(qint64 contentLength)
{
    if (m_headers)
        m_headers(contentLength);
}

bool RelayGet::takeBody(const char* data, qint64 size)
{
    // Without a sink even a 200 body goes to the base class.
    if (httpStatus() != 200 || !m_sink)
        return CurlRequest::takeBody(data, size);
    return m_sink(data, size);
}

} // namespace remote::filesys
