/*
 * Checks how CEnvironment settles on an environment, a location and the service addresses derived
 * from them. Its constructor takes these from process variables and the user store, so a test sets
 * both before it creates the object; JSON imports then change that object and the on-premise rows
 * of the domains table. The table, the Configuration singleton and the variables outlive a test,
 * which is why init() and cleanup() reset them around each function and data row. The configurator
 * test also registers receivers on a process-wide instance and has to remove them itself.
 */
#include "foundation/environment/CEnvironment.h"
#include "foundation/environment/HostAddress.h"
#include "foundation/environment/RemoteControlConfigurator.h"
#include "foundation/environment/ServiceDomains.h"
#include "foundation/settings/Configuration.h"
#include "foundation/settings/Store.h"
#include "testsupport/TestMain.h"

#include <QFile>
#include <QSignalSpy>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

QString storePath() { return settings::openUserStore()->fileName(); }

// Syncs at once, so the value is in the file before a CEnvironment created next looks for it.
void put(const QString& key, const QVariant& value)
{
    auto store = settings::openUserStore();
    store->setValue(key, value);
    store->sync();
}

// Counts by adding the comparison as 0 or 1. The tests expect a single row per environment,
// however often domains are imported.
int onPremiseRows(EnvironmentType environment)
{
    int rows = 0;
    for (const EnvEntry& entry : qAsConst(EnvironmentsArr()))
        rows += entry.location == ENVIRONMENT_LOCATION_ONPREMISE_ID && entry.environment == environment;
    return rows;
}

// The location name is in lower case on purpose: imports accept it, while exports give back
// ONPREMISE.
QJsonObject onPremiseImport(const QString& portal, const QString& suite)
{
    return QJsonObject{{"locationName", "onpremise"}, {"veskDomain", portal}, {"q8Domain", suite}};
}

} // namespace

class TestEnvironment : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Variables win over the store, so one inherited from the shell would decide the results.
        qunsetenv("ENVIRONMENTNAME");
        qunsetenv("LOCATIONNAME");
        QFile::remove(storePath());
        // Initialized after the file is removed, so the configuration starts from an empty store.
        settings::Configuration::instance()->initialize();
        // The domains table is process-wide: start each test without
        // on-premise rows.
        CEnvironment env;
        // Relies on the ids running without a gap from test to production, 0 to 3. Where there is
        // no row, removeDomains() returns false, which does not matter here.
        for (int e = BUILD_ENVIRONMENT_TEST_ID; e <= BUILD_ENVIRONMENT_PRODUCTION_ID; ++e)
            env.removeDomains(ENVIRONMENT_LOCATION_ONPREMISE_ID, EnvironmentType(e));
    }
    // Runs after a failed test as well, so neither the variables nor the initialized configuration
    // reach the next one.
    void cleanup()
    {
        settings::Configuration::instance()->shutdown();
        qunsetenv("ENVIRONMENTNAME");
        qunsetenv("LOCATIONNAME");
    }

    void resolution_data()
    {
        // A null array stands for a variable that is not set. The expected environments are 0
        // test, 1 staging, 2 preview and 3 production; the locations are 0 for EUC1 and 1 for US1.
        QTest::addColumn<QByteArray>("envVar");
        QTest::addColumn<QByteArray>("locationVar");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<QString>("storedLocation");
        QTest::addColumn<int>("environment");
        QTest::addColumn<int>("location");
        QTest::addColumn<QString>("portal");
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << "" << "" << 3 << 0 << service::EUC1_PORTAL;
        // The blanks around us1 and its case are ignored. US1 exists for production only, so the
        // requested TEST is replaced and the result is 3, not 0.
        QTest::newRow("us1 forces production") << QByteArray("TEST") << QByteArray(" us1 ") << "" << "" << 3 << 1
                                               << service::US1_PORTAL;
        // A name that is not known does not end the search: NOPE is passed over and the stored
        // STAGING gives 1.
        QTest::newRow("unknown variable, stored staging") << QByteArray("NOPE") << QByteArray() << "STAGING" << ""
                                                          << 1 << 0 << service::STAGING_PORTAL;
        // Both stored values are valid here but lose: preview beats TEST and EUC1 beats US1.
        QTest::newRow("variables win over the store") << QByteArray("preview") << QByteArray("EUC1") << "TEST"
                                                      << "US1" << 2 << 0 << service::PREVIEW_PORTAL;
        QTest::newRow("stored test") << QByteArray() << QByteArray() << "test" << "euc1" << 0 << 0
                                     << service::TEST_PORTAL;
        // US1 forces production in the same way when both names come from the store.
        QTest::newRow("stored us1") << QByteArray() << QByteArray() << "TEST" << "US1" << 3 << 1 << service::US1_PORTAL;
    }
    void resolution()
    {
        QFETCH(QByteArray, envVar);
        QFETCH(QByteArray, locationVar);
        QFETCH(QString, storedName);
        QFETCH(QString, storedLocation);
        QFETCH(int, environment);
        QFETCH(int, location);
        QFETCH(QString, portal);
        if (!envVar.isNull())
            qputenv("ENVIRONMENTNAME", envVar);
        if (!locationVar.isNull())
            qputenv("LOCATIONNAME", locationVar);
        if (!storedName.isEmpty())
            put(QStringLiteral("Environment/Name"), storedName);
        if (!storedLocation.isEmpty())
            put(QStringLiteral("Environment/Location"), storedLocation);

        // Created after the variables and the store are prepared, because the constructor does the
        // resolving.
        const CEnvironment env;
        QCOMPARE(int(env.environment), environment);
        QCOMPARE(int(env.location), location);
        QCOMPARE(env.veskDomain, portal);
        // The ids double as indexes into the tables of names, so the order of those tables must
        // follow the ids.
        QCOMPARE(env.environmentName(), Environments.at(size_t(environment)));
        QCOMPARE(env.locationName(), Locations.at(size_t(location)));
        // Each service has its own host prefix before the portal domain. Prefix and path are
        // spelled out here rather than taken from the code under test.
        QCOMPARE(env.rmmLoggerUrl, QStringLiteral("https://rdstats.") + portal + QStringLiteral("/rd/log"));
        QCOMPARE(env.downloadUrl, QStringLiteral("https://download.") + portal);
        QCOMPARE(env.auditLoggerUrl, QStringLiteral("https://auditlog.") + portal + QStringLiteral("/v1/add"));
    }

    void defaultLocationStandsInForEmptyLocation()
    {
        // The key exists but is empty, which has to count like a missing one and let the default
        // location decide.
        put(QStringLiteral("Environment/Location"), QString());
        put(QStringLiteral("Environment/DefaultLocation"), QStringLiteral("US1"));
        QCOMPARE(CEnvironment::retreiveLocationName(), ENVIRONMENT_LOCATION_US1);
    }

    // An on-premise location can be stored before domains were ever imported. It then gets one row
    // with an empty domain, and the export succeeds but leaves that row out.
    void storedOnPremiseStartsWithoutDomains()
    {
        put(QStringLiteral("Environment/Location"), QStringLiteral("ONPREMISE"));
        const CEnvironment env;
        QCOMPARE(env.location, ENVIRONMENT_LOCATION_ONPREMISE_ID);
        QCOMPARE(env.veskDomain, QString());
        QCOMPARE(onPremiseRows(env.environment), 1);
        QJsonObject exported;
        QVERIFY(env.doExportEnv(exported));
        QVERIFY(!exported.value(QStringLiteral("locations")).toObject().contains(QStringLiteral("ONPREMISE")));
    }

    void onPremiseImports()
    {
        CEnvironment env;
        QVERIFY(env.doImportEnv(onPremiseImport(QStringLiteral("rmm.corp.example"), QStringLiteral("sso.corp.example"))));
        // The second import has to replace the row of the first. With two rows, a lookup could
        // still find the old domain.
        QVERIFY(env.doImportEnv(onPremiseImport(QStringLiteral("rmm2.corp.example:8443"),
                                                QStringLiteral("sso2.corp.example"))));
        QCOMPARE(onPremiseRows(env.environment), 1);
        QCOMPARE(env.location, ENVIRONMENT_LOCATION_ONPREMISE_ID);
        QCOMPARE(env.veskDomain, QStringLiteral("rmm2.corp.example:8443"));
        QCOMPARE(env.q8Domain, QStringLiteral("sso2.corp.example"));
        // The port stays behind the host when the prefix and the path are added.
        QCOMPARE(env.rmmLoggerUrl, QStringLiteral("https://rdstats.rmm2.corp.example:8443/rd/log"));

        QJsonObject exported;
        env.doExportEnv(exported);
        const QJsonObject onPremise =
            exported.value(QStringLiteral("locations")).toObject().value(QStringLiteral("ONPREMISE")).toObject();
        QCOMPARE(onPremise.value(QStringLiteral("veskDomain")).toString(), QStringLiteral("rmm2.corp.example:8443"));
        QCOMPARE(onPremise.value(QStringLiteral("locationName")).toString(), QStringLiteral("ONPREMISE"));
        // The import moves the default location to on-premise and leaves the environment at
        // production.
        QCOMPARE(exported.value(QStringLiteral("default_location")).toString(), QStringLiteral("ONPREMISE"));
        QCOMPARE(exported.value(QStringLiteral("name")).toString(), QStringLiteral("PRODUCTION"));
    }

    void importedDomainsAreValidated_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("host") << "rmm.corp.example" << true;
        QTest::newRow("host and port") << "rmm.corp.example:8443" << true;
        QTest::newRow("ipv4 and port") << "10.0.0.5:443" << true;
        // An IPv6 address needs its brackets, since without them its colons cannot be told from
        // the one before a port. The bare ::1 below is therefore refused.
        QTest::newRow("ipv6") << "[::1]:8443" << true;
        QTest::newRow("path") << "evil.example/x?y=" << false;
        QTest::newRow("user info") << "user@evil.example" << false;
        QTest::newRow("blank") << "a b.example" << false;
        QTest::newRow("port out of range") << "rmm.example:99999" << false;
        QTest::newRow("empty port") << "rmm.example:" << false;
        QTest::newRow("scheme") << "https://rmm.example" << false;
        QTest::newRow("label with underscore") << "a_b.example" << false;
        QTest::newRow("bare ipv6") << "::1" << false;
    }
    void importedDomainsAreValidated()
    {
        QFETCH(QString, domain);
        QFETCH(bool, accepted);
        QCOMPARE(common::net::isHostWithOptionalPort(domain), accepted);
        CEnvironment env;
        // Registered before the import that triggers it; the expression needs to match only part
        // of the warning.
        if (!accepted)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a host name")));
        // A refused domain does not fail the import: the call still returns true, and the domain
        // is left empty instead of taking the text.
        QVERIFY(env.doImportEnv(onPremiseImport(domain, QStringLiteral("sso.corp.example"))));
        QCOMPARE(env.veskDomain, accepted ? domain : QString());
        QVERIFY(!env.rmmLoggerUrl.contains(QLatin1Char('?')));
        QVERIFY(!env.rmmLoggerUrl.contains(QLatin1Char('@')));
    }

    void derivedAddressesReachALoopbackServer()
    {
        QTcpServer server;
        // Port 0 lets the system choose a free port, which is read back for the domain below.
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        const QString domain = QStringLiteral("127.0.0.1:%1").arg(server.serverPort());
        CEnvironment env;
        QVERIFY(env.doImportEnv(onPremiseImport(domain, domain)));
        // An IP address gets no service prefix, because rdstats.127.0.0.1 would not name a host.
        // The three addresses then differ in their paths alone.
        QCOMPARE(env.rmmLoggerUrl, QStringLiteral("https://%1/rd/log").arg(domain));
        QCOMPARE(env.auditLoggerUrl, QStringLiteral("https://%1/v1/add").arg(domain));
        QCOMPARE(env.downloadUrl, QStringLiteral("https://%1").arg(domain));

        for (const QString& address : {env.rmmLoggerUrl, env.auditLoggerUrl, env.downloadUrl}) {
            const QUrl url(address);
            QVERIFY(url.isValid());
            QTcpSocket socket;
            // The spy has to exist before the connection is started. Its wait() runs the event
            // loop, which the server needs to accept. Only the TCP connection is tried, with no
            // TLS handshake.
            QSignalSpy connected(&server, &QTcpServer::newConnection);
            socket.connectToHost(url.host(), quint16(url.port()));
            QVERIFY(connected.wait(5000));
            // Takes the accepted socket out of the queue, so the next address starts with none
            // pending.
            delete server.nextPendingConnection();
        }
    }

    void importIgnoresDomainsOfHostedLocations()
    {
        CEnvironment env;
        // The domains of hosted locations come from the built-in table, so the one in the JSON is
        // ignored although the import succeeds.
        QVERIFY(env.doImportEnv(QJsonObject{{"locationName", "EUC1"}, {"veskDomain", "other.example"}}));
        QCOMPARE(env.veskDomain, service::EUC1_PORTAL);
        // An unknown or missing location name gives false and must leave the current domains as
        // they were.
        QVERIFY(!env.doImportEnv(QJsonObject{{"locationName", "MARS"}}));
        QVERIFY(!env.doImportEnv(QJsonObject{}));
        QCOMPARE(env.veskDomain, service::EUC1_PORTAL);
        QVERIFY(env.doImportEnv(QJsonObject{{"locationName", "us1"}}));
        QCOMPARE(env.location, ENVIRONMENT_LOCATION_US1_ID);
    }

    void portalType()
    {
        CEnvironment env;
        env.doImportEnv(QJsonObject{{"locationName", "EUC1"}, {"configuration", QJsonObject{{"portalType", 4}}}});
        QCOMPARE(env.portalType, 4);
        // An import without a configuration section keeps the earlier 4, while the 7 imported next
        // is not accepted and resets the type to 0.
        env.doImportEnv(QJsonObject{{"locationName", "EUC1"}});
        QCOMPARE(env.portalType, 4);
        env.doImportEnv(QJsonObject{{"locationName", "EUC1"}, {"configuration", QJsonObject{{"portalType", 7}}}});
        QCOMPARE(env.portalType, 0);
    }

    void exportPerEnvironment()
    {
        QJsonObject production;
        CEnvironment().doExportEnv(production);
        // Production offers both hosted locations. The test environment below has EUC1 alone, in
        // line with US1 existing for production only.
        QCOMPARE(production.value(QStringLiteral("locations")).toObject().keys(), (QStringList{"EUC1", "US1"}));
        qputenv("ENVIRONMENTNAME", "TEST");
        QJsonObject test;
        CEnvironment().doExportEnv(test);
        QCOMPARE(test.value(QStringLiteral("locations")).toObject().keys(), QStringList{"EUC1"});
        QCOMPARE(test.value(QStringLiteral("name")).toString(), QStringLiteral("TEST"));
    }

    void storedAuditAddressOutsideProduction()
    {
        put(QStringLiteral("Telemetry/Audit/Url"), QStringLiteral("https://audit.lab.example/v1/add"));
        put(QStringLiteral("Telemetry/Audit/Enabled"), false);
        // Production ignores the stored address and the stored switch; the same two values take
        // effect once the environment is TEST.
        const CEnvironment production;
        QCOMPARE(production.auditLoggerUrl, QStringLiteral("https://auditlog.euc1.veskportal.example/v1/add"));
        QCOMPARE(production.auditLoggerEnabled, true);

        qputenv("ENVIRONMENTNAME", "TEST");
        const CEnvironment test;
        QCOMPARE(test.auditLoggerUrl, QStringLiteral("https://audit.lab.example/v1/add"));
        QCOMPARE(test.auditLoggerEnabled, false);

        // An empty stored address counts as none, so the derived one returns.
        put(QStringLiteral("Telemetry/Audit/Url"), QString());
        QCOMPARE(CEnvironment().auditLoggerUrl, QStringLiteral("https://auditlog.test.veskportal.example/v1/add"));
    }

    void xmppSection()
    {
        CEnvironment env;
        // The result tells whether something changed. An empty object and a port above 65535
        // change nothing, and the port stays 0.
        QVERIFY(!CEnvironment::setXmppOptionsJson(QJsonObject{}, &env));
        QVERIFY(!CEnvironment::setXmppOptionsJson(QJsonObject{{"port", 70000}}, &env));
        QCOMPARE(env.xmppOptions.port, quint16(0));
        QVERIFY(CEnvironment::setXmppOptionsJson(
            QJsonObject{{"host", "x.example"}, {"domain", "example"}, {"port", 5222}, {"tlsMode", 1}, {"password", "p"}},
            &env));
        // False, because this host is already set. In the next call both fields are unusable, a
        // mode of 3 and a number as host, so the comparison below still finds the earlier options.
        QVERIFY(!CEnvironment::setXmppOptionsJson(QJsonObject{{"host", "x.example"}}, &env));
        QVERIFY(!CEnvironment::setXmppOptionsJson(QJsonObject{{"tlsMode", 3}, {"host", 5}}, &env));
        const QJsonObject options = CEnvironment::cXmppOptionsJson(&env);
        QCOMPARE(options, (QJsonObject{{"host", "x.example"}, {"port", 5222}, {"password", "p"}, {"tlsMode", 1},
                                       {"domain", "example"}}));
        // A new object starts with mode 2 and not with the 1 set above, so these options belong to
        // the one object, unlike the stored log collector group.
        QCOMPARE(CEnvironment().xmppOptions.tlsMode, 2);
    }

    void logCollectorSection()
    {
        CEnvironment env;
        QCOMPARE(env.mirvakSettings.host, service::BUILTIN_COLLECTOR_ORIGIN);
        // A section may be partial: the token alone keeps the built-in host, and the address
        // alone, further down, keeps the token.
        QVERIFY(CEnvironment::setMirvakOptionsJson(QJsonObject{{"token", "abcdefabcdefabcdefabcdefabcdef12"}}, &env));
        QCOMPARE(env.mirvakSettings.host, service::BUILTIN_COLLECTOR_ORIGIN);
        QVERIFY(CEnvironment::setMirvakOptionsJson(QJsonObject{{"service_url", "https://c.lab.example"}}, &env));
        const QJsonObject options = CEnvironment::mirvakOptionsJson(&env);
        // The host is kept as imported; the insert path is added when the options are given out.
        QCOMPARE(options.value(QStringLiteral("url")).toString(),
                 QStringLiteral("https://c.lab.example/eventlogcollector/insert"));
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The token must not be readable in the file, yet the next object has to get it back
        // whole.
        QVERIFY(!file.readAll().contains("abcdefabcdef"));
        // The next start reads the stored group.
        const CEnvironment next;
        QCOMPARE(next.mirvakSettings.token, QStringLiteral("abcdefabcdefabcdefabcdefabcdef12"));
        QCOMPARE(next.mirvakSettings.host, QStringLiteral("https://c.lab.example"));
    }

    void configure()
    {
        auto* configurator = RemoteControlConfigurator::instance();
        QList<int> delivered;
        // Each receiver notes its own number, so the list records who was called and in which
        // order.
        for (int logger = 0; logger < 3; ++logger)
            configurator->setOptionsReceiver(RemoteControlConfigurator::Logger(logger),
                                             [&delivered, logger](const QJsonObject&) { delivered << logger; });
        QCOMPARE(configurator->_configure(QJsonObject{}), 0);
        // The log collector section reaches receiver 0 although the call returns 0, so the result
        // alone does not tell whether a receiver was called.
        QCOMPARE(configurator->_configure(QJsonObject{{"mirvak", QJsonObject{{"token", "t"}}}}), 0);
        QCOMPARE(delivered, QList<int>{0});
        QCOMPARE(configurator->_configure(QJsonObject{{"audit_log", QJsonObject{{"enabled", true}}}}), 1);
        QCOMPARE(configurator->_configure(QJsonObject{{"audit_log", QJsonObject{{"enabled", false}}},
                                                      {"rmm_log", QJsonObject{{"token", "r"}}}}),
                 3);
        QCOMPARE(configurator->_configure(QJsonObject{{"rmm_log", "not an object"}}), 0);
        // The xmpp section returns 3 without calling one of the three receivers.
        QCOMPARE(configurator->_configure(QJsonObject{{"xmpp", QJsonObject{{"host", "changed.example"}}}}), 3);
        // Traced through the calls: 0 from mirvak, 1 from the first audit_log, then 1 and 2 from
        // the call that carries both audit_log and rmm_log.
        QCOMPARE(delivered, (QList<int>{0, 1, 1, 2}));
        QCOMPARE(CEnvironment::rmmLoggerOptionsJson().value(QStringLiteral("token")).toString(), QStringLiteral("r"));
        // The section gave a token only, so the method is still there beside it.
        QCOMPARE(CEnvironment::rmmLoggerOptionsJson().value(QStringLiteral("method")).toString(), QStringLiteral("post"));
        QCOMPARE(CEnvironment::auditLoggerOptionsJson().value(QStringLiteral("enabled")).toBool(), false);
        // The receivers refer to the local list and the configurator outlives this function, so
        // they have to be removed before it returns.
        for (int logger = 0; logger < 3; ++logger)
            configurator->setOptionsReceiver(RemoteControlConfigurator::Logger(logger), nullptr);
    }

    void viewerIpcName()
    {
        // One name per login session: the user's runtime folder holds it.
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        QCOMPARE(CEnvironment::getViewerIpcName(), runtime + QStringLiteral("/com.quelmar.remotecontrol.ipc"));
        QLocalServer server;
        // Listening and connecting by the same name shows that the path can really be used as a
        // local socket, beyond being spelled as expected.
        QVERIFY(server.listen(CEnvironment::getViewerIpcName()));
        QLocalSocket client;
        client.connectToServer(CEnvironment::getViewerIpcName());
        QVERIFY(client.waitForConnected(5000));
    }

    void removeDomainsKeepsOrder()
    {
        CEnvironment env;
        env.doImportEnv(onPremiseImport(QStringLiteral("a.example"), QStringLiteral("b.example")));
        // Taken after the import, so it includes the row that is about to go.
        const int before = EnvironmentsArr().size();
        QVERIFY(env.removeDomains(ENVIRONMENT_LOCATION_ONPREMISE_ID, env.environment));
        QVERIFY(!env.removeDomains(ENVIRONMENT_LOCATION_ONPREMISE_ID, env.environment));
        QCOMPARE(EnvironmentsArr().size(), before - 1);
        // The rows before the removed one keep their places: US1 is still at index 4.
        QCOMPARE(EnvironmentsArr().at(4).location, ENVIRONMENT_LOCATION_US1_ID);
    }
};

KV_TEST_MAIN_CORE(TestEnvironment)
#include "tst_environment.moc"
