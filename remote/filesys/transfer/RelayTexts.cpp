/*
 * Builds the addresses, error values and log texts for relay transfers. The functions keep no
 * state and do no network work; each result depends only on its arguments.
 */
#include "remote/filesys/transfer/RelayTexts.h"

#include "foundation/common/JsonText.h"
#include "foundation/common/NetworkForms.h"

#include <QUrl>

namespace remote::filesys::relaytexts {

// Only the file name is encoded here. The service address, path and token are joined as given, so
// they must already be fit for a URL.
QString relayAddress(const QString& serviceUrl, const QString& path, const QString& token, const QString& fileName)
{
    // Written as the relay reads it: the name's "+" already as "%2B", its
    // padding as is.
    return serviceUrl + path + QStringLiteral("?token=") + token + QStringLiteral("&file=")
           + common::toBase64URI(fileName) + QStringLiteral("&no-push=1");
}

QString integrityError()
{
    return QStringLiteral("Integrity error");
}

QString tempFileFailed(const QString& reason, int error)
{
    return QStringLiteral("Unable to create temporary file: %1 (%2)").arg(reason).arg(error);
}

base::Error stalled(int timeoutMs)
{
    // Dividing by 1000.0 keeps fractions: 1500 ms reads "1.5 s", 30000 ms "30 s".
    return base::Error(base::TIMEOUT,
                       QStringLiteral("The relay moved no data for %1 s").arg(QString::number(timeoutMs / 1000.0)));
}

base::Error targetExists(const QString& path)
{
    return base::Error(kTargetExists,
                       QStringLiteral("The file '%1' already exists and is not allowed to overwrite.").arg(path),
                       kTargetExistsDetail);
}

base::Error notRelayAddress()
{
    return base::Error(base::ErrorCode(1013), QStringLiteral("The relay address must be http or https"));
}

QString withoutQuery(const QString& url)
{
    // User info and fragment are dropped too, so a password in the address does not end up in the
    // text.
    return QUrl(url).adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment).toString();
}

QString relayError(const QByteArray& body)
{
    // indexOf() gives -1 without a NUL, and then the whole body is parsed.
    const int zero = body.indexOf('\0');
    const QJsonObject object = common::stringToJson(QString::fromUtf8(zero < 0 ? body : body.left(zero)));
    return object.value(QStringLiteral("error")).toString();
}

QString proxyName(const QNetworkProxy& proxy)
{
    return proxy.type() == QNetworkProxy::NoProxy ? QStringLiteral("off") : proxy.hostName();
}

} // namespace remote::filesys::relaytexts
