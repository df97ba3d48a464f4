#pragma once

#include "remote/filesys/transfer/CurlRequest.h"

#include <functional>

namespace remote::filesys {

// A GET of a relay address. The body of a 200 answer goes to the sink as it
// arrives, straight from libcurl's buffer; any other answer's body is kept
// as the relay's error text.
class RelayGet : public CurlRequest
{
    Q_OBJECT
public:
    // Takes bytes of the file; false stops the request (finished() follows
    // with an error).
    using Sink = std::function<bool(const char* data, qint64 size)>;
    // The final answer's Content-Length, or -1 without one, before its body.
    using HeadersHandler = std::function<void(qint64 contentLength)>;

    explicit RelayGet(QObject* parent = nullptr);

    void setSink(Sink sink) { m_sink = std::move(sink); }
    void setHeadersHandler(HeadersHandler handler) { m_headers = std::move(handler); }

protected:
    bool prepare(CURL* easy) override;
    void headersReceived(qint64 contentLength) override;
    bool takeBody(const char* data, qint64 size) override;

private:
    Sink m_sink;
    HeadersHandler m_headers;
};

} // namespace remote::filesys
