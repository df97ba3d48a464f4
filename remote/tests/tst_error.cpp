/*
 * Pins down the error codes with their names and numbers, the JSON form of Error, and the chains
 * built from IErrorStack. The tables spell out the expected numbers and texts instead of deriving
 * them from the code under test, so a renumbered code or a changed text fails here. TestStack is
 * the concrete link that the chain tests join with setSubError, then read back through the trace,
 * the iterators or a plain Error. The last tests are about ownership: what a copied chain keeps,
 * and what happens when a sub error is replaced.
 */
#include "remote/base/Error.h"
#include "remote/base/IErrorStack.h"
#include "testsupport/TestMain.h"

#include <QJsonObject>

using namespace remote::base;

namespace {

// A concrete stack for the tests, like the HTTP query errors.
class TestStack : public IErrorStack
{
public:
    // The sub error isn't a parameter; a chain is made afterwards with setSubError.
    TestStack(ErrorCode code, int platform, const QString& text) : m_code(code), m_platform(platform), m_text(text) {}

    int platformErrorCode() const override { return m_platform; }
    ErrorCode errorCode() const override { return m_code; }
    QString description() const override { return m_text; }
    // Both this and move() must create a TestStack and not some base type, because a chain stores
    // its links through IErrorStack pointers and would otherwise lose the overrides. The new
    // object belongs to the caller. Copying the base part brings the sub errors along.
    IErrorStack* duplicate() const override { return new TestStack(*this); }
    // Leaves this object moved from: its text and sub errors may be gone, so only the returned
    // object is to be used.
    IErrorStack* move() override { return new TestStack(std::move(*this)); }
    QString type() const override { return QStringLiteral("TestStack"); }

private:
    ErrorCode m_code;
    int m_platform;
    QString m_text;
};

} // namespace

class TestError : public QObject
{
    Q_OBJECT

private slots:
    void everyCodeHasItsName_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        const QList<QPair<int, const char*>> table = {
            {0, "OK"}, {1, "FAIL"}, {2, "EXPIRED"}, {3, "INVALID_ARG"}, {4, "TIMEOUT"}, {5, "CANCELED"},
            {6, "NOT_SUPPORTED"}, {1000, "NOT_FOUND"}, {1001, "ACCESS_DENIED"}, {1002, "BUSY"},
            {1003, "NAME_TOO_LONG"}, {1004, "OUT_OF_MEMORY"}, {1005, "NO_SPACE"}, {1006, "WRITE_PROTECTED"},
            {1007, "IO_FAILURE"}, {1008, "FILE_TOO_LARGE"}, {1009, "INTEGRITY_ERROR"},
            {2000, "CONNECTION_REFUSED"}, {2001, "CONNECTION_ABORTED"}, {2002, "HOST_UNREACHABLE"},
            {2003, "PROXY_CONNECTION_REFUSED"}, {2004, "PROXY_CONNECTION_ABORTED"}, {2005, "PROXY_HOST_UNREACHABLE"},
            {2006, "PROXY_TIMEOUT"}, {2007, "PROXY_AUTHENTICATION_REQUIR"}, {2008, "PROXY_ERROR"},
            {2009, "NETWORK_NOT_SUPPORTED"}, {2010, "NETWORK_NOT_PERMITTED"}, {3000, "TOO_MANY_REDIRECTS"},
            {3001, "INSECURE_REDIRECT"}, {3002, "TEMPORARY_UNAVAILABLE"}, {3003, "SSL_HANDSHAKE_FAILED"},
            {3004, "SSL_ERROR"}, {3005, "CONTENT_ACCESS_DENIED"}, {3006, "NOT_PERMITTED"},
            {3007, "CONTENT_NOT_FOUND"}, {3008, "AUTHENTICATION_REQUIRED"}, {3009, "CONTENT_RESEND_ERROR"},
            {3010, "CONTENT_CONFLICT"}, {3011, "CONTENT_GONE"}, {3012, "PROTOCOL_ERROR"},
            {3013, "INTERNAL_SERVER_ERROR"}, {3014, "SERVICE_UNAVAILABLE"}, {3015, "SERVER_ERROR"},
            {4000, "SERVICE_NOT_FOUND"}, {4001, "SERVICE_ALREADY_RUNNING"}, {4002, "SERVICE_DATABASE_LOCKED"},
            {4003, "SERVICE_DEPENDENCY_DELETED"}, {4004, "SERVICE_DEPENDENCY_FAIL"}, {4005, "SERVICE_IS_DISABLED"},
            {4006, "SERVICE_LOGON_FAILED"}, {4007, "SERVICE_MARKED_FOR_DELETE"}, {4008, "SERVICE_NO_THREAD"},
            {4009, "SERVICE_REQUEST_TIMEOUT"}, {4010, "SERVICE_NOT_ACTIVE"}, {4011, "DEPENDENT_SERVICES_RUNNING"},
            {4012, "INVALID_SERVICE_CONTROL"}, {4013, "CANNOT_ACCEPT_CONTROL"},
            {5000, "PORTAL_CLIENT_IS_NO_LONGER_SUPPORTED"}, {5001, "PORTAL_CLIENT_LOST_REFRESH_TOKEN"},
            {5002, "PORTAL_REFRESH_OR_MACHINEID_IS_INVALID"}, {5003, "PORTAL_UNEXPECTED_ERROR"},
            {5004, "PORTAL_CLIENT_IS_NOT_AUTHORIZED"}, {5200, "CLIENT_XMPP_SIGNALING_DISCONNECTED"},
            {5400, "AGENT_IPC_DISCONNECTED"}, {5401, "AGENT_XMPP_SIGNALING_DISCONNECTED"},
            {5402, "AGENT_XMPP_SIGNALING_ERROR"},
        };
        // Guards the table itself, so a row lost in an edit is noticed. A failure returns before
        // any row is added.
        QCOMPARE(table.size(), 67);
        // The name is also the row's tag, so a failing code is reported by its name.
        for (const auto& [code, name] : table)
            QTest::newRow(name) << code << QString::fromLatin1(name);
    }

    void everyCodeHasItsName()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(ErrorCodeToString(static_cast<ErrorCode>(code)), name);
        // An Error made from a code alone takes that code's name as its text.
        QCOMPARE(Error(static_cast<ErrorCode>(code)).text(), name);
        // One text per name, shared by its error values, however many are kept.
        QCOMPARE(Error(static_cast<ErrorCode>(code)).text().constData(),
                 Error(static_cast<ErrorCode>(code)).text().constData());
    }

    void codesOutsideTheTablePrintAsNumbers_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // The numbers sit right at the edges of the ranges: 7 follows NOT_SUPPORTED (6), 999 comes
        // before NOT_FOUND (1000), 1010 follows INTEGRITY_ERROR (1009) and 5005 follows 5004. A
        // lookup that is off by one would return a neighbour's name for them.
        QTest::newRow("7") << 7 << "7";
        QTest::newRow("999") << 999 << "999";
        QTest::newRow("1010") << 1010 << "1010";
        QTest::newRow("5005") << 5005 << "5005";
        // A negative code must not be used as an index into the names.
        QTest::newRow("-1") << -1 << "-1";
    }

    void codesOutsideTheTablePrintAsNumbers()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(ErrorCodeToString(static_cast<ErrorCode>(code)), text);
    }

    void constructionKeepsOrNamesTheText()
    {
        const Error none;
        QCOMPARE(none.errorCode(), OK);
        QCOMPARE(none.text(), QStringLiteral("OK"));
        QCOMPARE(none.platformErrorCode(), 0);
        // A null text counts as no text and is replaced by the name of the code; a text that is
        // given stays, as with "disk gone" below.
        QCOMPARE(Error(FAIL, QString()).text(), QStringLiteral("FAIL"));
        const Error disk(FAIL, QStringLiteral("disk gone"), 5);
        QCOMPARE(disk.text(), QStringLiteral("disk gone"));
        QCOMPARE(disk.platformErrorCode(), 5);
    }

    void travelsThroughQueuedSignals()
    {
        // A queued connection copies its arguments through QMetaType, so the type must be
        // registered, and under this fully qualified name.
        QVERIFY(QMetaType::type("remote::base::Error") != QMetaType::UnknownType);
    }

    void serializesToOneFlatObject()
    {
        // The result is a pair of the value and a flag for success. In the object "error" holds
        // the error code and "code" the platform's, two numbers that are easily confused.
        const auto [json, ok] = serialize<QJsonObject>(Error(NOT_PERMITTED, QStringLiteral("Data request is not permitted")));
        QVERIFY(ok);
        QCOMPARE(json, (QJsonObject{{"error", 3006}, {"text", "Data request is not permitted"}, {"code", 0}}));
    }

    void deserializeFillsWhatIsMissing_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("platform");
        QTest::newRow("empty") << QJsonObject() << 0 << "OK" << 0;
        QTest::newRow("code only") << QJsonObject{{"error", 1002}} << 1002 << "BUSY" << 0;
        // A field of the wrong type is treated like a missing one, so the code falls back to 0 and
        // the text to "OK".
        QTest::newRow("code not a number") << QJsonObject{{"error", "x"}} << 0 << "OK" << 0;
        // The text is rejected on its own while the code is kept: 4 supplies its name, TIMEOUT, in
        // place of the number 12.
        QTest::newRow("text not a string") << QJsonObject{{"error", 4}, {"text", 12}} << 4 << "TIMEOUT" << 0;
        // An int ends at 2147483647, so 1e12 and -1e12 don't fit. Both become 0 and are not cut
        // down to some other code.
        QTest::newRow("code out of range") << QJsonObject{{"error", 1e12}, {"code", -1e12}} << 0 << "OK" << 0;
        QTest::newRow("full") << QJsonObject{{"error", 3007}, {"text", "Data content is not supported"}, {"code", 404}}
                              << 3007 << "Data content is not supported" << 404;
        // A code without a name is kept as it is and its number becomes the text, so codes from a
        // peer that knows more of them survive.
        QTest::newRow("unknown code") << QJsonObject{{"error", 999}} << 999 << "999" << 0;
    }

    void deserializeFillsWhatIsMissing()
    {
        QFETCH(QJsonObject, json);
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(int, platform);
        const auto [error, ok] = deserialize<Error>(json);
        // True in every row: bad or missing fields are filled in and never make the reading fail.
        QVERIFY(ok);
        QCOMPARE(int(error.errorCode()), code);
        QCOMPARE(error.text(), text);
        QCOMPARE(error.platformErrorCode(), platform);
    }

    void roundTripKeepsAllFields()
    {
        // Quotes in the text and a negative platform code, the values most likely to suffer on the
        // way through JSON.
        const Error original(CONTENT_GONE, QStringLiteral("gone \"away\""), -7);
        const Error back = deserialize<Error>(serialize<QJsonObject>(original).first).first;
        QCOMPARE(back.errorCode(), original.errorCode());
        QCOMPARE(back.text(), original.text());
        QCOMPARE(back.platformErrorCode(), original.platformErrorCode());
    }

    void singleStackTracesToOneLine()
    {
        const TestStack stack(TIMEOUT, 408, QStringLiteral("no answer"));
        QCOMPARE(traceError(stack), QStringLiteral("Error: TIMEOUT Code: 408 Desc.: \"no answer\""));
        // what() gives the same trace as UTF-8 bytes, so it has to be converted back before
        // comparing.
        QCOMPARE(QString::fromUtf8(stack.what()), traceError(stack));
    }

    void threeDeepChainTracesToThreeLines()
    {
        TestStack inner(IO_FAILURE, -2, QStringLiteral("read failed"));
        TestStack middle(CONNECTION_ABORTED, 0, QStringLiteral("socket closed"));
        // Takes a copy, so inner stays usable; the call with std::move below hands over middle
        // together with the sub error it already has. The chain must come out whole either way.
        middle.setSubError(inner);
        TestStack outer(SERVER_ERROR, 500, QStringLiteral("query failed"));
        outer.setSubError(std::move(middle));

        // The outermost error comes first and each cause follows on a line of its own, down to the
        // one that started it.
        const QString expected = QStringLiteral("Error: SERVER_ERROR Code: 500 Desc.: \"query failed\"")
            + QStringLiteral("\n\twhich is cosed by error: Error: CONNECTION_ABORTED Code: 0 Desc.: \"socket closed\"")
            + QStringLiteral("\n\twhich is cosed by error: Error: IO_FAILURE Code: -2 Desc.: \"read failed\"");
        QCOMPARE(traceError(outer), expected);
        QCOMPARE(QString::fromUtf8(outer.what()), expected);
        // Iteration starts at the error itself and not at its first cause: outer, middle and inner
        // make 3.
        QCOMPARE(std::distance(outer.cbegin(), outer.cend()), 3);

        // An Error is a single value, so only the outermost link is taken over; the causes below
        // it are dropped.
        const Error asValue = outer;
        QCOMPARE(asValue.errorCode(), SERVER_ERROR);
        QCOMPARE(asValue.text(), QStringLiteral("query failed"));
        QCOMPARE(asValue.platformErrorCode(), 500);
    }

    void copyTakesTheWholeChainAndItsOwnTrace()
    {
        TestStack outer(FAIL, 1, QStringLiteral("outer"));
        outer.setSubError(TestStack(BUSY, 2, QStringLiteral("inner")));
        const char* firstTrace = outer.what();
        // Copied out now, because the buffer behind what() belongs to outer, which is changed
        // further down.
        const QString trace = QString::fromUtf8(firstTrace);

        TestStack copy(outer);
        // Replaces the cause in outer alone. If the copy shared its links with outer, its trace
        // would now say "replaced" instead of "inner".
        outer.setSubError(TestStack(CANCELED, 3, QStringLiteral("replaced")));
        QVERIFY(copy.hasSubError());
        QCOMPARE(traceError(copy), trace);
        // Compares addresses, not texts: each object keeps its own trace, so the pointer from one
        // doesn't depend on the life of the other.
        QVERIFY(copy.what() != outer.what());
        QCOMPARE(std::next(copy.begin())->errorCode(), BUSY);
        QCOMPARE(std::next(outer.begin())->errorCode(), CANCELED);
    }

    void subErrorMayBeReplacedByItsOwnChild()
    {
        TestStack outer(FAIL, 0, QStringLiteral("outer"));
        TestStack middle(BUSY, 0, QStringLiteral("middle"));
        middle.setSubError(TestStack(CANCELED, 0, QStringLiteral("inner")));
        outer.setSubError(middle);
        // The argument lives inside the very sub error that is being replaced. setSubError has to
        // duplicate it before it releases the old one, or it would read freed memory. The chain
        // goes from outer, middle, inner to outer, inner.
        outer.setSubError(*outer.subError()->subError());
        QCOMPARE(outer.subError()->errorCode(), CANCELED);
        // The link that moved up was the last in the chain, so nothing may hang below it now.
        QVERIFY(!outer.subError()->hasSubError());
    }
};

KV_TEST_MAIN_CORE(TestError)
#include "tst_error.moc"
