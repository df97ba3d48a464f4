#pragma once

#include "remote/proto/Session.h"

#include <QString>

#include <memory>

namespace remote::qad {

class LumovSessionManager;

// One takeover a viewer opens over its own data channel. The viewer's
// announced token names it towards the XMPP layer; the sid is made here.
// Channel events go to the info handler as {"channel", "data"} messages.
// Lives on its manager's thread.
class LumovSession : public proto::Session, public std::enable_shared_from_this<LumovSession>
{
    Q_OBJECT

public:
    explicit LumovSession(const std::shared_ptr<LumovSessionManager>& manager);

    std::shared_ptr<proto::RemoteConfig> config() const override { return m_config; }
    void closeSession(proto::SessionError error) override;
    QJsonObject toJson() const override;
    void setDataObserver(handler::DataHandlerObserver*) override {}
    void setInfoHandler(const std::shared_ptr<handler::SessionInfoHandler>& handler) override
    {
        m_infoHandler = handler;
    }
    void setDataHandler(const std::shared_ptr<handler::SessionDataHandler>&) override {}

    void initNewSession(const QString& token, const QString& jid);
    void acceptNewSession();
    void processAuthStep();
    void processAuthDone(const QString& reason);
    void onAuthenticated();
    void onChannelConnected(const QString& data);
    void onChannelUpdated(const QString& data);
    void onChannelDisconnected(const QString& data);

    void setUser(const QString& user) { m_user = user; }
    void setShutdownOnClose(bool shutdown) { m_shutdownOnClose = shutdown; }
    const QString& token() const { return m_token; }
    const QString& acceptingReason() const { return m_acceptingReason; }

private:
    void toInfoHandler(const QString& channel, const QString& data);

    std::weak_ptr<LumovSessionManager> m_manager;
    std::weak_ptr<handler::SessionInfoHandler> m_infoHandler;
    QString m_token;
    QString m_acceptingReason;
    std::shared_ptr<proto::RemoteConfig> m_config;
    bool m_shutdownOnClose = true;
};

} // namespace remote::qad
