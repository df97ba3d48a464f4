#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>

namespace testsupport {

// A server certificate and its key, signed by the test CA.
struct ServerIdentity
{
    QSslCertificate certificate;
    QSslKey key;
    QString error;

    bool valid() const { return !certificate.isNull() && !key.isNull(); }
};

// A certificate authority made for this test process and a server
// certificate it signed for 127.0.0.1 and localhost. Made once per process
// with the openssl program; valid() is false when that failed.
struct TestCertificates
{
    QSslCertificate caCertificate;
    QSslCertificate serverCertificate;
    QSslKey serverKey;
    // The CA's key, kept to sign further certificates; never leaves the
    // test process.
    QByteArray caKeyPem;
    QString error;

    bool valid() const { return !caCertificate.isNull() && !serverCertificate.isNull() && !serverKey.isNull(); }

    static const TestCertificates& instance();

    // Adds the CA to the process's default TLS configuration, so that every
    // client made afterwards trusts the test servers; false when the
    // certificates could not be made.
    static bool trustByDefault();

    // A new server certificate of the same CA for the given DNS names (a
    // leading "*." names every host one label below) and 127.0.0.1.
    static ServerIdentity issue(const QStringList& dnsNames);
};

} // namespace testsupport
