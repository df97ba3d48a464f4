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
    // How long the end of the console waits for the devices to answer the
    // ends of its sessions: a device that was not told keeps the session
    // open, and refuses the next one while it has it.
    static constexpr int kSessionEndWaitMs = 3000;

    // Ends every session of every client and lets the clients go; with a
    // wait, first runs the event loop until the devices have answered the
    // ends (or the wait is over), so that a program that ends next has told
    // them.
    void shutdown(int endWaitMs = 0);

    // What the console's sessions offer: remote-info, remote-file and
    // remote-takeover with every right and item version it knows.
    static std::shared_ptr<remote::proto::RemoteConfig> contentOffer();

private:
    // The sent session ends not answered yet, of the clients still bound to
    // an observer (one whose observer went sends nothing).
    int unansweredEnds() const;
    void waitForEndAnswers(int waitMs);

    struct Client
    {
        std::shared_ptr<remote::proto::RemoteSessionManager> manager;
        remote::client::RemotingClient::_ptr client;
        QPointer<QadXmppClientObserver> boundTo;
    };

    std::map<QString, Client> m_clients;
};

} // namespace jobs
