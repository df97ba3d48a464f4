#pragma once

#include "remote/filesys/transfer/CurlRequest.h"

#include <functional>

namespace remote::filesys {

// One multipart/form-data POST of a single streamed part. The request bytes
// are libcurl's: the part's file name is escaped as RFC 7578 asks.
class MultipartPost : public CurlRequest
{
    Q_OBJECT
public:
    struct Part
    {
        QByteArray name;
        QString fileName;
        QByteArray contentType;
        qint64 size = 0;
        // Fills libcurl's buffer; 0 at the end, negative on a read error.
        std::function<qint64(char*, qint64)> read;
        // Back to the part's first byte plus `offset`; false when it cannot.
        std::function<bool(qint64)> rewind;
    };

    explicit MultipartPost(QObject* parent = nullptr);
    ~MultipartPost() override;

    void setPart(const Part& part) { m_part = part; }

    // After finished(): the part's read failed or ended before its size.
    bool readFailed() const { return m_readFailed; }
    qint64 partBytesRead() const { return m_partRead; }

signals:
    // Bytes of the part handed to the connection so far, of `total`.
    void uploadProgress(qint64 sent, qint64 total);

protected:
    bool prepare(CURL* easy) override;

private:
    static size_t onRead(char* buffer, size_t size, size_t count, void* self);
    static int onSeek(void* self, curl_off_t offset, int origin);
    static int onTransferInfo(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    Part m_part;
    curl_mime* m_mime = nullptr;
    bool m_readFailed = false;
    qint64 m_partRead = 0;
    qint64 m_lastReported = -1;
};

} // namespace remote::filesys
