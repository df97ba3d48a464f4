/*
 * Plays the other side for a VeskClientAuthenticator: the tests take its outgoing messages, hand
 * it answers as JSON objects and look at the state, key and reasons that result. A digest of the
 * token goes out first and approval requests follow, until an answer accepts or rejects.
 * Completion callbacks come from the event loop and not from ProcessMessage, so a test has to let
 * the loop run before it can judge them. The log test diverts Qt's messages into a list shared by
 * the whole file.
 */
#include "remote/auth/VeskClientAuthenticator.h"
#include "testsupport/TestMain.h"

#include <QRegularExpression>
#include <QtTest>

using namespace remote::proto;

namespace {
// Filled while collect is the installed message handler. It outlives a single test, so a test that
// installs collect clears it first.
QStringList g_logged;
void collect(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_logged.append(text);
}

const QString kToken = QStringLiteral("job-token-secret-91");
} // namespace

class TestAuthenticator : public QObject
{
    Q_OBJECT

private slots:
    void firstMessageCarriesDigestThenApprovalTurns()
    {
        VeskClientAuthenticator auth(QJsonObject{{"token", kToken}});
        QCOMPARE(auth.state(), Authenticator::MESSAGE_READY);
        QVERIFY(!auth.started());

        const QJsonObject first = auth.GetNextMessage();
        QCOMPARE(first.keys(), (QStringList{"auth-method", "user-token"}));
        QCOMPARE(first.value("auth-method").toString(), QStringLiteral("twostep_secret_shared"));
        const QString userToken = first.value("user-token").toString();
        // Forty hex digits hold a 160-bit digest.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{40}$")).match(userToken).hasMatch());
        QVERIFY(!userToken.contains(kToken));
        QVERIFY(auth.started());

        const QJsonObject second = auth.GetNextMessage();
        QCOMPARE(second, (QJsonObject{{"user-info", "awaiting-approval"}, {"auth-method", "twostep_secret_shared"}}));

        // A reset goes back to the first step, where the digest comes out as before. Together with
        // the second instance below this shows that nothing which changes per call or per object
        // is mixed into it.
        auth.resetAuthenticator();
        QCOMPARE(auth.state(), Authenticator::MESSAGE_READY);
        QCOMPARE(auth.GetNextMessage().value("user-token").toString(), userToken);

        VeskClientAuthenticator same(QJsonObject{{"token", kToken}});
        QCOMPARE(same.GetNextMessage().value("user-token").toString(), userToken);
    }

    // The state travels as int because a column type must be known to QMetaType, which a plain
    // enum is not by itself.
    void decisions_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("accepting");
        QTest::addColumn<int>("rejection");
        QTest::newRow("key") << QJsonObject{{"auth-key", "k1"}, {"accepting-reason", 3}} << int(Authenticator::ACCEPTED)
                             << "k1" << 3 << 0;
        QTest::newRow("key and user-info") << QJsonObject{{"auth-key", "k2"}, {"user-info", "x"}}
                                           << int(Authenticator::ACCEPTED) << "k2" << 0 << 0;
        // A reason that is not a whole JSON number counts as 0 and does not spoil the acceptance:
        // both "2" as text and 1.5 end in ACCEPTED with reason 0.
        QTest::newRow("reason as text") << QJsonObject{{"auth-key", "k3"}, {"accepting-reason", "2"}}
                                        << int(Authenticator::ACCEPTED) << "k3" << 0 << 0;
        QTest::newRow("reason not whole") << QJsonObject{{"auth-key", "k4"}, {"accepting-reason", 1.5}}
                                          << int(Authenticator::ACCEPTED) << "k4" << 0 << 0;
        // An empty key counts as no key. The user-info beside it keeps the exchange open, so the
        // next message may be fetched; the two rows below have neither a usable key nor user-info
        // and end in REJECTED with reason 3.
        QTest::newRow("empty key, user-info") << QJsonObject{{"auth-key", ""}, {"user-info", "asking"}}
                                              << int(Authenticator::MESSAGE_READY) << "" << 0 << 0;
        QTest::newRow("empty object") << QJsonObject() << int(Authenticator::REJECTED) << "" << 0 << 3;
        QTest::newRow("key not text") << QJsonObject{{"auth-key", 5}} << int(Authenticator::REJECTED) << "" << 0 << 3;
    }

    void decisions()
    {
        QFETCH(QJsonObject, answer);
        VeskClientAuthenticator auth(QJsonObject{{"token", kToken}});
        auth.GetNextMessage();
        bool completed = false;
        auth.ProcessMessage(answer, [&] { completed = true; });
        QVERIFY2(!completed, "completion must not run inside ProcessMessage");
        QFETCH(int, state);
        QCOMPARE(int(auth.state()), state);
        QFETCH(QString, key);
        QCOMPARE(auth.authKey(), key);
        QFETCH(int, accepting);
        QCOMPARE(auth.accepting_reason(), accepting);
        QFETCH(int, rejection);
        QCOMPARE(auth.rejection_reason(), rejection);
        // Unlike after the first message, started() is false again once an answer is processed,
        // even in the row that goes on.
        QVERIFY(!auth.started());
        QTRY_VERIFY(completed);
    }

    void completionDroppedWhenAuthenticatorIsGone()
    {
        bool completed = false;
        {
            // The inner scope destroys the authenticator while its completion is still pending;
            // the flag lives outside and can be read afterwards.
            VeskClientAuthenticator auth({});
            auth.ProcessMessage(QJsonObject{{"auth-key", "k"}}, [&] { completed = true; });
        }
        // Without a turn of the event loop the flag would stay false even if the pending call
        // survived.
        QTest::qWait(20);
        QVERIFY(!completed);
    }

    void logsLeaveTokenAndKeyOut()
    {
        g_logged.clear();
        const auto previous = qInstallMessageHandler(collect);
        VeskClientAuthenticator auth(QJsonObject{{"token", kToken}});
        const QString userToken = auth.GetNextMessage().value("user-token").toString();
        auth.ProcessMessage(QJsonObject{{"auth-key", "key-secret-55"}}, {});
        // Put back before the first check, since a failing QCOMPARE returns at once and would
        // leave collect installed for the tests that follow.
        qInstallMessageHandler(previous);
        // One line each way proves that something was logged; with an empty list the loop below
        // would pass without checking anything.
        QCOMPARE(g_logged.filter("VeskClientAuthenticator: out=").size(), 1);
        QCOMPARE(g_logged.filter("VeskClientAuthenticator: in=").size(), 1);
        for (const QString& line : qAsConst(g_logged)) {
            QVERIFY2(!line.contains(userToken) && !line.contains(kToken) && !line.contains("key-secret-55"),
                     qPrintable(line));
        }
    }

    void namesAndKeys()
    {
        QCOMPARE(Authenticator::stateName(Authenticator::State(7)), "INVALID_STATE");
        QCOMPARE(Authenticator::stateName(Authenticator::PROCESSING_MESSAGE), "PROCESSING_MESSAGE");
        const QString one = Authenticator::generateKey();
        QCOMPARE(one.size(), 40);
        QVERIFY(one != Authenticator::generateKey());
        VeskClientAuthFactory factory;
        QVERIFY(factory.CreateAuthenticator({}));
        QVERIFY(!factory.CreateIncomingAuthenticator({}));
    }
};

KV_TEST_MAIN_CORE(TestAuthenticator)
#include "tst_authenticator.moc"
