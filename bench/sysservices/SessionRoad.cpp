/*
 * Sets up a console and two devices on one local XMPP server and times single requests to either
 * device. start() brings up the server with its accounts, the console client, the host thread and
 * the fake device, then has open() connect two sessions to each device and keep their providers.
 * list() and metrics() send one request through such a provider and let timed() run this thread's
 * event loop until the answer or the time limit. The host and its gap watch live on the host
 * thread's stack and are reached through HostThread::call(). The measuring calls need a start()
 * that returned true.
 */
#include "SessionRoad.h"

#include "GapWatch.h"

#include "remote/auth/VeskClientAuthenticator.h"
#include "remote/client/RemoteConnectionToHost.h"
#include "remote/handler/DataMessages.h"
#include "remote/proto/RemoteSessionManager.h"
#include "remote/services/process/ProcessCommands.h"
#include "remote/services/process/ProcessJson.h"
#include "remote/services/sysinfo/SysInfoCommands.h"
#include "remote/signaling/XmppRemotingExtension.h"
#include "testsupport/hostpeer/HostContents.h"
#include "testsupport/hostpeer/HostPeer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QThread>
#include <QTimer>

#include <atomic>

using namespace remote;
using client::ConnectionToHost;

namespace {

const int kWaitMs = 30000;
const QString kJobToken = QStringLiteral("bench-job-token");

// Runs the event loop until `done` holds or the wait is over.
bool waitFor(const std::function<bool()>& done)
{
    // The conditions change through events handled on this thread or through the host thread's
    // atomic, so the loop runs in slices of 2 ms with a fresh look after each. `done` is tested
    // before the limit, so a condition met in the last slice still counts.
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > kWaitMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Calls `call` with a callback and waits for it: ms from call to callback,
// or -1 when none came in time (a late one then finds nobody waiting).
template <typename Result, typename Call>
double timed(Call call, Result& result)
{
    struct Wait
    {
        QEventLoop loop;
        QElapsedTimer timer;
        Result result;
        double ms = -1;
        bool waiting = true;
    };
    // Held by this call and by the callback together: an answer that comes after timed() has
    // returned finds a live object with `waiting` false, not a stack frame that is gone. Nothing
    // in it is locked, so the callback has to run on this thread.
    const auto wait = std::make_shared<Wait>();
    wait->timer.start();
    call(common::makeCallback<Result>([wait](const Result& r) {
        if (!wait->waiting)
            return;
        wait->result = r;
        wait->ms = double(wait->timer.nsecsElapsed()) / 1e6;
        wait->loop.quit();
    }));
    // The loop is also the timer's context, so a shot still pending is dropped when the last
    // holder lets go of the Wait.
    QTimer::singleShot(kWaitMs, &wait->loop, &QEventLoop::quit);
    // The callback may already have run inside `call`. Its quit() would then have had no effect on
    // a loop not yet running, and exec() would sit out the full 30 s.
    if (wait->ms < 0)
        wait->loop.exec();
    wait->waiting = false;
    result = wait->result;
    return wait->ms;
}

} // namespace

// The host program with its event loop and a gap watch on this thread.
class HostThread : public QThread
{
public:
    explicit HostThread(testsupport::hostpeer::HostPeerOptions options)
        : m_options(std::move(options))
    {
    }
    ~HostThread() override
    {
        // run() uses the members of this class, so the thread has to be finished before they go.
        // quit() ends exec(), after which run() stops the peer and destroys its locals.
        quit();
        wait();
    }

    // 1 once signed in, -1 when it failed (see error).
    std::atomic<int> state{0};
    // Plain strings written by the host thread before it sets `state`; another thread reads them
    // after it has seen the matching value there.
    QString jid;
    QString error;

    // Runs `work` on this thread and waits for it; once signed in only.
    void call(const std::function<void(GapWatch&)>& work)
    {
        // The blocking connection keeps the caller here until `work` has run, which is why a
        // reference to it may be captured. Called from the host thread itself it would wait for
        // itself forever.
        QMetaObject::invokeMethod(m_context, [this, &work] { work(*m_watch); }, Qt::BlockingQueuedConnection);
    }

protected:
    void run() override
    {
        // Made inside run() so that the watch's timer belongs to this thread and ticks in its
        // loop. Both are declared before the peer and so outlive it.
        QObject context;
        GapWatch watch;
        testsupport::hostpeer::HostPeer peer(m_options);
        m_context = &context;
        m_watch = &watch;
        QObject::connect(&peer, &testsupport::hostpeer::HostPeer::sigReady, &context, [this, &peer] {
            jid = peer.fullJid();
            state = 1;
        });
        QString failure;
        // After a failed start run() returns and m_context and m_watch point to locals that are
        // gone, hence the rule that call() needs a `state` of 1.
        if (!peer.start(failure)) {
            error = failure;
            state = -1;
            return;
        }
        exec();
        peer.stop();
    }

private:
    testsupport::hostpeer::HostPeerOptions m_options;
    QObject* m_context = nullptr;
    GapWatch* m_watch = nullptr;
};

SessionRoad::SessionRoad() = default;

SessionRoad::~SessionRoad()
{
    // Users go before what they use: providers, connections, client and manager first, then the
    // host thread, then the echo before the agent it was built on. The console owns the signalling
    // extension registered with the manager, so it outlasts the manager. m_server is the first
    // member and is destroyed last. The null checks cover a start() that stopped halfway.
    m_host = {};
    m_fake = {};
    m_connections.clear();
    if (m_client)
        m_client->shutdown();
    m_client.reset();
    m_manager.reset();
    m_hostThread.reset();
    m_echo.reset();
    if (m_agent)
        m_agent->disconnectFromServer();
    m_agent.reset();
    if (m_console)
        m_console->disconnectFromServer();
}

bool SessionRoad::start(QString& error)
{
    if (!testsupport::ProsodyServer::isAvailable() || !m_server.start()) {
        error = QStringLiteral("prosody did not start: %1").arg(m_server.lastError());
        return false;
    }
    // The password is "pw-" plus the account name, for example "pw-agent"; the sign-ins below
    // spell the same strings out.
    for (const char* user : {"console", "device.acme", "agent"}) {
        if (!m_server.addAccount(QLatin1String(user), QStringLiteral("pw-") + QLatin1String(user))) {
            error = QStringLiteral("no account %1").arg(QLatin1String(user));
            return false;
        }
    }

    m_console = std::make_unique<QXmppClient>();
    auto* extension = new signaling::XmppRemotingExtension;
    m_console->addExtension(extension);
    m_console->connectToServer(m_server.clientConfiguration("console", "pw-console", "console"));
    m_manager = std::make_shared<proto::RemoteSessionManager>(proto::SessionManager::ROLE_CLIENT);
    m_manager->setAuthenticatorFactory(std::make_unique<proto::VeskClientAuthFactory>());
    m_manager->registerSignaller(extension);
    m_client = std::make_shared<client::RemotingClient>(m_manager);
    m_client->initialize(proto::CLIENT_KORVINAL, "bench");
    m_client->setRemoteConfig(proto::CLIENT_NONE, testsupport::hostpeer::consoleContents());

    testsupport::hostpeer::HostPeerOptions options;
    options.jid = m_server.jid("device.acme") + "/host";
    options.server = QStringLiteral("%1:%2").arg(m_server.host()).arg(m_server.port());
    options.tlsMode = 1;
    options.password = QStringLiteral("pw-device.acme");
    options.authorisation.jobToken = kJobToken;
    m_hostThread = std::make_unique<HostThread>(options);
    m_hostThread->start();
    // A `state` of -1 ends the wait as well as 1 does, so a host that failed does not cost the
    // whole 30 s once the console is connected; the second test then turns it into an error.
    if (!waitFor([&] { return m_hostThread->state != 0 && m_console->isConnected(); }) || m_hostThread->state < 0) {
        error = QStringLiteral("the host or the console did not sign in %1").arg(m_hostThread->error);
        return false;
    }

    m_agent = std::make_unique<testsupport::FakeAgent>();
    if (!m_agent->connectTo(m_server, "agent", "pw-agent", kWaitMs)) {
        error = QStringLiteral("the fake device did not sign in");
        return false;
    }
    m_echo = std::make_unique<testsupport::FakeHost>(*m_agent);
    m_echo->acceptContents = QByteArrayLiteral(
        "<content name=\"remote-info\"><description xmlns=\"scheme\"><list/></description></content>"
        "<content name=\"remote-process\"><description xmlns=\"scheme\"><list/><kill/></description></content>");
    // The answers are read from the members at each request, so setEchoAnswers() can be called
    // after start(). A command other than the metrics one gets the list answer.
    m_echo->setDataHook([this](const QJsonObject& body, testsupport::FakeHost::DataAnswer answer) {
        answer(body.value("cmd").toString() == handler::CMD_SYSINFO_METRICS ? m_metricsAnswer : m_listAnswer);
    });
    return open(m_hostThread->jid, m_host, error) && open(m_agent->jid(), m_fake, error);
}

bool SessionRoad::open(const QString& jid, Device& device, QString& error)
{
    const QJsonObject auth{{"token", kJobToken}};
    const auto info = m_client->startRemoteInfoConnection(jid, nullptr, auth);
    const auto processes = m_client->startRemoteProcessConnection(jid, nullptr, auth, {});
    const auto remoteInfo = std::dynamic_pointer_cast<client::RemoteConnectionToHost>(info);
    const auto remoteProcesses = std::dynamic_pointer_cast<client::RemoteConnectionToHost>(processes);
    // Both sessions are started before either is waited for, so they connect side by side under
    // one limit. The null checks come first because the condition dereferences both pointers.
    if (!remoteInfo || !remoteProcesses || !waitFor([&] {
            return remoteInfo->state() == ConnectionToHost::CONNECTED
                && remoteProcesses->state() == ConnectionToHost::CONNECTED;
        })) {
        error = QStringLiteral("no sessions to %1").arg(jid);
        return false;
    }
    m_connections.push_back(info);
    m_connections.push_back(processes);
    device.info = remoteInfo->getProvider<sysinfo::SysInfoProvider>();
    device.processes = remoteProcesses->getProvider<process::ProcessInfoProvider>();
    return device.info && device.processes;
}

void SessionRoad::setEchoAnswers(const process::ProcessList& list, const sysinfo::SystemMetrics& metrics)
{
    m_listAnswer = handler::resultAnswer(
        QJsonObject{{handler::CMD_OPT_PROC_LIST, base::serialize<QJsonArray>(list).first}}, base::Error());
    m_listAnswer.insert("cmd", handler::CMD_PROC_LIST);
    m_metricsAnswer = handler::resultAnswer(
        QJsonObject{{handler::CMD_SYSINFO_METRICS, base::serialize<QJsonObject>(metrics).first}}, base::Error());
    m_metricsAnswer.insert("cmd", handler::CMD_SYSINFO_METRICS);
}

double SessionRoad::list(Device& device, QString& error, size_t* entries)
{
    process::ProcessListResult result;
    const double ms = timed([&](auto cb) { device.processes->fetchProcessList(cb); }, result);
    // Without an answer `result` is still default-made, so its error text is not used. An answer
    // carrying an error also gives -1, which keeps a quick refusal out of the timings.
    if (ms < 0 || result.second.errorCode() != base::OK) {
        error = ms < 0 ? QStringLiteral("no answer") : result.second.text();
        return -1;
    }
    if (entries)
        *entries = result.first.size();
    return ms;
}

double SessionRoad::metrics(Device& device, QString& error)
{
    sysinfo::SystemMetricsResult result;
    const double ms = timed([&](auto cb) { device.info->fetchSystemMetrics(cb); }, result);
    if (ms < 0 || result.second.errorCode() != base::OK) {
        error = ms < 0 ? QStringLiteral("no answer") : result.second.text();
        return -1;
    }
    return ms;
}

double SessionRoad::hostList(QString& error, size_t* entries)
{
    return list(m_host, error, entries);
}

double SessionRoad::hostMetrics(QString& error)
{
    return metrics(m_host, error);
}

double SessionRoad::echoList(QString& error)
{
    return list(m_fake, error, nullptr);
}

double SessionRoad::echoMetrics(QString& error)
{
    return metrics(m_fake, error);
}

void SessionRoad::watchHost()
{
    // resume() does not clear the longest gap, so a second watch would start from the maximum of
    // the first.
    m_hostThread->call([](GapWatch& watch) { watch.resume(); });
}

double SessionRoad::hostGap()
{
    double longest = 0;
    m_hostThread->call([&longest](GapWatch& watch) {
        watch.pause();
        longest = watch.longest();
    });
    return longest;
}
