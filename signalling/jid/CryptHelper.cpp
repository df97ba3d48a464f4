#include "signalling/jid/CryptHelper.h"

#include "foundation/crypt/QAESEncryption.h"
#include "signalling/jid/SignallingSecrets.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QtDebug>

namespace QadXmppUtils {

const QString CryptHelper::TYPE_OTP = QStringLiteral("otp");

namespace {
constexpr int kKeyBytes = CryptHelper::gKeySize / 8;
constexpr int kIvBytes = 16;
} // namespace

CryptHelper::CryptHelper()
    : m_key(getGlobalSecretKey())
{
}

CryptHelper::CryptHelper(const QByteArray& key)
    : m_key(key)
{
}

QByteArray CryptHelper::makeSecretKey(const QString& base64)
{
    QByteArray key(kKeyBytes, '\0');
    const QByteArray decoded = QByteArray::fromBase64(base64.toLatin1());
    const int length = qMin(decoded.size(), kKeyBytes);
    std::copy(decoded.cbegin(), decoded.cbegin() + length, key.begin());
    return key;
}

QByteArray CryptHelper::getGlobalSecretKey()
{
    return makeSecretKey(signalling::secrets::otpKeyBase64());
}

QByteArray CryptHelper::generateIV()
{
    QByteArray iv(kIvBytes, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(iv.data()), kIvBytes / int(sizeof(quint32)));
    return iv;
}

bool CryptHelper::isUsable() const
{
    return m_key.size() == kKeyBytes && m_key.count('\0') != kKeyBytes;
}

QString CryptHelper::encrypt(const QString& text) const
{
    return encrypt(generateIV(), text);
}

QString CryptHelper::encrypt(const QByteArray& iv, const QString& text) const
{
    if (!isUsable()) {
        qWarning("One-time password key is not set; nothing encrypted");
        return QString();
    }
    const QByteArray cipher = QAESEncryption::Crypt(QAESEncryption::AES_256, QAESEncryption::CBC, text.toLocal8Bit(),
                                                    m_key, iv, QAESEncryption::PKCS7);
    return QString::fromLatin1(iv.toBase64() + ':' + cipher.toBase64());
}

QByteArray CryptHelper::decrypt(const QString& text) const
{
    if (!isUsable()) {
        qWarning("One-time password key is not set; nothing decrypted");
        return QByteArray();
    }
    const QStringList pieces = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (pieces.size() < 2)
        return QByteArray();
    const QByteArray iv = QByteArray::fromBase64(pieces.at(0).toLatin1());
    const QByteArray cipher = QByteArray::fromBase64(pieces.at(1).toLatin1());
    const QByteArray padded = QAESEncryption::Decrypt(QAESEncryption::AES_256, QAESEncryption::CBC, cipher, m_key, iv,
                                                      QAESEncryption::PKCS7);
    return QAESEncryption::RemovePadding(padded, QAESEncryption::PKCS7);
}

QString CryptHelper::generateXmppOtpPasswordByExpired(const QString& first, qint64 expiry, const QString& second) const
{
    const QString plain = TYPE_OTP + QLatin1Char(':') + QString::number(expiry) + QLatin1Char(':') + first +
                          QLatin1Char(':') + second;
    const QString cipher = encrypt(plain);
    if (cipher.isEmpty())
        return QString();
    return TYPE_OTP + QLatin1Char('_') + cipher;
}

QString CryptHelper::generateXmppOtpPassword(const QString& first, qint64 lifetime, const QString& second) const
{
    return generateXmppOtpPasswordByExpired(first, QDateTime::currentSecsSinceEpoch() + lifetime, second);
}

} // namespace QadXmppUtils
