// The viewer manager with the real vistrel and with a stand-in viewer that
// plays a script: the job id as the only argument, the conversation that
// AUTH opens, the end of the viewer and of its job, the refusals on the
// console's socket and the viewer's audit records.
#include "TakeoverWorld.h"
#include "foundation/ipc/IpcLocalClient.h"
#include "foundation/telemetry/AuditLogger.h"
#include "jobs/executor/JobExecutor.h"
#include "jobs/takeover/QadTakeoverJob.h"
#include "jobs/viewer/ViewerManager.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/ConsoleLoggers.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestCertificates.h"
#include "testsupport/TestMain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using jobstest::kPc7;
using jobstest::kWorldWaitMs;
using telemetry::audit::AuditLogger;

namespace {

// Linux only: the kernel exposes the arguments of a process with a NUL after each. Splitting
// "vistrel\0" and "17\0" therefore leaves an empty third part, which is removed. The list is empty
// if the process is gone.
QStringList commandLineOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList parts;
    for (const QByteArray& part : file.readAll().split('\0'))
        parts.append(QString::fromLocal8Bit(part));
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    return parts;
}

// Messages have the form NAME:JSON. Another name, or a payload that is not an object, gives an
// empty object, so a wrong message fails the caller's comparison on its fields.
QJsonObject payloadOf(const QString& message, const QString& name)
{
    if (!message.startsWith(name + QLatin1Char(':')))
        return {};
    return QJsonDocument::fromJson(message.mid(name.size() + 1).toUtf8()).object();
}

// A client of the console's socket that the manager did not start.
struct TestClient
{
    explicit TestClient(const QString& path)
    {
        // The handlers are connected before doOpen(), so nothing that arrives early is missed.
        QObject::connect(&client, &remote::ipc::IpcLocalClient::onReceiveMessage,
                         [this](const QString& message) { received.append(message); });
        QObject::connect(&client, &remote::ipc::IpcLocalClient::onIpcConnected, [this] { connected = true; });
        QObject::connect(&client, &remote::ipc::IpcLocalClient::onIpcDisconnected, [this] { disconnected = true; });
        client.doOpen(path);
    }

    bool hasReceived(const QString& prefix) const
    {
        return std::any_of(received.cbegin(), received.cend(),
                           [&](const QString& message) { return message.startsWith(prefix); });
    }

    remote::ipc::IpcLocalClient client;
    QStringList received;
    // Both flags only ever go from false to true. A client that is refused quickly still shows
    // that it was connected, even if a polling test looks after the disconnect.
    bool connected = false;
    bool disconnected = false;
};

} // namespace

class TestViewerManager : public QObject
{
    Q_OBJECT

    jobstest::TakeoverWorld m_world;
    // Receives both the audit records and the log-collector events; the request path tells them
    // apart.
    testsupport::HttpTestServer m_audit;
    std::unique_ptr<testsupport::ConsoleLoggers> m_loggers;
    std::unique_ptr<QTemporaryDir> m_records;

    jobs::ViewerManager* viewers() const { return m_world.assistant->viewers(); }

    // A viewer-link takeover: its viewer starts once the device answered.
    std::shared_ptr<QadTakeoverJob> startTakeover()
    {
        // The call hands back no job, so it is looked up in the world afterwards. Callers check
        // the result for null before they use it.
        m_world.assistant->connectRemoteControl(kPc7, RemoteToolType::Takeover, TakeoverType::VncOnProtoQad);
        return m_world.takeoverJob<QadTakeoverJob>();
    }

    // The stand-in plays the viewer; it sends `onStart` after START and
    // `onShow` on each SHOW.
    void useStandIn(const QStringList& onStart, const QStringList& onShow = {})
    {
        // The script travels in environment variables, which a process receives when it starts, so
        // this must be called before startTakeover(). Messages are separated by line breaks and so
        // cannot contain one.
        viewers()->setProgramPath(testsupport::testProgramPath(QStringLiteral("kv_viewer_stand_in")));
        qputenv("KV_STANDIN_RECORD", QFile::encodeName(standInRecordPath()));
        qputenv("KV_STANDIN_SEND", onStart.join(QLatin1Char('\n')).toUtf8());
        qputenv("KV_STANDIN_ON_SHOW", onShow.join(QLatin1Char('\n')).toUtf8());
    }

    QString standInRecordPath() const { return m_records->filePath(QStringLiteral("standin.txt")); }

    QStringList standInRecord() const
    {
        QFile file(standInRecordPath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Counts the START messages and does not just look for one, so that a test can also notice a
    // second START for the same job.
    int standInStarts() const
    {
        const QStringList record = standInRecord();
        return int(std::count_if(record.cbegin(), record.cend(),
                                 [](const QString& line) { return line.startsWith(QLatin1String("START:")); }));
    }

    // The audit record whose new connection type is `marker`.
    QJsonObject auditRecord(const QString& marker) const
    {
        // Searches all requests received so far, as each body is an array that may hold several
        // records. An empty object means "not there yet", and the audit test polls on it.
        for (const testsupport::RecordedRequest& request : m_audit.requests()) {
            if (request.path != testsupport::ConsoleLoggers::AuditPath.toUtf8())
                continue;
            for (const QJsonValue& record : QJsonDocument::fromJson(request.body).array()) {
                if (record.toObject().value("newValue").toObject().value("connectionType").toString() == marker)
                    return record.toObject();
            }
        }
        return {};
    }

    // The same search on the collector's path, where an event carries its name under `keyValue`.
    bool collectorHas(const QString& name) const
    {
        for (const testsupport::RecordedRequest& request : m_audit.requests()) {
            if (request.path != testsupport::ConsoleLoggers::CollectorPath.toUtf8())
                continue;
            for (const QJsonValue& event : QJsonDocument::fromJson(request.body).array()) {
                if (event.toObject().value("keyValue").toObject().value("name").toString() == name)
                    return true;
            }
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        // A skip here skips every test of the class, as they all need the XMPP server.
        if (!testsupport::ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        QString error;
        QVERIFY2(m_world.start(&error), qPrintable(error));
                QVERIFY2(testsupport::TestCertificates::trustByDefault(),
                 qPrintable(testsupport::TestCertificates::instance().error));
        QVERIFY(m_audit.start(true));
        m_loggers = std::make_unique<testsupport::ConsoleLoggers>(m_audit);
        // The audit logger is one instance for the whole process; from here on its records go to
        // the test server.
        AuditLogger::instance().setOptions(
            {{"enabled", true}, {"url", m_audit.url(testsupport::ConsoleLoggers::AuditPath).toString()}});
    }

    void cleanupTestCase()
    {
        m_world.stop();
        // The loggers were built on m_audit and are released while it still exists.
        m_loggers.reset();
    }

    void init()
    {
        // Replacing the pointer also deletes the directory of the test before.
        m_records = std::make_unique<QTemporaryDir>();
        qunsetenv("KV_STANDIN_SEND");
        qunsetenv("KV_STANDIN_STAYS");
        m_world.setUp();
    }

    void cleanup() { m_world.tearDown(); }

    // --- with vistrel ---

    void vistrelGetsTheJobIdAndClosesOnAbort()
    {
        // Created before the takeover so that it also catches the messages of the start.
        testsupport::LogCapture log;
        const auto job = startTakeover();
        QVERIFY(job);
        // READY and STATUS {"statusCode": 4}.
        QTRY_COMPARE_WITH_TIMEOUT(job->progress(), ConnectionJob::PROGRESS_CONNECTED, kWorldWaitMs);
        const qint64 pid = viewers()->processId(job->id());
        // Compares the complete command line: the program and the job id, with nothing of the link
        // or the session in it, where other local processes could read it.
        QCOMPARE(commandLineOf(pid),
                 (QStringList{testsupport::programPath(QStringLiteral("vistrel")), QString::number(job->id())}));
        QCOMPARE(job->state(), ConnectionJob::LINKED);
        QTRY_VERIFY(log.contains(QStringLiteral("Viewer status: Connected (4)")));
        QCOMPARE(m_world.host->statusesOf(kPc7, "QadTakeoverJob").last(), RemoteToolStatus::Connected);
        // This log is written by the other process, so the line may come later than the console's
        // own status.
        QTRY_VERIFY_WITH_TIMEOUT(jobstest::vistrelLog().contains(QStringLiteral("START applied: link valid 1, policy 3, XMPP port %1")
                                                           .arg(m_world.server.port())),
                                 kWorldWaitMs);
        QVERIFY(jobstest::vistrelLog().contains(QStringLiteral("Received command DEVICE_INFO")));

        // The job ends within this call, so its state and the host's status are compared directly.
        // The process needs time to react to its CLOSE, so its exit is polled.
        m_world.assistant->abortRemoteControl(kPc7);
        QCOMPARE(job->state(), ConnectionJob::FINISHED);
        QCOMPARE(m_world.host->statusesOf(kPc7, "QadTakeoverJob").last(), RemoteToolStatus::Ready);
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("closes (reason 1)")), kWorldWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(viewers()->count(), 0, kWorldWaitMs);
        QVERIFY(log.contains(QStringLiteral("exited, exit code 0")));
        QVERIFY(jobstest::vistrelLog().contains(QStringLiteral("Received command to close LumoViewer")));
    }

    void killedVistrelEndsItsJob()
    {
        const auto job = startTakeover();
        QVERIFY(job);
        QTRY_COMPARE_WITH_TIMEOUT(job->progress(), ConnectionJob::PROGRESS_CONNECTED, kWorldWaitMs);
        const qint64 pid = viewers()->processId(job->id());
        // Must hold before the kill: a pid of 0 would send the signal to the test's own process
        // group, and -1 to every process it may signal.
        QVERIFY(pid > 0);
        QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), ConnectionJob::FINISHED, kWorldWaitMs);
        // A viewer that ran and then went away ends the job without an error, even after SIGKILL.
        // VIEWER_FAILED is for one that never started.
        QCOMPARE(job->error(), ConnectionJob::NO_ERROR);
        QCOMPARE(m_world.host->statusesOf(kPc7, "QadTakeoverJob").last(), RemoteToolStatus::Ready);
        QTRY_COMPARE(viewers()->count(), 0);
        QVERIFY(!m_world.assistant->hasActiveClients());
    }

    // --- with the stand-in ---

    void authGetsTheSessionAndTheDevice()
    {
        testsupport::LogCapture log;
        // The script covers a status on the way up, the kind of connection, a request for the
        // about dialog and a final status 5, which the host must see as Disconnected.
        useStandIn({QStringLiteral(R"(STATUS:{"statusCode":3})"), QStringLiteral("CONNECTION_DIRECTION:4"),
                    QStringLiteral("SHOW_ABOUT_DIALOG:"), QStringLiteral(R"(STATUS:{"statusCode":5})")});
        const auto job = startTakeover();
        QVERIFY(job);
        // START and DEVICE_INFO are the first two messages, in this order, and the indexes below
        // rely on it. Waiting for both keeps at(1) within the list.
        QTRY_VERIFY_WITH_TIMEOUT(standInRecord().size() >= 2, kWorldWaitMs);
        const QStringList record = standInRecord();
        const QJsonObject start = payloadOf(record.at(0), QStringLiteral("START"));
        const LumovLink link(start.value("link").toString());
        QVERIFY(link.isValid());
        QCOMPARE(link.text(), job->link().text());
        QCOMPARE(link.scheme(), QStringLiteral("lumov"));
        QCOMPARE(start.value("xmpp").toObject().value("port").toInt(), int(m_world.server.port()));
        QCOMPARE(start.value("xmpp").toObject().value("host").toString(), m_world.server.host());
        // The default of -1 makes a missing policy differ from any real one.
        QCOMPARE(start.value("policy").toInt(-1), 3);
        QCOMPARE(start.value("user").toString(), jobstest::kUserName);
        QCOMPARE(payloadOf(record.at(1), QStringLiteral("DEVICE_INFO")),
                 (QJsonObject{{"deviceName", "PC-7"}, {"deviceId", 42}}));

        // What the viewer says after the start.
        QTRY_COMPARE_WITH_TIMEOUT(m_world.host->abouts, 1, kWorldWaitMs);
        // Status 5 arrives last and so decides the final entry; the Connecting of status 3 is only
        // looked for somewhere in the list.
        QTRY_COMPARE(m_world.host->statusesOf(kPc7, "QadTakeoverJob").last(), RemoteToolStatus::Disconnected);
        QVERIFY(m_world.host->statusesOf(kPc7, "QadTakeoverJob").contains(RemoteToolStatus::Connecting));
        QVERIFY(log.contains(QStringLiteral("connects \"Relay\"")));
        // No READY yet: the job waits for its viewer's window.
        QCOMPARE(job->state(), ConnectionJob::CONNECTING);
    }

    void viewerThatStaysIsEndedAfterTheGrace()
    {
        testsupport::LogCapture log;
        useStandIn({});
        qputenv("KV_STANDIN_STAYS", "1");
        const auto job = startTakeover();
        QVERIFY(job);
        // Aborting only after START makes sure that the viewer has a connection on which CLOSE can
        // reach it.
        QTRY_COMPARE_WITH_TIMEOUT(standInStarts(), 1, kWorldWaitMs);
        QElapsedTimer clock;
        // Started before the abort, so the measured time can be longer than the grace but not
        // shorter.
        clock.start();
        m_world.assistant->abortRemoteControl(kPc7);
        QTRY_VERIFY(standInRecord().contains(QStringLiteral("CLOSE:")));
        // The limit is the grace plus the usual wait, because the manager ends the process only
        // once the grace has run out.
        QTRY_COMPARE_WITH_TIMEOUT(viewers()->count(), 0, jobs::ViewerManager::kCloseGraceMs + kWorldWaitMs);
        // A coarse timer may fire up to 5 % early.
        QVERIFY(clock.elapsed() >= jobs::ViewerManager::kCloseGraceMs * 9 / 10);
        // The text holds the grace in figures, so it has to change together with kCloseGraceMs.
        // With 5000 ms the check above accepts 4500 ms or more.
        QVERIFY(log.contains(QStringLiteral("still runs 5000 ms after CLOSE; ended")));
    }

    void viewerThatDoesNotStartEndsItsJob()
    {
        // The path lies in this test's own new directory, so no such program can exist.
        viewers()->setProgramPath(m_records->filePath(QStringLiteral("no-such-viewer")));
        const auto job = startTakeover();
        QVERIFY(job);
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), ConnectionJob::FINISHED, kWorldWaitMs);
        QCOMPARE(job->error(), ConnectionJob::VIEWER_FAILED);
        // Comparing the whole list also proves that the user sees the failure once only.
        QCOMPARE(m_world.host->errors, QStringList{"Takeover failed to start. The viewer could not be started."});
        QCOMPARE(viewers()->count(), 0);
    }

    void refusedConnections_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("afterTheViewer");
        QTest::newRow("unknown id") << "AUTH:12345" << false;
        QTest::newRow("no id") << "AUTH:" << false;
        QTest::newRow("a message before AUTH") << "READY:" << false;
        // The job id is known only at run time, so the rows hold %ID% and the test fills it in.
        // This row shows that the right id is not enough: the AUTH must also come from the process
        // that the manager started.
        QTest::newRow("the job's id from another process") << "AUTH:%ID%" << false;
        QTest::newRow("a second AUTH for the job") << "AUTH:%ID%" << true;
    }

    void refusedConnections()
    {
        QFETCH(QString, message);
        QFETCH(bool, afterTheViewer);
        useStandIn({});
        const auto job = startTakeover();
        QVERIFY(job);
        QTRY_VERIFY_WITH_TIMEOUT(viewers()->hasViewer(job->id()), kWorldWaitMs);
        if (afterTheViewer)
            QTRY_COMPARE_WITH_TIMEOUT(standInStarts(), 1, kWorldWaitMs);

        TestClient stranger(viewers()->serverPath());
        QTRY_VERIFY(stranger.connected);
        stranger.client.sendMsg(QString(message).replace(QStringLiteral("%ID%"), QString::number(job->id())));
        // Waiting for the disconnect first makes the list below complete: the stranger gets CLOSE
        // and nothing else, above all no START with the session in it.
        QTRY_VERIFY_WITH_TIMEOUT(stranger.disconnected, kWorldWaitMs);
        QCOMPARE(stranger.received, QStringList{"CLOSE:"});

        // The job's own viewer still gets its one START.
        QTRY_COMPARE_WITH_TIMEOUT(standInStarts(), 1, kWorldWaitMs);
        QVERIFY(!job->hasEnded());
        QVERIFY(viewers()->hasViewer(job->id()));
    }

    void secondAuthOfTheViewerClosesIt()
    {
        // Here the repeated AUTH comes from the viewer itself, after its START. Unlike a
        // stranger's attempt, which leaves the job alone, this ends the job and closes the viewer.
        useStandIn({QStringLiteral("AUTH:%ID%")});
        const auto job = startTakeover();
        QVERIFY(job);
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), ConnectionJob::FINISHED, kWorldWaitMs);
        QTRY_VERIFY(standInRecord().contains(QStringLiteral("CLOSE:")));
        QCOMPARE(standInStarts(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(viewers()->count(), 0, kWorldWaitMs);
    }

    void auditRecordsOfTheViewerOnly()
    {
        // Both messages are sent on SHOW and not at the start, so they arrive only after the
        // stranger's attempt below.
        useStandIn({}, {QStringLiteral(R"(LOG_AUDIT:{"actionType":10002,"newValue":{"connectionType":"viewer"}})"),
                        QStringLiteral(R"(LOG_MIRVAK:{"keyValue":{"name":"viewer event"}})")});
        const auto job = startTakeover();
        QVERIFY(job);
        QTRY_COMPARE_WITH_TIMEOUT(standInStarts(), 1, kWorldWaitMs);

        // A stranger's record is dropped.
        {
            TestClient client(viewers()->serverPath());
            QTRY_VERIFY(client.connected);
            // This client never sent AUTH, so its first message is already a reason to refuse it.
            QVERIFY(client.client.sendMsg(
                QStringLiteral(R"(LOG_AUDIT:{"actionType":10002,"newValue":{"connectionType":"stranger"}})")));
            QTRY_VERIFY_WITH_TIMEOUT(client.disconnected, kWorldWaitMs);
            QCOMPARE(client.received, QStringList{"CLOSE:"});
        }
        // Raising the takeover makes the viewer send its record.
        m_world.assistant->connectRemoteControl(kPc7, RemoteToolType::Takeover, TakeoverType::Default);
        // The record passes through the viewer, the manager and the logger's queue, so its arrival
        // cannot be foretold. Each round flushes the queues, waits 100 ms and looks again; if the
        // time runs out, the record stays empty and the comparisons below fail.
        QJsonObject record;
        for (int waited = 0; record.isEmpty() && waited < kWorldWaitMs; waited += 100) {
            emit AuditLogger::instance().flushQueues();
            QTest::qWait(100);
            record = auditRecord(QStringLiteral("viewer"));
        }
        // The viewer sent only actionType and newValue. The object fields are added on the
        // console's side and name the device of the takeover, PC-7 with id 42.
        QCOMPARE(record.value("objectId").toInt(), 42);
        QCOMPARE(record.value("objectName").toString(), QStringLiteral("PC-7"));
        QCOMPARE(record.value("objectType").toInt(), 1);
        QCOMPARE(record.value("actionType").toInt(), 10002);
        // The stranger sent its record before the viewer did, so by now it would have arrived if
        // it had been accepted.
        QVERIFY(auditRecord(QStringLiteral("stranger")).isEmpty());
        // The viewer's log-collector events are passed on as they are.
        QTRY_VERIFY_WITH_TIMEOUT(collectorHas(QStringLiteral("viewer event")), kWorldWaitMs);
    }
};

KV_TEST_MAIN_CORE(TestViewerManager)
#include "tst_viewermanager.moc"
