// The console reads a device's system information and processes through
// whole sessions: RemotingClient, the session, prosody and FakeHost, whose
// data hook answers with hand-written bodies in the request's format ("json"
// for an API client, "json-deflate" for the console), and the FakeHost peer
// that later tests change between polls.
#include "remote/auth/VeskClientAuthenticator.h"
#include "remote/client/RemoteConnectionToHost.h"
#include "remote/client/RemotingClient.h"
#include "remote/proto/RemoteSessionManager.h"
#include "remote/services/process/ProcessInfoProvider.h"
#include "remote/services/process/RemoteProcessInfoProvider.h"
#include "remote/services/sysinfo/RemoteSysInfoProvider.h"
#include "remote/services/sysinfo/SysInfoProvider.h"
#include "remote/signaling/XmppRemotingExtension.h"
#include "remote/tests/support/HostSysInfoService.h"
#include "remote/tests/support/ResultRecorder.h"
#include "testsupport/FakeAgent.h"
#include "testsupport/FakeHost.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/TestMain.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QXmppClient.h>
#include <QtTest>

using namespace remote;
using namespace remote::proto;
using client::ConnectionToHost;
using client::RemoteConnectionToHost;
using testsupport::FakeAgent;
using testsupport::FakeHost;
using testsupport::ResultRecorder;

namespace {

// Upper bound in milliseconds for one wait. The waits end as soon as their condition holds, so
// only a failing step takes this long.
const int kWaitMs = 15000;

// Malformed text gives a null document and so an empty object, not an error. A typo in a
// hand-written answer therefore shows up later as missing fields in the test's comparisons.
QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// The contents the client may negotiate: listing for system information, listing and killing for
// processes. The XML in init() accepts the same two contents with the same operations, so a change
// here needs its counterpart there.
std::shared_ptr<RemoteConfig> offer()
{
    const ContentDescription::Items plain{ContentDescription::DescriptionItem()};
    RemoteContent info(REMOTE_INFO);
    info.description = ContentDescription{{DESCRIPTION_LIST, plain}};
    RemoteContent process(REMOTE_PROCESS);
    process.description = ContentDescription{{DESCRIPTION_LIST, plain}, {DESCRIPTION_KILL, plain}};
    return std::make_shared<RemoteConfig>(RemoteConfig{info, process});
}

// The device's answers, written by hand.
const char* const kSystemInfo = R"({"reply":{"system-info":{"directorySeparator":"\\","machineName":"DEVICE-7",)"
                                R"("machineId":"m-42"}},"error":{"error":0,"text":"OK","code":0}})";
// The figures agree with each other: (17179869184 - 6442450944) / 17179869184 is 0.625, a load of
// 62.5, and kernel 0.1 plus user 0.3 is the usage of 0.4. The second volume has zero sizes and
// empty strings, to show that such an entry still reaches the list.
const char* const kMetrics =
    R"({"reply":{"sysinfo-metrics":{"memoryUsage":{"memoryLoad":62.5,"memoryTotalPhys":17179869184,)"
    R"("memoryAvailPhys":6442450944},"cpuUsage":{"kernelLoad":0.1,"userLoad":0.3,"idle":0.6,"usage":0.4,)"
    R"("maxUsage":1,"processors":16,"maxMhz":4200,"currentMhz":3100},"diskUsage":{"volumes":[)"
    R"({"bytesTotal":4000000000000,"bytesFree":1000000000000,"path":"C:","label":"System","device":"\\\\?\\Volume1",)"
    R"("systemType":"NTFS","readOnly":false},{"bytesTotal":0,"bytesFree":0,"path":"D:","label":"","device":"",)"
    R"("systemType":"CDFS","readOnly":true}]}}},"error":{"error":0,"text":"OK","code":0}})";
// The first row is complete. The second leaves out most fields and has a pid of -1, so it
// exercises the defaults and the conversion to an unsigned pid.
const char* const kProcesses =
    R"({"reply":{"list":[{"name":"System","pid":4,"parentPid":0,"category":2,"startTime":1700000000000,)"
    R"("account":"SYSTEM","suspended":false,"killable":false,"cpuUsage":1.5,"memUsage":0.1,"memBytes":6000000000,)"
    R"("networkUsage":0,"diskUsage":0},{"name":"idle","pid":-1,"gpuEngine":"3D","gpuUsage":12,"ioMBps":2}]},)"
    R"("error":{"error":0,"text":"OK","code":0}})";

} // namespace

// The server and the console's login last for the whole run, while agent, host, manager and client
// are rebuilt around each test and each data row. This keeps the recorded requests and the client
// type of one row out of the next.
class TestSysServicesSession : public QObject
{
    Q_OBJECT

private:
    testsupport::ProsodyServer m_server;
    std::unique_ptr<QXmppClient> m_console;
    // Not owned here: the QXmppClient takes ownership in addExtension(). The pointer is kept so
    // that each new manager can register the same signaller.
    signaling::XmppRemotingExtension* m_extension = nullptr;
    std::unique_ptr<FakeAgent> m_agent;
    std::unique_ptr<FakeHost> m_host;
    std::shared_ptr<RemoteSessionManager> m_manager;
    // Empty until the first connect() of a test, which is why cleanup() checks it.
    client::RemotingClient::_ptr m_client;

    bool connectConsole()
    {
        QSignalSpy up(m_console.get(), &QXmppClient::connected);
        m_console->connectToServer(m_server.clientConfiguration("console", "pw-console", "console"));
        // The spy's wait() looks for a further emission, so a connection that came up before the
        // wait began is caught by isConnected().
        return up.wait(kWaitMs) || m_console->isConnected();
    }

    // A connected session of one content; the test's client is of the type
    // the first call names.
    std::shared_ptr<RemoteConnectionToHost> connect(ClientType clientType, ContentType content)
    {
        // Later calls in the same test reuse this client and ignore their clientType, so a test
        // that needs another type needs its own run of init() and cleanup().
        if (!m_client) {
            m_client = std::make_shared<client::RemotingClient>(m_manager);
            m_client->initialize(clientType, "alice");
            m_client->setRemoteConfig(CLIENT_NONE, offer());
        }
        // Any content other than REMOTE_INFO opens a process session. A result of another type
        // becomes null in the cast and is turned down by the check below.
        const auto connection = std::dynamic_pointer_cast<RemoteConnectionToHost>(
            content == REMOTE_INFO ? m_client->startRemoteInfoConnection(m_agent->jid(), nullptr, {{"token", "job"}})
                                   : m_client->startRemoteProcessConnection(m_agent->jid(), nullptr,
                                                                            {{"token", "job"}}, {}));
        // The null test comes first because the lambda dereferences the connection. qWaitFor keeps
        // the event loop running, which the XMPP traffic needs to make progress. Callers get null
        // on a timeout and must check for it.
        if (!connection || !QTest::qWaitFor([&] { return connection->state() == ConnectionToHost::CONNECTED; },
                                            kWaitMs))
            return nullptr;
        return connection;
    }

    // The formats of the console's data queries so far.
    QStringList queryFormats() const
    {
        // One entry for each data query, in the order the agent lists its requests; other actions,
        // such as those that set up a session, are skipped. The agent is new for each row, so the
        // list starts empty.
        QStringList formats;
        for (const FakeAgent::Request& request : m_agent->requests()) {
            if (request.action == QLatin1String("session-data"))
                formats << FakeAgent::bodyAttributes(request, "data").value("format");
        }
        return formats;
    }

private slots:
    // The order matters: the server has to run before accounts can be added, and the accounts must
    // exist before anyone logs in. Passwords are "pw-" plus the user name, which the logins in
    // connectConsole() and init() repeat as literals.
    void initTestCase()
    {
        QVERIFY(testsupport::ProsodyServer::isAvailable());
        QVERIFY2(m_server.start(), qPrintable(m_server.lastError()));
        for (const char* user : {"console", "agent"})
            QVERIFY(m_server.addAccount(QLatin1String(user), QStringLiteral("pw-") + QLatin1String(user)));
        m_console = std::make_unique<QXmppClient>();
        m_extension = new signaling::XmppRemotingExtension;
        // Added before the login, so the extension is in place when the first stanzas arrive.
        m_console->addExtension(m_extension);
        QVERIFY(connectConsole());
    }

    void init()
    {
        // The host is built on the agent and keeps to its lifetime, so the agent is created first
        // here and destroyed last in cleanup().
        m_agent = std::make_unique<FakeAgent>();
        QVERIFY(m_agent->connectTo(m_server, "agent", "pw-agent"));
        m_host = std::make_unique<FakeHost>(*m_agent);
        m_host->acceptContents = QByteArrayLiteral(
            "<content name=\"remote-info\"><description xmlns=\"scheme\"><list/></description></content>"
            "<content name=\"remote-process\"><description xmlns=\"scheme\"><list/><kill/></description></content>");
        m_manager = std::make_shared<RemoteSessionManager>(SessionManager::ROLE_CLIENT);
        m_manager->setAuthenticatorFactory(std::make_unique<VeskClientAuthFactory>());
        m_manager->registerSignaller(m_extension);
    }

    // Tears down from the client inwards, and also runs after a failed test. The sessions are shut
    // down while the host and the agent are still there.
    void cleanup()
    {
        if (m_client)
            m_client->shutdown();
        m_client.reset();
        m_manager.reset();
        // One pass of the event loop, which delivers queued events and deferred deletions left by
        // the client and manager before the objects on the device side go away.
        QTest::qWait(0);
        m_host.reset();
        m_agent->disconnectFromServer();
        m_agent.reset();
    }

    // Each row runs the whole test with its own client type and names the format its queries must
    // carry.
    void consoleReadsTheDevicesAnswers_data()
    {
        QTest::addColumn<int>("clientType");
        QTest::addColumn<QString>("format");
        QTest::newRow("json") << int(CLIENT_API) << "json";
        QTest::newRow("json-deflate") << int(CLIENT_KORVINAL) << "json-deflate";
    }

    void consoleReadsTheDevicesAnswers()
    {
        QFETCH(int, clientType);
        QFETCH(QString, format);
        QStringList asked;
        // The hook belongs to the host, not to a session, so it sees the commands of both
        // connections below in one sequence.
        m_host->setDataHook([&asked](const QJsonObject& body, FakeHost::DataAnswer answer) {
            const QString command = body.value("cmd").toString();
            asked << command;
            const char* reply = command == "system-info" ? kSystemInfo
                : command == "sysinfo-metrics"           ? kMetrics
                : command == "proc-list"                 ? kProcesses
                                                         : "{}";
            QJsonObject answerBody = parse(reply);
            // The hand-written bodies carry no "cmd", so the request's own is put in. An unknown
            // command gets an answer with nothing else in it.
            answerBody.insert("cmd", command);
            answer(answerBody);
        });

        const auto info = connect(ClientType(clientType), REMOTE_INFO);
        QVERIFY(info);
        const auto provider = info->getProvider<sysinfo::SysInfoProvider>();
        // The provider is requested by its interface; the cast proves that the session supplied
        // the remote implementation.
        QVERIFY(std::dynamic_pointer_cast<sysinfo::RemoteSysInfoProvider>(provider));
        auto identities = ResultRecorder<sysinfo::SystemInfoResult>::make();
        auto snapshots = ResultRecorder<sysinfo::SystemMetricsResult>::make();
        provider->fetchSystemInfo(identities->callback());
        provider->fetchSystemMetrics(snapshots->callback());
        // Both requests are under way at once, so the wait is for the sum of the answers. That
        // they reach the device in call order is checked at the end through the list of commands.
        QTRY_COMPARE_WITH_TIMEOUT(identities->count() + snapshots->count(), 2, kWaitMs);

        const auto& [identity, infoError] = identities->last();
        QCOMPARE(infoError.errorCode(), base::OK);
        QCOMPARE(identity.machineName, QString("DEVICE-7"));
        QCOMPARE(identity.directorySeparator, QString("\\"));
        QCOMPARE(identity.machineId, QString("m-42"));
        const auto& [metrics, metricsError] = snapshots->last();
        QCOMPARE(metricsError.errorCode(), base::OK);
        // 16 GiB, or 16 * 2^30, which would not survive a 32-bit field.
        QCOMPARE(metrics.memoryUsage.memoryTotalPhys, 17179869184ull);
        QCOMPARE(metrics.memoryUsage.memoryLoad, 62.5f);
        QCOMPARE(int(metrics.cpuUsage.processors), 16);
        // QCOMPARE compares floats with a tolerance, so 0.4 read from JSON text may differ from
        // 0.4f in the last bits.
        QCOMPARE(metrics.cpuUsage.usage, 0.4f);
        QCOMPARE(metrics.cpuUsage.maxMhz, 4200);
        QCOMPARE(int(metrics.diskUsage.size()), 2);
        QCOMPARE(metrics.diskUsage.front().bytesTotal, 4000000000000ull);
        // The body is a raw string, so only JSON unescapes it there, while C++ unescapes the
        // literal here. Both come to two backslashes, a question mark, one backslash and Volume1.
        QCOMPARE(metrics.diskUsage.front().device, QString("\\\\?\\Volume1"));
        QCOMPARE(metrics.diskUsage.back().path, QString("D:"));
        QVERIFY(metrics.diskUsage.back().readOnly);

        // A second session from the same client, opened while the first is still held.
        const auto processes = connect(ClientType(clientType), REMOTE_PROCESS);
        QVERIFY(processes);
        const auto processProvider = processes->getProvider<process::ProcessInfoProvider>();
        QVERIFY(std::dynamic_pointer_cast<process::RemoteProcessInfoProvider>(processProvider));
        auto lists = ResultRecorder<process::ProcessListResult>::make();
        processProvider->fetchProcessList(lists->callback());
        QTRY_COMPARE_WITH_TIMEOUT(lists->count(), 1, kWaitMs);
        const auto& [list, listError] = lists->last();
        QCOMPARE(listError.errorCode(), base::OK);
        QCOMPARE(int(list.size()), 2);
        QCOMPARE(list[0].name, QString("System"));
        // Above 4294967295, the largest unsigned 32-bit value, so a narrowed byte count would fail
        // here.
        QCOMPARE(list[0].memBytes, qint64(6000000000));
        QCOMPARE(list[0].startTime, qint64(1700000000000));
        QVERIFY(!list[0].killable);
        // The pid of -1 in the answer wraps to 2^32 - 1 as an unsigned 32-bit number.
        QCOMPARE(list[1].pid, 4294967295u);
        QVERIFY(list[1].hasExtendedUsage);
        QCOMPARE(list[1].ioMBps, 2.0);
        // This row does not mention "killable", and a missing field counts as true; a process is
        // protected only when the device says false, as for the first row.
        QVERIFY(list[1].killable);

        QCOMPARE(asked, (QStringList{"system-info", "sysinfo-metrics", "proc-list"}));
        QCOMPARE(queryFormats(), (QStringList{format, format, format}));
    }

    void devicePeerAnswersWhatTheTestSets()
    {
        // Commands the peer does not serve go on to the hook set before it.
        QStringList passedOn;
        // Must be set before the peer is constructed, since the peer passes on to the hook it
        // finds. The answer echoes the command and carries error 6, which the console reports as
        // NOT_SUPPORTED at the end of the test.
        m_host->setDataHook([&passedOn](const QJsonObject& body, FakeHost::DataAnswer answer) {
            passedOn << body.value("cmd").toString();
            answer(QJsonObject{{"cmd", body.value("cmd")}, {"error", QJsonObject{{"error", 6}}}});
        });
        testsupport::HostSysInfoService device(*m_host);
        sysinfo::SystemMetrics busy;
        // The ull suffix is needed: 8 << 30 is 8589934592, too large for an int.
        busy.memoryUsage.memoryTotalPhys = 8ull << 30;
        busy.cpuUsage.usage = 0.9f;
        device.setMetrics(busy);

        const auto info = connect(CLIENT_KORVINAL, REMOTE_INFO);
        QVERIFY(info);
        const auto provider = info->getProvider<sysinfo::SysInfoProvider>();
        auto identities = ResultRecorder<sysinfo::SystemInfoResult>::make();
        auto snapshots = ResultRecorder<sysinfo::SystemMetricsResult>::make();
        provider->fetchSystemInfo(identities->callback());
        provider->fetchSystemMetrics(snapshots->callback());
        QTRY_COMPARE_WITH_TIMEOUT(identities->count() + snapshots->count(), 2, kWaitMs);
        // The test never sets a machine name, so this is the peer's own default.
        QCOMPARE(identities->last().first.machineName, QString("device-host"));
        QCOMPARE(snapshots->last().first.cpuUsage.usage, 0.9f);

        // The next poll sees the changed answer, failures included.
        sysinfo::SystemMetrics idle = busy;
        idle.cpuUsage.usage = 0.05f;
        device.setMetrics(idle);
        provider->fetchSystemMetrics(snapshots->callback());
        // The recorder keeps earlier results, so the wait is for the running total; waiting for 1
        // would pass at once with the old answer.
        QTRY_COMPARE_WITH_TIMEOUT(snapshots->count(), 2, kWaitMs);
        QCOMPARE(snapshots->last().first.cpuUsage.usage, 0.05f);
        // The failure travels as an error beside empty metrics, so only the second half of the
        // result is checked.
        device.setMetrics(sysinfo::SystemMetrics(), base::Error(base::FAIL));
        provider->fetchSystemMetrics(snapshots->callback());
        QTRY_COMPARE_WITH_TIMEOUT(snapshots->count(), 3, kWaitMs);
        QCOMPARE(snapshots->last().second.errorCode(), base::FAIL);
        // One system-info and three metrics requests; the one answered with a failure counts as
        // served too.
        QCOMPARE(device.served(), 4);

        const auto processes = connect(CLIENT_KORVINAL, REMOTE_PROCESS);
        QVERIFY(processes);
        auto lists = ResultRecorder<process::ProcessListResult>::make();
        processes->getProvider<process::ProcessInfoProvider>()->fetchProcessList(lists->callback());
        QTRY_COMPARE_WITH_TIMEOUT(lists->count(), 1, kWaitMs);
        QCOMPARE(lists->last().second.errorCode(), base::NOT_SUPPORTED);
        // Just the process list came through, so the peer kept the four requests before it to
        // itself.
        QCOMPARE(passedOn, QStringList{"proc-list"});
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the generated moc code has to be included
// after it; without that the meta-object that lists the test slots would be undefined.
KV_TEST_MAIN_CORE(TestSysServicesSession)
#include "tst_sysservicessession.moc"
