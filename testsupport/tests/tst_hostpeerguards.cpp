// Whom the host program listens to, without a server: sessions from its own
// XMPP domain, brokered takeovers from its company's console account only.

#include "remote/proto/Session.h"
#include "signalling/jid/QadXmppConnectionInfo.h"
#include "signalling/jid/XmppClientTypes.h"
#include "signalling/stanzas/QadResponseIq.h"
#include "signalling/tests/QadTestSupport.h"
#include "testsupport/TestMain.h"
#include "testsupport/hostpeer/HostPeerGuards.h"

#include <QSignalSpy>
#include <QtTest>

using namespace remote;
using testsupport::hostpeer::ConsoleGuardedQadManager;
using testsupport::hostpeer::SenderRules;
using qadtest::command;

namespace {

// Both tests build their SenderRules from this JID alone, so the expected domain kv.test and
// company part "acme" come from here. Change either and the sender strings below must follow.
const QString kDevice = QStringLiteral("device.acme@kv.test/host");
// Not qadtest::kConsole: the device trusts its company's console account alone.
const QString kConsole = QLatin1String(XMPP_COMPANY_OBSERVER_USER) + QStringLiteral(".acme@kv.test/korvinal");

// Reads the newest recorded signal only: its first argument, unpacked from the QVariant. At least
// one response must have been recorded before the call, since last() has no result on an empty
// list.
QJsonObject answerOf(const QSignalSpy& responses)
{
    return qadtest::bodyOf(responses.last().at(0).value<QadResponseIq>());
}

} // namespace

// QtTest runs the private slots in order of declaration, and pairs a slot with its table through
// the "_data" suffix, so the two names must change together.
class TestHostPeerGuards : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, so that QSignalSpy can store the signal's argument as a QVariant
    // and answerOf can take it out again.
    void initTestCase() { qRegisterMetaType<QadResponseIq>("QadResponseIq"); }

    void consoleIsTheCompanysAccountOnTheDomain_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<bool>("ofDomain");
        QTest::addColumn<bool>("console");
        const QString observer = QLatin1String(XMPP_COMPANY_OBSERVER_USER);
        QTest::newRow("the console") << kConsole << true << true;
        // Account, company and domain all differ in case from kConsole, and the resource is "x"
        // instead of "korvinal", yet both answers stay true: neither case nor resource may decide.
        QTest::newRow("other resource, other case") << observer.toLower() + ".ACME@KV.test/x" << true << true;
        QTest::newRow("another account") << "mallory.acme@kv.test/korvinal" << true << false;
        QTest::newRow("another company's console") << observer + ".beta@kv.test/korvinal" << true << false;
        // The account and company parts match here, so only the server name can turn isConsole
        // false.
        QTest::newRow("the console's name on another server") << observer + ".acme@evil.test/korvinal" << false
                                                              << false;
        QTest::newRow("no sender") << "" << false << false;
    }
    void consoleIsTheCompanysAccountOnTheDomain()
    {
        QFETCH(QString, sender);
        const SenderRules rules(QadXmppConnectionInfo::parseJid(kDevice));
        QTEST(rules.isOfDomain(sender), "ofDomain");
        QTEST(rules.isConsole(sender), "console");
    }

    // A stranger's start_qad is denied before the acceptor hears of it, its
    // action_qad refused; the console's reaches the acceptor.
    void strangersNeverReachTheAcceptor()
    {
        const auto manager = std::make_shared<ConsoleGuardedQadManager>(
            SenderRules(QadXmppConnectionInfo::parseJid(kDevice)), nullptr);
        QStringList accepted;
        manager->setSessionAcceptor(
            [&](const std::shared_ptr<proto::Session>& session, proto::SessionManager::SessionVerdict& verdict) {
                accepted.append(session->peerJid());
                // Refusing as overloaded gives a "busy" answer, distinct from the guard's
                // "denied", so the status shows who turned the session down.
                verdict = proto::SessionManager::REJECT_OVERLOAD;
            });
        // Attached before the first command so that the final count covers every answer. No event
        // loop runs in between, so each answer must be emitted before onQadCommandReceived
        // returns.
        QSignalSpy responses(manager.get(), &ConsoleGuardedQadManager::sigSendQadResponse);
        // Stranger and console send this same request, which leaves the sender as the only
        // difference. The console also reuses key "k1", so the denied attempt must not block it.
        const QJsonObject start{{"session_key", "k1"}, {"qad_protocol_ver", "1.2"}};
        const QString stranger = QStringLiteral("mallory.acme@kv.test/korvinal");

        manager->onQadCommandReceived(command(QadCommandIq::CMD_START_QAD, start, stranger));
        QCOMPARE(answerOf(responses), (QJsonObject{{"session_key", "k1"}, {"qad_status", "denied"}}));
        manager->onQadCommandReceived(
            command(QadCommandIq::CMD_ACTION_QAD, {{"session_key", "k1"}, {"action", "print_activate"}}, stranger));
        // "error" differs from the earlier "denied", so a missing second answer would fail here
        // instead of matching the old one.
        QCOMPARE(answerOf(responses), (QJsonObject{{"session_key", "k1"}, {"qad_status", "error"}}));
        QVERIFY(accepted.isEmpty());

        manager->onQadCommandReceived(command(QadCommandIq::CMD_START_QAD, start, kConsole));
        QCOMPARE(accepted, QStringList{kConsole});
        QCOMPARE(answerOf(responses).value("qad_status"), QJsonValue("busy"));
        // One answer per command: denied, error, busy. Since answerOf sees just the last one, only
        // this count would reveal a surplus answer sent earlier.
        QCOMPARE(responses.size(), 3);
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file, not a
// header.
KV_TEST_MAIN_CORE(TestHostPeerGuards)
#include "tst_hostpeerguards.moc"
