// The remoting host's takeover admission over the real brokered and
// viewer-channel managers: one ordinary takeover at a time, a viewer-channel
// takeover beside it, and the takeover limit above both.

#include "remote/host/RemotingHost.h"
#include "signalling/qad/LumovSessionManager.h"
#include "signalling/qad/QadSessionManager.h"
#include "signalling/tests/QadTestSupport.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestMain.h"

#include <QSignalSpy>
#include <QtTest>

using namespace remote::qad;
using namespace remote::proto;
using namespace qadtest;
using remote::host::RemotingHost;

// Takeovers are started by calling the managers' handlers directly, so a refusal shows in their
// signals, in the host's client count and in the log.
class TestTakeoverLimits : public QObject
{
    Q_OBJECT

    remote::signaling::AuthRemoteInterface m_auth;
    std::shared_ptr<QadSessionManager> m_qad;
    std::shared_ptr<LumovSessionManager> m_lumov;
    std::unique_ptr<RemotingHost> m_host;

    // Sends a start command and returns the qad_status of the last answer. The spy does not wait,
    // so an empty string means that no status was sent before the handler returned, as for a
    // takeover still to be authorised.
    QString startQad(const QString& key)
    {
        QSignalSpy answers(m_qad.get(), &QadSessionManager::sigSendQadResponse);
        m_qad->onQadCommandReceived(command(QadCommandIq::CMD_START_QAD, startBody(key), "c-" + key + "@kv.test/r"));
        return answers.isEmpty() ? QString() : bodyOf(answers.last().at(0).value<QadResponseIq>()).value("qad_status").toString();
    }

private slots:
    void init()
    {
        m_qad = std::make_shared<QadSessionManager>(SessionManager::ROLE_HOST, &m_auth);
        m_lumov = std::make_shared<LumovSessionManager>(SessionManager::ROLE_HOST, &m_auth, &m_auth);
        m_host = std::make_unique<RemotingHost>(std::initializer_list<std::shared_ptr<SessionManager>>{m_qad, m_lumov});
        m_host->setSessionLimits(CLIENT_KORVINAL, {1, 1});
        m_host->initialize();
    }
    void cleanup()
    {
        // The host goes first, while the managers it was built over are still held here.
        m_host.reset();
        m_qad.reset();
        m_lumov.reset();
    }

    void secondOrdinaryTakeoverIsBusy()
    {
        QCOMPARE(startQad("k1"), QString()); // waits for the authorisation
        QCOMPARE(m_host->clientCount(), 1);
        // Capturing starts after k1, so the verdict found below belongs to k2.
        testsupport::LogCapture log;
        QCOMPARE(startQad("k2"), QStringLiteral("busy"));
        QVERIFY(log.contains("Incoming session verdict is: REJECT_OVERLOAD"));
        // Its client was made and is gone again with the close.
        QCOMPARE(m_host->clientCount(), 1);
        QVERIFY(!m_qad->getSessionBySid("k2"));
    }

    void viewerChannelJoinsAndTheLimitHoldsAboveBoth()
    {
        QCOMPARE(startQad("k1"), QString());
        QSignalSpy rejected(m_lumov.get(), &LumovSessionManager::sigLumovSessionRejected);
        m_lumov->onLumovSessionStarted("viewer@kv.test/l", "tok-1", "ann", "pc7");
        QCOMPARE(rejected.size(), 0);
        QCOMPARE(m_host->clientCount(), 2);
        QVERIFY(m_lumov->getSessionByJid("viewer@kv.test/l"));

        testsupport::LogCapture log;
        QCOMPARE(startQad("k3"), QStringLiteral("busy"));
        // k1 and the viewer make two, over the limit of 1, so k3 fails at this check. The verdict
        // line that k2 got in the test above is absent, so this refusal comes before or beside
        // that verdict.
        QVERIFY(log.contains("Takeover session count (2) exceeded the limit: 1"));
        QVERIFY(!log.contains("Incoming session verdict is"));
        QCOMPARE(m_host->clientCount(), 2);

        m_lumov->onLumovSessionStarted("viewer2@kv.test/l", "tok-2", "bob", "pc8");
        QCOMPARE(rejected.size(), 1);
        // Only the second viewer is turned away, under its own token and with the same word as the
        // brokered answer.
        QCOMPARE(rejected.last(), (QVariantList{"tok-2", "busy"}));
    }

    void closingTheSessionRemovesItEverywhere()
    {
        QCOMPARE(startQad("k1"), QString());
        m_qad->getSessionBySid("k1")->closeSession(OK);
        QCOMPARE(m_host->clientCount(), 0);
        QVERIFY(!m_qad->getSessionBySid("k1"));
        // The same key can start again: a session left behind by the close would make this answer
        // busy or the count 2.
        QCOMPARE(startQad("k1"), QString());
        QCOMPARE(m_host->clientCount(), 1);
    }
};

KV_TEST_MAIN_CORE(TestTakeoverLimits)
#include "tst_takeoverlimits.moc"
