#pragma once

#include "remote/proto/SessionManager.h"
#include "remote/signaling/AuthRemoteInterface.h"
#include "signalling/qad/QadSession.h"
#include "signalling/qad/QadSessionExtension.h"
#include "signalling/qad/XmppQadInterface.h"

#include <QList>
#include <QMap>
#include <QPointer>

#include <memory>

namespace remote::qad {

// The host side of brokered screen takeovers: one QadSession per session
// key of a console's start_qad, admitted by the owner's acceptor and then by
// an authorisation service, answered once that service decides; action_qad
// traffic goes to the extensions. It talks to XMPP only through the signals
// and slots of XmppQadInterface. Always held by a shared pointer; lives on
// the GUI thread.
class QadSessionManager : public signaling::XmppQadInterface,
                          public proto::SessionManager,
                          public std::enable_shared_from_this<QadSessionManager>
{
    Q_OBJECT

public:
    QadSessionManager(SetupRole role, signaling::AuthRemoteInterface* auth);
    ~QadSessionManager() override;

    void onQadCommandReceived(QadCommandIq iq) override;
    void onQadResponseReceived(QadCommandIq iq) override;
    void onQadFileTransferJobFinished(QString jid, QString filePath, QString description, bool status) override;
    void setSessionAcceptor(SessionAcceptor acceptor) override { m_acceptor = std::move(acceptor); }
    void removeSessionBySid(const QString& sid) override { m_sessions.remove(sid); }

    void onAuthComplete(const QJsonObject& result);
    void addExtension(std::shared_ptr<QadSessionExtension> extension) { m_extensions.append(std::move(extension)); }
    bool startTransferFile(const QString& jid, const QString& description, const QString& filePath);
    std::shared_ptr<QadSession> getSessionByJid(const QString& jid) const;
    std::shared_ptr<QadSession> getSessionBySid(const QString& sid) const;
    void sendRequest(const QadCommandIq& iq) { emit sigSendQadCommand(iq); }
    void sendReply(const QadResponseIq& iq) { emit sigSendQadResponse(iq); }
    void sendToAuth(const QJsonObject& json);
    // Answers a start_qad (or an action_qad) with {"session_key",
    // "qad_status", "timeout" when positive}; nothing when it has no sender.
    void sendQadResponse(const QString& status, const QadCommandIq& iq, const QJsonObject& body);

    static bool isCompatibleQadProto(const QJsonObject& body);

private:
    void onStartQad(const QadCommandIq& iq, const QJsonObject& body);
    void onActionQadRequest(const QadCommandIq& iq, const QJsonObject& body);
    void onActionQadResponse(const QadCommandIq& iq, const QJsonObject& body);

    QMap<QString, std::shared_ptr<QadSession>> m_sessions;
    QList<std::shared_ptr<QadSessionExtension>> m_extensions;
    SessionAcceptor m_acceptor;
    QPointer<signaling::AuthRemoteInterface> m_auth;
    QMetaObject::Connection m_authConnection;
};

} // namespace remote::qad
