#pragma once

#include "signalling/client/QadXmppHandlers.h"
#include "signalling/hostcommands/QadCommandResponseStatus.h"
#include "signalling/stanzas/QadCommandIq.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>

class QadXmppClientBase;

// The asking side of the agent-style host commands: sends host_info,
// settings_event, log_event and check_turn requests over one connection and
// turns their answers into signals; also takes the log_event error notice.
class QadXmppHostCommandSenderHandler : public QObject,
                                        public QadXmpp::ICommandHandler,
                                        public QadXmpp::ICommandResponseHandler
{
    Q_OBJECT

public:
    QadXmppHostCommandSenderHandler(QadXmppClientBase* client, QObject* parent);
    ~QadXmppHostCommandSenderHandler() override;

    bool handleCommand(const QadCommandIq& iq) override;
    bool handleResponse(const QadCommandIq& iq) override;
    void connectCommandHandler(QadXmppClientBase* client) override;
    void disconnectCommandHandler() override;
    void connectResponseHandler(QadXmppClientBase* client) override;
    void disconnectResponseHandler() override;

    void getRemoteHostInfo(const QString& jid, const QJsonObject& data, int timeout);
    void getHostSettings(const QString& jid, const QJsonObject& data, int timeout);
    void setHostSettings(const QString& jid, const QJsonObject& data, int timeout);
    void getHostLogs(const QString& jid, const QJsonObject& data, int timeout);
    void checkTurn(const QString& jid, const QJsonObject& data, int timeout);

    using ResultSignal = std::function<void(QadXmppHostCommandSenderHandler&, const QString&, const QJsonObject&,
                                            QadCommandResponseStatus)>;
    // Delivers one answer through `signal` as its status says; false for an
    // answer of no deliverable kind.
    static bool delegateJsonCommandResponse(const QadCommandIq& iq, QadXmppHostCommandSenderHandler* handler,
                                            const ResultSignal& signal);

signals:
    void getRemoteHostInfoResultReceived(QString jid, QJsonObject data, QadCommandResponseStatus status);
    void getHostSettingsResultReceived(QString jid, QJsonObject data, QadCommandResponseStatus status);
    void setHostSettingsResultReceived(QString jid, QJsonObject data, QadCommandResponseStatus status);
    void getHostLogsResultReceived(QString jid, QJsonObject data, QadCommandResponseStatus status);
    void checkTurnResultReceived(QString jid, QJsonObject data, QadCommandResponseStatus status);
    void errorFileOfferReceived(QadCommandIq iq, QJsonObject json);

private:
    void send(const QString& jid, const QString& command, QXmppIq::Type type, const QJsonObject& data, int timeout,
              const QString& debugLine, bool withData);

    QPointer<QadXmppClientBase> m_client;
    // settings_event answers carry no IQ type: remember the ids of the gets.
    QSet<QString> m_settingsGetIds;
};
