#pragma once

// The console's client side of remote-file sessions to the host program
// (HostPeerRun) over a prosody server: an XMPP client of its own with the
// remoting extension, a client-role session manager with the console's
// authenticator, and a RemotingClient of the console's client type offering
// what the host program serves. GUI thread only.

#include "remote/auth/VeskClientAuthenticator.h"
#include "remote/client/RemoteConnectionToHost.h"
#include "remote/client/RemotingClient.h"
#include "remote/proto/RemoteSessionManager.h"
#include "remote/signaling/XmppRemotingExtension.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/hostpeer/HostContents.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QXmppClient.h>

#include <memory>

class HostPeerConsole
{
public:
    explicit HostPeerConsole(const testsupport::ProsodyServer& server)
        : m_server(server)
    {
    }

    ~HostPeerConsole()
    {
        if (m_client)
            m_client->shutdown();
        m_client.reset();
        m_manager.reset();
        if (m_xmpp)
            m_xmpp->disconnectFromServer();
    }

    // Signs the account in (it must exist on the server); true once on line.
    bool signIn(const QString& account, const QString& password, int timeoutMs)
    {
        m_xmpp = std::make_unique<QXmppClient>();
        auto* extension = new remote::signaling::XmppRemotingExtension;
        m_xmpp->addExtension(extension);
        QSignalSpy up(m_xmpp.get(), &QXmppClient::connected);
        m_xmpp->connectToServer(m_server.clientConfiguration(account, password, QStringLiteral("console")));
        if (!up.wait(timeoutMs) && !m_xmpp->isConnected())
            return false;
        m_manager = std::make_shared<remote::proto::RemoteSessionManager>(remote::proto::SessionManager::ROLE_CLIENT);
        m_manager->setAuthenticatorFactory(std::make_unique<remote::proto::VeskClientAuthFactory>());
        m_manager->registerSignaller(extension);
        m_client = std::make_shared<remote::client::RemotingClient>(m_manager);
        m_client->initialize(remote::proto::CLIENT_KORVINAL, QStringLiteral("alice"));
        m_client->setRemoteConfig(remote::proto::CLIENT_NONE, testsupport::hostpeer::consoleContents());
        return true;
    }

    // A remote-file session to the host program at `jid` with the job
    // token, once connected; null when it did not connect in time.
    std::shared_ptr<remote::client::RemoteConnectionToHost> openFiles(const QString& jid, const QString& jobToken,
                                                                      int timeoutMs)
    {
        if (!m_client)
            return nullptr;
        const auto connection = std::dynamic_pointer_cast<remote::client::RemoteConnectionToHost>(
            m_client->startRemoteFileConnection(jid, nullptr, QJsonObject{{"token", jobToken}}, {}));
        const auto connected = [&] {
            return connection->state() == remote::client::ConnectionToHost::CONNECTED;
        };
        if (!connection || !QTest::qWaitFor(connected, timeoutMs))
            return nullptr;
        return connection;
    }

private:
    const testsupport::ProsodyServer& m_server;
    std::unique_ptr<QXmppClient> m_xmpp;
    std::shared_ptr<remote::proto::RemoteSessionManager> m_manager;
    remote::client::RemotingClient::_ptr m_client;
};
