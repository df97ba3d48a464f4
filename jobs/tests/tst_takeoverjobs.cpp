// The takeover jobs over a real XMPP server: the portal's link, the probe,
// the signalling conversation with a scripted device (start_qad, its
// answers, qad_status and approval_cancel), the remote-session takeover with
// a fake agent, and the real vistrel as the viewer.
#include "TakeoverWorld.h"
#include "jobs/executor/JobExecutor.h"
#include "jobs/takeover/QadTakeoverJob.h"
#include "jobs/takeover/RemoteTakeoverJob.h"
#include "jobs/viewer/ViewerManager.h"
#include "signalling/stanzas/QadCommandIq.h"
#include "testsupport/TestMain.h"

#include <QElapsedTimer>
#include <QHostInfo>
#include <QtTest>

using jobstest::kPc7;
using jobstest::kPc8;
using jobstest::kWorldWaitMs;
using testsupport::FakeAgent;
using testsupport::ScriptedDevicePeer;

class TestTakeoverJobs : public QObject
{
    Q_OBJECT

    jobstest::TakeoverWorld m_world;

    jobs::ViewerManager* viewers() const { return m_world.assistant->viewers(); }

    std::shared_ptr<QadTakeoverJob> startSignalling(TakeoverType type = TakeoverType::QadOnProtoQad)
    {
        m_world.assistant->connectRemoteControl(kPc7, RemoteToolType::Takeover, type);
        return m_world.takeoverJob<QadTakeoverJob>();
    }

    // Starts a "hux" takeover and waits for its start_qad.
    std::shared_ptr<QadTakeoverJob> startedHux(const QString& answer)
    {
        m_world.answerStartWith(answer);
        const auto job = startSignalling();
        if (!job || !QTest::qWaitFor([&] { return !m_world.lastStart().isEmpty(); }, kWorldWaitMs))
            return nullptr;
        return job;
    }

    QJsonObject status(const QString& key, const QString& value, const QJsonObject& extra = {}) const
    {
        QJsonObject body = extra;
        body.insert("session_key", key);
        body.insert("qad_status", value);
        return body;
    }

    // The approval_cancel requests of one session the device received
    // (those of an earlier test's session may still come in).
    QList<QJsonObject> cancelsOf(const QString& key) const
    {
        QList<QJsonObject> cancels;
        for (const auto& stanza : m_world.device->received(QadCommandIq::CMD_ACTION_QAD, "set")) {
            const QJsonObject body = ScriptedDevicePeer::bodyJson(stanza);
            if (body.value("session_key").toString() == key && body.value("action") == "approval_cancel")
                cancels.append(body);
        }
        return cancels;
    }

private slots:
    void initTestCase()
    {
        if (!testsupport::ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        QString error;
        QVERIFY2(m_world.start(&error), qPrintable(error));
            }

    void cleanupTestCase() { m_world.stop(); }

    void init() { m_world.setUp(); }

    void cleanup() { m_world.tearDown(); }

    // --- the signalling path ---

    void huxTakeoverProbesThenSendsStart()
    {
        const auto job = startedHux("ok");
        QVERIFY(job);
        QCOMPARE(m_world.portal->takeoverRequests, (QList<QPair<QString, int>>{{kPc7, 1}}));
        const auto received = m_world.device->received();
        QVERIFY(!received.isEmpty());
        QCOMPARE(received.first().command, QadCommandIq::CMD_CHECK_POINT);
        const QJsonObject start = m_world.lastStart();
        QCOMPARE(start.value("session_key").toString(), job->sessionKey());
        QVERIFY(!QUuid::fromString(job->sessionKey()).isNull());
        QCOMPARE(start.value("qad_protocol_ver").toString(), QStringLiteral("1.2"));
        QCOMPARE(start.value("vesk_user").toString(), jobstest::kUserName);
        QCOMPARE(start.value("host").toString(), QHostInfo::localHostName());
        QVERIFY(start.value("settings").isObject());
        QVERIFY(start.value("settings").toObject().contains("verbose_level"));
        QTRY_COMPARE(job->progress(), ConnectionJob::PROGRESS_CONNECTING);
        QCOMPARE(m_world.host->statusesOf(kPc7, "QadTakeoverJob").last(), RemoteToolStatus::Connecting);
        QVERIFY(!viewers()->hasViewer(job->id()));
    }

    void readyWithTokenStartsVistrel()
    {
        const auto job = startedHux("ok");
        QVERIFY(job);
        m_world.sendFromDevice(QadCommandIq::CMD_QAD_STATUS, status(job->sessionKey(), "ready", {{"qad_token", "QT-1"}}));
        QTRY_VERIFY_WITH_TIMEOUT(viewers()->processId(job->id()) > 0, kWorldWaitMs);
        QCOMPARE(job->link().qadToken(), QStringLiteral("QT-1"));
        QVERIFY(LumovLink(job->link().text()).isValid());
        QCOMPARE(LumovLink(job->link().text()).qadToken(), QStringLiteral("QT-1"));
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), ConnectionJob::LINKED, kWorldWaitMs);
        // The status command got its answer.
        QTRY_COMPARE(m_world.device->received(QadCommandIq::CMD_QAD_STATUS, "result").size(), 1);
        QVERIFY(m_world.host->errors.isEmpty());
    }

    void endsWithoutViewer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("laterStatus");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("not approved in time") << "approving" << "denied" << "by_timeout"
                                              << int(ConnectionJob::APPROVAL_TIMEOUT)
                                              << "Takeover failed to start. The connection was not approved in time.";
        QTest::newRow("declined by the user") << "approving" << "denied" << "by_user" << int(ConnectionJob::DENIED)
                                              << "Takeover failed to start. The connection was declined on the device.";
        QTest::newRow("start denied") << "denied" << "" << "" << int(ConnectionJob::DENIED)
                                      << "Takeover failed to start. The connection was declined on the device.";
        QTest::newRow("device busy") << "busy" << "" << "" << int(ConnectionJob::DEVICE_BUSY)
                                     << "Takeover failed to start. The device is busy with another session.";
        QTest::newRow("start error") << "error" << "" << "" << int(ConnectionJob::SESSION_FAILED)
                                     << "Takeover failed to start. An unexpected error occurred on the device.";
    }

    void endsWithoutViewer()
    {
        QFETCH(QString, answer);
        QFETCH(QString, laterStatus);
        QFETCH(QString, reason);
        QFETCH(int, error);
        QFETCH(QString, text);
        const auto job = startedHux(answer);
        QVERIFY(job);
        if (!laterStatus.isEmpty()) {
            QTRY_COMPARE(job->progress(), ConnectionJob::PROGRESS_APPROVING);
            m_world.sendFromDevice(QadCommandIq::CMD_QAD_STATUS, status(job->sessionKey(), laterStatus, {{"status_reason", reason}}));
        }
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), ConnectionJob::FINISHED, kWorldWaitMs);
        QCOMPARE(int(job->error()), error);
        QCOMPARE(m_world.host->errors, QStringList{text});
        QCOMPARE(viewers()->count(), 0);
        QCOMPARE(m_world.host->statusesOf(kPc7, "QadTakeoverJob").last(), RemoteToolStatus::Ready);
        // The device ended the session itself: nothing to cancel.
        QTest::qWait(200);
        QVERIFY(cancelsOf(job->sessionKey()).isEmpty());
    }

    void restartWithLumovStartsTheViewerLinkTakeover()
    {
        const auto job = startedHux("restart_with_lumov");
        QVERIFY(job);
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), ConnectionJob::FINISHED, kWorldWaitMs);
        QCOMPARE(job->error(), ConnectionJob::NO_ERROR);
        QCOMPARE(m_world.host->takeovers, (QList<QPair<QString, TakeoverType>>{{kPc7, TakeoverType::VncOnProtoQad}}));
        QVERIFY(m_world.host->errors.isEmpty());
        QVERIFY(cancelsOf(job->sessionKey()).isEmpty());
    }

    void companyWithoutObserverFailsWithinFiveSeconds()
    {
        m_world.host->addDevice("tok-far", 77, "FAR-1", "dev1.nobody@kv.test");
        QElapsedTimer clock;
        clock.start();
        m_world.assistant->connectRemoteControl("tok-far", RemoteToolType::Takeover, TakeoverType::QadOnProtoQad);
        QTRY_COMPARE_WITH_TIMEOUT(m_world.host->errors,
                                  QStringList{"Takeover failed to start. The device does not answer."}, 10000);
        QVERIFY2(clock.elapsed() < 7500, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!m_world.assistant->hasActiveClients());
    }

    void readyCountsOnlyFromTheDeviceWithItsKey_data()
    {
        QTest::addColumn<bool>("fromStranger");
        QTest::addColumn<bool>("otherKey");
        QTest::newRow("another JID") << true << false;
        QTest::newRow("another key") << false << true;
    }

    void readyCountsOnlyFromTheDeviceWithItsKey()
    {
        QFETCH(bool, fromStranger);
        QFETCH(bool, otherKey);
        const auto job = startedHux("ok");
        QVERIFY(job);
        const QString key = otherKey ? QUuid::createUuid().toString(QUuid::WithoutBraces) : job->sessionKey();
        m_world.sendFromDevice(QadCommandIq::CMD_QAD_STATUS, status(key, "ready", {{"qad_token", "QT-X"}}),
                               fromStranger ? m_world.stranger.get() : nullptr);
        QTest::qWait(1500);
        QVERIFY(!viewers()->hasViewer(job->id()));
        QVERIFY(job->link().qadToken().isEmpty());
        QVERIFY(!job->hasEnded());

        // The device itself, with the key, is heard.
        m_world.sendFromDevice(QadCommandIq::CMD_QAD_STATUS, status(job->sessionKey(), "ready", {{"qad_token", "QT-2"}}));
        QTRY_VERIFY_WITH_TIMEOUT(viewers()->hasViewer(job->id()), kWorldWaitMs);
        QCOMPARE(job->link().qadToken(), QStringLiteral("QT-2"));
    }

    void abortBeforeReadyCancelsTheApproval()
    {
        const auto job = startedHux("approving");
        QVERIFY(job);
        QTRY_COMPARE(job->progress(), ConnectionJob::PROGRESS_APPROVING);
        m_world.assistant->abortRemoteControl(kPc7);
        QCOMPARE(job->error(), ConnectionJob::ABORTED);
        QTRY_COMPARE_WITH_TIMEOUT(cancelsOf(job->sessionKey()).size(), 1, kWorldWaitMs);
        QCOMPARE(cancelsOf(job->sessionKey()).first(),
                 (QJsonObject{{"session_key", job->sessionKey()}, {"action", "approval_cancel"}}));
    }

    void finishFromTheDeviceClosesTheViewer()
    {
        const auto job = startedHux("ok");
        QVERIFY(job);
        m_world.sendFromDevice(QadCommandIq::CMD_QAD_STATUS, status(job->sessionKey(), "ready", {{"qad_token", "QT-3"}}));
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), ConnectionJob::LINKED, kWorldWaitMs);
        m_world.sendFromDevice(QadCommandIq::CMD_QAD_STATUS, status(job->sessionKey(), "finish", {{"status_reason", "end_session"}}));
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), ConnectionJob::FINISHED, kWorldWaitMs);
        QCOMPARE(job->error(), ConnectionJob::NO_ERROR);
        QVERIFY(m_world.host->errors.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(viewers()->count(), 0, kWorldWaitMs);
        QVERIFY(cancelsOf(job->sessionKey()).isEmpty());
    }

    void restartStartsOverWithANewKey()
    {
        const auto job = startedHux("ok");
        QVERIFY(job);
        const QString first = job->sessionKey();
        m_world.sendFromDevice(QadCommandIq::CMD_QAD_STATUS, status(first, "restart"));
        QTRY_VERIFY_WITH_TIMEOUT(m_world.device->received(QadCommandIq::CMD_START_QAD, "set").size() == 2, kWorldWaitMs);
        QVERIFY(job->sessionKey() != first);
        QCOMPARE(m_world.lastStart().value("session_key").toString(), job->sessionKey());
        // The old session is let go.
        QTRY_COMPARE_WITH_TIMEOUT(cancelsOf(first).size(), 1, kWorldWaitMs);
        QVERIFY(!job->hasEnded());
    }

    // --- the portal's refusals ---

    void portalRefusalsTellTheReason_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("offline") << 2 << "Takeover failed to start. The device is offline.";
        QTest::newRow("not found") << 3 << "Takeover failed to start. The customer doesn't have the specified device.";
        QTest::newRow("not supported") << 4 << "Takeover failed to start. The device does not support remote control.";
        QTest::newRow("out of scope") << 5 << "Takeover failed to start. The device is out of your scope.";
        QTest::newRow("forbidden")
            << 6 << "Takeover failed to start. Remote control is forbidden by the device's access settings.";
        QTest::newRow("disabled") << 7 << "Takeover failed to start. Remote control is disabled by the server.";
        QTest::newRow("unknown status") << 9 << "Takeover failed to start. The portal did not give the connection data.";
        QTest::newRow("no status") << 0 << "Takeover failed to start. The portal did not give the connection data.";
        QTest::newRow("no answer") << -1 << "Takeover failed to start. The portal did not give the connection data.";
    }

    void portalRefusalsTellTheReason()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        // -1: the request itself failed.
        m_world.portal->takeoverAnswer = status < 0 ? QJsonObject{{"status", 2}, {"code", 5}}
                                                    : jobstest::TestPortal::success(QJsonObject{{"status", status}});
        startSignalling();
        QTRY_COMPARE_WITH_TIMEOUT(m_world.host->errors, QStringList{text}, kWorldWaitMs);
        QVERIFY(!m_world.assistant->hasActiveClients());
        QVERIFY(m_world.device->received(QadCommandIq::CMD_CHECK_POINT).isEmpty());
    }

    // --- variants ---

    void defaultVariantFollowsTheDevice_data()
    {
        QTest::addColumn<bool>("supportsNew");
        QTest::addColumn<bool>("forceLumov");
        QTest::addColumn<int>("variant");
        QTest::newRow("new takeover") << true << false << 1;
        QTest::newRow("forced viewer link") << true << true << 2;
        QTest::newRow("older device") << false << false << 2;
    }

    void defaultVariantFollowsTheDevice()
    {
        QFETCH(bool, supportsNew);
        QFETCH(bool, forceLumov);
        QFETCH(int, variant);
        DeviceInfo device;
        auto takeover = std::make_shared<DeviceInfo::TakeoverToolInfo>();
        takeover->isSupportNewHuxTakeover = supportsNew;
        device.toolInfos.insert(RemoteToolType::Takeover, takeover);
        QCOMPARE(int(TakeoverJob::resolveVariant(TakeoverType::Default, device, forceLumov)), variant);
        QCOMPARE(TakeoverJob::resolveVariant(TakeoverType::QadOnProtoRemote, device, true),
                 TakeoverType::QadOnProtoRemote);
    }

    void remoteSessionTakeoverStartsTheViewerOnReady()
    {
        m_world.agentHost->acceptContents = QByteArrayLiteral(
            "<content name=\"remote-takeover\"><description xmlns=\"scheme\"><control/></description></content>");
        m_world.assistant->connectRemoteControl(kPc8, RemoteToolType::Takeover, TakeoverType::QadOnProtoRemote);
        const auto job = m_world.takeoverJob<RemoteTakeoverJob>(kPc8);
        QVERIFY(job);
        QTRY_COMPARE_WITH_TIMEOUT(job->progress(), ConnectionJob::PROGRESS_CONNECTED, kWorldWaitMs);
        QVERIFY(!viewers()->hasViewer(job->id()));
        QCOMPARE(m_world.portal->takeoverRequests, (QList<QPair<QString, int>>{{kPc8, 3}}));

        const auto info = [&](const QString& state) {
            m_world.agent->sendRemote(m_world.agentHost->consoleJid(), "session-info", m_world.agentHost->lastSid(),
                                      FakeAgent::bodyXml("info", {{"Pellor", QJsonObject{{"status", state}}}}));
        };
        info("starting");
        QTest::qWait(500);
        QVERIFY(!viewers()->hasViewer(job->id()));
        info("ready");
        QTRY_VERIFY_WITH_TIMEOUT(viewers()->hasViewer(job->id()), kWorldWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), ConnectionJob::LINKED, kWorldWaitMs);
    }

    void secondTakeoverRaisesTheFirst()
    {
        const auto job = startSignalling(TakeoverType::VncOnProtoQad);
        QVERIFY(job);
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), ConnectionJob::LINKED, kWorldWaitMs);
        const qint64 pid = viewers()->processId(job->id());
        m_world.assistant->connectRemoteControl(kPc7, RemoteToolType::Takeover, TakeoverType::Default);
        QTRY_VERIFY_WITH_TIMEOUT(jobstest::vistrelLog().contains(QStringLiteral("Received command SHOW from")), kWorldWaitMs);
        QCOMPARE(viewers()->count(), 1);
        QCOMPARE(viewers()->processId(job->id()), pid);
        QCOMPARE(m_world.assistant->executor()->count(), 1);
        QCOMPARE(m_world.portal->takeoverRequests.size(), 1);
    }
};

KV_TEST_MAIN_CORE(TestTakeoverJobs)
#include "tst_takeoverjobs.moc"
