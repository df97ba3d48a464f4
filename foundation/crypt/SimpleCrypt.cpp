/*
 * Turns text into a keyed, self-describing byte string and back. Encryption compresses if that
 * pays off or is demanded, computes the integrity field over the result, puts a random byte in
 * front and runs a chained XOR over it all; the version and flag bytes stay readable. Decryption
 * undoes these steps in reverse, guided by the flags in the data and not by the object's modes, so
 * only the key must match.
 */
#include "foundation/crypt/SimpleCrypt.h"

#include "foundation/common/Inflate.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtDebug>

namespace {

constexpr char kVersion = 3;
constexpr int kChecksumSize = 2;
constexpr int kHashSize = 20;

quint16 checksumOf(const QByteArray& data)
{
    return qChecksum(data.constData(), static_cast<uint>(data.size()));
}

} // namespace

SimpleCrypt::SimpleCrypt() = default;

SimpleCrypt::SimpleCrypt(quint64 key)
{
    setKey(key);
}

void SimpleCrypt::setKey(quint64 key)
{
    m_key = key;
    m_keyParts.resize(8);
    // Least significant byte first: key 0x0102 gives 02, 01 and six zero bytes. The order is part
    // of the stored format.
    for (int i = 0; i < 8; ++i)
        m_keyParts[i] = static_cast<char>((m_key >> (8 * i)) & 0xff);
}

QByteArray SimpleCrypt::encryptToByteArray(const QString& plain)
{
    return encryptToByteArray(plain.toUtf8());
}

QByteArray SimpleCrypt::encryptToByteArray(QByteArray plain)
{
    // at(i % 8) below needs the eight parts that setKey() fills, so a keyless object stops here.
    if (m_keyParts.isEmpty()) {
        qWarning() << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }

    char flags = CryptoFlagNone;
    QByteArray payload;
    if (m_compressionMode == CompressionAlways) {
        payload = qCompress(plain, 9);
        flags |= CryptoFlagCompression;
    } else if (m_compressionMode == CompressionAuto) {
        const QByteArray compressed = qCompress(plain, 9);
        // qCompress adds a length and zlib framing, so short text often grows; on a tie the plain
        // form is kept.
        if (compressed.size() < plain.size()) {
            payload = compressed;
            flags |= CryptoFlagCompression;
        } else {
            payload = plain;
        }
    } else {
        payload = plain;
    }

    QByteArray protection;
    if (m_protectionMode == ProtectionHash) {
        // The hash covers the payload as stored, compressed or not, so decryption can check it
        // before inflating anything.
        protection = QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
        flags |= CryptoFlagHash;
    } else if (m_protectionMode == ProtectionChecksum) {
        const quint16 sum = checksumOf(payload);
        // High byte first, the order decryption reads: 0x1234 is stored as 12, 34.
        protection.append(static_cast<char>(sum >> 8));
        protection.append(static_cast<char>(sum & 0xff));
        flags |= CryptoFlagChecksum;
    }

    QByteArray body;
    body.reserve(1 + protection.size() + payload.size());
    body.append(static_cast<char>(QRandomGenerator::global()->generate() & 0xff));
    body.append(protection);
    body.append(payload);

    char previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        // Each byte is mixed with the key and the cipher byte before it, so the random first byte
        // alters everything after it and equal texts rarely look alike. With key byte 08 and no
        // predecessor, 41 becomes 49.
        body[i] = static_cast<char>(body.at(i) ^ m_keyParts.at(i % 8) ^ previous);
        previous = body.at(i);
    }

    QByteArray result;
    result.reserve(2 + body.size());
    result.append(kVersion);
    result.append(flags);
    result.append(body);
    m_lastError = ErrorNoError;
    return result;
}

QString SimpleCrypt::encryptToString(const QString& plain)
{
    return encryptToString(plain.toUtf8());
}

QString SimpleCrypt::encryptToString(QByteArray plain)
{
    return QString::fromLatin1(encryptToByteArray(plain).toBase64());
}

QByteArray SimpleCrypt::decryptToByteArray(const QString& cipher)
{
    return decryptToByteArray(QByteArray::fromBase64(cipher.toLatin1()));
}

QByteArray SimpleCrypt::decryptToByteArray(QByteArray cipher)
{
    if (m_keyParts.isEmpty()) {
        qWarning() << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }
    if (cipher.isEmpty()) {
        qWarning() << "Empty cypher";
        return QByteArray();
    }
    if (cipher.at(0) != kVersion) {
        qWarning() << "Invalid version or not a cyphertext.";
        m_lastError = ErrorUnknownVersion;
        return QByteArray();
    }

    // A lone version byte has no flags to read, and mid(2) then gives an empty body.
    const char flags = cipher.size() > 1 ? cipher.at(1) : char(0);
    QByteArray body = cipher.mid(2);

    char previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        // The chain runs on cipher bytes, so the byte is saved before it is overwritten; using the
        // deciphered one would garble the rest.
        const char current = body.at(i);
        body[i] = static_cast<char>(current ^ m_keyParts.at(i % 8) ^ previous);
        previous = current;
    }
    body.remove(0, 1); // the random byte

    bool intact = true;
    if (flags & CryptoFlagChecksum) {
        // Too short for its field, for instance a truncated value: fail before at() reads past the
        // end.
        if (body.size() < kChecksumSize) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const quint16 stored = quint16((uchar(body.at(0)) << 8) | uchar(body.at(1)));
        body.remove(0, kChecksumSize);
        intact = stored == checksumOf(body);
    } else if (flags & CryptoFlagHash) {
        if (body.size() < kHashSize) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const QByteArray stored = body.left(kHashSize);
        body.remove(0, kHashSize);
        intact = stored == QCryptographicHash::hash(body, QCryptographicHash::Sha1);
    }
    if (!intact) {
        m_lastError = ErrorIntegrityFailed;
        return QByteArray();
    }

    if (flags & CryptoFlagCompression) {
        // Qt compresses nothing to a bare length of 0.
        const bool empty = body.size() == 4 && common::declaredInflatedSize(body) == 0;
        // Stays empty for the bare-length form, which CompressionAlways produces from empty text
        // and which counts as success.
        QByteArray uncompressed;
        const common::InflateResult inflated = empty ? common::InflateResult::Ok
                                                     : common::inflateQtBlock(body, kMaxPlainBytes, uncompressed);
        if (inflated == common::InflateResult::DeclaredTooLarge || inflated == common::InflateResult::TooLarge) {
            qWarning() << "Deciphered value is too large.";
            m_lastError = ErrorTooLarge;
            return QByteArray();
        }
        if (inflated != common::InflateResult::Ok) {
            qWarning() << "Decompression failed.";
            m_lastError = ErrorDecompressionFailed;
            return QByteArray();
        }
        body = uncompressed;
    }

    m_lastError = ErrorNoError;
    return body;
}

QString SimpleCrypt::decryptToString(const QString& cipher)
{
    return QString::fromUtf8(decryptToByteArray(cipher));
}

QString SimpleCrypt::decryptToString(QByteArray cipher)
{
    return QString::fromUtf8(decryptToByteArray(cipher));
}
