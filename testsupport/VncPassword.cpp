/*
 * Converts VNC passwords to and from the bytes of a password file and computes the answer to a
 * server's challenge. The conversions share one DES helper with the roles swapped: for the file
 * the fixed key encrypts the padded password, for a challenge the padded password is itself the
 * key. An empty byte array stands for failure throughout, and readPasswordFile turns it into an
 * error text.
 */
#include "testsupport/VncPassword.h"

#include <QFile>

#include <openssl/evp.h>

#include <memory>

namespace testsupport::vnc {

namespace {

// The key every VNC program obfuscates stored passwords with.
const unsigned char FIXED_KEY[PASSWORD_SIZE] = {23, 82, 107, 6, 35, 78, 88, 7};

// Mirrors the bit order, bit 0 going to bit 7: 3 (00000011) becomes 192 (11000000).
unsigned char reversedBits(unsigned char byte)
{
    unsigned char reversed = 0;
    for (int bit = 0; bit < 8; ++bit)
        reversed = static_cast<unsigned char>(reversed | (((byte >> bit) & 1) << (7 - bit)));
    return reversed;
}

QByteArray padded(const QByteArray& password)
{
    QByteArray key = password.left(PASSWORD_SIZE);
    // The cut to 8 bytes comes first, so this count is never negative: "abc" gets five zero bytes,
    // a longer password none.
    key.append(QByteArray(PASSWORD_SIZE - key.size(), '\0'));
    return key;
}

// DES in ECB mode over whole blocks with the protocol's key bit order.
// Single DES lives in OpenSSL's legacy provider; three-key DES with the
// same key three times is single DES, and is in the default one.
QByteArray des(const QByteArray& key, const QByteArray& data, bool encrypt)
{
    unsigned char tripled[3 * PASSWORD_SIZE];
    // Reads key bytes 0 to 7 three times over, so the key must have at least 8 bytes; fixedKey and
    // padded both give exactly 8.
    for (int i = 0; i < 3 * PASSWORD_SIZE; ++i)
        tripled[i] = reversedBits(static_cast<unsigned char>(key.at(i % PASSWORD_SIZE)));
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    QByteArray out(data.size() + PASSWORD_SIZE, '\0');
    int written = 0;
    // With padding off, the update call gives out whole blocks in full, also when decrypting, so
    // no final call has to follow.
    if (!context
        || EVP_CipherInit_ex(context.get(), EVP_des_ede3_ecb(), nullptr, tripled, nullptr, encrypt ? 1 : 0) != 1
        || EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1
        || EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                            reinterpret_cast<const unsigned char*>(data.constData()), data.size())
               != 1)
        return {};
    out.resize(written);
    return out;
}

QByteArray fixedKey()
{
    return QByteArray(reinterpret_cast<const char*>(FIXED_KEY), PASSWORD_SIZE);
}

} // namespace

QByteArray passwordFileBytes(const QByteArray& password)
{
    return des(fixedKey(), padded(password), true);
}

QByteArray passwordFromFileBytes(const QByteArray& bytes)
{
    if (bytes.size() != PASSWORD_SIZE)
        return {};
    QByteArray password = des(fixedKey(), bytes, false);
    // A password that fills all 8 bytes has no zero byte; the index is then -1 and nothing is cut.
    const int end = password.indexOf('\0');
    if (end >= 0)
        password.truncate(end);
    return password;
}

bool readPasswordFile(const QString& path, QByteArray& password, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    // A shorter file fails the size check and comes back empty; of a longer one only the first 8
    // bytes count. The file of an empty password is refused too.
    password = passwordFromFileBytes(file.read(PASSWORD_SIZE));
    if (password.isEmpty()) {
        error = QStringLiteral("%1 is not a VNC password file").arg(path);
        return false;
    }
    return true;
}

QByteArray challengeResponse(const QByteArray& password, const QByteArray& challenge)
{
    if (challenge.size() != CHALLENGE_SIZE)
        return {};
    return des(padded(password), challenge, true);
}

} // namespace testsupport::vnc
