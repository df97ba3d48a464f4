/*
 * Streams data through OpenSSL's digest interface and returns the hash as text. sha256OfFile opens
 * a file for sha256OfDevice; sha256OfFileAsync runs it on a worker thread and brings the result
 * back through a future watcher. A failure travels the same way as empty text, so callers must
 * test for that.
 */
#include "console/updater/FileChecksum.h"

#include <QFile>
#include <QFutureWatcher>
#include <QIODevice>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <openssl/evp.h>

#include <memory>

namespace updater {

namespace {

// Bounds the memory of a hash: a 300 MiB file passes through one 1 MiB buffer in about 300 reads.
constexpr qint64 CHUNK_BYTES = 1024 * 1024;

// Lets the smart pointer free the OpenSSL context on the early returns too.
struct DigestFree
{
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

} // namespace

QString sha256OfDevice(QIODevice* device)
{
    if (!device || !device->isReadable())
        return QString();
    std::unique_ptr<EVP_MD_CTX, DigestFree> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return QString();
    QByteArray chunk(int(CHUNK_BYTES), Qt::Uninitialized);
    for (;;) {
        const qint64 got = device->read(chunk.data(), CHUNK_BYTES);
        if (got < 0)
            return QString();
        if (got == 0)
            break;
        if (EVP_DigestUpdate(context.get(), chunk.constData(), size_t(got)) != 1)
            return QString();
    }
    // Sized for the largest digest OpenSSL offers; SHA-256 fills 32 bytes, giving 64 hexadecimal
    // characters.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return QString();
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex());
}

QString sha256OfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return sha256OfDevice(&file);
}

void sha256OfFileAsync(const QString& path, QObject* context, std::function<void(const QString&)> done)
{
    // The watcher is the context's child: with the context it goes, and the
    // result of a hash still running then is heard by no one.
    auto* watcher = new QFutureWatcher<QString>(context);
    // Connected before setFuture, so a hash that ends at once is not missed.
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done = std::move(done)] {
        const QString result = watcher->result();
        watcher->deleteLater();
        if (done)
            done(result);
    });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [path] { return sha256OfFile(path); }));
}

} // namespace updater
