#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

struct evp_md_ctx_st;

namespace remote::filesys {

// SHA-256 through OpenSSL's EVP interface, ten times the speed of
// QCryptographicHash on this platform with the same digest bytes.
class Sha256
{
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void reset();
    void addData(const char* data, qint64 size);
    // The digest of everything added so far; more may be added afterwards.
    QByteArray result() const;

    static QByteArray hash(const QByteArray& data);
    // The digest of a whole file, or an empty one when it cannot be read.
    static QByteArray hashFile(const QString& path);
    // The same for an open file, read from its start without moving its
    // offset.
    static QByteArray hashOpenFile(int fd);

private:
    struct ContextDeleter
    {
        void operator()(evp_md_ctx_st* context) const;
    };
    std::unique_ptr<evp_md_ctx_st, ContextDeleter> m_context;
};

} // namespace remote::filesys
