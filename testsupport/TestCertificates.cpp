#include "testsupport/TestCertificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>

namespace testsupport {

namespace {

bool runOpenssl(const QString& dir, const QStringList& arguments, QString& error)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        error = QStringLiteral("openssl %1: %2").arg(arguments.join(' '),
                                                      QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    return true;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TestCertificates make()
{
    TestCertificates out;
    QTemporaryDir dir;
    const QString d = dir.path();
    QFile ext(d + QStringLiteral("/server.ext"));
    if (!ext.open(QIODevice::WriteOnly)) {
        out.error = QStringLiteral("cannot write the extension file");
        return out;
    }
    ext.write("basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\n"
              "extendedKeyUsage=serverAuth\nsubjectAltName=IP:127.0.0.1,DNS:localhost\n");
    ext.close();
    const bool ok =
        runOpenssl(d, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
                       "-days", "2", "-subj", "/CN=Korvinal Test CA", "-addext", "basicConstraints=critical,CA:TRUE",
                       "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
                   out.error)
        && runOpenssl(d, {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr",
                          "-subj", "/CN=localhost"},
                      out.error)
        && runOpenssl(d, {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                          "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext"},
                      out.error);
    if (!ok)
        return out;
    out.caCertificate = QSslCertificate(readFile(d + QStringLiteral("/ca.pem")));
    out.serverCertificate = QSslCertificate(readFile(d + QStringLiteral("/server.pem")));
    out.serverKey = QSslKey(readFile(d + QStringLiteral("/server.key")), QSsl::Rsa);
    return out;
}

} // namespace

const TestCertificates& TestCertificates::instance()
{
    static const TestCertificates certificates = make();
    return certificates;
}

bool TestCertificates::trustByDefault()
{
    const TestCertificates& certificates = instance();
    if (!certificates.valid())
        return false;
    QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    trusted.addCaCertificate(certificates.caCertificate);
    QSslConfiguration::setDefaultConfiguration(trusted);
    return true;
}

} // namespace testsupport
