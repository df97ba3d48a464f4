/*
 * Checks how Qt network and SSL errors turn into the project's error codes, texts and platform
 * numbers, and how error objects link into chains. The mapping rows go straight through the
 * conversion function, while the other tests build error objects and read their values back. The
 * last two tests walk a chain, then copy and move one.
 */
#include "remote/base/QtErrorCode.h"
#include "remote/http/HttpQueryErrors.h"
#include "testsupport/TestMain.h"

#include <QSslCertificate>

using namespace remote::base;

class TestHttpErrors : public QObject
{
    Q_OBJECT

private slots:
    void mapping_data();
    void mapping();
    void networkErrors();
    void fixedErrors();
    void sslErrorCodes();
    void sslErrorListChains();
    void copiesKeepTheChain();
};

void TestHttpErrors::mapping_data()
{
    // Both columns are plain integers, so a row can pass a number such as 12, which the table does
    // not list, and expect FAIL.
    QTest::addColumn<int>("network");
    QTest::addColumn<int>("code");
    QTest::newRow("no error") << 0 << int(OK);
    QTest::newRow("refused") << 1 << int(CONNECTION_REFUSED);
    QTest::newRow("session failed") << 8 << int(CONNECTION_ABORTED);
    QTest::newRow("not in table") << 12 << int(FAIL);
    QTest::newRow("proxy auth") << 105 << int(PROXY_AUTHENTICATION_REQUIR);
    QTest::newRow("operation not permitted") << 202 << int(NETWORK_NOT_PERMITTED);
    QTest::newRow("not found") << 203 << int(CONTENT_NOT_FOUND);
    QTest::newRow("protocol failure") << 399 << int(PROTOCOL_ERROR);
    QTest::newRow("not implemented") << 402 << int(NETWORK_NOT_SUPPORTED);
    QTest::newRow("unknown server") << 499 << int(SERVER_ERROR);
    // The closing codes of a range are not treated alike: 299 gives FAIL, while 499 above gives
    // SERVER_ERROR.
    QTest::newRow("unknown content") << 299 << int(FAIL);
}

void TestHttpErrors::mapping()
{
    QFETCH(int, network);
    QFETCH(int, code);
    QCOMPARE(int(QtErrorCodeToErrorCode(QNetworkReply::NetworkError(network))), code);
}

void TestHttpErrors::networkErrors()
{
    const http_query::QNetworkAccessManagerError plain(QNetworkReply::ContentNotFoundError);
    QCOMPARE(plain.errorCode(), CONTENT_NOT_FOUND);
    // With no text supplied, the description is the name of the mapped code.
    QCOMPARE(plain.description(), QStringLiteral("CONTENT_NOT_FOUND"));
    QCOMPARE(plain.platformErrorCode(), 203);
    const http_query::TcpError withText(QNetworkReply::RemoteHostClosedError, QStringLiteral("closed early"));
    // Copying into a plain Error must keep the mapped code, the text and Qt's number, here 2 for
    // RemoteHostClosedError.
    const Error value = withText;
    QCOMPARE(value.errorCode(), CONNECTION_ABORTED);
    QCOMPARE(value.text(), QStringLiteral("closed early"));
    QCOMPARE(value.platformErrorCode(), 2);
}

void TestHttpErrors::fixedErrors()
{
    const http_query::TimeoutError timeout;
    QCOMPARE(timeout.errorCode(), TIMEOUT);
    QCOMPARE(timeout.description(), QStringLiteral("Timeout"));
    // No Qt error code was passed in, so the platform number is -1.
    QCOMPARE(timeout.platformErrorCode(), -1);
    const http_query::CanceledError canceled;
    QCOMPARE(canceled.errorCode(), CANCELED);
    QCOMPARE(canceled.description(), QStringLiteral("Canceled"));
    QCOMPARE(canceled.platformErrorCode(), -1);
}

void TestHttpErrors::sslErrorCodes()
{
    const http_query::SslError mismatch{QSslError(QSslError::HostNameMismatch)};
    QCOMPARE(mismatch.errorCode(), SSL_HANDSHAKE_FAILED);
    QCOMPARE(mismatch.platformErrorCode(), int(QSslError::HostNameMismatch));
    QVERIFY(!mismatch.description().isEmpty());
    QCOMPARE(http_query::SslError(QSslError(QSslError::NoSslSupport)).errorCode(), SSL_ERROR);
    QCOMPARE(http_query::SslError(QSslError(QSslError::UnspecifiedError)).errorCode(), SSL_ERROR);
    // An empty list means no SSL error, so the result is OK rather than a failure code.
    QCOMPARE(http_query::SslError(QList<QSslError>{}).errorCode(), OK);
}

void TestHttpErrors::sslErrorListChains()
{
    const http_query::SslError chain(
        QList<QSslError>{QSslError(QSslError::CertificateExpired), QSslError(QSslError::HostNameMismatch)});
    QList<int> numbers;
    for (const IErrorStack& error : chain)
        numbers << error.platformErrorCode();
    // Two errors give three links: the head repeats the number of the first error, then both list
    // entries follow in order.
    QCOMPARE(numbers, (QList<int>{int(QSslError::CertificateExpired), int(QSslError::CertificateExpired),
                                  int(QSslError::HostNameMismatch)}));
    // Three links are joined by two separators.
    QCOMPARE(traceError(chain).count(QStringLiteral("which is cosed by error: ")), 2);
}

void TestHttpErrors::copiesKeepTheChain()
{
    http_query::TimeoutError outer;
    // The argument is a temporary, so the chain cannot refer to it once this statement ends.
    outer.setSubError(http_query::QNetworkAccessManagerError(QNetworkReply::TimeoutError));
    std::unique_ptr<IErrorStack> copy(outer.duplicate());
    QVERIFY(copy->hasSubError());
    QCOMPARE(copy->subError()->errorCode(), TIMEOUT);
    QVERIFY(copy->type().contains(QLatin1String("TimeoutError")));
    // Moving comes after duplicate() because it takes the description out of outer.
    std::unique_ptr<IErrorStack> moved(outer.move());
    QCOMPARE(moved->description(), QStringLiteral("Timeout"));
    QVERIFY(outer.description().isEmpty());
}

KV_TEST_MAIN_CORE(TestHttpErrors)
#include "tst_httperrors.moc"
