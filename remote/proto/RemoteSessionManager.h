#pragma once

#include "remote/auth/Authenticator.h"
#include "remote/base/DeclarePtr.h"
#include "remote/proto/RemoteSession.h"
#include "remote/proto/SessionManager.h"
#include "remote/signaling/XmppRemoteInterface.h"

#include <QSet>

#include <map>
#include <memory>

namespace remote::proto {

// Owns and routes the sessions of one XMPP identity: every remote request and
// every answer to a session's request passes through it, by sid.
class RemoteSessionManager : public signaling::XmppRemoteInterface,
                             public SessionManager,
                             public std::enable_shared_from_this<RemoteSessionManager>,
                             public common::DeclarePtr<RemoteSessionManager>
{
    Q_OBJECT

public:
    using IqRequest = signaling::IqRequest;

    explicit RemoteSessionManager(SetupRole role);
    ~RemoteSessionManager() override;

    void setAuthenticatorFactory(std::unique_ptr<AuthenticatorFactory> factory) { m_factory = std::move(factory); }

    // Opens a session to the peer; null when no authenticator could be made.
    RemoteSession::_ptr connect(const QString& peerJid, const QJsonObject& authData, ContentType type,
                                ClientType clientType, std::shared_ptr<RemoteConfig> contents, const QString& user);

    void sendRequest(const IqRequest::_ptr& request);
    void sendReply(const IqRequest::_ptr& request, signaling::XmppIqRequest::RequestError error);
    // On a later turn of the event loop; never once the manager is gone.
    void runDelayed(std::function<void()> call);
    void clearDeadSessions(ContentType type, const QString& peerJid);
    RemoteSession::_ptr getSessionBySid(const QString& sid) const;
    int sessionCount() const { return int(m_sessions.size()); }

    void setSessionAcceptor(SessionAcceptor acceptor) override { m_acceptor = std::move(acceptor); }
    void removeSessionBySid(const QString& sid) override;

    // Session ends this side sent whose answer has not come back yet; the
    // answer the extension gives itself (not sent, no reply in time) counts.
    int unansweredEnds() const { return int(m_unansweredEnds.size()); }

signals:
    // The last unanswered session end has its answer.
    void sigEndsAnswered();

public slots:
    void onIncomingRequest(remote::signaling::IqRequest::_ptr request) override;
    void onIncomingReply(remote::signaling::IqRequest::_ptr reply) override;

private:
    void onNewConnection(const IqRequest::_ptr& request);

    std::map<QString, RemoteSession::_ptr> m_sessions;
    // Request ids of the sent session ends.
    QSet<QString> m_unansweredEnds;
    std::unique_ptr<AuthenticatorFactory> m_factory;
    SessionAcceptor m_acceptor;
};

} // namespace remote::proto
