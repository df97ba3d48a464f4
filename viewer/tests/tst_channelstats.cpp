// Channel ping statistics, stress-test counters and the event-loop and
// channel diagnostics, over a driver with the recording plug-in.

#include "testsupport/TestMain.h"
#include "testsupport/LogCapture.h"
#include "viewer/tests/ProbeDriver.h"
#include "viewer/transport/DataChannelPinger.h"
#include "viewer/transport/DebugEnvChecker.h"
#include "viewer/transport/WebRtcTestData.h"
#include "viewer/packets/PongPacket.h"
#include "viewer/packets/ResultStressPacket.h"
#include "viewer/packets/StressPacket.h"

#include <QRegularExpression>

using testwebrtc::Driver;
using testsupport::LogCapture;

// Each slot builds its own objects, so the counters start fresh and no slot depends on another one
// having run. Only initTestCase has to come first, which Qt Test ensures.
class TestChannelStats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Queued signals and calls by name look an argument type up by its registered name, so the
        // list type is registered before a driver is used.
        qRegisterMetaType<QList<QByteArray>>("QList<QByteArray>");
    }

    void roundTripsAreAveragedAndReset()
    {
        // No helper is needed here: the pinger is never started, only its accounting of pongs is
        // used.
        DataChannelPinger pinger(nullptr, nullptr);
        PingStats none = pinger.getLastStats();
        QCOMPARE(none.averageMs, 0.0f);
        QCOMPARE(none.maxUs, 0u);
        QCOMPARE(none.count, 0ull);
        for (uint64_t rtt : {1000ull, 3000ull}) {
            mdmchannel::PongPacket pong;
            // The ping time is set back from the packet's own arrival time, so the round trip is
            // exact and no clock is involved. The times are in microseconds: 1000 and 3000 average
            // to 2000, reported as 2.0 ms, while the maximum stays in microseconds as 3000.
            pong.pingTime = pong.arrivalTime - rtt;
            pong.pingSequence = rtt;
            pinger.addPingResult(pong);
        }
        QCOMPARE(pinger.lastPongSequence(), 3000ull);
        const PingStats stats = pinger.getLastStats();
        QCOMPARE(stats.averageMs, 2.0f);
        QCOMPARE(stats.maxUs, 3000u);
        QCOMPARE(stats.count, 2ull);
        // Reading the statistics also resets them, which is why one copy served the three checks
        // above. A second call there would already have returned zeros.
        QCOMPARE(pinger.getLastStats().count, 0ull);
    }

    void pingsGoOutOnlyUnderPacketsAndWhileConnected()
    {
        LogCapture log;
        Driver d;
        DataChannelPinger pinger(d.helper.get(), nullptr);
        pinger.start(30);
        // The refusal is checked without waiting, so start() has to log it before it returns.
        QVERIFY(log.contains(QStringLiteral("Ping not implemented for protocol 0")));
        QTest::qWait(100);
        QCOMPARE(d.sentData().size(), 0);
        pinger.stop();

        d.helper->setProtocolVersion(ProtocolVersion::Packets);
        d.set("setChannelOpen", true);
        pinger.start(30);
        QList<QByteArray> sent;
        // sentData() hands over what was sent since the last call, so each poll adds its share to
        // the list. The inner parentheses keep the comma from splitting the macro's argument.
        QTRY_VERIFY((sent += d.sentData(), sent.size() >= 3));
        for (const auto& bytes : sent) {
            QCOMPARE(bytes.size(), 23);
            QCOMPARE(quint8(bytes.at(2)), quint8(2));
        }
        QVERIFY(pinger.lastSentSequence() > 0);
        // The channel goes down: no pings, the next look comes after a second.
        d.set("setChannelOpen", false);
        // This wait gives the pinger time to look once and find the channel closed. Reopening
        // earlier could let it go on as if nothing had happened.
        QTest::qWait(60);
        // The result is dropped on purpose: pings sent before the channel closed must not count in
        // the check below.
        d.sentData();
        d.set("setChannelOpen", true);
        // 300 ms is well short of the one-second delay, so even a reopened channel must stay
        // silent here.
        QTest::qWait(300);
        QCOMPARE(d.sentData().size(), 0);
        pinger.stop();
    }

    void stressCountersCountAttemptsAndFailures()
    {
        WebRtcTestData data;
        mdmchannel::StressPacket stress;
        stress.generateRandom(100);
        QByteArray bytes;
        stress.serialize(bytes);
        data.addStressTestSentToStats(stress, true);
        // Kept before the packet is serialized again, so the later check names the successful send
        // whatever the second serialize does to the sequence.
        const uint64_t sentSequence = stress.sequence;
        stress.serialize(bytes);
        data.addStressTestSentToStats(stress, false);
        QCOMPARE(data.stressSent.load(), 2ull);
        // A failed send counts as an attempt and a failure but adds no bytes and leaves the last
        // sequence alone: two attempts, yet the 144 bytes of one packet.
        QCOMPARE(data.stressSentBytes.load(), 144ull);
        QCOMPARE(data.stressSendFailures.load(), 1ull);
        QCOMPARE(data.lastStressSentSequence.load(), sentSequence);

        mdmchannel::ResultStressPacket result;
        result.stressSequence = 9;
        result.result = false;
        data.addStressTestResultToStats(result);
        QCOMPARE(data.resultsReceived.load(), 1ull);
        QCOMPARE(data.resultsFailed.load(), 1ull);
        QCOMPARE(data.lastResultStressSequence.load(), 9ull);

        // An invalid packet still counts as received, with its bytes; the invalid counter comes on
        // top and does not replace them.
        stress.valid = false;
        data.addStressTestInputToStats(stress, 144);
        QCOMPARE(data.stressReceived.load(), 1ull);
        QCOMPARE(data.stressReceivedBytes.load(), 144ull);
        QCOMPARE(data.stressReceivedInvalid.load(), 1ull);
    }

    void diagnosticsReportTheLoopAndTheChannel()
    {
        LogCapture log;
        Driver d;
        d.setBuffered(777);
        DebugEnvChecker checker(d.helper.get(), nullptr);
        checker.setReportPeriodMs(1000);
        checker.start();
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("EventLoops pings p/s")), 3000);
        QVERIFY(log.contains(QStringLiteral("Common channel info: ")));
        const QString line = log.lines().filter(QStringLiteral("EventLoops pings p/s")).first();
        const auto match = QRegularExpression(QStringLiteral("p/s ([0-9.]+) \\(from 50\\)")).match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        const double rate = match.captured(1).toDouble();
        // The nominal rate is 50 per second. The wide lower bound leaves room for a busy machine,
        // and the upper one catches a loop that is pinged too often.
        QVERIFY2(rate > 30 && rate < 55, qPrintable(line));
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("rtc_buffer_amount: 777")), 3000);

        const QJsonObject stats{{QStringLiteral("googCandidatePair"), QJsonObject{}}};
        d.fromPlugin("emitStats", Q_ARG(QString, QString()), Q_ARG(QJsonObject, stats));
        QTRY_VERIFY(checker.getStatsInfo().contains(QStringLiteral("googCandidatePair")));
        d.fromPlugin("emitIceDisconnected", Q_ARG(QString, QString()));
        QTRY_COMPARE(checker.disconnectCount(), 1ull);
        QVERIFY(d.calls().contains(QStringLiteral("requestStats()")));

        // Cleared so that the two exit messages can only come from stop(). They are checked at
        // once, so stop() must not return before the watcher thread has logged its end.
        log.clear();
        checker.stop();
        QVERIFY(log.contains(QStringLiteral("WatcherThread Exit")));
        QVERIFY(log.contains(QStringLiteral("DebugEnvChecker stoped")));
    }
};

KV_TEST_MAIN_CORE(TestChannelStats)
#include "tst_channelstats.moc"
