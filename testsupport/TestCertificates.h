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
};

} // namespace testsupport
