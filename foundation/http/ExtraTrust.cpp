/*
 * Extends the process-wide TLS defaults with the certificates of one file named by the
 * environment. Each check returns its own reason before the defaults are touched, so a refused
 * file changes nothing.
 */
#include "foundation/http/ExtraTrust.h"

#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace transport {

namespace {
// A certificate file is small; a larger one is not what the variable means.
constexpr qint64 MAX_FILE_BYTES = 4 * 1024 * 1024;
} // namespace

QString trustCertificateFileOfEnvironment()
{
    const QString path = qEnvironmentVariable(CERT_FILE_VARIABLE);
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("%1 names %2, which does not exist").arg(QLatin1String(CERT_FILE_VARIABLE), path);
    // Opening a pipe or a device could block the start for ever.
    if (!info.isFile())
        return QStringLiteral("%1 names %2, which is not a regular file").arg(QLatin1String(CERT_FILE_VARIABLE), path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 names %2, which cannot be read: %3").arg(QLatin1String(CERT_FILE_VARIABLE), path,
                                                                          file.errorString());
    // Checked before readAll(), so that an oversized file is never loaded into memory. The limit
    // is 4194304 bytes, and a file of exactly that size still passes.
    if (file.size() > MAX_FILE_BYTES)
        return QStringLiteral("%1 names %2, which is too large for a certificate file")
            .arg(QLatin1String(CERT_FILE_VARIABLE), path);
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    if (certificates.isEmpty())
        return QStringLiteral("%1 names %2, which holds no certificate").arg(QLatin1String(CERT_FILE_VARIABLE), path);
    // defaultConfiguration() returns a copy, so the additions count only once it is set back. The
    // file's certificates are joined to the existing list because setCaCertificates() replaces the
    // whole list.
    QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    trusted.setCaCertificates(trusted.caCertificates() + certificates);
    QSslConfiguration::setDefaultConfiguration(trusted);
    return {};
}

} // namespace transport
