// The certificate file named by SSL_CERT_FILE is trusted beside the system's
// authorities for real TLS connections; a file that cannot serve is reported
// and changes nothing, and a pipe never blocks.

#include "foundation/http/ExtraTrust.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/TestCertificates.h"
#include "testsupport/TestMain.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <sys/stat.h>

using testsupport::HttpTestServer;
using testsupport::TestCertificates;

namespace {

// The status of a GET, 0 when the connection failed.
int statusOf(const QUrl& url)
{
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(url));
    // The reply finishes from the event loop, so a spy created after get() is still in time.
    QSignalSpy done(reply, &QNetworkReply::finished);
    done.wait(20000);
    // Without an HTTP answer the attribute is invalid and converts to 0. A wait that runs out ends
    // the same way.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    delete reply;
    return status;
}

int trustedCount()
{
    return QSslConfiguration::defaultConfiguration().caCertificates().size();
}

} // namespace

// The order of the test functions matters, because trust is added to the default TLS configuration
// of the whole process.
class TestExtraTrust : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    HttpTestServer m_server;

private slots:
    void initTestCase()
    {
        QVERIFY2(TestCertificates::instance().valid(), qPrintable(TestCertificates::instance().error));
        QVERIFY(m_server.start(true));
        QVERIFY(QDir().mkpath(m_dir.filePath("folder")));
        QFile text(m_dir.filePath("text.pem"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        // The markers are right but the body is not Base64, so the file opens and reads well and
        // still yields no certificate.
        text.write("-----BEGIN CERTIFICATE-----\nnot base64 at all\n-----END CERTIFICATE-----\n");
        text.close();
        // Nothing ever opens this pipe for writing, so an ordinary blocking open for reading would
        // hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(m_dir.filePath("pipe")).constData(), 0600), 0);
        QFile ca(m_dir.filePath("ca.pem"));
        QVERIFY(ca.open(QIODevice::WriteOnly));
        // Closed when the function ends, which writes the content out before the tests read it.
        ca.write(TestCertificates::instance().caCertificate.toPem());
    }

    // Runs before the file that serves: trust only ever grows.
    void unusableFilesChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("problem");
        // A null name stands for an unset variable, which is no problem and so expects no message.
        QTest::newRow("unset") << QString() << QString();
        QTest::newRow("missing") << "missing.pem" << "does not exist";
        QTest::newRow("folder") << "folder" << "not a regular file";
        QTest::newRow("pipe") << "pipe" << "not a regular file";
        QTest::newRow("no certificate") << "text.pem" << "holds no certificate";
    }

    void unusableFilesChangeNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, problem);
        if (name.isEmpty())
            qunsetenv(transport::CERT_FILE_VARIABLE);
        else
            qputenv(transport::CERT_FILE_VARIABLE, QFile::encodeName(m_dir.filePath(name)));
        const int before = trustedCount();
        const QString said = transport::trustCertificateFileOfEnvironment();
        if (problem.isEmpty()) {
            QVERIFY2(said.isEmpty(), qPrintable(said));
        } else {
            QVERIFY2(said.contains(problem), qPrintable(said));
            QVERIFY2(said.contains(m_dir.filePath(name)), qPrintable(said));
        }
        // Checked in two ways: the list of authorities has not grown, and a real connection to the
        // test server still fails.
        QCOMPARE(trustedCount(), before);
        QCOMPARE(statusOf(m_server.url("/untrusted")), 0);
    }

    void theNamedAuthorityIsTrustedBesideTheSystems()
    {
        qputenv(transport::CERT_FILE_VARIABLE, QFile::encodeName(m_dir.filePath("ca.pem")));
        // Counted right before the call. One more afterwards means the single certificate was
        // added and the system's own were kept.
        const int before = trustedCount();
        QCOMPARE(transport::trustCertificateFileOfEnvironment(), QString());
        QCOMPARE(trustedCount(), before + 1);
        QVERIFY(QSslConfiguration::defaultConfiguration().caCertificates().contains(
            TestCertificates::instance().caCertificate));
        // The same server gave 0 in the rows above, so the new authority makes the difference.
        QCOMPARE(statusOf(m_server.url("/trusted")), 200);
    }
};

KV_TEST_MAIN_CORE(TestExtraTrust)
#include "tst_extratrust.moc"
