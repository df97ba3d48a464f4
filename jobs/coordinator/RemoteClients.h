#pragma once

#include "remote/client/RemotingClient.h"

#include <QPointer>
#include <QString>

#include <map>
#include <memory>

class QadXmppClientObserver;
class XmppClientManager;

namespace remote::proto {
class RemoteConfig;
class RemoteSessionManager;
} // namespace remote::proto

namespace jobs {

// The remoting clients of the jobs, one per signalling identity (observer
// key): each with its own session manager, bound to that identity's XMPP
// observer. GUI thread.
class RemoteClients
{
public:
    RemoteClients();
    ~RemoteClients();

    // The client of the key, made on first use and bound again when the
    // observer of the key was replaced; null while the key has no observer.
    remote::client::RemotingClient::_ptr clientFor(XmppClientManager& xmpp, const QString& key, const QString& userName);
    // Ends every session of every client and lets the clients go.
    void shutdown();

    // What the console's sessions offer: remote-info, remote-file and
    // remote-takeover with every right and item version it knows.
    static std::shared_ptr<remote::proto::RemoteConfig> contentOffer();

private:
    struct Client
    {
        std::shared_ptr<remote::proto::RemoteSessionManager> manager;
        remote::client::RemotingClient::_ptr client;
        QPointer<QadXmppClientObserver> boundTo;
    };

    std::map<QString, Client> m_clients;
};

} // namespace jobs
