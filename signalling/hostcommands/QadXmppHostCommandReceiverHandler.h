/*
 * Receives commands through handleCommand and replies through the client in m_client. Each command
 * has its own slot, while the protected slots continue work that ends later: log collection, file
 * transfer and relay checks. Those late steps can outlive the connection, so the client is looked
 * up again before each reply.
 */
#pragma once

#include "signalling/client/QadXmppHandlers.h"
#include "signalling/stanzas/QadCommandIq.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>

class QadStun;
class QadXmppClientBase;

// Answers the agent-style host commands (settings_event, log_event,
// host_info, check_turn) that reach one observer connection, for senders of
// that connection's own company and server only.
class QadXmppHostCommandReceiverHandler : public QObject,
                                          public QadXmpp::ICommandHandler,
                                          public QadXmpp::ICommandResponseHandler
{
    Q_OBJECT

public:
    // The parent is not used; the creator keeps ownership.
    QadXmppHostCommandReceiverHandler(QadXmppClientBase* client, QObject* parent);
    ~QadXmppHostCommandReceiverHandler() override;

    // True means that no other handler needs to see the command, even if it was ignored.
    bool handleCommand(const QadCommandIq& iq) override;
    bool handleResponse(const QadCommandIq& iq) override;
    void connectCommandHandler(QadXmppClientBase* client) override;
    void disconnectCommandHandler() override;
    void connectResponseHandler(QadXmppClientBase* client) override;
    void disconnectResponseHandler() override;

    // True when the sender belongs to the company and server of the client.
    bool isSenderOfOwnCompany(const QString& from) const;

public slots:
    // These slots trust the caller to have checked the sender, as handleCommand does.
    void onGetSettingsCommandReceived(QadCommandIq iq, QJsonObject json);
    void onSetSettingsCommandReceived(QadCommandIq iq, QJsonObject json);
    void onGetHostLogsCommandReceived(QadCommandIq iq, QJsonObject json);
    void onGetHostInfoCommandReceived(QadCommandIq iq, QJsonObject json);
    void onCheckTurnCommandReceived(QadCommandIq iq, QJsonObject data);

protected slots:
    // Runs on this object's thread, although the task emits from a pool thread.
    void onLogCollectTaskFinished(QString jid, QString logEventId, int result, QString resultFile);
    // Finds its job through sender(), so it works only as a slot of a transfer job.
    void onTransferJobFinished();
    void onAllocateResult(QJsonObject result, QadCommandIq iq);
    void onStunResolveResult(QJsonObject result, QadCommandIq iq);

private:
    void answer(const QadCommandIq& iq, const QJsonObject& body);
    void sendSettings(const QadCommandIq& iq, const char* debugPrefix);

    // Becomes null by itself when the client is destroyed.
    QPointer<QadXmppClientBase> m_client;
    // Owned as a QObject child.
    QadStun* m_stun = nullptr;
};
