/*
 * Table test of sessionClosing(), which turns a session error into what the window and its
 * transfers are told when the session ends. Each row of closing_data() holds an error and the four
 * expected results: state, text, transfer code and whether it is shown as closed. Qt Test runs
 * closing() once per row and fetches the columns by name and type, so both functions must agree on
 * them.
 */
#include "filemanager/controller/SessionClosing.h"
#include "testsupport/TestMain.h"

#include <QTest>

using namespace remote::proto;

class TestSessionClosing : public QObject
{
    Q_OBJECT
private slots:
    void closing_data();
    void closing();
};

void TestSessionClosing::closing_data()
{
    const QString network = "Disconnected. Session has been interrupted due to the network error.";
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("asClosed");
    QTest::newRow("peer offline") << int(PEER_IS_OFFLINE) << 7 << network << int(remote::base::EXPIRED) << false;
    QTest::newRow("channel") << int(CHANNEL_CONNECTION_ERROR) << 7 << network << int(remote::base::FAIL) << false;
    QTest::newRow("signaling") << int(SIGNALING_ERROR) << 7 << network << int(remote::base::FAIL) << false;
    QTest::newRow("signaling timeout") << int(SIGNALING_TIMEOUT) << 7 << network << int(remote::base::FAIL) << false;
    // The only row with state 0. This row and the session timeout expect asClosed to be true; the
    // others expect false.
    QTest::newRow("end session") << int(END_SESSION) << 0
                                 << "Disconnected. Endpoint user has terminated the session."
                                 << int(remote::base::CANCELED) << true;
    QTest::newRow("session timeout") << int(SESSION_TIMEOUT) << 7
                                     << "Disconnected. Remote session expired due to inactivity timeout"
                                     << int(remote::base::TIMEOUT) << true;
    QTest::newRow("no error") << int(OK) << 7 << "Disconnected" << int(remote::base::CANCELED) << false;
    QTest::newRow("rejected") << int(SESSION_REJECTED) << 7 << "Disconnected" << int(remote::base::CANCELED) << false;
    // A bare number, cast to SessionError in closing(). It expects the same fields as OK and
    // SESSION_REJECTED: state 7, plain "Disconnected" and CANCELED.
    QTest::newRow("unknown value") << 99 << 7 << "Disconnected" << int(remote::base::CANCELED) << false;
}

void TestSessionClosing::closing()
{
    QFETCH(int, error);
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(bool, asClosed);
    const SessionClosing closing = sessionClosing(SessionError(error));
    QCOMPARE(closing.state, state);
    QCOMPARE(closing.text, text);
    QCOMPARE(int(closing.transferCode), code);
    QCOMPARE(closing.shownAsClosed, asClosed);
}

KV_TEST_MAIN(TestSessionClosing)
#include "tst_sessionclosing.moc"
