#include "FakeConnection.h"
#include "RecordingJobHost.h"
#include "TestPortal.h"
#include "foundation/settings/ConfigData.h"
#include "foundation/telemetry/AuditLogger.h"
#include "jobs/coordinator/AssistantVesk.h"
#include "jobs/executor/JobExecutor.h"
#include "jobs/logging/JobLogger.h"
#include "portal/account/UserAccount.h"
#include "testsupport/ConsoleLoggers.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/TestCertificates.h"
#include "testsupport/TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <functional>

using jobstest::ProbeJob;
using telemetry::audit::AuditLogger;
using testsupport::HttpTestServer;
using testsupport::RecordedRequest;

Q_DECLARE_METATYPE(RemoteToolType)

namespace {

const QString AUDIT_PATH = testsupport::ConsoleLoggers::AuditPath;
const QString COLLECTOR_PATH = testsupport::ConsoleLoggers::CollectorPath;
const QString TOKEN = QStringLiteral("tok-secret-4410");

QJsonArray bodyOf(const RecordedRequest& request)
{
    return QJsonDocument::fromJson(request.body).array();
}

QString extraValue(const QJsonObject& record, const QString& key)
{
    const QJsonValue value = record.value("extraInfo").toObject().value(key).toObject().value("value");
    return value.isDouble() ? QString::number(value.toDouble()) : value.toString();
}

} // namespace

// The records of jobs and sign-ins as they reach a loopback audit endpoint
// and log collector.
class TestJobLogging : public QObject
{
    Q_OBJECT

    HttpTestServer m_server;
    std::unique_ptr<testsupport::ConsoleLoggers> m_loggers;
    std::unique_ptr<jobs::JobExecutor> m_executor;
    std::unique_ptr<jobs::JobLogger> m_logger;

    // The audit record that `accept` picks, with the post that carried it;
    // with `flush` the test pushes the queue out itself.
    QPair<QJsonObject, RecordedRequest> waitForRecord(const std::function<bool(const QJsonObject&)>& accept,
                                                      bool flush = true)
    {
        for (int waited = 0; waited < 15000; waited += 50) {
            if (flush)
                emit AuditLogger::instance().flushQueues();
            QTest::qWait(50);
            for (const RecordedRequest& request : m_server.requests()) {
                if (request.path != AUDIT_PATH.toUtf8())
                    continue;
                for (const QJsonValue& record : bodyOf(request)) {
                    if (accept(record.toObject()))
                        return {record.toObject(), request};
                }
            }
        }
        return {};
    }

    static std::function<bool(const QJsonObject&)> actionOf(int action, const QString& sessionId)
    {
        return [action, sessionId](const QJsonObject& record) {
            return record.value("actionType").toInt() == action
                   && (sessionId.isEmpty() || extraValue(record, "jobSessionId") == sessionId
                       || extraValue(record, "ftSessionId") == sessionId);
        };
    }

    QStringList collectorEvents(const QString& sessionId) const
    {
        QStringList names;
        for (const RecordedRequest& request : m_server.requests()) {
            if (request.path != COLLECTOR_PATH.toUtf8())
                continue;
            for (const QJsonValue& event : bodyOf(request)) {
                const QJsonObject values = event.toObject().value("keyValue").toObject();
                if (values.value("session_id").toString() == sessionId)
                    names.append(values.value("name").toString());
            }
        }
        return names;
    }

    void useAuditEndpoint()
    {
        AuditLogger::instance().setOptions({{"enabled", true}, {"url", m_server.url(AUDIT_PATH).toString()}});
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Korvinal"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.1"));
        QVERIFY2(testsupport::TestCertificates::trustByDefault(),
                 qPrintable(testsupport::TestCertificates::instance().error));
        QVERIFY(m_server.start(true));
        m_loggers = std::make_unique<testsupport::ConsoleLoggers>(m_server);
    }

    void cleanupTestCase() { m_loggers.reset(); }

    void init()
    {
        useAuditEndpoint();
        m_executor = std::make_unique<jobs::JobExecutor>();
        m_logger = std::make_unique<jobs::JobLogger>();
    }

    void cleanup()
    {
        m_logger->shutdown();
        m_logger.reset();
        m_executor.reset();
    }

    void jobSessionRecords_data()
    {
        QTest::addColumn<RemoteToolType>("tool");
        QTest::addColumn<bool>("fileSession");
        QTest::newRow("file transfer") << RemoteToolType::RemoteFile << true;
        QTest::newRow("device information") << RemoteToolType::RemoteDeviceInfo << false;
    }

    void jobSessionRecords()
    {
        QFETCH(RemoteToolType, tool);
        QFETCH(bool, fileSession);
        m_logger->init(m_executor.get(), nullptr);
        auto job = std::make_shared<ProbeJob>(QStringLiteral("t1"), tool);
        m_executor->execute(job);
        job->link();
        job->finish(ConnectionJob::SESSION_FAILED);
        const QString sid = job->sessionId();

        const QJsonObject started = waitForRecord(actionOf(10003, sid)).first;
        QCOMPARE(started.value("objectType").toInt(), 1);
        QCOMPARE(started.value("objectName").toString(), QStringLiteral("Device t1"));
        QCOMPARE(started.value("objectId").toInt(), 7);
        QCOMPARE(extraValue(started, "jobTool"), QStringLiteral("jobstest::ProbeJob"));
        const QJsonObject ended = waitForRecord(actionOf(10004, sid)).first;
        QCOMPARE(extraValue(ended, "jobErrorCode"), QStringLiteral("5"));
        QCOMPARE(extraValue(ended, "jobError"), QStringLiteral("SESSION_FAILED"));
        QVERIFY(ended.value("extraInfo").toObject().contains("jobDuration"));

        if (fileSession) {
            QVERIFY(!waitForRecord(actionOf(10103, sid)).first.isEmpty());
            QVERIFY(!waitForRecord(actionOf(10104, sid)).first.isEmpty());
        } else {
            for (const RecordedRequest& request : m_server.requests())
                for (const QJsonValue& record : bodyOf(request))
                    QVERIFY(!actionOf(10103, sid)(record.toObject()) && !actionOf(10104, sid)(record.toObject()));
        }
        QTRY_COMPARE_WITH_TIMEOUT(collectorEvents(sid), (QStringList{"job started", "job finished"}), 15000);
    }

    void signOutRecordKeepsTheSessionsIdentity()
    {
        settings::ConfigData().setAuthData({{"isLoggedIn", true},
                                            {"autoLoginEnabled", true},
                                            {"authType", 1},
                                            {"companySubDomain", "acme"},
                                            {"ssoToken", TOKEN},
                                            {"userId", 501},
                                            {"accountName", "anna@acme.example"},
                                            {"displayName", "Anna"},
                                            {"locationName", "EUC1"}});
        app::UserAccount account(nullptr);
        account.init();
        m_logger->init(m_executor.get(), &account);
        const QJsonObject audit{{"service_url", m_server.url(AUDIT_PATH).toString()}};
        account.logIn({{"locationName", "EUC1"}, {"configuration", QJsonObject{{"audit_log", audit}}}});
        const auto signIn = waitForRecord(actionOf(10000, QString()));
        QCOMPARE(signIn.first.value("objectType").toInt(), 0);
        QCOMPARE(signIn.first.value("objectName").toString(), QStringLiteral("anna@acme.example"));
        QCOMPARE(signIn.first.value("objectId").toInt(), 501);
        const QString sessionId = signIn.first.value("sessionId").toString();
        QVERIFY(!sessionId.isEmpty());

        // No flush from the test: the account's own end of the session sends it.
        account.logOut();
        const auto signOut = waitForRecord(actionOf(10001, QString()), false);
        QCOMPARE(signOut.first.value("userId").toInt(), 501);
        QCOMPARE(signOut.first.value("sessionId").toString(), sessionId);
        QCOMPARE(signOut.second.headers.value("x-auth-token"), TOKEN.toUtf8());
        QCOMPARE(signOut.second.headers.value("x-scope"), QByteArray("acme"));
    }

    void shutdownSendsTheEndRecordOfARunningJob()
    {
        jobstest::RecordingJobHost host;
        host.addDevice("tok-dev1", 41, "dev1", "dev1.acme@kv.test");
        const auto portal = std::make_shared<jobstest::TestPortal>();
        portal->holding = true;
        host.portalRequests = portal;
        AssistantVesk assistant(nullptr);
        assistant.setHost(&host);
        assistant.init();
        assistant.connectRemoteControl("tok-dev1", RemoteToolType::RemoteFile, TakeoverType::Default);
        QCOMPARE(assistant.executor()->count(), 1);
        const ConnectionJob::_ptr job = assistant.executor()->jobs().first();
        QCOMPARE(job->state(), ConnectionJob::STARTING);

        assistant.shutdown();
        QCOMPARE(job->error(), ConnectionJob::ABORTED);
        const QJsonObject ended = waitForRecord(actionOf(10004, job->sessionId()), false).first;
        QCOMPARE(extraValue(ended, "jobError"), QStringLiteral("ABORTED"));
        QCOMPARE(ended.value("objectId").toInt(), 41);
        QVERIFY(host.errors.isEmpty());
        // The portal's late answer finds the job ended.
        portal->release();
        QCOMPARE(job->state(), ConnectionJob::FINISHED);
    }
};

KV_TEST_MAIN_CORE(TestJobLogging)
#include "tst_joblogging.moc"
