#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

namespace testsupport {

// A certificate authority made for this test process and a server
// certificate it signed for 127.0.0.1 and localhost. Made once per process
// with the openssl program; valid() is false when that failed.
struct TestCertificates
{
    QSslCertificate caCertificate;
    QSslCertificate serverCertificate;
    QSslKey serverKey;
    QString error;

    bool valid() const { return !caCertificate.isNull() && !serverCertificate.isNull() && !serverKey.isNull(); }

    static const TestCertificates& instance();

    // Adds the CA to the process's default TLS configuration, so that every
    // client made afterwards trusts the test servers; false when the
    // certificates could not be made.
    static bool trustByDefault();
};

} // namespace testsupport
