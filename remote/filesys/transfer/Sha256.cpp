/*
 * Computes SHA-256 through OpenSSL's EVP interface, either step by step or in one call. An object
 * holds a running digest that addData() extends, result() reads without ending and reset() starts
 * again. The static helpers feed a buffer or a file through such an object; the file helpers
 * return an empty array when the file cannot be opened or read.
 */
#include "remote/filesys/transfer/Sha256.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace remote::filesys {

namespace {

constexpr qint64 kSmallestRead = 4096;
constexpr qint64 kLargestRead = 1 << 20;

// Fetched once: a digest set up from EVP_sha256() looks the algorithm up
// again in the provider tables every time.
const EVP_MD* sha256Algorithm()
{
    // Kept for the life of the process; if the fetch fails, EVP_sha256() serves instead.
    static const EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return algorithm ? algorithm : EVP_sha256();
}

} // namespace

void Sha256::ContextDeleter::operator()(evp_md_ctx_st* context) const
{
    EVP_MD_CTX_free(context);
}

Sha256::Sha256()
    : m_context(EVP_MD_CTX_new())
{
    reset();
}

Sha256::~Sha256() = default;

void Sha256::reset()
{
    EVP_DigestInit_ex(m_context.get(), sha256Algorithm(), nullptr);
}

void Sha256::addData(const char* data, qint64 size)
{
    // A negative size would turn into a huge one in the cast to size_t.
    if (size > 0)
        EVP_DigestUpdate(m_context.get(), data, size_t(size));
}

QByteArray Sha256::result() const
{
    // Finishing a copy leaves the running state as it was.
    std::unique_ptr<evp_md_ctx_st, ContextDeleter> copy(EVP_MD_CTX_new());
    EVP_MD_CTX_copy_ex(copy.get(), m_context.get());
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int length = 0;
    EVP_DigestFinal_ex(copy.get(), reinterpret_cast<unsigned char*>(digest.data()), &length);
    // The buffer has room for the largest digest OpenSSL knows and is cut to the 32 bytes of
    // SHA-256.
    digest.resize(int(length));
    return digest;
}

QByteArray Sha256::hash(const QByteArray& data)
{
    Sha256 digest;
    digest.addData(data.constData(), data.size());
    return digest.result();
}

QByteArray Sha256::hashFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    const QByteArray digest = hashOpenFile(fd);
    ::close(fd);
    return digest;
}

// pread() leaves the descriptor's own position alone, and hashing starts at byte 0 wherever that
// position is.
QByteArray Sha256::hashOpenFile(int fd)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return QByteArray();
    // A small file needs no large buffer; one that grows is still read whole.
    QByteArray buffer(int(std::clamp<qint64>(info.st_size + 1, kSmallestRead, kLargestRead)), Qt::Uninitialized);
    Sha256 digest;
    // A 10000-byte file gets a 10001-byte buffer, so normally one read takes it all and a second
    // returns 0.
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(fd, buffer.data(), size_t(buffer.size()), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return QByteArray();
        if (got == 0)
            break;
        digest.addData(buffer.constData(), got);
        at += got;
    }
    return digest.result();
}

} // namespace remote::filesys
