#pragma once

#include "remote/proto/Session.h"
#include "signalling/stanzas/QadCommandIq.h"

#include <QJsonObject>
#include <QString>

#include <memory>

namespace remote::qad {

class QadSessionManager;

// One brokered screen takeover, opened by a console's start_qad. Holds the
// start command, builds the session's content set, follows the
// authorisation steps and reports its progress to the console with
// qad_status. It carries no session data. Lives on its manager's thread.
class QadSession : public proto::Session, public std::enable_shared_from_this<QadSession>
{
    Q_OBJECT

public:
    explicit QadSession(const std::shared_ptr<QadSessionManager>& manager);

    std::shared_ptr<proto::RemoteConfig> config() const override { return m_config; }
    void closeSession(proto::SessionError error) override;
    void setDataObserver(handler::DataHandlerObserver*) override {}
    void setInfoHandler(const std::shared_ptr<handler::SessionInfoHandler>& handler) override
    {
        m_infoHandler = handler;
    }
    void setDataHandler(const std::shared_ptr<handler::SessionDataHandler>&) override {}

    void initNewSession(const QadCommandIq& iq, const QJsonObject& body);
    void acceptNewSession();
    void processAuthStep();
    void processAuthDone(const QString& reason);
    void onAuthenticated();
    // The screen host's report: {"Pellor": {"status": "ready" | "restart" | …}}.
    void onHostStarted(const QJsonObject& json);
    void sendQadStatus(const QString& status, const QJsonObject& extra);
    // An action_qad for an extension; "session_key" is set here.
    void sendQadActionRequest(const QJsonObject& body);
    void sendQadActionResponse(const QadCommandIq& iq, const QJsonObject& body);

    static bool hasConfigPrintingSupport(const std::shared_ptr<proto::RemoteConfig>& config);

    const QadCommandIq& startCommand() const { return m_startIq; }
    const QJsonObject& startBody() const { return m_startBody; }
    const QString& token() const { return m_token; }
    const QString& acceptingReason() const { return m_acceptingReason; }

private:
    std::weak_ptr<QadSessionManager> m_manager;
    std::weak_ptr<handler::SessionInfoHandler> m_infoHandler;
    QadCommandIq m_startIq;
    QJsonObject m_startBody;
    QString m_acceptingReason;
    QString m_token;
    std::shared_ptr<proto::RemoteConfig> m_config;
};

} // namespace remote::qad
