/*
 * Makes a throwaway certificate authority with the openssl program and signs server certificates
 * with it. make() builds the CA and the localhost certificate in a temporary directory, and
 * instance() keeps the result in memory for the rest of the process. issue() writes the CA back to
 * a directory of its own and goes through the same signServer() as make(). Failures travel as text
 * in the error fields and leave valid() false.
 */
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
    // waitForFinished() also returns false when the program could not be started or ran longer
    // than 30 seconds. The error text is touched only on failure.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        error = QStringLiteral("openssl %1: %2").arg(arguments.join(' '),
                                                      QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    return true;
}

// An unreadable file gives an empty array, from which the certificate and key classes make null
// objects, so valid() reports the failure.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Signs a server certificate for `altNames` (the subjectAltName list) with
// the CA in dir/ca.pem and dir/ca.key.
ServerIdentity signServer(const QString& d, const QString& commonName, const QString& altNames)
{
    ServerIdentity out;
    // openssl takes the extensions from this file when it signs. Clients match the host they
    // connect to against the subjectAltName list.
    if (!writeFile(d + QStringLiteral("/server.ext"),
                   "basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\n"
                   "extendedKeyUsage=serverAuth\nsubjectAltName="
                       + altNames.toLatin1() + "\n")) {
        out.error = QStringLiteral("cannot write the extension file");
        return out;
    }
    // The second command needs the server.csr of the first. The && stops at the first failure, so
    // out.error holds the message of the command that failed.
    const bool ok =
        runOpenssl(d, {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr",
                       "-subj", "/CN=" + commonName},
                   out.error)
        && runOpenssl(d, {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                          "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext"},
                      out.error);
    if (!ok)
        return out;
    out.certificate = QSslCertificate(readFile(d + QStringLiteral("/server.pem")));
    out.key = QSslKey(readFile(d + QStringLiteral("/server.key")), QSsl::Rsa);
    return out;
}

TestCertificates make()
{
    TestCertificates out;
    // The directory is removed on return, so all that is to last is read into memory first. The CA
    // key stays in PEM form because issue() has to write it to a file again.
    QTemporaryDir dir;
    const QString d = dir.path();
    if (!runOpenssl(d, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
                        "-days", "2", "-subj", "/CN=Korvinal Test CA", "-addext", "basicConstraints=critical,CA:TRUE",
                        "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
                    out.error))
        return out;
    const ServerIdentity server =
        signServer(d, QStringLiteral("localhost"), QStringLiteral("IP:127.0.0.1,DNS:localhost"));
    if (!server.valid()) {
        out.error = server.error;
        return out;
    }
    out.caCertificate = QSslCertificate(readFile(d + QStringLiteral("/ca.pem")));
    out.caKeyPem = readFile(d + QStringLiteral("/ca.key"));
    out.serverCertificate = server.certificate;
    out.serverKey = server.key;
    return out;
}

} // namespace

const TestCertificates& TestCertificates::instance()
{
    // Made on the first call, with other threads waiting until it is done. A failed result is kept
    // as well, so later calls do not try again.
    static const TestCertificates certificates = make();
    return certificates;
}

bool TestCertificates::trustByDefault()
{
    const TestCertificates& certificates = instance();
    if (!certificates.valid())
        return false;
    // defaultConfiguration() returns a copy, so the change counts only once it is set back.
    QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    trusted.addCaCertificate(certificates.caCertificate);
    QSslConfiguration::setDefaultConfiguration(trusted);
    return true;
}

ServerIdentity TestCertificates::issue(const QStringList& dnsNames)
{
    ServerIdentity out;
    const TestCertificates& ca = instance();
    if (!ca.valid()) {
        out.error = ca.error;
        return out;
    }
    QStringList altNames{QStringLiteral("IP:127.0.0.1")};
    for (const QString& name : dnsNames) {
        // The names go into an openssl configuration line: only host-name
        // characters.
        for (const QChar c : name) {
            // A comma, for instance, would end the entry and start another one in the
            // subjectAltName list.
            if (!(c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('*'))) {
                out.error = QStringLiteral("not a host name: ") + name;
                return out;
            }
        }
        altNames.append(QStringLiteral("DNS:") + name);
    }
    // signServer() uses fixed file names, so each call gets its own directory.
    QTemporaryDir dir;
    const QString d = dir.path();
    if (!writeFile(d + QStringLiteral("/ca.pem"), ca.caCertificate.toPem())
        || !writeFile(d + QStringLiteral("/ca.key"), ca.caKeyPem)) {
        out.error = QStringLiteral("cannot write the CA files");
        return out;
    }
    const QString commonName = dnsNames.isEmpty() ? QStringLiteral("localhost") : dnsNames.first();
    return signServer(d, commonName.startsWith(QLatin1String("*.")) ? commonName.mid(2) : commonName,
                      altNames.join(QLatin1Char(',')));
}

} // namespace testsupport
