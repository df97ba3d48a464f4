/*
 * Checks how a user session drives the stored sign-in record, the audit address in the environment
 * and the telemetry that leaves the program. Tests put a record into the settings store, sign in
 * with an environment that points the audit log at a local HTTP server, then read back the store,
 * the signals and the posts the server recorded. The settings store, the environment singleton and
 * the list of recorded requests are shared by the tests: the record is removed before each one,
 * while requests pile up, so posts are told apart by marker texts.
 */
#include "foundation/environment/CEnvironment.h"
#include "foundation/settings/ConfigData.h"
#include "foundation/settings/Store.h"
#include "foundation/telemetry/AuditLogger.h"
#include "foundation/telemetry/MirvakLogger.h"
#include "portal/account/UserAccount.h"
#include "testsupport/ConsoleLoggers.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestCertificates.h"
#include "testsupport/TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QUuid>

#include <memory>

using telemetry::audit::AuditLogger;
using telemetry::mirvak::MirvakLogger;
using testsupport::HttpTestServer;
using testsupport::RecordedRequest;

namespace {

const QString AUDIT_PATH = testsupport::ConsoleLoggers::AuditPath;
const QString COLLECTOR_PATH = testsupport::ConsoleLoggers::CollectorPath;
// Distinctive enough to search for: it must turn up in the audit request's header and nowhere in
// the captured log.
const QString TOKEN = QStringLiteral("tok-secret-4410");

// Both flags are true here, which is what lets a record survive init() and shutdown(); the rows
// that expect removal turn one of them off.
QJsonObject rememberedRecord()
{
    return {{"isLoggedIn", true},       {"autoLoginEnabled", true},
            {"authMode", 2},            {"authType", 1},
            {"companySubDomain", "acme"}, {"ssoToken", TOKEN},
            {"userId", 501},            {"accountName", "anna@acme.example"},
            {"displayName", "Anna"},    {"locationName", "EUC1"}};
}

void store(const QJsonObject& record)
{
    settings::ConfigData().setAuthData(record);
}

void removeStoredRecord()
{
    settings::openUserStore()->remove(QStringLiteral("AuthData"));
}

// Asks for the key itself, because getAuthData() gives an empty object after a record was dropped
// and so cannot show whether the key exists.
bool hasStoredRecordKey()
{
    return settings::openUserStore()->contains(QStringLiteral("AuthData"));
}

// A body that is not a JSON array gives an empty array, so callers simply find no records in it.
QJsonArray bodyOf(const RecordedRequest& request)
{
    return QJsonDocument::fromJson(request.body).array();
}

} // namespace

class TestUserAccount : public QObject
{
    Q_OBJECT

    HttpTestServer m_server;
    // Created only once the server runs, and reset in cleanupTestCase() while the server still
    // exists.
    std::unique_ptr<testsupport::ConsoleLoggers> m_loggers;

    // Only the location name varies; the audit address is the test server's, so records sent after
    // a sign-in arrive where post() looks for them.
    QJsonObject environment(const QString& location) const
    {
        const QJsonObject audit{{"service_url", m_server.url(AUDIT_PATH).toString()}};
        return {{"locationName", location}, {"configuration", QJsonObject{{"audit_log", audit}}}};
    }

    // Sends one record through the logger and waits for the post that
    // carries it.
    RecordedRequest post(telemetry::internal::LoggerInterface& logger, const QString& path, const QString& marker)
    {
        // The marker must be unique to a test: earlier requests are searched too, and a reused
        // text can match an older post.
        logger.sendMessage({{"name", marker}, {"objectName", marker}});
        // Flushes and looks again every 50 ms, at most 300 times (15000 / 50). qWait() keeps the
        // event loop running meanwhile. On timeout the caller gets a default request with no body.
        for (int waited = 0; waited < 15000; waited += 50) {
            emit logger.flushQueues();
            QTest::qWait(50);
            for (const RecordedRequest& request : m_server.requests()) {
                if (request.path == path.toUtf8() && request.body.contains(marker.toUtf8()))
                    return request;
            }
        }
        qWarning().noquote() << "no post of" << marker;
        return {};
    }

    QJsonObject auditRecord(const QString& marker)
    {
        const QJsonArray records = bodyOf(post(AuditLogger::instance(), AUDIT_PATH, marker));
        // One post can carry several records, so the one with the marker is picked out by its
        // objectName; without a match the result is an empty object.
        for (const QJsonValue& record : records) {
            if (record.toObject().value("objectName").toString() == marker)
                return record.toObject();
        }
        return {};
    }

    // Counts over all collector posts since the server started, not since the last call, so an
    // unchanged count means that no further event came in.
    int collectorEventsNamed(const QString& name) const
    {
        int count = 0;
        for (const RecordedRequest& request : m_server.requests()) {
            if (request.path != COLLECTOR_PATH.toUtf8())
                continue;
            for (const QJsonValue& event : bodyOf(request))
                count += event.toObject().value("keyValue").toObject().value("name").toString() == name ? 1 : 0;
        }
        return count;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Korvinal"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.1"));
        QVERIFY2(testsupport::TestCertificates::trustByDefault(),
                 qPrintable(testsupport::TestCertificates::instance().error));
        QVERIFY(m_server.start(true));

        // The loggers as the console starts them.
        m_loggers = std::make_unique<testsupport::ConsoleLoggers>(m_server);
    }

    void cleanupTestCase() { m_loggers.reset(); }

    // Qt Test runs this before every test function and every data row, so each starts with the
    // record key absent.
    void init() { removeStoredRecord(); }

    // --- the stored record at start and at quitting ---

    void storedRecordRule_data()
    {
        // Shared table of two tests. A record is kept only when isLoggedIn and autoLoginEnabled
        // are both true; the second and third rows each switch off one flag.
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<bool>("kept");
        QTest::newRow("remembered sign-in") << rememberedRecord() << true;
        QJsonObject notAutomatic = rememberedRecord();
        notAutomatic.insert("autoLoginEnabled", false);
        QTest::newRow("automatic login off") << notAutomatic << false;
        QJsonObject loggedOut = rememberedRecord();
        loggedOut.insert("isLoggedIn", false);
        QTest::newRow("logged out") << loggedOut << false;
    }

    void initKeepsOnlyARememberedRecord_data() { storedRecordRule_data(); }
    void initKeepsOnlyARememberedRecord()
    {
        QFETCH(QJsonObject, record);
        QFETCH(bool, kept);
        store(record);
        app::UserAccount account(nullptr);
        account.init();
        // Even a record that is kept does not sign the user in; that takes a call to logIn().
        QVERIFY(!account.isLoggedIn());
        QCOMPARE(settings::ConfigData().getAuthData(), kept ? record : QJsonObject());
    }

    void initLeavesAStoreWithoutRecordAlone()
    {
        app::UserAccount account(nullptr);
        account.init();
        account.shutdown();
        // The first-run marker of the next start depends on it.
        QVERIFY(!hasStoredRecordKey());
    }

    void shutdownAppliesTheSameRule_data() { storedRecordRule_data(); }
    void shutdownAppliesTheSameRule()
    {
        QFETCH(QJsonObject, record);
        QFETCH(bool, kept);
        store(record);
        app::UserAccount account(nullptr);
        account.init();
        // init() has already dropped the records that break the rule, so the record is stored
        // again to put shutdown()'s own check to the test.
        store(record);
        account.logIn(environment("EUC1"));
        QSignalSpy logouts(&account, &app::UserAccount::sig_onUserLogout);
        account.shutdown();
        QVERIFY(!account.isLoggedIn());
        // The session ends with one logout signal in every row, whether or not the record stays
        // for the next start.
        QCOMPARE(logouts.count(), 1);
        QCOMPARE(settings::ConfigData().getAuthData(), kept ? record : QJsonObject());
        QVERIFY(CEnvironment::instance()->auditLoggerUrl.isEmpty());
    }

    // --- sign-in ---

    void signInStartsTheAuditSession()
    {
        // Capturing starts before the sign-in and is checked after the sign-out, so the token is
        // looked for in the log of the whole session.
        testsupport::LogCapture log;
        store(rememberedRecord());
        app::UserAccount account(nullptr);
        account.init();
        QSignalSpy logins(&account, &app::UserAccount::sig_onUserLogin);
        account.logIn(environment("EUC1"));
        QCOMPARE(logins.count(), 1);
        QVERIFY(account.isLoggedIn());
        QCOMPARE(account.displayUserName(), QStringLiteral("Anna"));
        QCOMPARE(account.activeCompany(), QStringLiteral("acme"));

        const RecordedRequest request = post(AuditLogger::instance(), AUDIT_PATH, "after sign-in");
        // The headers come from the stored record: companySubDomain gives the scope, authType the
        // type and ssoToken the token.
        QCOMPARE(request.headers.value("x-scope"), QByteArray("acme"));
        QCOMPARE(request.headers.value("x-auth-type"), QByteArray("1"));
        QCOMPARE(request.headers.value("x-auth-token"), TOKEN.toUtf8());
        QCOMPARE(request.headers.value("user-agent"), QByteArray("Korvinal/1.0.0.1"));
        const QJsonObject record = auditRecord("after sign-in");
        const QString sessionId = record.value("sessionId").toString();
        // QUuid::fromString() gives a null id for malformed text, so this also fails on a missing
        // session id.
        QVERIFY2(!QUuid::fromString(sessionId).isNull(), qPrintable(sessionId));
        QVERIFY(sessionId != TOKEN);
        QCOMPARE(record.value("userId").toInt(), 501);
        // The audit user name is the record's accountName, not the displayName "Anna" that
        // displayUserName() returns.
        QCOMPARE(record.value("userName").toString(), QStringLiteral("anna@acme.example"));

        account.logOut();
        QVERIFY(!log.contains(TOKEN));
    }

    void unknownLocationStillSignsIn()
    {
        store(rememberedRecord());
        app::UserAccount account(nullptr);
        QSignalSpy logins(&account, &app::UserAccount::sig_onUserLogin);
        // Qt Test fails the test if this warning does not appear, so the line expects the message
        // as well as silencing it.
        QTest::ignoreMessage(QtWarningMsg, "environment settings were not imported");
        account.logIn({{"locationName", "MARS"}});
        QCOMPARE(logins.count(), 1);
        QVERIFY(account.isLoggedIn());
        account.logOut();
    }

    void activationIsAnnouncedOnceAndSessionIdsAreFresh()
    {
        // As the shell does at start: a store without a record is a first run.
        QVERIFY(!hasStoredRecordKey());
        settings::ConfigData().setAppActivated(true);
        store(rememberedRecord());
        app::UserAccount account(nullptr);
        account.logIn(environment("EUC1"));
        // Returns after a flush that followed the sign-in has delivered the marker, so the
        // activation event is counted only then.
        post(MirvakLogger::instance(), COLLECTOR_PATH, "marker-1");
        QCOMPARE(collectorEventsNamed("Korvinal activated"), 1);
        const QString first = auditRecord("first session").value("sessionId").toString();

        account.logOut();
        // logOut() emptied the stored record, so the second sign-in needs it written again.
        store(rememberedRecord());
        account.logIn(environment("EUC1"));
        post(MirvakLogger::instance(), COLLECTOR_PATH, "marker-2");
        // Still 1 in total: the second sign-in announced nothing.
        QCOMPARE(collectorEventsNamed("Korvinal activated"), 1);
        const QString second = auditRecord("second session").value("sessionId").toString();
        // auditRecord() yields an empty id on failure, and one empty id would pass the inequality
        // below.
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        QVERIFY(first != second);
        account.logOut();
    }

    // --- sign-out ---

    void logOutEndsTheSession()
    {
        store(rememberedRecord());
        app::UserAccount account(nullptr);
        account.logIn(environment("EUC1"));
        QVERIFY(!CEnvironment::instance()->auditLoggerUrl.isEmpty());
        QSignalSpy logouts(&account, &app::UserAccount::sig_onUserLogout);
        // Announced while the session and its audit address still stand.
        QList<bool> sessionAtLoggingOut;
        // The lambda runs inside logOut(), so it samples the state at the moment of the signal;
        // the list also records how often the signal came.
        connect(&account, &app::UserAccount::sig_onUserLoggingOut, &account, [&] {
            sessionAtLoggingOut << (account.isLoggedIn() && !CEnvironment::instance()->auditLoggerUrl.isEmpty());
        });
        account.logOut();
        QCOMPARE(sessionAtLoggingOut, QList<bool>{true});
        QCOMPARE(logouts.count(), 1);
        QVERIFY(!account.isLoggedIn());
        QVERIFY(CEnvironment::instance()->auditLoggerUrl.isEmpty());
        // Unlike shutdown(), an explicit sign-out clears even a record with both flags true.
        QCOMPARE(settings::ConfigData().getAuthData(), QJsonObject());
        QCOMPARE(account.displayUserName(), QString());
        QCOMPARE(account.activeCompany(), QString());

        // Records written now carry nothing of the ended session.
        const RecordedRequest request = post(AuditLogger::instance(), AUDIT_PATH, "after sign-out");
        QVERIFY(!request.headers.contains("x-auth-token"));
        QVERIFY(!request.headers.contains("x-scope"));
        const QJsonObject record = auditRecord("after sign-out");
        // The fields must be absent altogether, not just empty.
        QVERIFY(!record.contains("sessionId"));
        QVERIFY(!record.contains("userId"));

        // A second sign-out without a session must emit neither signal again.
        account.logOut();
        QCOMPARE(logouts.count(), 1);
        QCOMPARE(sessionAtLoggingOut.size(), 1);
    }

    // --- lookups ---

    void activeCompanyWithoutRecordIsEmpty()
    {
        app::UserAccount account(nullptr);
        QCOMPARE(account.activeCompany(), QString());
    }

    void activeDomain_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("domain");
        // The production domain starts with the location in lower case, US1 giving "us1."; the
        // test domain carries no location.
        QTest::newRow("test") << "TEST" << "EUC1" << "test.veskportal.example";
        QTest::newRow("production US1") << "PRODUCTION" << "US1" << "us1.veskportal.example";
        QTest::newRow("production EUC1") << "PRODUCTION" << "EUC1" << "euc1.veskportal.example";
    }

    void activeDomain()
    {
        QFETCH(QString, environment);
        QFETCH(QString, location);
        QFETCH(QString, domain);
        settings::EnvOptions options;
        options.name = environment;
        options.location = location;
        // Sets up the program-wide environment, which alone decides the domain here: no user is
        // signed in and no record is stored.
        CEnvironment::instance()->initEnv(options);
        app::UserAccount account(nullptr);
        QCOMPARE(account.activeDomain(), domain);
    }
};

KV_TEST_MAIN_CORE(TestUserAccount)
#include "tst_useraccount.moc"
