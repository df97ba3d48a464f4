// The relay checks of check_turn against a scripted STUN responder and a
// real coturn, through the front object the receiver owns.

#include "signalling/hostcommands/QadStun.h"
#include "testsupport/StunResponder.h"
#include "testsupport/TestMain.h"
#include "testsupport/TurnServer.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QSignalSpy>
#include <QXmppStun.h>

#include <memory>

using testsupport::StunResponder;
using testsupport::TurnServer;
using Script = StunResponder::Script;

// Runs STUN and TURN checks through QadStun against local servers, then compares the emitted JSON,
// the log text inside it and the requests the server recorded. A test starts a server, starts a
// check with a request id, waits until the matching spy has enough results and reads them by
// index. Refusals arrive before the start call returns, while network results need the event loop.
// Servers are declared before the Checks object, so they outlive the QadStun that talks to them.
// The metatype declaration lets a script travel in a QVariant, which test data columns require,
// and it has to stand outside any namespace.
Q_DECLARE_METATYPE(StunResponder::Script)

namespace {

// An upper limit, not a delay: waits end as soon as their condition holds. It must stay above the
// time a check needs to give up on a silent server, which is at least 4500 ms in the busy test.
constexpr int kWaitMs = 15000;
// The two values of the type column; they select both the check to start and the spy to read.
const QString kStun = QStringLiteral("stun");
const QString kTurn = QStringLiteral("turn");

// The id is the one field set, and it comes back in the second signal argument, which ties a
// result to its request.
QadCommandIq requestWithId(const QString& id)
{
    QadCommandIq iq;
    iq.setId(id);
    return iq;
}

// One QadStun and the results it emitted, each with the id of its request.
class Checks
{
public:
    // The spies are connected before a check can start, so a result emitted inside start() is
    // recorded too.
    Checks()
        : m_stunResults(&m_stun, &QadStun::sigStunResolveResult)
        , m_turnResults(&m_stun, &QadStun::sigAllocateResult)
    {
    }

    // The port is a short, so one above 32767 arrives negative: 40000 becomes -25536. The tests
    // still expect the reported port to equal the server's unsigned one. A type other than kStun
    // starts the TURN check.
    void start(const QString& type, const QString& ip, short port, const QString& id,
               const QString& user = QString(), const QString& password = QString())
    {
        if (type == kStun)
            m_stun.checkStun(ip, port, user, password, requestWithId(id));
        else
            m_stun.checkTurn(ip, port, user, password, requestWithId(id));
    }

    QSignalSpy& results(const QString& type) { return type == kStun ? m_stunResults : m_turnResults; }
    int count(const QString& type) { return results(type).count(); }
    // Counts run from the construction of the object, so waiting for a second result means passing
    // 2. The wait runs the event loop, which lets results from the network come in, and returns
    // false when the time is up.
    bool waitForCount(const QString& type, int count)
    {
        return QTest::qWaitFor([&] { return results(type).count() >= count; }, kWaitMs);
    }
    // The index must be below count(type), so wait or check the count first. Results stand in the
    // order they were emitted, which can differ from the order of the starts.
    QJsonObject result(const QString& type, int index) { return results(type).at(index).at(0).toJsonObject(); }
    QString requestId(const QString& type, int index)
    {
        // If the argument were not a QadCommandIq, value() would return a default one, and the
        // comparison of ids would fail.
        return results(type).at(index).at(1).value<QadCommandIq>().id();
    }

private:
    // Must stay above the spies: members are constructed in this order, and the spies connect to
    // m_stun.
    QadStun m_stun;
    QSignalSpy m_stunResults;
    QSignalSpy m_turnResults;
};

// Returns null when the server cannot start. QVERIFY leaves a function without a return value, so
// it cannot be used here and the callers test the pointer themselves.
std::unique_ptr<StunResponder> responder(Script script)
{
    auto server = std::make_unique<StunResponder>();
    if (!server->start(script))
        return nullptr;
    return server;
}

// The two checks report the same facts under different keys; this picks the key for the type, so
// one test body serves both.
QString fieldsOf(const QString& type, const char* stunName, const char* turnName)
{
    return QLatin1String(type == kStun ? stunName : turnName);
}

} // namespace

class TestRelayCheck : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy can store an argument only if its type is registered, so this has to run before
    // the first Checks object is made.
    void initTestCase() { qRegisterMetaType<QadCommandIq>(); }

    void addressesThatAreNoServerAreRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("ip");
        // A host name, multicast in IPv4, IPv6 and IPv4-mapped form, the unspecified addresses,
        // broadcast and an empty string. Each is tried with both types, which makes 16 rows.
        const QStringList addresses{QStringLiteral("foo.invalid"), QStringLiteral("224.0.0.1"),
                                    QStringLiteral("ff02::1"),     QStringLiteral("::ffff:224.0.0.1"),
                                    QStringLiteral("0.0.0.0"),     QStringLiteral("::"),
                                    QStringLiteral("255.255.255.255"), QString()};
        for (const QString& type : {kStun, kTurn})
            for (const QString& ip : addresses)
                QTest::addRow("%s %s", qPrintable(type), qPrintable(ip)) << type << ip;
    }

    void addressesThatAreNoServerAreRefusedAtOnce()
    {
        QFETCH(QString, type);
        QFETCH(QString, ip);
        Checks checks;
        checks.start(type, ip, 0, QStringLiteral("r1"));
        // There is no wait before this, so the refusal has to be emitted before start() returns.
        QCOMPARE(checks.count(type), 1);
        QCOMPARE(checks.requestId(type, 0), QStringLiteral("r1"));
        // No worker ran: no mapped or relayed fields, no log.
        QCOMPARE(checks.result(type, 0), (QJsonObject{{fieldsOf(type, "stunHost", "turnHost"), ""},
                                                      {fieldsOf(type, "stunPort", "turnPort"), 3478},
                                                      {"error", "bad ip: " + ip},
                                                      {"log", ""}}));
    }

    void portZeroChecksTheStandardPort_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("stun") << kStun;
        QTest::newRow("turn") << kTurn;
    }

    // The server must have seen a request, which shows that 3478 is the port contacted and not
    // just the port reported.
    void portZeroChecksTheStandardPort()
    {
        QFETCH(QString, type);
        StunResponder server;
        // Needs the standard port to be free on the address the responder picks, so that address
        // is read back from the server instead of being assumed.
        QVERIFY(server.startOnStandardPort(Script::BothAddresses));
        Checks checks;
        checks.start(type, server.address().toString(), 0, QStringLiteral("p1"));
        QVERIFY(checks.waitForCount(type, 1));
        const QJsonObject result = checks.result(type, 0);
        QCOMPARE(result.value("error").toString(), QString());
        QCOMPARE(result.value(fieldsOf(type, "stunHost", "turnHost")).toString(), server.address().toString());
        QCOMPARE(result.value(fieldsOf(type, "stunPort", "turnPort")).toInt(), 3478);
        QVERIFY(!server.requests().isEmpty());
    }

    void scriptedStunAnswers_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("mapped");
        // Compared with distinctRequests(), since STUN over UDP may send the same request more
        // than once.
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("logLine");

        QTest::newRow("both addresses") << Script::BothAddresses << "" << true << 1 << "STUN packet from";
        QTest::newRow("xor only") << Script::XorOnly << "" << true << 1 << "XOR-MAPPED-ADDRESS";
        // An answer that brings no mapped address counts as a failed check.
        QTest::newRow("no address") << Script::NoAddress << "stun bind fail" << false << 1
                                    << "Bind did not yield a valid mapped address\n";
        // The same realm again: no second retry.
        QTest::newRow("401 for ever") << Script::ChallengeForever << "stun bind fail" << false << 2
                                      << "Binding failed: 401 Unauthorized\n";
        // An error other than the 401 challenge ends the check after one request.
        QTest::newRow("error 420") << Script::Error420 << "stun bind fail" << false << 1
                                   << "Binding failed: 420 Unknown Attribute\n";
        // Neither the 0x40 datagram nor the answer from another port (both
        // with a wrong mapped port) reaches the transaction.
        QTest::newRow("not stun first") << Script::NoiseFirst << "" << true << 1 << "STUN packet from";
        QTest::newRow("other port first") << Script::OtherPortFirst << "" << true << 1 << "STUN packet from";
    }

    void scriptedStunAnswers()
    {
        QFETCH(Script, script);
        QFETCH(QString, error);
        QFETCH(bool, mapped);
        QFETCH(int, requests);
        QFETCH(QString, logLine);
        auto server = responder(script);
        QVERIFY(server);
        Checks checks;
        checks.start(kStun, QStringLiteral("127.0.0.1"), short(server->port()), QStringLiteral("s1"));
        QVERIFY(checks.waitForCount(kStun, 1));
        const QJsonObject result = checks.result(kStun, 0);
        const QString log = result.value("log").toString();
        QCOMPARE(checks.requestId(kStun, 0), QStringLiteral("s1"));
        QCOMPARE(result.value("error").toString(), error);
        QCOMPARE(result.value("stunHost").toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(result.value("stunPort").toInt(), int(server->port()));
        QCOMPARE(result.value("mappedHost").toString(), mapped ? QStringLiteral("127.0.0.1") : QString());
        // The expected port is the client port the server saw on the first request, so the check
        // must report what was really mapped. A failed check reports 0 and an empty host.
        QCOMPARE(result.value("mappedPort").toInt(), mapped ? int(server->requests().at(0).clientPort) : 0);
        QVERIFY2(log.contains(logLine), qPrintable(log));
        // The log must open with the line for the first packet sent, so nothing may be written
        // before it.
        QVERIFY(log.startsWith(QStringLiteral("STUN packet to 127.0.0.1 port %1\n").arg(server->port())));
        QCOMPARE(server->distinctRequests().size(), requests);
        // Only the datagrams that are no answer carry the wrong port.
        QVERIFY(!log.contains(QStringLiteral("MAPPED-ADDRESS 127.0.0.1 %1\n").arg(server->otherPortMappedPort())));
    }

    void challengeIsAnsweredOnceWithTheLongTermKey_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("error");
        QTest::newRow("right password") << "s3cr3t-pass" << "";
        QTest::newRow("wrong password") << "wrong-pass" << "stun bind fail";
    }

    // The first request goes out unsigned, and the 401 supplies the realm and nonce for a second,
    // signed one. With a wrong password that second request fails too, and the count of 2 shows
    // that no third follows.
    void challengeIsAnsweredOnceWithTheLongTermKey()
    {
        QFETCH(QString, password);
        QFETCH(QString, error);
        auto server = responder(Script::ChallengeThenSuccess);
        QVERIFY(server);
        server->setCredentials(QStringLiteral("kvuser"), QStringLiteral("s3cr3t-pass"));
        Checks checks;
        checks.start(kStun, QStringLiteral("127.0.0.1"), short(server->port()), QStringLiteral("c1"),
                     QStringLiteral("kvuser"), password);
        QVERIFY(checks.waitForCount(kStun, 1));
        const QJsonObject result = checks.result(kStun, 0);
        QCOMPARE(result.value("error").toString(), error);

        const auto requests = server->distinctRequests();
        QCOMPARE(requests.size(), 2);
        QVERIFY(!requests.at(0).hasIntegrity);
        QVERIFY(requests.at(1).hasIntegrity);
        // The server judges the signature by its own password, so it is valid just in the row that
        // expects no error.
        QCOMPARE(requests.at(1).integrityValid, error.isEmpty());
        QCOMPARE(requests.at(1).username, QStringLiteral("kvuser"));
        QCOMPARE(requests.at(1).realm, server->realm());
        QVERIFY(!requests.at(1).nonce.isEmpty());
        // The signed request is a new STUN transaction and needs its own id; resending under the
        // old one would make it look like a repeat.
        QVERIFY(requests.at(1).id != requests.at(0).id);

        const QString log = result.value("log").toString();
        // The STUN long-term key is the MD5 of user:realm:password. It is as good as the password
        // for signing requests, so the log may contain neither, whatever the letter case of the
        // hex digits.
        const QByteArray key = QCryptographicHash::hash("kvuser:" + server->realm().toUtf8() + ":" + password.toUtf8(),
                                                        QCryptographicHash::Md5);
        QVERIFY(!log.contains(password));
        QVERIFY(!log.contains(QString::fromLatin1(key.toHex()), Qt::CaseInsensitive));
    }

    // One check of each kind may run at a time. The first STUN check hangs on a silent server, a
    // second is refused, and a TURN check completes meanwhile.
    void secondCheckOfAKindIsBusyWhileChecksOfBothKindsRun()
    {
        auto silent = responder(Script::Silence);
        auto turn = responder(Script::BothAddresses);
        QVERIFY(silent && turn);
        Checks checks;
        QElapsedTimer clock;
        clock.start();
        checks.start(kStun, QStringLiteral("127.0.0.1"), short(silent->port()), QStringLiteral("first"));
        checks.start(kStun, QStringLiteral("127.0.0.1"), short(silent->port()), QStringLiteral("second"));
        // The refusal comes at once and so takes index 0, ahead of the check that was started
        // first.
        QCOMPARE(checks.count(kStun), 1);
        QCOMPARE(checks.requestId(kStun, 0), QStringLiteral("second"));
        // The whole object is compared: a busy answer has no host, port or log.
        QCOMPARE(checks.result(kStun, 0), (QJsonObject{{"error", "busy"}}));

        // The TURN check goes its own way meanwhile.
        checks.start(kTurn, QStringLiteral("127.0.0.1"), short(turn->port()), QStringLiteral("turn"));
        QVERIFY(checks.waitForCount(kTurn, 1));
        QCOMPARE(checks.requestId(kTurn, 0), QStringLiteral("turn"));
        QCOMPARE(checks.result(kTurn, 0).value("turnRelayedPort").toInt(), int(turn->relayedPort()));
        // Still 1, so the hanging STUN check had not ended when the TURN result came and the two
        // did overlap.
        QCOMPARE(checks.count(kStun), 1);

        QVERIFY(checks.waitForCount(kStun, 2));
        // The lower limit shows that the check waited for an answer and did not fail early for
        // another reason.
        QVERIFY2(clock.elapsed() >= 4500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(checks.requestId(kStun, 1), QStringLiteral("first"));
        const QJsonObject timedOut = checks.result(kStun, 1);
        QCOMPARE(timedOut.value("error").toString(), QStringLiteral("connect timeout"));
        // Comparing JSON values and not converted ones proves that the keys are present: after a
        // timeout they are empty and 0, whereas a refused check leaves them out.
        QCOMPARE(timedOut.value("mappedHost"), QJsonValue(QString()));
        QCOMPARE(timedOut.value("mappedPort"), QJsonValue(0));
        QVERIFY(timedOut.value("log").toString().startsWith(QStringLiteral("STUN packet to")));
    }

    // Both checks use one QadStun, the first failing so that its log has a telling line. It also
    // shows that a new check is accepted as soon as the result of the last one is in; otherwise
    // the second would be busy and have no log.
    void logIsNotCarriedIntoTheNextCheck()
    {
        auto failing = responder(Script::NoAddress);
        auto working = responder(Script::BothAddresses);
        QVERIFY(failing && working);
        Checks checks;
        checks.start(kStun, QStringLiteral("127.0.0.1"), short(failing->port()), QStringLiteral("a"));
        QVERIFY(checks.waitForCount(kStun, 1));
        checks.start(kStun, QStringLiteral("127.0.0.1"), short(working->port()), QStringLiteral("b"));
        QVERIFY(checks.waitForCount(kStun, 2));
        const QString first = checks.result(kStun, 0).value("log").toString();
        const QString second = checks.result(kStun, 1).value("log").toString();
        QVERIFY(first.contains(QStringLiteral("port %1\n").arg(failing->port())));
        QVERIFY(second.contains(QStringLiteral("port %1\n").arg(working->port())));
        // The newline ends the number, so port 5000 is not found inside port 50001.
        QVERIFY(!second.contains(QStringLiteral("port %1\n").arg(failing->port())));
        QVERIFY(!second.contains(QStringLiteral("Bind did not yield")));
    }

    void allocationRoundsAndRelease_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("allocates");
        // One Allocate is enough when the server asks for no credentials. A 401 adds a signed
        // second, and a stale nonce adds a third with the new nonce.
        QTest::newRow("no credentials asked") << Script::BothAddresses << "" << 1;
        QTest::newRow("401 then success") << Script::ChallengeThenSuccess << "" << 2;
        QTest::newRow("stale nonce once") << Script::StaleNonceThenSuccess << "" << 3;
        // A second stale nonce is not followed by another attempt, so the count stays at 3.
        QTest::newRow("stale nonce again") << Script::StaleNonceForever << "connect fail" << 3;
        QTest::newRow("401 for ever") << Script::ChallengeForever << "connect fail" << 2;
        QTest::newRow("error 420") << Script::Error420 << "connect fail" << 1;
        QTest::newRow("no relayed address") << Script::NoAddress << "connect fail" << 1;
    }

    void allocationRoundsAndRelease()
    {
        QFETCH(Script, script);
        QFETCH(QString, error);
        QFETCH(int, allocates);
        auto server = responder(script);
        QVERIFY(server);
        Checks checks;
        checks.start(kTurn, QStringLiteral("127.0.0.1"), short(server->port()), QStringLiteral("t1"),
                     QStringLiteral("kvstun"), QStringLiteral("kvstunpass"));
        QVERIFY(checks.waitForCount(kTurn, 1));
        const QJsonObject result = checks.result(kTurn, 0);
        QCOMPARE(result.value("error").toString(), error);
        QCOMPARE(result.value("turnRelayedHost").toString(), error.isEmpty() ? QStringLiteral("127.0.0.1") : QString());
        QCOMPARE(result.value("turnRelayedPort").toInt(), error.isEmpty() ? int(server->relayedPort()) : 0);

        // The recorded requests can include the Refresh that frees the allocation, so Allocates
        // are counted by method.
        const auto isAllocate = [](const StunResponder::Request& r) { return r.method == QXmppStunMessage::Allocate; };
        const auto requests = server->distinctRequests();
        QCOMPARE(int(std::count_if(requests.cbegin(), requests.cend(), isAllocate)), allocates);
        for (const auto& request : requests)
            if (request.hasIntegrity)
                QVERIFY(request.integrityValid);
        // A failed check holds no allocation, so there is no release to wait for.
        if (!error.isEmpty())
            return;
        // A held allocation is freed on the server once the check has ended.
        QVERIFY(QTest::qWaitFor([&] { return server->requests().last().method == QXmppStunMessage::Refresh; },
                                kWaitMs));
        const auto refresh = server->requests().last();
        // In TURN a Refresh with lifetime 0 deletes the allocation.
        QCOMPARE(refresh.lifetime, 0);
        // The release is signed just when the server had asked for credentials: with 1 Allocate it
        // goes out unsigned, with 2 or 3 it is signed.
        QCOMPARE(refresh.hasIntegrity, allocates > 1);
    }

    void checksAgainstCoturn_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("rightPassword");
        QTest::addColumn<QString>("error");
        QTest::newRow("turn") << kTurn << true << "";
        QTest::newRow("turn, wrong password") << kTurn << false << "connect fail";
        QTest::newRow("stun") << kStun << true << "";
    }

    void checksAgainstCoturn()
    {
        QFETCH(QString, type);
        QFETCH(bool, rightPassword);
        QFETCH(QString, error);
        // Skips the row instead of failing it, so the suite can run on machines without coturn.
        if (!TurnServer::isAvailable())
            QSKIP("coturn is not installed");
        TurnServer server;
        QVERIFY(server.start());
        const QString password = rightPassword ? server.password() : QStringLiteral("not-the-password");
        Checks checks;
        checks.start(type, QStringLiteral("127.0.0.1"), short(server.port()), QStringLiteral("k1"), server.user(),
                     password);
        QVERIFY(checks.waitForCount(type, 1));
        const QJsonObject result = checks.result(type, 0);
        QCOMPARE(result.value("error").toString(), error);
        QVERIFY(!result.value("log").toString().contains(password));
        // A STUN check yields a mapped address and no relay, so the TURN part below does not
        // apply.
        if (type == kStun) {
            QCOMPARE(result.value("mappedHost").toString(), QStringLiteral("127.0.0.1"));
            QVERIFY(result.value("mappedPort").toInt() > 0);
            return;
        }
        if (!error.isEmpty())
            return;
        QCOMPARE(result.value("turnRelayedHost").toString(), QStringLiteral("127.0.0.1"));
        const int relayed = result.value("turnRelayedPort").toInt();
        // The relayed port must lie in the range the server was given, which shows that the
        // address came from coturn's allocation.
        QVERIFY2(relayed >= server.relayMinPort() && relayed <= server.relayMaxPort(), qPrintable(QString::number(relayed)));
        // Freed at once (lifetime 0), not left to time out.
        const QString freed = QStringLiteral("refreshed, realm=<kv.test>, username=<%1>, lifetime=0").arg(server.user());
        const QString deleted = QStringLiteral("delete: realm=<kv.test>, username=<%1>").arg(server.user());
        // Both log lines are needed, the Refresh with lifetime 0 and the deletion that follows.
        // The log is polled, since the server may write them after the result has arrived, and its
        // last 4000 characters are printed on failure.
        QVERIFY2(QTest::qWaitFor([&] { return server.logText().contains(freed) && server.logText().contains(deleted); },
                                 kWaitMs),
                 qPrintable(server.logText().right(4000)));
    }
};

KV_TEST_MAIN_CORE(TestRelayCheck)
#include "tst_relaycheck.moc"
