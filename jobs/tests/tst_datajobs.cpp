/*
 * Runs the file-transfer and device-information jobs against a local Prosody XMPP server, with a
 * FakeAgent logged in as the device, a FakeHost answering its session requests and a TestPortal
 * handing out links. Requests enter through AssistantVesk, whose executor runs the jobs. Results
 * are read from the RecordingJobHost, which keeps windows, views, statuses and error texts, and
 * from the requests the agent received. Server, observer and main agent live for the whole class,
 * while portal, host and assistant are made anew for each test function or row. A job reaches a
 * device only after the observer has seen its presence, so tests with agents of their own wait for
 * that first.
 */
#include "RecordingJobHost.h"
#include "TakeoverWorld.h"
#include "TestPortal.h"
#include "foundation/common/Identifiers.h"
#include "foundation/settings/Configuration.h"
#include "foundation/settings/groups/ProxySettings.h"
#include "jobs/coordinator/AssistantVesk.h"
#include "jobs/data/RemoteDeviceInfoJob.h"
#include "jobs/data/RemoteFileJob.h"
#include "jobs/executor/JobExecutor.h"
#include "portal/account/UserAccount.h"
#include "remote/client/RemoteConnectionToHost.h"
#include "remote/helper/Configurator.h"
#include "remote/proto/RemoteConfig.h"
#include "remote/signaling/XmppIqRequest.h"
#include "signalling/jid/XmppClientTypes.h"
#include "signalling/manager/XmppClientManager.h"
#include "testsupport/FakeAgent.h"
#include "testsupport/FakeHost.h"
#include "testsupport/LogCapture.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/TestMain.h"

#include <QElapsedTimer>
#include <QtTest>

using jobstest::RecordingJobHost;
using jobstest::TestPortal;
using testsupport::FakeAgent;
using testsupport::FakeHost;
using testsupport::ProsodyServer;

// Lets the tool type be used as a test data column.
Q_DECLARE_METATYPE(RemoteToolType)

namespace {

const QString kPassword = jobstest::kWorldPassword;
const QString kDevice = QStringLiteral("tok-dev1");
// The host lists this device in init(), but no account is created for it on the server, so it has
// no presence and counts as off line.
const QString kOfflineDevice = QStringLiteral("tok-dev2");
const QString kUnenrolled =
    QStringLiteral("Session has been terminated. The device either got unenrolled or its access settings were changed.");
// Contents that offer device information but no file transfer, for a device that accepts a session
// without the tool asked for.
const QByteArray kInfoOnly =
    QByteArrayLiteral("<content name=\"remote-info\"><description xmlns=\"scheme\"><list/></description></content>");
// Bound in milliseconds for waits on the server. It is shorter than the 30 s a session request may
// take, so a job that ended only through that time-out would fail its test.
constexpr int kWaitMs = 15000;
// What a resource that does not speak the remote-session protocol answers.
const QByteArray kBareRefusal = QByteArrayLiteral(
    "<iq type=\"error\" id=\"%ID%\" to=\"%TO%\"><error type=\"cancel\"><feature-not-implemented "
    "xmlns=\"urn:ietf:params:xml:ns:xmpp-stanzas\"/></error></iq>");

} // namespace

// The jobs against a real XMPP server: the console observes company
// "acme", whose device "dev1" is a fake agent that plays the host side.
class TestDataJobs : public QObject
{
    Q_OBJECT

    ProsodyServer m_server;
    // Shared by all tests. One that removes its observers has to call observe() and
    // announceAgent() again before it returns.
    std::shared_ptr<XmppClientManager> m_xmpp;
    std::unique_ptr<FakeAgent> m_agent;
    // Works on *m_agent, so it is declared after the agent and therefore destroyed before it.
    std::unique_ptr<FakeHost> m_fakeHost;
    // The contents the fake host accepts by default, saved once so that init() can undo what a
    // test replaced.
    QByteArray m_defaultContents;

    std::shared_ptr<TestPortal> m_portal;
    std::unique_ptr<RecordingJobHost> m_host;
    // Holds a plain pointer to m_host. Being declared after the host it is destroyed first, and
    // cleanup() keeps to the same order.
    std::unique_ptr<AssistantVesk> m_assistant;

    // The account's address plus the resource the agent logs in with, which is where a session
    // request must be sent.
    QString agentJid() const { return m_server.jid("dev1.acme") + QStringLiteral("/windows"); }

    QList<FakeAgent::Request> requestsOf(const QString& action) const
    {
        // Takes only requests of type "set", so answers and errors that pass through the agent are
        // not counted as commands from the console.
        QList<FakeAgent::Request> found;
        for (const auto& request : m_agent->requests()) {
            if (request.action == action && request.type == QLatin1String("set"))
                found.append(request);
        }
        return found;
    }

    // Whether the device was told to end the session (an earlier test's
    // ends may still arrive).
    bool terminated(const QString& sid) const
    {
        const auto terminates = requestsOf("session-terminate");
        return std::any_of(terminates.cbegin(), terminates.cend(),
                           [&](const FakeAgent::Request& request) { return request.sid == sid; });
    }

    // Gives null when there is no job, more than one, or one of another class. Call it right after
    // the request: a finished job leaves the executor, and the returned pointer is what keeps it
    // readable from then on.
    template <typename Job>
    std::shared_ptr<Job> onlyJob() const
    {
        const auto& jobs = m_assistant->executor()->jobs();
        return jobs.size() == 1 ? std::dynamic_pointer_cast<Job>(jobs.first()) : nullptr;
    }

    // Starts the file job and waits until its session is connected.
    std::shared_ptr<RemoteFileJob> connectedFileJob()
    {
        // Returns null when no job was started or the session did not connect in time, so callers
        // check the result before using it.
        m_assistant->connectRemoteControl(kDevice, RemoteToolType::RemoteFile, TakeoverType::Default);
        const auto job = onlyJob<RemoteFileJob>();
        if (job && !QTest::qWaitFor([&] { return job->progress() == ConnectionJob::PROGRESS_CONNECTED; }, kWaitMs))
            return nullptr;
        return job;
    }

    // The console observes company "acme" with a new observer.
    bool observe()
    {
        // Observes only dev1. A test with another device adds it through changeObservingList().
        XmppClientManager::DeviceAddress device;
        device.token = kDevice;
        device.jid = m_server.jid("dev1.acme");
        return jobstest::observeCompany(*m_xmpp, m_server, "acme", {device});
    }

    // The agent shows itself to the observer.
    bool announceAgent()
    {
        return showTo(*m_agent, kDevice, "windows");
    }

    // A resource of a device shows itself to the observer, which then knows
    // it on line.
    bool showTo(FakeAgent& peer, const QString& token, const QString& resource)
    {
        // Presence sent straight to the observer's full address reaches it without a roster
        // subscription. The observer must therefore be on line already, and the agent has to send
        // it again after either side has reconnected.
        peer.sendRaw("<presence to=\"" + m_server.jid("observer.acme").toUtf8() + "/console\"/>");
        return QTest::qWaitFor([&] { return m_xmpp->getDevicePresense(token).agentResources.contains(resource); },
                               kWaitMs);
    }

    // The observer watches one more device of the company.
    void watch(const QString& token, const QString& user)
    {
        XmppClientManager::DeviceAddress address;
        address.token = token;
        address.jid = m_server.jid(user);
        m_xmpp->changeObservingList(std::make_shared<QList<XmppClientManager::DeviceAddress>>(QList{address}));
    }

    // What each data tool shows when the device's agent does not speak the
    // session's protocol.
    static void agentNeedsAnUpdateRows()
    {
        // Rows for two tests that reach the same failure by different ways. The reason is the same
        // sentence for both tools, and only the opening names the tool.
        QTest::addColumn<RemoteToolType>("tool");
        QTest::addColumn<QString>("shown");
        QTest::newRow("file transfer") << RemoteToolType::RemoteFile
                                       << "File transfer failed to start. The device's agent does not support this. "
                                          "It may need an update.";
        QTest::newRow("device information") << RemoteToolType::RemoteDeviceInfo
                                            << "Device info failed to start. The device's agent does not support "
                                               "this. It may need an update.";
    }

    // Like requestsOf(), but for any agent, since some tests bring a second one.
    static QList<FakeAgent::Request> initiatesOf(const FakeAgent& peer)
    {
        QList<FakeAgent::Request> found;
        for (const auto& request : peer.requests()) {
            if (request.action == QLatin1String("session-initiate"))
                found.append(request);
        }
        return found;
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips the tests of the whole class, not just this function.
        if (!ProsodyServer::isAvailable())
            QSKIP("prosody is not installed");
        QVERIFY2(m_server.start(), qPrintable(m_server.lastError()));
        QVERIFY(m_server.addAccount("observer.acme", kPassword));
        QVERIFY(m_server.addAccount("dev1.acme", kPassword));
        QVERIFY(m_server.addAccount("abc9.acme", kPassword));
        QVERIFY(m_server.addAccount("mac1.acme", kPassword));
        QVERIFY(m_server.addAccount("pc2.acme", kPassword));

        m_xmpp = std::make_shared<XmppClientManager>();
        QadXmppClientObserver::SyncTimings timings;
        timings.afterObserving = 60000;
        timings.afterRosterBase = 60000;
        m_xmpp->setObserverTimings(timings);
        // The observer has to be on line before the agent announces itself below, or the directed
        // presence would find nobody.
        QVERIFY(observe());

        m_agent = std::make_unique<FakeAgent>();
        QVERIFY(m_agent->connectTo(m_server, "dev1.acme", kPassword, kWaitMs, "windows"));
        m_fakeHost = std::make_unique<FakeHost>(*m_agent);
        m_defaultContents = m_fakeHost->acceptContents;
        QVERIFY(announceAgent());
    }

    void init()
    {
        // The agent and its fake host are shared, so answers changed by an earlier test are put
        // back and its recorded requests dropped before anything is counted.
        m_fakeHost->acceptContents = m_defaultContents;
        m_fakeHost->acceptWithAuth = true;
        m_agent->clearRequests();
        m_portal = std::make_shared<TestPortal>();
        m_host = std::make_unique<RecordingJobHost>();
        // Token, device id, name and address, as the jobs look them up. The second device is
        // listed although it is off line, which gives a known device that cannot be reached.
        m_host->addDevice(kDevice, 41, "dev1", m_server.jid("dev1.acme"));
        m_host->addDevice(kOfflineDevice, 42, "dev2", m_server.jid("dev2.acme"));
        m_host->xmpp = m_xmpp;
        m_host->portalRequests = m_portal;
        m_assistant = std::make_unique<AssistantVesk>(nullptr);
        // The host is set before init(), so that the assistant already has it when it sets itself
        // up.
        m_assistant->setHost(m_host.get());
        m_assistant->init();
    }

    void cleanup()
    {
        // The sign-out test has already destroyed its assistant by the time it returns, hence the
        // check.
        if (m_assistant)
            m_assistant->shutdown();
        m_assistant.reset();
        m_host.reset();
        m_portal.reset();
    }

    void cleanupTestCase()
    {
        // Null when the class was skipped, since initTestCase() then returned before making it.
        // cleanupTestCase() runs even so.
        if (m_xmpp)
            m_xmpp->finishObservering();
    }

    // --- the file-transfer job ---

    void fileJobReachesTheDeviceWithTheLinksToken()
    {
        // Pairs of the new progress and the number of windows that existed at the moment of its
        // signal.
        QList<QPair<int, int>> windowsAtProgress;
        // Context object of the connection below. The executor lives until cleanup(), whose
        // shutdown may report more progress, while the lambda refers to locals of this function.
        // Destroying scope on return cuts the connection in time.
        QObject scope;
        connect(m_assistant->executor(), &jobs::JobExecutor::sig_onJobProgress, &scope,
                [&](const ConnectionJob::_ptr&, ConnectionJob::ConnectionJobProgress, ConnectionJob::ConnectionJobProgress now) {
                    windowsAtProgress.append({now, m_host->fileManagersMade});
                });
        const auto job = connectedFileJob();
        QVERIFY(job);
        // One link request with kind 1, where the device-information job asks with 2, and one
        // request for a relay.
        QCOMPARE(m_portal->linkRequests, (QList<QPair<QString, int>>{{kDevice, 1}}));
        QCOMPARE(m_portal->relayRequests, 1);

        // The device-list JID with the presence's resource; the link's own
        // host and JID are not used.
        const auto initiates = requestsOf("session-initiate");
        QCOMPARE(initiates.size(), 1);
        QCOMPARE(initiates.first().to, agentJid());
        // The session carries the SHA-1 of the link's token, not the token itself.
        QCOMPARE(FakeAgent::bodyJson(initiates.first(), "authentication").value("user-token").toString(),
                 common::getSha1String("tok-1"));

        // The window comes with the first progress, once, after its signal.
        QCOMPARE(windowsAtProgress.first(), qMakePair(int(ConnectionJob::PROGRESS_CONNECTING), 0));
        QCOMPARE(windowsAtProgress.last(), qMakePair(int(ConnectionJob::PROGRESS_CONNECTED), 1));
        QCOMPARE(m_host->fileManagersMade, 1);
        jobstest::RecordingWindow* window = m_host->fileManager(job->id());
        QVERIFY(window);
        QCOMPARE(window->serviceUrl, m_portal->relay);
        QCOMPARE(window->shown, 1);
        QCOMPARE(job->state(), ConnectionJob::LINKED);
        QCOMPARE(job->relayUrl(), m_portal->relay);
        QVERIFY(job->connection());
        QVERIFY(job->config()->contains(remote::proto::REMOTE_FILE));
        QCOMPARE(job->deviceToken(), kDevice);
        QCOMPARE(job->deviceId(), 41);

        const auto statuses = m_host->statusesOf(kDevice, "RemoteFileJob");
        // How many reports come in between depends on the steps the session takes, so only the
        // first and the last are fixed.
        QVERIFY(statuses.size() >= 2);
        QCOMPARE(statuses.first(), RemoteToolStatus::Connecting);
        QCOMPARE(statuses.last(), RemoteToolStatus::Connected);
        QVERIFY(m_host->errors.isEmpty());
    }

    // The portal lists the device's address in capitals, the server writes
    // it back in lower case: the job reaches the agent all the same.
    void fileJobReachesADeviceListedInCapitals()
    {
        const QString token = QStringLiteral("ABC9");
        // Only the listed address has capitals; the agent logs in with the lower-case account. A
        // comparison that minds case would find no resource for the device and report it as off
        // line.
        const QString listed = QStringLiteral("ABC9.acme@") + m_server.domain();
        FakeAgent agent;
        QVERIFY(agent.connectTo(m_server, "abc9.acme", kPassword, kWaitMs, "windows"));
        FakeHost fakeHost(agent);
        XmppClientManager::DeviceAddress address;
        address.token = token;
        address.jid = listed;
        m_xmpp->changeObservingList(std::make_shared<QList<XmppClientManager::DeviceAddress>>(QList{address}));
        QVERIFY(showTo(agent, token, "windows"));
        m_host->addDevice(token, 49, "ABC9", listed);

        m_assistant->connectRemoteControl(token, RemoteToolType::RemoteFile, TakeoverType::Default);
        const auto job = onlyJob<RemoteFileJob>();
        QVERIFY(job);
        QTRY_COMPARE_WITH_TIMEOUT(job->progress(), ConnectionJob::PROGRESS_CONNECTED, kWaitMs);
        QVERIFY(std::any_of(agent.requests().cbegin(), agent.requests().cend(), [](const FakeAgent::Request& request) {
            return request.action == QLatin1String("session-initiate");
        }));
        QVERIFY(m_host->errors.isEmpty());
        // The agent and its fake host are locals and go when the function returns, before
        // cleanup() runs. Shutting down here ends the session while the device is still there.
        m_assistant->shutdown();
    }

    // A device's resource that does not serve the session refuses it with a
    // bare error: the job ends at once with the peer's refusal instead of
    // waiting out the request's 30 s. The technician reads what it means;
    // the log keeps the session's code.
    void refusedSessionEndsTheJobAtOnce_data() { agentNeedsAnUpdateRows(); }

    void refusedSessionEndsTheJobAtOnce()
    {
        QFETCH(RemoteToolType, tool);
        QFETCH(QString, shown);
        const QString token = QStringLiteral("tok-pc2");
        FakeAgent refusing;
        QVERIFY(refusing.connectTo(m_server, "pc2.acme", kPassword, kWaitMs, "windows"));
        refusing.setAnswer(QString(), FakeAgent::Answer::Raw);
        refusing.setRawReply(kBareRefusal);
        watch(token, "pc2.acme");
        QVERIFY(showTo(refusing, token, "windows"));
        m_host->addDevice(token, 43, "pc2", m_server.jid("pc2.acme"), 3);

        testsupport::LogCapture log;
        QElapsedTimer started;
        // Started before the request, so the measured time covers the whole attempt.
        started.start();
        m_assistant->connectRemoteControl(token, tool, TakeoverType::Default);
        const auto job = onlyJob<ConnectionJob>();
        QVERIFY(job);
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), ConnectionJob::FINISHED, kWaitMs);
        // Shorter than the request's own time-out, which shows that the refusal ended the job and
        // not the waiting.
        QVERIFY2(started.elapsed() < remote::signaling::XmppIqRequest::kDefaultTimeoutMs,
                 qPrintable(QString::number(started.elapsed())));
        QCOMPARE(job->error(), ConnectionJob::SESSION_FAILED);
        QCOMPARE(m_host->errors, QStringList{shown});
        QVERIFY2(log.contains(QStringLiteral("SESSION_FAILED, session error 3 (INCOMPATIBLE_PROTOCOL)")),
                 qPrintable(log.lines().join('\n')));
        // A refusal is not tried again: the device got a single request, and no window was opened
        // for it.
        QCOMPARE(initiatesOf(refusing).size(), 1);
        QCOMPARE(m_host->fileManagersMade, 0);
    }

    // The demo's Mac: its screen ("windows") comes on line before its agent
    // ("osx-client"). The file job, waiting for the device to come back,
    // goes to the agent, which serves data sessions, never to the screen.
    void macDeviceIsReachedAtItsAgentNotItsScreen()
    {
        const QString token = QStringLiteral("tok-mac");
        const QString agentAddress = m_server.jid("mac1.acme") + QStringLiteral("/osx-client");
        FakeAgent agent;
        QVERIFY(agent.connectTo(m_server, "mac1.acme", kPassword, kWaitMs, "osx-client"));
        FakeHost fakeHost(agent);
        watch(token, "mac1.acme");
        QVERIFY(showTo(agent, token, "osx-client"));
        // The system given here decides which resource counts as the agent. For this device it is
        // "osx-client", while "windows" serves as the agent of the others.
        m_host->addDevice(token, 44, "mac1", m_server.jid("mac1.acme"), AgentOsMac);

        m_assistant->connectRemoteControl(token, RemoteToolType::RemoteFile, TakeoverType::Default);
        const auto job = onlyJob<RemoteFileJob>();
        QVERIFY(job);
        QTRY_COMPARE_WITH_TIMEOUT(job->progress(), ConnectionJob::PROGRESS_CONNECTED, kWaitMs);
        QCOMPARE(initiatesOf(agent).size(), 1);
        QCOMPARE(initiatesOf(agent).first().to, agentAddress);

        // The device goes away; the job waits for it.
        agent.disconnectFromServer();
        QTRY_VERIFY_WITH_TIMEOUT(job->isWaitingForDevice(), kWaitMs);

        // Its screen comes back first: that is no agent of this device.
        FakeAgent screen;
        // A second login to the same account under another resource, which XMPP allows side by
        // side.
        QVERIFY(screen.connectTo(m_server, "mac1.acme", kPassword, kWaitMs, "windows"));
        screen.setAnswer(QString(), FakeAgent::Answer::Raw);
        screen.setRawReply(kBareRefusal);
        QVERIFY(showTo(screen, token, "windows"));
        // Gives the job a chance to react to the screen's presence before the check that it still
        // waits.
        QCoreApplication::processEvents();
        QVERIFY(job->isWaitingForDevice());

        // Drops the first session's request, so that the count of 1 below belongs to the new
        // session alone.
        agent.clearRequests();
        QVERIFY(agent.connectTo(m_server, "mac1.acme", kPassword, kWaitMs, "osx-client"));
        // The earlier presence ended with the disconnection, so the agent has to show itself
        // again. That is what releases the waiting restart, and the same job goes on, still
        // LINKED.
        QVERIFY(showTo(agent, token, "osx-client"));
        QTRY_COMPARE_WITH_TIMEOUT(job->progress(), ConnectionJob::PROGRESS_CONNECTED, kWaitMs);
        QCOMPARE(job->state(), ConnectionJob::LINKED);
        QCOMPARE(initiatesOf(agent).size(), 1);
        QCOMPARE(initiatesOf(agent).first().to, agentAddress);
        QVERIFY(initiatesOf(screen).isEmpty());
        QVERIFY(m_host->errors.isEmpty());
        m_assistant->shutdown();
    }

    void secondRequestRaisesTheWindow()
    {
        const auto job = connectedFileJob();
        QVERIFY(job);
        // The second request finds the running job: its window is raised, and neither a new link
        // nor a new session is asked for.
        m_assistant->connectRemoteControl(kDevice, RemoteToolType::RemoteFile, TakeoverType::Default);
        QCOMPARE(m_host->fileManager(job->id())->raised, 1);
        QCOMPARE(m_assistant->executor()->count(), 1);
        QCOMPARE(m_portal->linkRequests.size(), 1);
        QCOMPARE(m_host->fileManagersMade, 1);
        QCOMPARE(requestsOf("session-initiate").size(), 1);
    }

    void abortEndsTheSessionAndClosesTheWindow()
    {
        const auto job = connectedFileJob();
        QVERIFY(job);
        QVERIFY(m_assistant->hasActiveClients());
        // Works at once, so the error, the closed window and the status are checked without
        // waiting. Only the message to the device needs a trip through the server and is waited
        // for.
        m_assistant->abortRemoteControl(kDevice);
        QCOMPARE(m_host->errors, QStringList{kUnenrolled});
        QCOMPARE(job->error(), ConnectionJob::ABORTED);
        QCOMPARE(m_host->closed.size(), 1u);
        QVERIFY(!m_host->fileManager(job->id()));
        QCOMPARE(m_host->statusesOf(kDevice, "RemoteFileJob").last(), RemoteToolStatus::Ready);
        QVERIFY(!m_assistant->hasActiveClients());
        QTRY_VERIFY_WITH_TIMEOUT(terminated(m_fakeHost->lastSid()), kWaitMs);

        // Nothing left to abort: nothing to tell.
        m_assistant->abortRemoteControl(kDevice);
        m_assistant->abortRemoteControl(QString());
        QCOMPARE(m_host->errors.size(), 1);
    }

    void deviceWithoutRemoteFileRefusesTheJob()
    {
        // The device accepts the session but offers only device information. The job must see that
        // from the accepted contents and end as FILE_TRANSFER_FORBIDDEN, before any window is
        // made.
        m_fakeHost->acceptContents = kInfoOnly;
        m_assistant->connectRemoteControl(kDevice, RemoteToolType::RemoteFile, TakeoverType::Default);
        const auto job = onlyJob<RemoteFileJob>();
        QVERIFY(job);
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), ConnectionJob::FINISHED, kWaitMs);
        QCOMPARE(job->error(), ConnectionJob::FILE_TRANSFER_FORBIDDEN);
        QCOMPARE(m_host->fileManagersMade, 0);
        QCOMPARE(m_host->errors,
                 QStringList{"File transfer failed to start. File transfer is not allowed on this device."});
        QCOMPARE(m_host->statusesOf(kDevice, "RemoteFileJob").last(), RemoteToolStatus::Ready);
    }

    // The device's host accepts the session without the key it must send,
    // which the session takes as a peer that does not speak its protocol.
    void acceptWithoutItsKeyTellsTheAgentNeedsAnUpdate_data() { agentNeedsAnUpdateRows(); }

    void acceptWithoutItsKeyTellsTheAgentNeedsAnUpdate()
    {
        QFETCH(RemoteToolType, tool);
        QFETCH(QString, shown);
        // init() sets this back, so the changed answer lasts for one row only.
        m_fakeHost->acceptWithAuth = false;
        testsupport::LogCapture log;
        m_assistant->connectRemoteControl(kDevice, tool, TakeoverType::Default);
        const auto job = onlyJob<ConnectionJob>();
        QVERIFY(job);
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), ConnectionJob::FINISHED, kWaitMs);
        QCOMPARE(job->error(), ConnectionJob::SESSION_FAILED);
        QCOMPARE(m_host->errors, QStringList{shown});
        QVERIFY2(log.contains(QStringLiteral("SESSION_FAILED, session error 3 (INCOMPATIBLE_PROTOCOL)")),
                 qPrintable(log.lines().join('\n')));
    }

    // --- failures to start ---

    void failuresToStartTellTheReason_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<RemoteToolType>("tool");
        QTest::addColumn<bool>("linkGiven");
        QTest::addColumn<QString>("text");
        // The first three rows share one reason and differ in the opening for the tool, which
        // shows that both parts of the message are chosen separately.
        QTest::newRow("unknown device, file")
            << "tok-none" << RemoteToolType::RemoteFile << true
            << "File transfer failed to start. The customer doesn't have the specified device.";
        QTest::newRow("unknown device, info")
            << "tok-none" << RemoteToolType::RemoteDeviceInfo << true
            << "Device info failed to start. The customer doesn't have the specified device.";
        QTest::newRow("unknown device, takeover")
            << "tok-none" << RemoteToolType::Takeover << true
            << "Takeover failed to start. The customer doesn't have the specified device.";
        QTest::newRow("takeover, portal gives no link")
            << kDevice << RemoteToolType::Takeover << false
            << "Takeover failed to start. The portal did not give the connection data.";
        // Listed by the host but without presence, so the device is known and the reason is that
        // it is off line.
        QTest::newRow("device off line") << kOfflineDevice << RemoteToolType::RemoteFile << true
                                         << "File transfer failed to start. The device is offline.";
        QTest::newRow("portal gives no link") << kDevice << RemoteToolType::RemoteDeviceInfo << false
                                              << "Device info failed to start. The portal did not give the connection data.";
    }

    void failuresToStartTellTheReason()
    {
        QFETCH(QString, token);
        QFETCH(RemoteToolType, tool);
        QFETCH(bool, linkGiven);
        QFETCH(QString, text);
        if (!linkGiven) {
            // The portal reports success but gives text that is no link, so the failure has to
            // come from reading the link. Takeover uses an answer of its own, which is why both
            // are replaced.
            m_portal->linkAnswer = TestPortal::success(QJsonObject{{"link", "not a link"}});
            m_portal->takeoverAnswer = m_portal->linkAnswer;
        }
        m_assistant->connectRemoteControl(token, tool, TakeoverType::Default);
        // The portal's answer may come later, so the text is waited for. The exact list also
        // proves that the failure is told once.
        QTRY_COMPARE_WITH_TIMEOUT(m_host->errors, QStringList{text}, kWaitMs);
        QTRY_VERIFY(!m_assistant->hasActiveClients());
        // Each of these failures comes before the session, so the device must not have received a
        // request.
        QVERIFY(requestsOf("session-initiate").isEmpty());
    }

    // --- the device-information job ---

    void deviceInfoJobShowsItsViewWhenConnected()
    {
        QList<QPair<int, int>> viewsAtProgress;
        QObject scope;
        connect(m_assistant->executor(), &jobs::JobExecutor::sig_onJobProgress, &scope,
                [&](const ConnectionJob::_ptr&, ConnectionJob::ConnectionJobProgress, ConnectionJob::ConnectionJobProgress now) {
                    viewsAtProgress.append({now, m_host->deviceViewsMade});
                });
        m_assistant->connectRemoteControl(kDevice, RemoteToolType::RemoteDeviceInfo, TakeoverType::Default);
        const auto job = onlyJob<RemoteDeviceInfoJob>();
        QVERIFY(job);
        QTRY_COMPARE_WITH_TIMEOUT(job->state(), ConnectionJob::LINKED, kWaitMs);
        // Kind 2 asks for a device-information link. This job needs no relay, so none is
        // requested.
        QCOMPARE(m_portal->linkRequests, (QList<QPair<QString, int>>{{kDevice, 2}}));
        QCOMPARE(m_portal->relayRequests, 0);
        const auto initiates = requestsOf("session-initiate");
        QCOMPARE(initiates.size(), 1);
        QVERIFY(initiates.first().xml.contains("remote-info"));
        QVERIFY(!initiates.first().xml.contains("remote-file"));
        // At the CONNECTED signal there is still no view, and one exists afterwards. The file
        // window, in contrast, is there before the session is connected.
        QCOMPARE(viewsAtProgress.last(), qMakePair(int(ConnectionJob::PROGRESS_CONNECTED), 0));
        QCOMPARE(m_host->deviceViewsMade, 1);
        QCOMPARE(m_host->deviceView(job->id())->shown, 1);

        m_assistant->connectRemoteControl(kDevice, RemoteToolType::RemoteDeviceInfo, TakeoverType::Default);
        QCOMPARE(m_host->deviceView(job->id())->raised, 1);

        bool answered = false;
        // The answer comes on a later turn of the event loop, as the two checks after the call
        // show. A QVERIFY inside the lambda leaves only the lambda, so the test itself goes on
        // after a failure there.
        job->getDeviceDataFromPortal([&](qmltransport::DeviceDetailDataResponse& response) {
            answered = true;
            QVERIFY(response.isValid());
            QVERIFY(response.record() && response.record()->valid);
            QCOMPARE(response.record()->name, QStringLiteral("dev1"));
        });
        QVERIFY(!answered);
        QTRY_VERIFY(answered);
        QCOMPARE(m_portal->detailTokens, QStringList{kDevice});

        // A job that got its view reports nothing more when it ends.
        job->finish(ConnectionJob::SESSION_FAILED);
        QVERIFY(m_host->errors.isEmpty());
    }

    void deviceDataWithoutPortalIsInvalidAtOnce()
    {
        RemoteDeviceInfoJob job;
        // Without a portal the callback runs before getDeviceDataFromPortal() returns, with an
        // invalid response, so the caller still gets its answer.
        job.init(kDevice, QString(), nullptr, nullptr);
        bool answered = false;
        job.getDeviceDataFromPortal([&](qmltransport::DeviceDetailDataResponse& response) {
            answered = true;
            QVERIFY(!response.isValid());
            QVERIFY(!response.record() || !response.record()->valid);
        });
        QVERIFY(answered);
    }

    void fileJobOfTheTestModeHasNoConnection()
    {
        RemoteFileJob job;
        job.init("fake", "fake", nullptr, nullptr);
        QVERIFY(!job.connection());
        QVERIFY(!job.config());
        QCOMPARE(job.deviceToken(), QStringLiteral("fake"));
        QCOMPARE(job.deviceId(), -1);
        // Starts with a text the job would not give, so that an empty result proves the callback
        // ran with an empty address and was not just left out.
        QString url = QStringLiteral("unset");
        job.getRelayUrl([&](const QString& relay) { url = relay; });
        QCOMPARE(url, QString());
    }

    void sessionSideProxyFollowsTheSettings()
    {
        // Configuration and configurator are reached through instance() and outlive this test, so
        // the settings are put back to their defaults at the end.
        settings::Configuration::instance()->initialize();
        settings::ProxySettings proxy;
        proxy.enabled = true;
        proxy.host = QStringLiteral("proxy.kv.test");
        proxy.port = 3128;
        proxy.directFallback = true;
        proxy.directFallbackTimeout = 45000;
        settings::Configuration::instance()->setProxy(proxy);
        auto* configurator = remote::helper::Configurator::instance();
        QCOMPARE(configurator->getNetworkProxy().hostName(), QStringLiteral("proxy.kv.test"));
        QCOMPARE(configurator->getNetworkProxy().port(), quint16(3128));
        QVERIFY(configurator->networkProxyFallback());
        QCOMPARE(configurator->networkProxyFallbackTimeout(), 45000);

        // Default settings must clear everything: no proxy, no fallback and the default time-out
        // in place of 45000.
        settings::Configuration::instance()->setProxy(settings::ProxySettings());
        QCOMPARE(configurator->getNetworkProxy().type(), QNetworkProxy::NoProxy);
        QVERIFY(!configurator->networkProxyFallback());
        QCOMPARE(configurator->networkProxyFallbackTimeout(), remote::helper::Configurator::kDefaultFallbackTimeoutMs);

        // After the end the settings no longer reach it.
        m_assistant->shutdown();
        // Set again only to show that the change no longer arrives. The configurator follows the
        // settings through the assistant, which has been shut down.
        settings::Configuration::instance()->setProxy(proxy);
        QCOMPARE(configurator->getNetworkProxy().type(), QNetworkProxy::NoProxy);
        settings::Configuration::instance()->setProxy(settings::ProxySettings());
    }

    void replacedObserverStillCarriesTheSessions()
    {
        QVERIFY(connectedFileJob());
        m_assistant->abortRemoteControl(kDevice);
        // The observers are made anew, as after signing in again.
        QPointer<QadXmppClientObserver> first = m_xmpp->getObserverByKey("acme");
        m_xmpp->finishObservering();
        QVERIFY(observe());
        // The new observer knows nothing of the agent's earlier presence, and without it the next
        // job would find the device off line.
        QVERIFY(announceAgent());
        QVERIFY(m_xmpp->getObserverByKey("acme") != first.data() || first.isNull());
        const auto job = connectedFileJob();
        QVERIFY(job);
        QCOMPARE(job->state(), ConnectionJob::LINKED);
    }

    void shutdownEndsTheSessions()
    {
        const auto job = connectedFileJob();
        QVERIFY(job);
        m_assistant->shutdown();
        QCOMPARE(job->state(), ConnectionJob::FINISHED);
        QCOMPARE(m_host->closed.size(), 1u);
        // A shutdown is no failure to tell the user about, unlike abortRemoteControl(), which
        // reports a text.
        QVERIFY(m_host->errors.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(terminated(m_fakeHost->lastSid()), kWaitMs);
        // A request after the end starts nothing.
        m_assistant->connectRemoteControl(kDevice, RemoteToolType::RemoteFile, TakeoverType::Default);
        QVERIFY(!m_assistant->hasActiveClients());
    }

    // A restart, Exit, the platform's quit and a termination signal all end
    // the console right after this shutdown, with no later turn of the event
    // loop: by the time it returns the device has been told of the end. A
    // device that leaves the end unanswered holds it only for a moment.
    void shutdownHasToldTheDeviceWhenItReturns_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("the device answers") << true;
        QTest::newRow("the device stays silent") << false;
    }

    void shutdownHasToldTheDeviceWhenItReturns()
    {
        QFETCH(bool, answered);
        const auto job = connectedFileJob();
        QVERIFY(job);
        // Read before the shutdown, to look for the end of this very session.
        const QString sid = m_fakeHost->lastSid();
        // Only the request to end the session goes unanswered. The agent still records it, so
        // terminated() works in both rows.
        if (!answered)
            m_agent->setAnswer(QStringLiteral("session-terminate"), FakeAgent::Answer::Silence);
        QElapsedTimer clock;
        clock.start();
        m_assistant->shutdown();
        const qint64 took = clock.elapsed();
        // Restored before the first check, because a failing check returns at once and the shared
        // agent would stay silent for later tests.
        m_agent->setAnswer(QStringLiteral("session-terminate"), FakeAgent::Answer::Accept);
        QCOMPARE(job->state(), ConnectionJob::FINISHED);
        // Asked without waiting, since the point is that the message has arrived by the time
        // shutdown() returns.
        QVERIFY2(terminated(sid), "the device did not hear of the session's end");
        // The bound and the load of a parallel run under the sanitizers.
        QVERIFY2(took < jobs::RemoteClients::kSessionEndWaitMs + 5000, qPrintable(QString::number(took)));
    }

    // The sign-out ends the sessions, and the console lets its observers go
    // on the next turn of the event loop: the device hears of the end all
    // the same.
    void signOutTellsTheDeviceBeforeTheObserversGo()
    {
        app::UserAccount account(nullptr);
        account.init();
        account.logIn({{"locationName", "EUC1"}});
        // The assistant made by init() had no account. It is shut down and replaced, so that the
        // new one finds the account in the host when it is initialised.
        m_assistant->shutdown();
        m_host->userAccount = &account;
        m_assistant = std::make_unique<AssistantVesk>(nullptr);
        m_assistant->setHost(m_host.get());
        m_assistant->init();
        const auto job = connectedFileJob();
        QVERIFY(job);
        const QString sid = m_fakeHost->lastSid();
        QObject scope;
        // Queued, so the observers go only after logOut() has returned. The end of the session is
        // still on its way then and must reach the device all the same.
        connect(&account, &app::UserAccount::sig_onUserLogout, &scope, [this] { m_xmpp->finishObservering(); },
                Qt::QueuedConnection);
        account.logOut();
        // No shutdown() is called between, so it is the sign-out itself that ends the job, and it
        // does so before logOut() returns.
        QCOMPARE(job->state(), ConnectionJob::FINISHED);
        QTRY_VERIFY_WITH_TIMEOUT(!m_xmpp->getObserverByKey("acme"), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(terminated(sid), kWaitMs);

        m_assistant->shutdown();
        // The account is a local of this function, so the assistant that uses it goes first and
        // the host's pointer is cleared before the account is destroyed.
        m_assistant.reset();
        m_host->userAccount = nullptr;
        // Later tests share m_xmpp and the agent, so the observer removed here is set up again and
        // shown the agent.
        QVERIFY(observe());
        QVERIFY(announceAgent());
    }
};

KV_TEST_MAIN_CORE(TestDataJobs)
#include "tst_datajobs.moc"
