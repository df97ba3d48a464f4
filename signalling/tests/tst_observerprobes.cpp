/*
 * Runs the presence observer against a local Prosody server and scripted device peers, checking
 * when it probes devices and what it makes of their answers. Entries handed to the observer wait
 * for a timed sync pass, which sends check_point requests in batches; the probe log picks these
 * out of the client's own log signal. Direct pings and full checks are followed through the
 * observer's result signals instead. The server is started once and shared, while each test builds
 * its own observer and sets any timings before connecting, because the roster's arrival already
 * schedules a pass.
 */
#include "ObserverTestSupport.h"
#include "signalling/presence/QadXmppClientObserver.h"
#include "testsupport/TestMain.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmppUtils.h>

#include <list>

using namespace signallingtest;
using testsupport::ProsodyServer;
using testsupport::ScriptedDevicePeer;

// Lets the enum travel in a QVariant, which the test data columns and QFETCH need. The macro has
// to stand at global scope, so it cannot move into the unnamed namespace below.
Q_DECLARE_METATYPE(ScriptedDevicePeer::Answer)

namespace {

// The check_point probes a client sends, with the time each left.
class ProbeLog : public QObject
{
public:
    struct Probe
    {
        qint64 atMs = 0;
        QString id;
        QString to;
        QJsonObject body;
    };

    // The clock starts here, so atMs counts from the log's creation and is useful for differences
    // between probes. Only stanzas sent after this point are seen; create the log before handing
    // over devices.
    explicit ProbeLog(QXmppClient* client)
    {
        m_clock.start();
        connect(client, &QXmppClient::logMessage, this, [this](QXmppLogger::MessageType type, const QString& text) {
            if (type != QXmppLogger::SentMessage)
                return;
            QDomDocument document;
            // Sent text that is not a complete XML document, such as an opening stream tag, does
            // not parse and is skipped.
            if (!document.setContent(text, true))
                return;
            const QDomElement iq = document.documentElement();
            const QDomElement qad = iq.firstChildElement("qad");
            if (iq.tagName() != "iq" || qad.attribute("command") != "check_point")
                return;
            // A body that is not a JSON object gives an empty object instead of dropping the
            // probe, so a malformed body shows up in the comparison of bodies.
            probes.append(Probe{m_clock.elapsed(), iq.attribute("id"), iq.attribute("to"),
                                QJsonDocument::fromJson(qad.firstChildElement("body").text().toUtf8()).object()});
        });
    }

    QList<Probe> probes;

private:
    QElapsedTimer m_clock;
};

// Short delays that keep the tests fast. Callers that need another delay change a field of the
// returned copy before passing it to setSyncTimings.
QadXmppClientObserver::SyncTimings quickTimings()
{
    QadXmppClientObserver::SyncTimings timings;
    timings.afterObserving = 100;
    timings.afterRosterBase = 100;
    timings.perRosterEntry = 0;
    timings.probeTimeout = 3000;
    return timings;
}

} // namespace

class TestObserverProbes : public QObject
{
    Q_OBJECT

private:
    ProsodyServer m_server;

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips all tests of the class, including those that need no
        // server.
        if (!ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        qRegisterMetaType<ScriptedDevicePeer::Answer>();
        QVERIFY2(m_server.start(), qPrintable(m_server.lastError()));
        // The device addresses made up in the probing tests get no account here; for them only the
        // sending matters, not an answer.
        QVERIFY(addPeerAccounts(m_server, {accountOf(kObserverId), "pingdev.acme"}));
    }

    void sixtyCandidatesAreProbedInTwoPasses()
    {
        QadXmppClientObserver observer;
        observer.setSyncTimings(quickTimings());
        QVERIFY(startObserved(observer, m_server));
        ProbeLog log(observer.xmppClient());
        std::list<QadXmppClientObserver::ObservableJid> devices;
        // Sixty is more than one pass can take: 51 go out in the first and the remaining 9 in the
        // second.
        for (int i = 0; i < 60; ++i)
            devices.emplace_back(m_server.jid(QStringLiteral("d%1.acme").arg(i)), true, false,
                                 QStringLiteral("windows"));
        // Devices the portal calls offline, or without a resource, are never probed.
        devices.emplace_back(m_server.jid("quiet.acme"), false, false, QStringLiteral("windows"));
        devices.emplace_back(m_server.jid("nohint.acme"), std::nullopt, std::nullopt, QStringLiteral("windows"));
        devices.emplace_back(m_server.jid("nores.acme"), true, true, QString());
        observer.addObservable(devices, false);
        // addObservable marks the entries as handled at once, before any probe is sent; a pass
        // probes only entries in state 2.
        QCOMPARE(observer.observableState(m_server.jid("d0.acme"))->state, 2);
        QVERIFY(observer.isSyncPending());

        QVERIFY(waitFor([&] { return log.probes.size() >= 51; }));
        const qint64 firstPass = log.probes.first().atMs;
        QVERIFY(waitFor([&] { return log.probes.size() >= 60; }, 5000));
        int inFirstPass = 0;
        // Half a second separates the passes reliably, because the second must start at least 900
        // ms after the first one's last probe.
        for (const auto& probe : qAsConst(log.probes))
            inFirstPass += probe.atMs - firstPass < 500 ? 1 : 0;
        QCOMPARE(inFirstPass, 51);
        // Counting from zero, index 50 is the last probe of the first pass and 51 the first of the
        // second. The upper bound is wide to leave room for a slow machine.
        const qint64 gap = log.probes.at(51).atMs - log.probes.at(50).atMs;
        QVERIFY2(gap >= 900 && gap < 3000, qPrintable(QString::number(gap)));
        QCOMPARE(observer.probeCount(), 60u);

        const QJsonObject expected{{"qad_protocol_ver", "1.2"}, {"lumov_protocol_ver", "0.0"}, {"ping", true}};
        QSet<QString> targets;
        for (const auto& probe : qAsConst(log.probes)) {
            QCOMPARE(probe.body, expected);
            QVERIFY(probe.id.startsWith("ping_"));
            QVERIFY(probe.to.endsWith("/windows"));
            targets.insert(probe.to);
        }
        // Sixty different targets out of sixty probes mean no device was probed twice, and that
        // the three extra entries were left out.
        QCOMPARE(targets.size(), 60);
        QVERIFY(!targets.contains(m_server.jid("quiet.acme") + "/windows"));
        // Each entry is probed once: a later pass finds nothing to do.
        observer.syncWithPortal(0);
        QCOMPARE(log.probes.size(), 60);
    }

    void pingAnswersFixThePresence_data()
    {
        QTest::addColumn<ScriptedDevicePeer::Answer>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("clientTypes");
        QTest::newRow("result") << ScriptedDevicePeer::Answer::Result << 0 << 1;
        // An error still counts as presence if the device itself had to be there to send it.
        // Service-unavailable does not, since a server also returns it for a resource that is not
        // connected.
        QTest::newRow("feature-not-implemented") << ScriptedDevicePeer::Answer::FeatureNotImplemented << 0 << 1;
        QTest::newRow("service-unavailable") << ScriptedDevicePeer::Answer::ServiceUnavailable << 1 << 0;
        QTest::newRow("silence") << ScriptedDevicePeer::Answer::Silence << 1 << 0;
    }

    void pingAnswersFixThePresence()
    {
        QFETCH(ScriptedDevicePeer::Answer, answer);
        QFETCH(int, result);
        QFETCH(int, clientTypes);
        QadXmppClientObserver observer;
        QVERIFY(startObserved(observer, m_server));
        auto device = peerOnline(m_server, "pingdev.acme", "windows");
        QVERIFY(device);
        device->setAnswer(answer);
        QSignalSpy pings(&observer, &QadXmppClientObserver::pingPointResult);
        QSignalSpy checks(&observer, &QadXmppClientObserver::checkPointResult);
        QSignalSpy changes(&observer, &QadXmppClientObserver::devicePresencesInfoChanged);
        // In the silent row the result comes without an answer, so kWaitMs must be longer than the
        // 1000 given here.
        observer.pingPoint(device->jid(), 1000);
        QVERIFY(pings.wait(kWaitMs));
        QCOMPARE(pings.at(0).at(0).toString(), device->jid());
        QCOMPARE(pings.at(0).at(1).value<QadCheckResult>(), QadCheckResult(result));
        // A ping reports through pingPointResult alone; listeners for full checks must not see it.
        QCOMPARE(checks.count(), 0);
        QCOMPARE(observer.getDevicePresences(device->bareJid(), false).clientTypes, clientTypes);
        // The change signal fires once when the ping adds a client type, and not at all when the
        // device stays absent.
        QCOMPARE(changes.count(), clientTypes ? 1 : 0);
        if (answer == ScriptedDevicePeer::Answer::Result)
            QCOMPARE(pings.at(0).at(2).toJsonObject().value("status").toString(), QStringLiteral("ok"));
    }

    void fullCheckPointAnswersAsCheckPointResult()
    {
        QadXmppClientObserver observer;
        QVERIFY(startObserved(observer, m_server));
        auto device = peerOnline(m_server, "pingdev.acme", "windows");
        QVERIFY(device);
        QSignalSpy checks(&observer, &QadXmppClientObserver::checkPointResult);
        // The observer keeps the answer to its own check to itself: the base class's general
        // response signal must stay silent, or the answer would be handled twice.
        QSignalSpy answered(&observer, &QadXmppClientBase::sigQadCommandResponse);
        observer.checkPoint(device->jid(), 3000, false);
        QVERIFY(checks.wait(kWaitMs));
        QCOMPARE(checks.at(0).at(1).value<QadCheckResult>(), QadCheckAnswered);
        QCOMPARE(answered.count(), 0);
        // Read on the device's side, a full check differs from a ping in two ways: its id lacks
        // the "ping_" prefix and its body has no "ping" key.
        const auto request = device->received("check_point").first();
        QVERIFY(!request.id.startsWith("ping_"));
        QVERIFY(!QJsonDocument::fromJson(request.body.toUtf8()).object().contains("ping"));
        // A full check does not count as presence.
        QCOMPARE(observer.getDevicePresences(device->bareJid(), false).clientTypes, 0);
    }

    void probesWhileDisconnectedAnswerAtOnce()
    {
        QadXmppClientObserver observer;
        QSignalSpy checks(&observer, &QadXmppClientObserver::checkPointResult);
        QSignalSpy pings(&observer, &QadXmppClientObserver::pingPointResult);
        // This observer was never connected. The count is checked without waiting, so the result
        // has to be emitted inside the call itself.
        observer.checkPoint("x.acme@kv.test/windows");
        QCOMPARE(checks.count(), 1);
        QCOMPARE(checks.at(0).at(1).value<QadCheckResult>(), QadCheckNoAnswer);
        observer.pingPoint("x.acme@kv.test/windows");
        QCOMPARE(pings.count(), 1);
        QCOMPARE(pings.at(0).at(1).value<QadCheckResult>(), QadCheckNoAnswer);
    }

    void syncTimerIsPostponedNeverBroughtForward()
    {
        QadXmppClientObserver observer;
        QadXmppClientObserver::SyncTimings timings = quickTimings();
        timings.afterRosterBase = 8000;
        observer.setSyncTimings(timings);
        QVERIFY(startObserved(observer, m_server));
        QVERIFY(observer.isSyncPending());
        // Both requests ask for a pass earlier than the pending one at 8000 ms, so neither may
        // move it. The short wait runs the event loop, which would let a wrongly started immediate
        // pass fire.
        observer.syncWithPortal(0);
        observer.syncWithPortal(5000);
        QTest::qWait(50);
        // The 8 s pass stays where it was.
        QVERIFY(observer.syncRemainingMs() > 5000);
        // Finishing must both cancel the pending pass and empty the list, so no timer is left to
        // work on entries that are gone.
        observer.finishObserver();
        QVERIFY(!observer.isSyncPending());
        QCOMPARE(observer.observablesCount(), 0);
    }

    void aNearPassIsPostponed()
    {
        QadXmppClientObserver observer;
        QadXmppClientObserver::SyncTimings timings = quickTimings();
        timings.afterRosterBase = 2000;
        observer.setSyncTimings(timings);
        QVERIFY(startObserved(observer, m_server));
        QVERIFY(observer.syncRemainingMs() <= 2200);  // a coarse timer
        // The opposite case to the test above: the later of the two times wins, so a pass due in
        // about 2000 ms moves out to 5000. The check against 4000 leaves a second for delays.
        observer.syncWithPortal(5000);
        QVERIFY(observer.syncRemainingMs() > 4000);
    }

    void entriesNotYetHandledAreMarkedAndNeverProbed()
    {
        QadXmppClientObserver observer;
        observer.setSyncTimings(quickTimings());
        QVERIFY(startObserved(observer, m_server));
        ProbeLog log(observer.xmppClient());
        const QString jid = m_server.jid("late.acme");
        // Both hints and the resource would make this entry fit for probing; what holds it back is
        // its state, which stays 0 until addObservable runs.
        observer.addToObservableList(QadXmppClientObserver::ObservableJid(jid, true, true, "windows"));
        // The pass scheduled on the roster's arrival finds the entry still new.
        QVERIFY(waitFor([&] { return !observer.isSyncPending(); }));
        QVERIFY(observer.observableState(jid)->checked);
        QCOMPARE(observer.observableState(jid)->state, 0);
        // An empty list still promotes the waiting entries to state 2. The earlier pass has
        // already marked this one as checked, though, so it is not probed later either.
        observer.addObservable(QStringList(), false);
        QCOMPARE(observer.observableState(jid)->state, 2);
        QTest::qWait(300);
        QVERIFY(log.probes.isEmpty());
    }

    void probingStopsAfterTheLifetimeLimit()
    {
        QadXmppClientObserver observer;
        QadXmppClientObserver::SyncTimings timings = quickTimings();
        timings.continueAfter = 5;
        timings.probeTimeout = 100;
        observer.setSyncTimings(timings);
        QVERIFY(startObserved(observer, m_server));
        std::list<QadXmppClientObserver::ObservableJid> devices;
        // At 51 a pass, 1100 devices would take 22 passes, enough to run over the limit with some
        // entries left.
        for (int i = 0; i < 1100; ++i)
            devices.emplace_back(m_server.jid(QStringLiteral("m%1.acme").arg(i)), true, true,
                                 QStringLiteral("windows"));
        observer.addObservable(devices, false);
        QVERIFY(waitFor([&] { return observer.probeCount() > 1000 && !observer.isSyncPending(); }, 30000));
        // The limit is tested within a pass: 19 full passes make 969 probes, and the twentieth
        // stops after 32 more, at 1001. Testing only between passes would give 1020.
        QCOMPARE(observer.probeCount(), 1001u);
        // Has to be set before the call that warns. The test also fails if the warning does not
        // come, so this checks the message as well as hiding it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Very many errors for device statuses"));
        observer.syncWithPortal(0);
        QCOMPARE(observer.probeCount(), 1001u);
    }

    void handingInTwiceKeepsTheFirstHints()
    {
        QadXmppClientObserver observer;
        const QString jid = QStringLiteral("d1.acme@kv.test");
        observer.addToObservableList(QadXmppClientObserver::ObservableJid(jid + "/windows", true, false, "windows"));
        // The first entry was given with a resource in its address, this one bare. Both lead to
        // the same bare JID, so the second adds nothing and its different hints and resource are
        // dropped.
        observer.addToObservableList(QadXmppClientObserver::ObservableJid(jid, false, true, "osx-client"));
        QCOMPARE(observer.observablesCount(), 1);
        const auto state = observer.observableState(jid);
        QVERIFY(state);
        QCOMPARE(state->state, 0);
        QCOMPARE(*state->xmppOnline, true);
        QCOMPARE(state->resource, QStringLiteral("windows"));
        // Removal takes the bare JID, the form under which the entry is kept.
        observer.removeObservable({jid});
        QVERIFY(!observer.isObservable(jid));
    }
};

KV_TEST_MAIN_CORE(TestObserverProbes)
#include "tst_observerprobes.moc"
