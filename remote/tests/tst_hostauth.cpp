/*
 * Runs client and host authenticators against each other and checks the state, reason and key they
 * end with. A scripted service holds two channel ends: the host asks for a token's key on one and
 * for approval on the other, and replies arrive on a later turn of the event loop, so a test waits
 * on a flag before it reads the host's outcome. The host's last message must be taken before the
 * host counts as accepted. The remaining tests cover the channel messages, the portal token
 * validator, tokens inside user names and the readers of session fields.
 */
#include "foundation/common/Identifiers.h"
#include "remote/auth/AccessClientAuthenticator.h"
#include "remote/auth/HostAuthFactories.h"
#include "remote/auth/HostAuthenticators.h"
#include "remote/auth/TokenValidator.h"
#include "remote/auth/VeskClientAuthenticator.h"
#include "remote/helper/SessionFieldReaders.h"
#include "remote/signaling/AuthRemoteInterface.h"
#include "remote/tests/support/FixedAuthenticators.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestMain.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace remote;
using namespace remote::proto;
using signaling::AuthRemoteInterface;

namespace {

const QString kSid = QStringLiteral("sid-1");
// Serves both as the token the client holds and as the key the service reports, so a row fails the
// comparison just by changing one of the two.
const QString kJobToken = QStringLiteral("job-token-of-the-console");

// A scripted authorisation service on the two channel ends: each request is
// answered on a later turn by the script, which may give several answers.
class ScriptedService : public QObject
{
public:
    using Script = std::function<QList<QJsonObject>(const QJsonObject& request)>;

    ScriptedService(Script validate, Script approve) : m_validate(std::move(validate)), m_approve(std::move(approve))
    {
        // Each end has its own script and its own record, and a reply goes back into the end that
        // asked, so a validation answer cannot turn up as an approval.
        connect(&validation, &AuthRemoteInterface::sigSendToHost, this,
                [this](const QJsonObject& request) { answer(&validation, m_validate, request, validations); });
        connect(&approval, &AuthRemoteInterface::sigSendToHost, this,
                [this](const QJsonObject& request) { answer(&approval, m_approve, request, approvals); });
    }

    AuthRemoteInterface validation;
    AuthRemoteInterface approval;
    QList<QJsonObject> validations;
    QList<QJsonObject> approvals;

private:
    // Records the request, then runs the script once and queues each reply separately. The end is
    // the timer's context object, so a reply still queued when that end is destroyed is dropped.
    void answer(AuthRemoteInterface* end, const Script& script, const QJsonObject& request, QList<QJsonObject>& seen)
    {
        seen.append(request);
        for (const QJsonObject& reply : script(request))
            QTimer::singleShot(0, end, [end, reply] { end->sendToClient(reply); });
    }

    Script m_validate;
    Script m_approve;
};

QJsonObject withSid(QJsonObject object, const QString& sid = kSid)
{
    // The object is a by-value copy, so the caller's JSON stays as it was; a sid already in it is
    // replaced.
    object.insert(QStringLiteral("sid"), sid);
    return object;
}

// Runs the turns of a session between the two authenticators until one
// decides; a message that is not finished within the wait leaves the host
// in the state it reached.
void exchange(Authenticator& client, Authenticator& host, int maxTurns = 8)
{
    // The bound stops two authenticators that would go on handing each other messages without
    // deciding.
    for (int turn = 0; turn < maxTurns; ++turn) {
        if (client.state() != Authenticator::MESSAGE_READY)
            return;
        const QJsonObject request = client.GetNextMessage();
        bool done = false;
        host.ProcessMessage(request, [&done] { done = true; });
        // The host may have to ask the service first, so its callback comes on a later turn and
        // the event loop has to run here. A host that has refused has no message ready, which also
        // ends the exchange.
        if (!QTest::qWaitFor([&done] { return done; }, 5000) || host.state() != Authenticator::MESSAGE_READY)
            return;
        const QJsonObject answer = host.GetNextMessage();
        // The client's state is read right below without waiting, so the client has to finish this
        // message inside the call.
        client.ProcessMessage(answer, [] {});
        // The host turns to ACCEPTED when its last message is taken, not when the message becomes
        // ready. Checking after the client has processed that message lets both sides reach their
        // final state.
        if (host.state() == Authenticator::ACCEPTED || client.state() == Authenticator::REJECTED)
            return;
    }
}

QJsonObject status(const QString& value, const QString& reason = QString())
{
    QJsonObject answer = withSid({{"status", value}});
    // Without a reason the field is left out altogether, which the host treats as a case of its
    // own: a plain ok gives accepting reason 3.
    if (!reason.isEmpty())
        answer.insert(QStringLiteral("status_reason"), reason);
    return answer;
}

} // namespace

// The class has no members: each test builds its own service, factory and authenticators, so rows
// do not depend on the order they run in.
class TestHostAuth : public QObject
{
    Q_OBJECT

private slots:
    void veskExchange_data()
    {
        QTest::addColumn<QString>("clientToken");
        QTest::addColumn<QList<QJsonObject>>("validation");
        QTest::addColumn<QList<QJsonObject>>("approval");
        // The two enum-like results travel as int, so the comparisons in veskExchange() cast the
        // state to int first.
        QTest::addColumn<int>("hostState");
        QTest::addColumn<int>("reason"); // rejection reason, or accepting reason when accepted

        const QList<QJsonObject> key{withSid({{"auth-key", kJobToken}})};
        const QList<QJsonObject> ok{status("ok")};
        // The accepting reason follows status_reason: none gives 3, by_user gives 1 and by_timeout
        // gives 2.
        QTest::newRow("approved by rule") << kJobToken << key << ok << int(Authenticator::ACCEPTED) << 3;
        QTest::newRow("approved by the user") << kJobToken << key << QList<QJsonObject>{status("ok", "by_user")}
                                              << int(Authenticator::ACCEPTED) << 1;
        // An approving answer settles nothing and the host goes on waiting; the third answer
        // decides. One approval request covers all three, as the size check in veskExchange()
        // shows.
        QTest::newRow("two approving, then ok by timeout")
            << kJobToken << key
            << QList<QJsonObject>{status("approving"), status("approving"), status("ok", "by_timeout")}
            << int(Authenticator::ACCEPTED) << 2;
        // One validation request gets three replies: a foreign sid, no sid, then the right one.
        // Had the host taken the key "other", the row would end as a refusal with reason 1; had it
        // taken the foreign denial, with reason 4.
        QTest::newRow("answers for other sessions are ignored")
            << kJobToken
            << QList<QJsonObject>{withSid({{"auth-key", "other"}}, "sid-2"), QJsonObject{{"auth-key", "x"}},
                                  key.first()}
            << QList<QJsonObject>{withSid({{"status", "denied"}}, "sid-2"), status("ok")}
            << int(Authenticator::ACCEPTED) << 3;
        // The empty token selects the branch in veskExchange() that sends a message without
        // user-token. The service's answers would pass, so reason 3 comes from the missing token.
        QTest::newRow("no user token") << QString() << key << ok << int(Authenticator::REJECTED) << 3;
        // The key must be spelled with a hyphen. A reply without it gives reason 2, apart from
        // reason 1 for a key that is there but does not match.
        QTest::newRow("auth_key instead of auth-key")
            << kJobToken << QList<QJsonObject>{withSid({{"auth_key", kJobToken}})} << ok << int(Authenticator::REJECTED)
            << 2;
        // The service still reports kJobToken, so the digest the client sends does not match the
        // one made from the reply.
        QTest::newRow("another token") << QStringLiteral("not-the-job-token") << key << ok
                                       << int(Authenticator::REJECTED) << 1;
        // A denial gives reason 4, and the same denial marked by_timeout in the next row gives 5.
        QTest::newRow("denied") << kJobToken << key << QList<QJsonObject>{status("denied")}
                                << int(Authenticator::REJECTED) << 4;
        QTest::newRow("denied by timeout") << kJobToken << key << QList<QJsonObject>{status("denied", "by_timeout")}
                                           << int(Authenticator::REJECTED) << 5;
    }

    void veskExchange()
    {
        QFETCH(QString, clientToken);
        QFETCH(QList<QJsonObject>, validation);
        QFETCH(QList<QJsonObject>, approval);
        QFETCH(int, hostState);
        QFETCH(int, reason);

        // Created before the factory and the authenticators, so the check at the end covers what
        // they log from the start.
        testsupport::LogCapture log;
        // The scripts refer to the fetched lists, which are declared earlier and therefore outlive
        // the service.
        ScriptedService service([&](const QJsonObject&) { return validation; },
                                [&](const QJsonObject&) { return approval; });
        VeskHostAuthFactory factory(&service.validation, &service.approval);
        // This factory makes the host side alone; asking it for the other side yields null, even
        // with a sid.
        QVERIFY(!factory.CreateAuthenticator(withSid({})));
        // The jid given here has to come back in the validation request, which is checked further
        // down.
        auto host = factory.CreateIncomingAuthenticator(withSid({{"jid", "console@kv.test/c"}}));
        QVERIFY(host);
        QCOMPARE(host->state(), Authenticator::WAITING_MESSAGE);
        VeskClientAuthenticator client({{"token", clientToken}});
        if (clientToken.isEmpty()) {
            // The console always sends a token; another peer may not.
            bool done = false;
            host->ProcessMessage({{"auth-method", "twostep_secret_shared"}}, [&done] { done = true; });
            QTRY_VERIFY(done);
        } else {
            exchange(client, *host);
        }

        // For a row that expects a refusal the host may have stopped without a message, so the
        // client's state is looked at in accepted rows alone.
        QCOMPARE(int(host->state()), hostState);
        if (hostState == Authenticator::ACCEPTED) {
            QCOMPARE(client.state(), Authenticator::ACCEPTED);
            QCOMPARE(host->accepting_reason(), reason);
            QVERIFY(host->started());
            // Two empty keys would compare equal on the next line, so this check has to come with
            // it.
            QVERIFY(!host->authKey().isEmpty());
            QCOMPARE(client.authKey(), host->authKey());
            // The token request carries the session's JSON and the token.
            QCOMPARE(service.validations.first().value("jid").toString(), QStringLiteral("console@kv.test/c"));
            // The token itself does not travel: the client sends its SHA-1 digest, and the host
            // passes that digest on to the service.
            QCOMPARE(service.validations.first().value("user-token").toString(), common::getSha1String(kJobToken));
            QCOMPARE(service.approvals.size(), 1);
        } else {
            QCOMPARE(host->rejection_reason(), reason);
        }
        // Neither the token, its digest nor the keys reach the log.
        for (const QString& secret : {kJobToken, common::getSha1String(kJobToken), host->authKey()}) {
            // A refused host may hold no key, and an empty string is found in any text, so it has
            // to be skipped.
            if (!secret.isEmpty())
                QVERIFY2(!log.contains(secret), qPrintable(log.lines().join('\n')));
        }
    }

    // Sends the right digest in upper case. It is refused with reason 1, as a wrong token is, so a
    // client must send the digest in lower-case hex.
    void digestIsComparedInLowerCase()
    {
        ScriptedService service([](const QJsonObject&) { return QList<QJsonObject>{withSid({{"auth-key", kJobToken}})}; },
                                [](const QJsonObject&) { return QList<QJsonObject>{status("ok")}; });
        // The factory is a temporary and gone after this statement, so the authenticator has to
        // work without it.
        auto host = VeskHostAuthFactory(&service.validation, &service.approval).CreateIncomingAuthenticator(withSid({}));
        bool done = false;
        host->ProcessMessage({{"user-token", common::getSha1String(kJobToken).toUpper()},
                              {"auth-method", "twostep_secret_shared"}},
                             [&done] { done = true; });
        QTRY_VERIFY(done);
        QCOMPARE(host->state(), Authenticator::REJECTED);
        QCOMPARE(host->rejection_reason(), 1);
    }

    void oneStep_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("allowed") << true;
        QTest::newRow("refused by default") << false;
    }

    // A message with neither user-token nor auth-method asks for the one-step method, which goes
    // straight to approval. The host takes it when the factory allows it.
    void oneStep()
    {
        QFETCH(bool, allowed);
        // The empty list means a validation request would stay unanswered; the test further checks
        // that none is made.
        ScriptedService service([](const QJsonObject&) { return QList<QJsonObject>{}; },
                                [](const QJsonObject&) { return QList<QJsonObject>{status("ok")}; });
        VeskHostAuthFactory factory(&service.validation, &service.approval);
        QVERIFY(!factory.oneStepAllowed());
        // Set before the authenticator is created, so the new one is made under this setting.
        factory.setOneStepAllowed(allowed);
        auto host = factory.CreateIncomingAuthenticator(withSid({}));
        bool done = false;
        host->ProcessMessage({{"user-info", "hello"}}, [&done] { done = true; });
        QVERIFY(!done); // never inside the call
        QTRY_VERIFY(done);
        QVERIFY(service.validations.isEmpty());
        if (!allowed) {
            QCOMPARE(host->state(), Authenticator::REJECTED);
            // The refusal comes from the host itself: neither of the service's ends has been
            // asked.
            QCOMPARE(host->rejection_reason(), 3);
            QVERIFY(service.approvals.isEmpty());
            return;
        }
        QCOMPARE(service.approvals.size(), 1);
        // Approved, but not yet accepted: the host first has a message to hand over, and taking it
        // below completes the change.
        QCOMPARE(host->state(), Authenticator::MESSAGE_READY);
        const QJsonObject last = host->GetNextMessage();
        QCOMPARE(last.value("auth-method").toString(), QStringLiteral("onestep_secret_dummy"));
        QVERIFY(!last.contains("auth-key"));
        // The message tells the client the reason as well; it is 3 because the scripted ok carries
        // no status_reason.
        QCOMPARE(last.value("accepting-reason").toInt(), 3);
        QCOMPARE(host->state(), Authenticator::ACCEPTED);
    }

    void methodChangeAndMissingInnerAreRefused()
    {
        // The approval script gives no answers, so the host can't be accepted before the second
        // message reaches it.
        ScriptedService service([](const QJsonObject&) { return QList<QJsonObject>{withSid({{"auth-key", kJobToken}})}; },
                                [](const QJsonObject&) { return QList<QJsonObject>{}; });
        VeskHostAuthFactory factory(&service.validation, &service.approval);
        // With one-step allowed, the refusal below can't come from the setting; it comes from
        // changing the method halfway.
        factory.setOneStepAllowed(true);
        auto host = factory.CreateIncomingAuthenticator(withSid({}));
        bool done = false;
        host->ProcessMessage({{"user-token", common::getSha1String(kJobToken)}, {"auth-method", "twostep_secret_shared"}},
                             [&done] { done = true; });
        QTRY_VERIFY(done);
        // Takes the host's first answer so that it goes on to wait for the next message.
        host->GetNextMessage();
        done = false;
        // Without auth-method this has the shape of the one-step message in oneStep(), in the
        // middle of a two-step session.
        host->ProcessMessage({{"user-info", "awaiting-approval"}}, [&done] { done = true; });
        QTRY_VERIFY(done);
        QCOMPARE(host->state(), Authenticator::REJECTED);
        QCOMPARE(host->rejection_reason(), 3);

        // A null validation end leaves nobody to ask for the key. A complete two-step message is
        // then refused with reason 3, and the callback still runs.
        VeskHostAuthenticator bare(nullptr, &service.approval, withSid({}));
        done = false;
        bare.ProcessMessage({{"user-token", "t"}, {"auth-method", "twostep_secret_shared"}}, [&done] { done = true; });
        QTRY_VERIFY(done);
        QCOMPARE(bare.rejection_reason(), 3);
    }

    void accessPair()
    {
        // The password client and its host, with the job token as password.
        ScriptedService service([](const QJsonObject&) { return QList<QJsonObject>{withSid({{"auth-key", kJobToken}})}; },
                                [](const QJsonObject&) { return QList<QJsonObject>{status("approving"), status("ok", "by_user")}; });
        auto host = HostAuthFactory(&service.validation, &service.approval).CreateIncomingAuthenticator(withSid({}));
        // The client's token goes under "password" here, where VeskClientAuthenticator takes it
        // under "token".
        auto client = ClientAuthFactory().CreateAuthenticator({{"password", kJobToken}});
        QVERIFY(!HostAuthFactory(&service.validation, &service.approval).CreateAuthenticator({}));
        exchange(*client, *host);
        QCOMPARE(host->state(), Authenticator::ACCEPTED);
        QCOMPARE(client->state(), Authenticator::ACCEPTED);
        QCOMPARE(host->accepting_reason(), 0); // the access pair names no reason
        QCOMPARE(client->authKey(), host->authKey());

        AccessClientAuthenticator nameless(QJsonObject{});
        // Without a password the client still produces a first message with a user-token; it does
        // not refuse by itself.
        QCOMPARE(nameless.GetNextMessage().value("user-token").toString(),
                 QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
        // The second message is ready without an answer to the first having been processed.
        QCOMPARE(nameless.GetNextMessage(), (QJsonObject{{"user-info", "wait approving"}}));
        // An empty answer carries no decision and is refused with reason 3; the callback may be
        // null.
        nameless.ProcessMessage({}, nullptr);
        QCOMPARE(nameless.rejection_reason(), 3);
    }

    void goneChannelSendsNothing()
    {
        auto validation = std::make_unique<AuthRemoteInterface>();
        AuthRemoteInterface approval;
        VeskHostAuthFactory factory(validation.get(), &approval);
        // Destroyed after the factory got its pointer but before the authenticator is made, so the
        // factory has to notice that the end is gone.
        validation.reset();
        auto host = factory.CreateIncomingAuthenticator(withSid({}));
        bool done = false;
        host->ProcessMessage({{"user-token", "t"}, {"auth-method", "twostep_secret_shared"}}, [&done] { done = true; });
        // Gives a late callback time to show itself; checking at once would prove little.
        QTest::qWait(50);
        QVERIFY(!done);
        // The host stays waiting, unlike the authenticator given a null end directly in
        // methodChangeAndMissingInnerAreRefused(), which refuses.
        QCOMPARE(host->state(), Authenticator::PROCESSING_MESSAGE);
    }

    void fixedOutcomes()
    {
        TrivialAuthenticator trivial(QStringLiteral("shared"), Authenticator::WAITING_MESSAGE);
        trivial.ProcessMessage({{"a", 1}}, nullptr);
        QCOMPARE(trivial.state(), Authenticator::MESSAGE_READY);
        // The answer is the message it was given with shared-info added, so the field "a" comes
        // back unchanged.
        QCOMPARE(trivial.GetNextMessage(), (QJsonObject{{"a", 1}, {"shared-info", "shared"}}));
        QCOMPARE(trivial.state(), Authenticator::ACCEPTED);

        // This constructor takes a reason in place of the shared text. Taking the message is
        // enough to reach the refusal, with no message processed before.
        TrivialAuthenticator refusing(Authenticator::WAITING_MESSAGE, 4);
        refusing.GetNextMessage();
        QCOMPARE(refusing.state(), Authenticator::REJECTED);
        QCOMPARE(refusing.rejection_reason(), 4);

        testsupport::LogCapture log;
        DummyHostAuthenticator dummyHost({}, {});
        DummyClientAuthenticator dummyClient({}, {});
        QCOMPARE(dummyClient.GetNextMessage(), QJsonObject());
        dummyHost.ProcessMessage({}, nullptr);
        const QJsonObject key = dummyHost.GetNextMessage();
        // The client takes the key from the host's message as it stands, so both sides need no
        // service.
        dummyClient.ProcessMessage(key, nullptr);
        QCOMPARE(dummyClient.state(), Authenticator::ACCEPTED);
        QCOMPARE(dummyClient.authKey(), key.value("key").toString());
        QVERIFY(!log.contains(dummyClient.authKey()));
        // A message without a key is refused with reason 3 even after the client has accepted.
        dummyClient.ProcessMessage({}, nullptr);
        QCOMPARE(dummyClient.rejection_reason(), 3);
    }

    void channelMessages()
    {
        // An empty key is replaced by a word. Left empty, the answer would read as a refusal, as
        // the isTokenApproved() checks below show.
        QCOMPARE(AuthRemoteInterface::getApproved("t", ""), (QJsonObject{{"token", "t"}, {"auth_key", "approved"}}));
        QCOMPARE(AuthRemoteInterface::getApproved("t", "k"), (QJsonObject{{"token", "t"}, {"auth_key", "k"}}));
        // A refusal is marked by the absence of auth_key, not by a field of its own.
        QCOMPARE(AuthRemoteInterface::getRejected("t"), (QJsonObject{{"token", "t"}}));
        QVERIFY(!AuthRemoteInterface::isTokenApproved({{"auth_key", ""}}));
        QVERIFY(AuthRemoteInterface::isTokenApproved({{"auth_key", "k"}}));
        QCOMPARE(AuthRemoteInterface::getUserInfo({{"user", "u"}}), QStringLiteral("u"));

        // Two ends piped: the client end's sends leave at the host end and back.
        AuthRemoteInterface service;
        AuthRemoteInterface end;
        // With a direct connection the signals arrive inside the sending call, so the spies can be
        // read without waiting.
        end.bindToHost(&service, Qt::DirectConnection);
        QSignalSpy atService(&service, &AuthRemoteInterface::sigSendToHost);
        QSignalSpy atEnd(&end, &AuthRemoteInterface::sigSendToClient);
        end.validateUserInfo("t", "alice");
        QCOMPARE(atService.size(), 1);
        QCOMPARE(atService.first().first().toJsonObject(), (QJsonObject{{"token", "t"}, {"user", "alice"}}));
        service.sendToClient({{"token", "t"}});
        QCOMPARE(atEnd.size(), 1);
    }

    void portalTokenValidator_data()
    {
        QTest::addColumn<QJsonObject>("message");
        QTest::addColumn<QJsonObject>("request");
        QTest::addColumn<QJsonObject>("answer");
        // An empty secret is a real outcome, as in the row "no key", so the absence of a signal
        // needs a mark of its own.
        QTest::addColumn<QString>("secret"); // "-" for no signal

        QTest::newRow("plain") << QJsonObject{{"x", 1}} << QJsonObject{{"token", "t"}}
                               << QJsonObject{{"token", "t"}, {"auth_key", "s"}} << "s";
        // The shared-info of the message goes to the service as auth_key; without it the request
        // holds just the token.
        QTest::newRow("shared info") << QJsonObject{{"shared-info", "i"}}
                                     << QJsonObject{{"token", "t"}, {"auth_key", "i"}}
                                     << QJsonObject{{"token", "t"}, {"auth_key", "s"}} << "s";
        QTest::newRow("no key") << QJsonObject{} << QJsonObject{{"token", "t"}} << QJsonObject{{"token", "t"}} << "";
        // A reply for token "u" does not settle the request for "t", so no signal comes.
        QTest::newRow("another token") << QJsonObject{} << QJsonObject{{"token", "t"}}
                                       << QJsonObject{{"token", "u"}, {"auth_key", "s"}} << "-";
    }

    void portalTokenValidator()
    {
        QFETCH(QJsonObject, message);
        QFETCH(QJsonObject, request);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, secret);
        AuthRemoteInterface service;
        QList<QJsonObject> requests;
        connect(&service, &AuthRemoteInterface::sigSendToHost, this, [&](const QJsonObject& r) {
            requests.append(r);
            service.sendToClient(answer); // at once: still taken on a later turn
        });
        PortalTokenValidator validator(&service);
        QSignalSpy validated(&validator, &TokenValidator::sigTokenValidated);
        validator.ValidateThirdPartyToken(message, "t");
        QCOMPARE(requests.size(), 0); // queued towards the service
        QTRY_COMPARE(requests.size(), 1);
        QCOMPARE(requests.first(), request);
        if (secret == "-") {
            // The signal would come on a later turn, so the loop runs for a while before its
            // absence is checked.
            QTest::qWait(30);
            QCOMPARE(validated.size(), 0);
            return;
        }
        QTRY_COMPARE(validated.size(), 1);
        // The signal hands back the message the caller passed in, not the request built from it.
        QCOMPARE(validated.first().at(0).toJsonObject(), message);
        QCOMPARE(validated.first().at(1).toString(), secret);
    }

    // A token is a run of exactly 32 or 40 letters and digits between a hyphen and a dot; other
    // names give an empty string. The rows with 31 and 41 characters test both sides of the
    // limits.
    void tokenInUserName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("token");
        const QString t32(32, 'a');
        // 39 letters and one digit make 40, and show that upper case and digits count too.
        const QString t40 = QString(39, 'B') + "9";
        QTest::newRow("32") << "device-" + t32 + ".kv.test" << t32;
        QTest::newRow("40") << "x-" + t40 + ".y" << t40;
        QTest::newRow("31") << "device-" + QString(31, 'a') + ".kv" << QString();
        QTest::newRow("41") << "device-" + QString(41, 'a') + ".kv" << QString();
        // Both parts would qualify by themselves; the last one wins.
        QTest::newRow("later of two") << "a-" + t32 + ".b-" + t40 + ".c" << t40;
        QTest::newRow("no dot") << "device-" + t32 << QString();
        // 31 letters and an underscore make 32 characters, so it is the underscore that rules the
        // name out, not the length.
        QTest::newRow("punctuation") << "device-" + QString(31, 'a') + "_.kv" << QString();
    }

    void tokenInUserName()
    {
        QFETCH(QString, name);
        QFETCH(QString, token);
        QCOMPARE(ExtractTokenFromQadUsername(name), token);
    }

    void sessionFields()
    {
        // Whole seconds in UTC, since Qt::ISODate writes no milliseconds and the value must
        // survive the trip through text.
        const QDateTime time(QDate(2026, 12, 26), QTime(18, 30, 5), Qt::UTC);
        const QJsonObject json{{"guid", "g"}, {"sid", "s"}, {"jid", "j"}, {"token", "t"}, {"user", "u"},
                               {"time", time.toString(Qt::ISODate)}, {"duration", "1234567890123"}, {"state", 5},
                               {"type", 3}, {"error", 9}, {"con_state", 2}, {"con_active", true}};
        QCOMPARE(helper::getGuid(json), QStringLiteral("g"));
        QCOMPARE(helper::getSid(json), QStringLiteral("s"));
        QCOMPARE(helper::getJid(json), QStringLiteral("j"));
        QCOMPARE(helper::getToken(json), QStringLiteral("t"));
        QCOMPARE(helper::getUser(json), QStringLiteral("u"));
        QCOMPARE(helper::getTime(json), time);
        // The duration is text in the JSON, and this value needs more than 32 bits.
        QCOMPARE(helper::getDuration(json), Q_INT64_C(1234567890123));
        QCOMPARE(helper::getState(json), 5);
        QCOMPARE(helper::getType(json), 3);
        QCOMPARE(helper::getError(json), 9);
        QCOMPARE(helper::getConnectionState(json), 2);
        QVERIFY(helper::getConnectionActivity(json));

        testsupport::LogCapture log;
        // Each field has the wrong JSON type: a number for text, text for a number, a number for a
        // bool. The readers fall back to an empty or zero value and do not convert.
        const QJsonObject wrong{{"duration", 42}, {"sid", 7}, {"state", "5"}, {"con_active", 1}};
        QCOMPARE(helper::getDuration(wrong), Q_INT64_C(0));
        QVERIFY(log.contains(QStringLiteral("getStringChecked field:duration, json:{")));
        QVERIFY(helper::getSid(wrong).isEmpty());
        QCOMPARE(helper::getState(wrong), 0);
        QVERIFY(!helper::getConnectionActivity(wrong));
        QVERIFY(!helper::getTime(wrong).isValid());
        // Text that is a number only in part gives 0, not 12.
        QCOMPARE(helper::getDuration({{"duration", "12x"}}), Q_INT64_C(0));
    }
};

KV_TEST_MAIN_CORE(TestHostAuth)
#include "tst_hostauth.moc"
