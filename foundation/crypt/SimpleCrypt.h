#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The string cipher of the settings store. Its cipher-text layout is what the
// store holds, so it must not change between builds:
//   byte 0  version (3)
//   byte 1  flags: 0x01 compressed, 0x02 checksum, 0x04 SHA-1 hash
//   rest    body enciphered with the key: random byte, protection field,
//           payload (plain bytes, or qCompress form when compressed)
// The text form is the standard Base64 of those bytes.
class SimpleCrypt
{
public:
    enum CompressionMode { CompressionAuto = 0, CompressionAlways = 1, CompressionNever = 2 };
    enum IntegrityProtectionMode { ProtectionNone = 0, ProtectionChecksum = 1, ProtectionHash = 2 };
    enum Error {
        ErrorNoError = 0,
        ErrorNoKeySet = 1,
        ErrorUnknownVersion = 2,
        ErrorIntegrityFailed = 3,
        // The payload passed its integrity check but does not uncompress.
        ErrorDecompressionFailed = 4,
        // The payload would uncompress to more than kMaxPlainBytes.
        ErrorTooLarge = 5,
    };
    // A compressed payload is never inflated past this: a settings value is
    // text, and a crafted payload must not take the memory of the process.
    static constexpr quint32 kMaxPlainBytes = 8 * 1024 * 1024;
    enum CryptoFlag { CryptoFlagNone = 0x00, CryptoFlagCompression = 0x01, CryptoFlagChecksum = 0x02, CryptoFlagHash = 0x04 };

    SimpleCrypt();
    explicit SimpleCrypt(quint64 key);

    void setKey(quint64 key);
    bool hasKey() const { return !m_keyParts.isEmpty(); }

    void setCompressionMode(CompressionMode mode) { m_compressionMode = mode; }
    CompressionMode compressionMode() const { return m_compressionMode; }
    void setIntegrityProtectionMode(IntegrityProtectionMode mode) { m_protectionMode = mode; }
    IntegrityProtectionMode integrityProtectionMode() const { return m_protectionMode; }
    Error lastError() const { return m_lastError; }

    QByteArray encryptToByteArray(QByteArray plain);
    QByteArray encryptToByteArray(const QString& plain);
    QString encryptToString(const QString& plain);
    QString encryptToString(QByteArray plain);

    QByteArray decryptToByteArray(QByteArray cipher);
    QByteArray decryptToByteArray(const QString& cipher);
    QString decryptToString(const QString& cipher);
    QString decryptToString(QByteArray cipher);

private:
    quint64 m_key = 0;
    QVector<char> m_keyParts;
    CompressionMode m_compressionMode = CompressionAuto;
    IntegrityProtectionMode m_protectionMode = ProtectionChecksum;
    Error m_lastError = ErrorNoError;
};
