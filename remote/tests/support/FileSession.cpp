/*
 * Brings up a file session between a console and a fake agent, both signed in to one server from
 * this process, and fetches its file provider. open() goes step by step, and the first step that
 * fails leaves its reason in m_error and returns false. Whatever was built by then is taken down
 * by the destructor, which therefore copes with a session that was only partly opened.
 */
#include "remote/tests/support/FileSession.h"

#include "remote/auth/VeskClientAuthenticator.h"
#include "remote/signaling/XmppRemotingExtension.h"
#include "testsupport/ProsodyServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QXmppClient.h>

namespace testsupport {

using namespace remote::proto;

namespace {

std::shared_ptr<RemoteConfig> offer()
{
    const ContentDescription::Items plain{ContentDescription::DescriptionItem()};
    RemoteContent file(REMOTE_FILE);
    file.description = ContentDescription{{DESCRIPTION_LIST, plain},
                                          {DESCRIPTION_DOWNLOAD, plain},
                                          {DESCRIPTION_UPLOAD, plain},
                                          {DESCRIPTION_CONTROL, plain}};
    return std::make_shared<RemoteConfig>(RemoteConfig{file});
}

// Both ends live on this thread's event loop, so waiting has to keep handling events, in slices of
// up to 20 ms. The condition is tested before the deadline, so one that already holds succeeds
// even when no time is left.
template <typename Done>
bool waitFor(Done done, const QDeadlineTimer& deadline)
{
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace

FileSession::FileSession(ProsodyServer& server, std::initializer_list<DescriptionType> deviceRights)
    : m_server(server)
    , m_console(std::make_unique<QXmppClient>())
    , m_agent(std::make_unique<FakeAgent>())
    , m_host(std::make_unique<FakeHost>(*m_agent))
{
    // The host's answer names the same four rights as offer(), whatever deviceRights holds; those
    // go to the device service alone.
    m_host->acceptContents = QByteArrayLiteral("<content name=\"remote-file\"><description xmlns=\"scheme\">"
                                               "<list/><download/><upload/><control/></description></content>");
    m_device = std::make_unique<HostFileService>(*m_host, HostFileService::rights(deviceRights));
}

FileSession::~FileSession()
{
    // The users of the session go first, then the client and the manager, while the console that
    // owns the signalling extension still exists.
    m_files.reset();
    m_connection.reset();
    // There is no client if open() failed before making one or was not called.
    if (m_client)
        m_client->shutdown();
    m_client.reset();
    m_manager.reset();
    // Lets events queued by the teardown run while the device, host and agent are still there.
    // These then go in reverse order of construction, since the device refers to the host and the
    // host to the agent.
    QCoreApplication::processEvents();
    m_device.reset();
    m_host.reset();
    m_agent->disconnectFromServer();
    m_agent.reset();
    m_console->disconnectFromServer();
}

bool FileSession::open(int timeoutMs)
{
    // One deadline spans both waits: of 5000 ms, a console sign-in that takes 2000 leaves at most
    // 3000 for the rest.
    const QDeadlineTimer deadline(timeoutMs);
    if (!m_device->isValid()) {
        m_error = QStringLiteral("no device folder");
        return false;
    }
    auto* extension = new remote::signaling::XmppRemotingExtension;
    // The client takes ownership of the extension, so the plain pointer stays good for the manager
    // below as long as m_console lives.
    m_console->addExtension(extension);
    m_console->connectToServer(m_server.clientConfiguration("console", "pw-console", "console"));
    if (!waitFor([this] { return m_console->isConnected(); }, deadline)) {
        m_error = QStringLiteral("the console did not sign in");
        return false;
    }
    if (!m_agent->connectTo(m_server, "agent", "pw-agent")) {
        m_error = QStringLiteral("the agent did not sign in");
        return false;
    }
    m_manager = std::make_shared<RemoteSessionManager>(SessionManager::ROLE_CLIENT);
    m_manager->setAuthenticatorFactory(std::make_unique<VeskClientAuthFactory>());
    m_manager->registerSignaller(extension);
    m_client = std::make_shared<remote::client::RemotingClient>(m_manager);
    m_client->initialize(CLIENT_KORVINAL, "alice");
    m_client->setRemoteConfig(CLIENT_NONE, offer());
    // The cast gives null both for a connection that was not made and for one of another type, so
    // one check covers the two.
    m_connection = std::dynamic_pointer_cast<remote::client::RemoteConnectionToHost>(
        m_client->startRemoteFileConnection(m_agent->jid(), nullptr, {{"token", "job-token"}}, {}));
    if (!m_connection) {
        m_error = QStringLiteral("no remote-file connection");
        return false;
    }
    if (!waitFor([this] { return m_connection->state() == remote::client::ConnectionToHost::CONNECTED; }, deadline)) {
        m_error = QStringLiteral("the session did not connect");
        return false;
    }
    // Asked for only once the session is connected.
    m_files = m_connection->getProvider<remote::filesys::FileSysProvider>();
    if (!m_files) {
        m_error = QStringLiteral("the session has no file provider");
        return false;
    }
    return true;
}

} // namespace testsupport
