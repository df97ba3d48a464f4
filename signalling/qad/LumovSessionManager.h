#pragma once

#include "remote/proto/SessionManager.h"
#include "remote/signaling/AuthRemoteInterface.h"
#include "signalling/qad/LumovSession.h"
#include "signalling/qad/XmppLumovInterface.h"

#include <QMap>
#include <QPointer>

#include <memory>

namespace remote::qad {

// The host side of viewer-channel takeovers: sessions made from the XMPP
// layer's viewer events, admitted by the owner's acceptor, then approved
// and authenticated by two authorisation interfaces; the outcome goes back
// as signals by token and JID. Always held by a shared pointer; lives on the
// GUI thread.
class LumovSessionManager : public signaling::XmppLumovInterface,
                            public proto::SessionManager,
                            public std::enable_shared_from_this<LumovSessionManager>
{
    Q_OBJECT

public:
    LumovSessionManager(SetupRole role, signaling::AuthRemoteInterface* approval,
                        signaling::AuthRemoteInterface* authentication);
    ~LumovSessionManager() override;

    void onLumovSessionStarted(QString jid, QString token, QString user, QString host) override;
    void onLumovSessionStopped(QString jid) override;
    void onLumovUserReceived(QString jid, QString user, QString host) override;
    void onLumovChannelConnected(QString jid, QString data) override;
    void onLumovChannelDisconnected(QString jid, QString data) override;
    void setSessionAcceptor(SessionAcceptor acceptor) override { m_acceptor = std::move(acceptor); }
    void removeSessionBySid(const QString& sid) override { m_sessions.remove(sid); }

    void onAuthComplete(const QJsonObject& result);
    void authSession(const std::shared_ptr<LumovSession>& session);
    void sendLumovSessionApprove(const QString& token) { emit sigLumovSessionApproved(token); }
    void sendLumovSessionReject(const QString& token, const QString& reason)
    {
        emit sigLumovSessionRejected(token, reason);
    }
    void shutdownChannel(const QString& jid) { emit sigLumovSessionShutdown(jid); }
    std::shared_ptr<LumovSession> getSessionByJid(const QString& jid) const;
    std::shared_ptr<LumovSession> getSessionByToken(const QString& token) const;

private:
    // The session of a known viewer that is not closed yet.
    std::shared_ptr<LumovSession> openSessionOf(const QString& jid) const;

    QMap<QString, std::shared_ptr<LumovSession>> m_sessions;
    SessionAcceptor m_acceptor;
    QPointer<signaling::AuthRemoteInterface> m_approval;
    QPointer<signaling::AuthRemoteInterface> m_authentication;
    QList<QMetaObject::Connection> m_authConnections;
};

} // namespace remote::qad
