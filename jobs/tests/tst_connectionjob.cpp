/*
 * Drives a ConnectionJob through a session's life with a fake connection in place of the network,
 * and checks the JobExecutor and JobMonitor around it. A test starts a ProbeJob through the
 * executor, plays session states and errors with drive() on its fake, and reads what the probe
 * recorded, such as its log, stops and restarts. init() and cleanup() give each test function and
 * data row its own executor. Restarts come on a later turn of the event loop, so tests wait for
 * them, and since a restart makes a new connection, fake() has to be asked for again afterwards.
 */
#include "FakeConnection.h"
#include "RecordingJobHost.h"
#include "jobs/executor/JobExecutor.h"
#include "jobs/executor/JobMonitor.h"
#include "remote/proto/SessionErrors.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestMain.h"

#include <QSet>
#include <QtTest>

#include <unordered_set>

using jobstest::FakeConnection;
using jobstest::OtherProbeJob;
using jobstest::ProbeJob;
using remote::client::ConnectionToHost;
using namespace remote::proto;

// Test data columns travel in a QVariant, so these enums must be known as metatypes before
// addColumn() and QFETCH can use them.
Q_DECLARE_METATYPE(remote::proto::SessionError)
Q_DECLARE_METATYPE(jobs::JobError)

class TestConnectionJob : public QObject
{
    Q_OBJECT

    std::unique_ptr<jobs::JobExecutor> m_executor;

    // After execute() the job is already CONNECTING and has its fake connection. The result of
    // execute() is dropped, so a second job of the same class and token would come back from here
    // unstarted.
    template <typename Job = ProbeJob>
    std::shared_ptr<Job> started(const QString& token)
    {
        auto job = std::make_shared<Job>(token);
        m_executor->execute(job);
        return job;
    }

    // A started job whose session is connected and whose window is up.
    std::shared_ptr<ProbeJob> linked()
    {
        // link() stands between CONNECTING and CONNECTED, and the log is emptied last, so a test
        // using this helper sees only what it causes itself.
        auto job = started(QStringLiteral("t1"));
        job->fake()->drive(ConnectionToHost::CONNECTING);
        job->link();
        job->fake()->drive(ConnectionToHost::CONNECTED);
        job->log.clear();
        return job;
    }

private slots:
    void init() { m_executor = std::make_unique<jobs::JobExecutor>(); }
    void cleanup() { m_executor.reset(); }

    // --- progress ---

    void progressIsAnnouncedBeforeItsHook()
    {
        // The log holds "progress old new" for the signal and "hook new" for the job's own
        // reaction. State and progress are separate: starting the job moves the state to
        // CONNECTING, while the progress stays 0 until the first drive().
        auto job = started(QStringLiteral("t1"));
        QCOMPARE(job->state(), ConnectionJob::CONNECTING);
        for (const auto state : {ConnectionToHost::CONNECTING, ConnectionToHost::APPROVING, ConnectionToHost::CONNECTED})
            job->fake()->drive(state);
        job->fake()->drive(ConnectionToHost::CLOSED, SESSION_TIMEOUT);
        QCOMPARE(job->log, (QStringList{"progress 0 1", "hook 1", "progress 1 2", "hook 2", "progress 2 3", "hook 3",
                                        "progress 3 6", "hook 6"}));
        // The session's error is the job's before the closing report.
        QCOMPARE(job->errorsAtSignal.last(), SESSION_TIMEOUT);
        QCOMPARE(job->progress(), ConnectionJob::PROGRESS_CLOSED);
    }

    void aDroppedConnectionNoLongerReports()
    {
        auto job = linked();
        // Holding the first connection keeps it alive past the restart, so that it can still
        // report late. Its CONNECTED must leave no trace in the log, while the new connection
        // starts again from progress 0.
        const std::shared_ptr<FakeConnection> first = job->fake();
        job->stop(PEER_IS_OFFLINE);
        QTRY_COMPARE(job->restarts, 1);
        job->log.clear();
        first->drive(ConnectionToHost::CONNECTED);
        QVERIFY(job->log.isEmpty());
        job->fake()->drive(ConnectionToHost::CONNECTING);
        QCOMPARE(job->log, (QStringList{"progress 0 1", "hook 1"}));
    }

    void unlinkedCloseFinishesWithTheSessionsError_data()
    {
        // Several session errors may share one job error. From "inactive" on the job error is
        // SESSION_FAILED each time and only the session error tells the texts apart, which is why
        // jobErrorText() takes both.
        QTest::addColumn<SessionError>("sessionError");
        QTest::addColumn<jobs::JobError>("jobError");
        QTest::addColumn<QString>("text");
        QTest::newRow("offline") << PEER_IS_OFFLINE << jobs::JobError::DEVICE_OFFLINE << "The device is offline.";
        QTest::newRow("rejected") << SESSION_REJECTED << jobs::JobError::DENIED
                                  << "The connection was declined on the device.";
        QTest::newRow("not approved") << AUTHENTICATION_FAILED << jobs::JobError::DENIED
                                      << "The connection was declined on the device.";
        QTest::newRow("approval late") << SESSION_REJECTED_BY_TIMEOUT << jobs::JobError::APPROVAL_TIMEOUT
                                       << "The connection was not approved in time.";
        QTest::newRow("busy") << HOST_OVERLOAD << jobs::JobError::DEVICE_BUSY
                              << "The device is busy with another session.";
        QTest::newRow("no answer") << SIGNALING_TIMEOUT << jobs::JobError::NO_ANSWER << "The device does not answer.";
        QTest::newRow("inactive") << SESSION_TIMEOUT << jobs::JobError::SESSION_FAILED
                                  << "The session expired due to inactivity.";
        QTest::newRow("agent too old") << INCOMPATIBLE_PROTOCOL << jobs::JobError::SESSION_FAILED
                                       << "The device's agent does not support this. It may need an update.";
        QTest::newRow("tool not offered") << INCOMPATIBLE_CONTENT << jobs::JobError::SESSION_FAILED
                                          << "The device's agent does not offer this tool. It may need an update.";
        QTest::newRow("unknown") << UNKNOWN_ERROR << jobs::JobError::SESSION_FAILED
                                 << "An unexpected error occurred on the device.";
    }

    void unlinkedCloseFinishesWithTheSessionsError()
    {
        QFETCH(SessionError, sessionError);
        QFETCH(jobs::JobError, jobError);
        QFETCH(QString, text);
        // Without link() a closed session ends the job at once, even for PEER_IS_OFFLINE, which
        // restarts a linked job. The executor has let go of it by the time drive() returns.
        auto job = started(QStringLiteral("t1"));
        job->fake()->drive(ConnectionToHost::CONNECTING);
        job->fake()->drive(ConnectionToHost::CLOSED, sessionError);
        QCOMPARE(job->state(), ConnectionJob::FINISHED);
        QCOMPARE(job->error(), jobError);
        QCOMPARE(jobs::jobErrorText(job->error(), job->sessionError()), text);
        QCOMPARE(m_executor->count(), 0);
    }

    // Whatever ended the session, the technician reads a sentence of what it
    // means, never the code; a value outside the protocol's reads as the
    // unexpected error.
    void everySessionFailureTellsItsMeaning()
    {
        const QString unexpected = jobs::jobErrorText(jobs::JobError::SESSION_FAILED, UNKNOWN_ERROR);
        // The loop goes one past INCOMPATIBLE_CONTENT to cover a value the protocol does not know.
        // An error added after that one would be expected to read as unexpected until this bound
        // moves.
        for (int value = OK; value <= INCOMPATIBLE_CONTENT + 1; ++value) {
            const auto error = static_cast<SessionError>(value);
            const QString text = jobs::jobErrorText(jobs::JobError::SESSION_FAILED, error);
            const QString code = QLatin1String(remote::proto::sessionErrorToString(error));
            QVERIFY2(!text.isEmpty() && text.endsWith(QLatin1Char('.')), qPrintable(code));
            // A "%" in the text would be a placeholder that was left unfilled.
            QVERIFY2(!text.contains(code) && !text.contains(QLatin1Char('%')), qPrintable(text));
            if (value > INCOMPATIBLE_CONTENT)
                QCOMPARE(text, unexpected);
        }
    }

    void jobInfoTravelsQueued()
    {
        // Job id 0 and device id -1 stand for "none". A started job does not get id 0, as
        // idsAreNonZeroAndDistinct() checks.
        const ConnectionJob::ConnectionJobInfo none;
        QCOMPARE(none.jobId, 0u);
        QCOMPARE(none.deviceId, -1);
        QVERIFY(none.deviceName.isEmpty() && none.fileSessionId.isEmpty());

        auto job = started(QStringLiteral("t1"));
        QList<ConnectionJob::ConnectionJobInfo> received;
        QObject receiver;
        // A queued connection copies the argument and needs its type known to the meta-object
        // system. That is why nothing has arrived right after drive(), and the copy must still
        // carry the job's values later. The list is declared before the receiver, so it outlives
        // the connection that fills it.
        connect(job.get(), &ConnectionJob::sig_onConnectionProgress, &receiver,
                [&](const ConnectionJob::ConnectionJobInfo& info) { received.append(info); }, Qt::QueuedConnection);
        job->fake()->drive(ConnectionToHost::CONNECTING);
        QVERIFY(received.isEmpty());
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.first().jobId, job->id());
        QCOMPARE(received.first().deviceName, QStringLiteral("Device t1"));
        QCOMPARE(received.first().deviceId, 7);
        QCOMPARE(received.first().fileSessionId, job->sessionId());
    }

    // --- finish and stop ---

    void finishRunsItsStepOnceAndLogs()
    {
        testsupport::LogCapture log;
        auto job = started(QStringLiteral("t1"));
        job->finishAgainInsideFinish = true;
        // The spy is set up after the start, so the change to CONNECTING is not counted and the
        // single change left is the one to FINISHED.
        QSignalSpy states(job.get(), &ConnectionJob::sig_onStateChanged);
        job->finish(ConnectionJob::FILE_TRANSFER_FORBIDDEN);
        // The second call must change nothing: one finishing step, one state change, one stop of
        // the session and one log line.
        job->finish(ConnectionJob::FILE_TRANSFER_FORBIDDEN);
        QCOMPARE(job->finishes, 1);
        QCOMPARE(job->error(), ConnectionJob::FILE_TRANSFER_FORBIDDEN);
        QCOMPARE(job->state(), ConnectionJob::FINISHED);
        QCOMPARE(states.count(), 1);
        // The open session ends with the job.
        QCOMPARE(job->stops, QList<SessionError>{OK});
        QCOMPARE(log.count(QStringLiteral("ConnectionJob (%1) finish: error code 4 (FILE_TRANSFER_FORBIDDEN)")
                               .arg(job->id())),
                 1);
    }

    void stopDependsOnStateAndProgress_data()
    {
        // A restart needs a linked job and one of three errors: peer offline, channel error or
        // signalling time-out. Otherwise an open session is disconnected, and one that is already
        // closed is left alone.
        QTest::addColumn<bool>("isLinked");
        QTest::addColumn<bool>("closedBefore");
        QTest::addColumn<SessionError>("error");
        QTest::addColumn<int>("disconnects");
        QTest::addColumn<int>("restarts");
        QTest::newRow("linked, peer offline: restart") << true << false << PEER_IS_OFFLINE << 0 << 1;
        QTest::newRow("linked, channel error: restart") << true << false << CHANNEL_CONNECTION_ERROR << 0 << 1;
        QTest::newRow("linked, signalling time-out: restart") << true << false << SIGNALING_TIMEOUT << 0 << 1;
        QTest::newRow("linked, by the user: disconnect") << true << false << OK << 1 << 0;
        QTest::newRow("not linked, peer offline: disconnect") << false << false << PEER_IS_OFFLINE << 1 << 0;
        QTest::newRow("closed: nothing") << true << true << OK << 0 << 0;
        QTest::newRow("closed, peer offline: restart") << true << true << PEER_IS_OFFLINE << 0 << 1;
    }

    void stopDependsOnStateAndProgress()
    {
        QFETCH(bool, isLinked);
        QFETCH(bool, closedBefore);
        QFETCH(SessionError, error);
        QFETCH(int, disconnects);
        QFETCH(int, restarts);
        auto job = started(QStringLiteral("t1"));
        job->fake()->drive(ConnectionToHost::CONNECTING);
        if (isLinked)
            job->link();
        job->fake()->drive(ConnectionToHost::CONNECTED);
        // Kept because a restart gives the job another connection, while the disconnects have to
        // be counted on the one that was stopped.
        const std::shared_ptr<FakeConnection> connection = job->fake();
        if (closedBefore)
            connection->drive(ConnectionToHost::CLOSED, END_SESSION);
        job->stops.clear();
        job->stop(error);
        QCOMPARE(connection->disconnects.size(), disconnects);
        // A restart is queued, so events are run before counting. A retrying comparison would pass
        // at once in the rows that expect 0 restarts and prove nothing.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QCOMPARE(job->restarts, restarts);
        // One connection from the start plus one for each restart.
        QCOMPARE(job->connectionsMade, 1 + restarts);
    }

    void sixthRestartWithoutConnectingFinishes()
    {
        testsupport::LogCapture log;
        auto job = linked();
        // Uses up the allowed restarts, five by the log text below. Only CONNECTED would set the
        // count back, so driving each new session no further than CONNECTING keeps it growing.
        for (int restart = 1; restart <= ConnectionJob::kMaxRestarts; ++restart) {
            job->fake()->drive(ConnectionToHost::CLOSED, PEER_IS_OFFLINE);
            QTRY_COMPARE(job->restarts, restart);
            // Accepted but never connected: no progress towards a working session.
            job->fake()->drive(ConnectionToHost::CONNECTING);
        }
        QCOMPARE(job->state(), ConnectionJob::LINKED);
        // The sixth loss finds no restart left: the job finishes as DEVICE_OFFLINE and the restart
        // count stays at 5.
        job->fake()->drive(ConnectionToHost::CLOSED, PEER_IS_OFFLINE);
        QTRY_COMPARE(job->state(), ConnectionJob::FINISHED);
        QCOMPARE(job->restarts, ConnectionJob::kMaxRestarts);
        QCOMPARE(job->error(), ConnectionJob::DEVICE_OFFLINE);
        // 5 + 1 = 6, because the line about giving up contains the word as well.
        QCOMPARE(log.count(QStringLiteral("restart")), ConnectionJob::kMaxRestarts + 1);
        QVERIFY(log.contains(QStringLiteral("gives up after 5 restarts")));
    }

    void connectingAgainResetsTheRestarts()
    {
        auto job = linked();
        for (int restart = 1; restart <= ConnectionJob::kMaxRestarts; ++restart) {
            job->fake()->drive(ConnectionToHost::CLOSED, CHANNEL_CONNECTION_ERROR);
            QTRY_COMPARE(job->restarts, restart);
        }
        // Reaching CONNECTED clears the count. The next loss therefore gives restart number 6 in
        // total, where the previous test finished the job instead.
        job->fake()->drive(ConnectionToHost::CONNECTED);
        job->fake()->drive(ConnectionToHost::CLOSED, CHANNEL_CONNECTION_ERROR);
        QTRY_COMPARE(job->restarts, ConnectionJob::kMaxRestarts + 1);
        QCOMPARE(job->state(), ConnectionJob::LINKED);
    }

    // The device's agent goes off line: the session ends at once (its
    // keep-alive would notice much later), and the restart waits, uncounted,
    // until the agent is back on line.
    void lostDeviceEndsTheSessionAndTheRestartWaitsForIt()
    {
        // Registered with a capital while the presence news below use lower case, so the job has
        // to match addresses regardless of case.
        const QString jid = QStringLiteral("T1.acme@example.org");
        jobstest::RecordingJobHost host;
        host.addDevice(QStringLiteral("t1"), 7, QStringLiteral("Device t1"), jid);
        host.xmpp = std::make_shared<XmppClientManager>();
        // Made by hand instead of with started(), because the host has to be set between creating
        // the job and executing it.
        auto job = std::make_shared<ProbeJob>(QStringLiteral("t1"));
        job->setHost(&host);
        m_executor->execute(job);
        job->fake()->drive(ConnectionToHost::CONNECTING);
        job->link();
        job->fake()->drive(ConnectionToHost::CONNECTED);
        // Another device's news change nothing.
        emit host.xmpp->devicePresencesInfoChanged(QStringLiteral("t2.acme@example.org"),
                                                   QadDevicePresencesInfo::offline(QStringLiteral("t2.acme@example.org")));
        QVERIFY(job->stops.isEmpty());

        emit host.xmpp->devicePresencesInfoChanged(jid.toLower(), QadDevicePresencesInfo::offline(jid.toLower()));
        QCOMPARE(job->stops, QList<SessionError>{PEER_IS_OFFLINE});
        QCOMPARE(job->progress(), ConnectionJob::PROGRESS_CLOSED);
        QTRY_VERIFY(job->isWaitingForDevice());
        // Gives a restart that should not happen time to show itself. The job must stay LINKED and
        // wait.
        QTest::qWait(20);
        QCOMPARE(job->restarts, 0);
        QCOMPARE(job->state(), ConnectionJob::LINKED);

        // Starts from the offline record and adds an agent resource. That resource is what tells
        // the job the device is back, and the waiting restart then runs.
        QadDevicePresencesInfo back = QadDevicePresencesInfo::offline(jid.toLower());
        back.agentResources = QStringList{QStringLiteral("windows")};
        emit host.xmpp->devicePresencesInfoChanged(jid.toLower(), back);
        QTRY_COMPARE(job->restarts, 1);
        QVERIFY(!job->isWaitingForDevice());
        job->fake()->drive(ConnectionToHost::CONNECTING);
        job->fake()->drive(ConnectionToHost::CONNECTED);
        QCOMPARE(job->progress(), ConnectionJob::PROGRESS_CONNECTED);

        // A takeover's media may outlive the signalling: its session decides.
        host.addDevice(QStringLiteral("t2"), 8, QStringLiteral("Device t2"), QStringLiteral("t2.acme@example.org"));
        // The same loss of presence as before, but for a Takeover job: no stop is recorded and the
        // progress stays connected.
        auto takeover = std::make_shared<ProbeJob>(QStringLiteral("t2"), RemoteToolType::Takeover);
        takeover->setHost(&host);
        m_executor->execute(takeover);
        takeover->fake()->drive(ConnectionToHost::CONNECTING);
        takeover->link();
        takeover->fake()->drive(ConnectionToHost::CONNECTED);
        emit host.xmpp->devicePresencesInfoChanged(QStringLiteral("t2.acme@example.org"),
                                                   QadDevicePresencesInfo::offline(QStringLiteral("t2.acme@example.org")));
        QVERIFY(takeover->stops.isEmpty());
        QCOMPARE(takeover->progress(), ConnectionJob::PROGRESS_CONNECTED);
    }

    void finishingLinkedJobEndsTheSessionInsteadOfRestarting()
    {
        auto job = linked();
        job->fake()->drive(ConnectionToHost::CLOSED, PEER_IS_OFFLINE);
        QTRY_COMPARE(job->restarts, 1);
        job->fake()->drive(ConnectionToHost::CONNECTING);
        // The session is ended with its last error, PEER_IS_OFFLINE, which on a linked job
        // normally leads to a restart. Since the job is finishing, it must disconnect instead.
        job->finish(ConnectionJob::ABORTED);
        QCOMPARE(job->fake()->disconnects, QList<SessionError>{PEER_IS_OFFLINE});
        // Leaves time for a wrongly queued restart, which would raise the count to 2.
        QTest::qWait(10);
        QCOMPARE(job->restarts, 1);
    }

    // --- the executor ---

    void idsAreNonZeroAndDistinct()
    {
        // insert().second is false for an id already drawn, so the first repeat fails the test. 0
        // is ruled out because it marks a job that was not started, like the refused one in the
        // next test.
        std::unordered_set<quint64> ids;
        for (int i = 0; i < 100000; ++i) {
            const quint64 id = jobs::JobExecutor::nextJobId();
            QVERIFY(id != 0);
            QVERIFY(ids.insert(id).second);
        }
    }

    void secondJobOfAClassForADeviceIsRefused()
    {
        auto first = started(QStringLiteral("t1"));
        auto second = std::make_shared<ProbeJob>(QStringLiteral("t1"));
        // The executor allows one job per device token and class. A second one gets the running
        // job back and itself stays CREATED with id 0, which is why the same object can be
        // executed further down once the first has finished.
        QCOMPARE(m_executor->execute(second), ConnectionJob::_ptr(first));
        QCOMPARE(second->state(), ConnectionJob::CREATED);
        QCOMPARE(second->id(), 0u);
        auto other = started<OtherProbeJob>(QStringLiteral("t1"));
        auto elsewhere = started(QStringLiteral("t2"));
        QCOMPARE(other->state(), ConnectionJob::CONNECTING);
        QCOMPARE(elsewhere->state(), ConnectionJob::CONNECTING);
        QCOMPARE(m_executor->count(), 3);
        QVERIFY(first->id() != other->id() && first->id() != elsewhere->id());
        QCOMPARE(m_executor->findJob("t1", "jobstest::OtherProbeJob"), ConnectionJob::_ptr(other));

        first->finish(ConnectionJob::NO_ERROR);
        QCOMPARE(m_executor->count(), 2);
        QCOMPARE(m_executor->execute(second), ConnectionJob::_ptr(second));
    }

    void finishedJobsAreLetGoAndShutdownAbortsTheRest()
    {
        std::weak_ptr<ProbeJob> gone;
        {
            // The block drops the test's own pointer, so afterwards only the executor can be
            // keeping the job alive.
            auto job = started(QStringLiteral("t1"));
            gone = job;
            job->finish(ConnectionJob::NO_ERROR);
        }
        // Held until the next turn: finish() may still be on its stack.
        QVERIFY(!gone.expired());
        QTRY_VERIFY(gone.expired());

        auto a = started(QStringLiteral("t1"));
        auto b = started(QStringLiteral("t2"));
        m_executor->shutdown();
        QCOMPARE(m_executor->count(), 0);
        QCOMPARE(a->error(), ConnectionJob::ABORTED);
        QCOMPARE(b->state(), ConnectionJob::FINISHED);
        // After shutdown execute() takes no more jobs and returns null.
        QVERIFY(!m_executor->execute(std::make_shared<ProbeJob>(QStringLiteral("t3"))));
    }

    void monitorRecordsTheDeviceStatus()
    {
        jobstest::RecordingJobHost host;
        jobs::JobMonitor monitor(&host);
        monitor.init(m_executor.get());
        auto job = started(QStringLiteral("t1"));
        for (const auto state : {ConnectionToHost::CONNECTING, ConnectionToHost::APPROVING, ConnectionToHost::CONNECTED,
                                 ConnectionToHost::SUSPENDED, ConnectionToHost::RESUMING}) {
            job->fake()->drive(state);
        }
        job->finish(ConnectionJob::NO_ERROR);
        using S = RemoteToolStatus;
        // CONNECTING and APPROVING both map to Connecting, and the repeat is recorded rather than
        // merged. CONNECTED gives Connected, SUSPENDED Disconnected, RESUMING Connecting again,
        // and finishing the job gives Ready: six in all.
        QCOMPARE(host.statusesOf("t1", "jobstest::ProbeJob"),
                 (QList<S>{S::Connecting, S::Connecting, S::Connected, S::Disconnected, S::Connecting, S::Ready}));
        QCOMPARE(host.statuses.size(), 6);

        // Detaches the monitor, so the job for "t2" adds nothing and the count stays 6. It also
        // matters because monitor and host end with this function, while the executor lives on
        // until cleanup().
        monitor.shutdown();
        started(QStringLiteral("t2"))->fake()->drive(ConnectionToHost::CONNECTING);
        QCOMPARE(host.statuses.size(), 6);
    }
};

KV_TEST_MAIN_CORE(TestConnectionJob)
#include "tst_connectionjob.moc"
