#pragma once

#include <QByteArray>
#include <QString>

namespace QadXmppUtils {

// One-time XMPP passwords with AES-256-CBC: "otp_" followed by
// Base64(IV) ":" Base64(cipher text). The key is a setting; while it is unset
// or all zero the helper refuses to work (empty results, isUsable() false).
class CryptHelper
{
public:
    static const QString TYPE_OTP;
    static constexpr int gKeySize = 256;

    // The key from the one-time password key setting.
    CryptHelper();
    explicit CryptHelper(const QByteArray& key);

    // 32 bytes: the decoded Base64 text, padded with zero bytes or cut.
    static QByteArray makeSecretKey(const QString& base64);
    // The key from the setting, read now.
    static QByteArray getGlobalSecretKey();
    // 16 bytes from the system's secure random source.
    static QByteArray generateIV();

    bool isUsable() const;
    QString encrypt(const QString& text) const;
    QString encrypt(const QByteArray& iv, const QString& text) const;
    QByteArray decrypt(const QString& text) const;
    QString generateXmppOtpPasswordByExpired(const QString& first, qint64 expiry, const QString& second) const;
    QString generateXmppOtpPassword(const QString& first, qint64 lifetime, const QString& second) const;

private:
    QByteArray m_key;
};

} // namespace QadXmppUtils
