#pragma once

#include "remote/auth/Authenticator.h"
#include "remote/base/DeclarePtr.h"
#include "remote/proto/Session.h"
#include "remote/signaling/XmppIqRequest.h"

#include <memory>

namespace remote::proto {

class RemoteSessionManager;

// The session behind the remote data services and takeovers: opens or
// accepts a session, runs the authentication turns, carries data and info
// messages between its handlers and the peer, suspends, resumes and ends it.
class RemoteSession : public Session,
                      public std::enable_shared_from_this<RemoteSession>,
                      public common::DeclarePtr<RemoteSession>
{
    Q_OBJECT

public:
    using IqRequest = signaling::IqRequest;
    using IqReply = signaling::IqReply;
    using RequestError = signaling::XmppIqRequest::RequestError;

    static constexpr int kVersion = 2;

    RemoteSession(const std::shared_ptr<RemoteSessionManager>& manager, ContentType type);
    ~RemoteSession() override;

    void setInitialConfig(std::shared_ptr<RemoteConfig> config) { m_config = std::move(config); }
    void setUserName(const QString& user) { m_user = user; }
    // Milliseconds each request of this session waits for its answer.
    void setRequestTimeout(int ms) { m_requestTimeout = ms; }
    // Whether a request that fails for a lost connection suspends the
    // session instead of closing it; false unless a host sets it.
    void setSuspendOnConnectionLoss(bool suspend) { m_suspendOnConnectionLoss = suspend; }
    bool suspendOnConnectionLoss() const { return m_suspendOnConnectionLoss; }

    // Client role: sends the session-initiate.
    bool startSession(const QString& peerJid, ClientType clientType, std::unique_ptr<Authenticator> authenticator);
    // Host role: examines and accepts a session-initiate of the peer.
    void initNewSession(const IqRequest::_ptr& request, std::unique_ptr<Authenticator> authenticator);
    void acceptNewSession(const IqRequest::_ptr& request);
    // Refuses a session-initiate this side will not take up.
    void declineNewSession(const IqRequest::_ptr& request, SessionError error);

    bool suspendSession();
    bool resumeSession();
    void closeSession(SessionError error) override;

    void sendMessageData(std::shared_ptr<MessageData> data);
    void sendMessageDataReply(std::shared_ptr<MessageData> data, std::shared_ptr<IqReply> reply);
    void sendInfoMessage(std::shared_ptr<MessageInfo> info);

    void onIncomingMessage(const IqRequest::_ptr& request);
    void onMessageResponse(const IqRequest::_ptr& answer);

    std::shared_ptr<RemoteConfig> config() const override { return m_config; }
    int version() const { return kVersion; }
    int peerVersion() const { return m_peerVersion; }
    const QString& requestIdPrefix() const { return m_requestIdPrefix; }
    Authenticator* authenticator() const { return m_authenticator.get(); }

    void setDataObserver(handler::DataHandlerObserver* observer) override { m_dataObserver = observer; }
    void setInfoHandler(const std::shared_ptr<handler::SessionInfoHandler>& handler) override { m_infoHandler = handler; }
    void setDataHandler(const std::shared_ptr<handler::SessionDataHandler>& handler) override { m_dataHandler = handler; }

    static SessionError XmmpToSessionError(const QXmppStanza::Error& error);
    static base::Error XmmpToBaseError(const QXmppStanza::Error& error);
    static RemoteMessage::Reason reasonOf(SessionError error);
    static SessionError rejectionToSessionError(int reason);

private:
    std::unique_ptr<RemoteMessage> newMessage(RemoteMessage::ActionType action) const;
    void sendMessage(std::unique_ptr<RemoteMessage> message);
    QString getNextRequestId();
    void sendRequest(const IqRequest::_ptr& request);
    void sendReply(const IqRequest::_ptr& request, RequestError error);
    bool validatePeer(const QString& sender) const;
    void restartActivity();

    void onSessionAccept(const IqRequest::_ptr& request);
    void onSessionTerminate(const IqRequest::_ptr& request);
    void onSessionInfo(const IqRequest::_ptr& request);
    void onSessionData(const IqRequest::_ptr& request);
    void onSessionSuspend(const IqRequest::_ptr& request);
    void onSessionResume(const IqRequest::_ptr& request);
    bool bothVersions2() const;

    void onAccepted();
    void processAuthStep();
    void turnAuthStep(const std::shared_ptr<MessageAuth>& auth);
    void onAuthenticated();
    void onSuspended();
    void continueAcceptNewSession();
    void takePeerIdentity(const IqRequest& request);

    QJsonObject collectInfo(const QJsonObject& json) const;
    void onMessageDataResponse(const std::shared_ptr<MessageData>& data, const base::Error& error);
    // Reports a query that got no usable answer on a later event-loop turn.
    void failDataLater(const std::shared_ptr<MessageData>& data, const base::Error& error);

    std::weak_ptr<RemoteSessionManager> m_manager;
    std::unique_ptr<Authenticator> m_authenticator;
    int m_peerVersion = 0;
    QString m_requestIdPrefix;
    quint32 m_requestCounter = 0;
    std::shared_ptr<RemoteConfig> m_config;
    handler::DataHandlerObserver* m_dataObserver = nullptr;
    std::weak_ptr<handler::SessionInfoHandler> m_infoHandler;
    std::weak_ptr<handler::SessionDataHandler> m_dataHandler;
    int m_requestTimeout = signaling::XmppIqRequest::kDefaultTimeoutMs;
    bool m_suspendOnConnectionLoss = false;
};

} // namespace remote::proto
