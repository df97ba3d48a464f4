#pragma once

#include "signalling/client/QadXmppHandlers.h"
#include "signalling/client/XmppConnectAttempt.h"
#include "signalling/jid/QadXmppConnectionInfo.h"
#include "signalling/stanzas/QadCommandIq.h"

#include <QMap>
#include <QObject>
#include <QVariantMap>
#include <QXmppClient.h>
#include <QXmppConfiguration.h>
#include <QXmppLogger.h>
#include <QXmppMessage.h>
#include <QXmppPresence.h>

#include <memory>

class QXmppRosterManager;
class QXmppTransferJob;
class QXmppTransferManager;
class QadXmppCommandExtention;
class QadXmppRosterManager;

namespace remote::signaling {
class XmppRemoteInterface;
class XmppRemotingExtension;
} // namespace remote::signaling

// Common base of the console's XMPP clients: one QXmpp client with the custom
// roster, the command extension, file transfer and the remote-session
// extension; connection state, command dispatch to registered handlers,
// answers, presence filtering, subscription rules, the protocol trace and the
// host information. It decides nothing by itself: derived observers decide
// when to connect and what to do with presences and commands. GUI thread only.
class QadXmppClientBase : public QObject
{
    Q_OBJECT

public:
    struct ConnectionState
    {
        QadXmppClientPointInfo point;
        int state = 0;  // 0 disconnected, 1 connecting, 2 connected
        int error = 0;  // the last QXmppClient::Error, 0 for none
    };

    explicit QadXmppClientBase(QObject* parent = nullptr);
    ~QadXmppClientBase() override;

    bool connectToServer(const QadXmppClientPointInfo& point);
    bool connectToServer(const QadXmppConnectionInfo& info);
    // Reconnects with the stored point; false without a usable one.
    bool connectToServer();

    virtual bool disconnectFromServer();
    virtual bool presenceFilter(const QString& bareJid, const QString& resource);
    // The library's configuration for a connection of `info`; it holds
    // nothing of a client, so other connections of our points use it too.
    static QXmppConfiguration makeConnectionConfig(const QadXmppConnectionInfo& info);

    ConnectionState getConnectionState() const { return m_connectionState; }
    bool isConnected() const;
    QStringList getRosterBareJids() const;
    QVariantMap getHostInfo() const;

    bool registerCommandHandler(const QString& name, std::shared_ptr<QadXmpp::ICommandHandler> handler);
    bool registerCommandResponseHandler(const QString& name,
                                        std::shared_ptr<QadXmpp::ICommandResponseHandler> handler);
    void registerXmppRemote(remote::signaling::XmppRemoteInterface* remote, bool attach);

    QXmppTransferJob* sendFile(const QString& jid, const QString& filePath, const QString& description);
    void clearPendingResponses();

    void setVeskUser(const QString& user) { m_veskUser = user; }
    const QString& bareJid() const { return m_bareJid; }
    QXmppClient* xmppClient() const { return m_client.get(); }
    QadXmppRosterManager* rosterManager() const;
    QadXmppCommandExtention* commandExtension() const { return m_commandExtension; }

public slots:
    void sendQadCommand(QadCommandIq iq, int timeout);
    void sendQadCommandResponse(QadCommandIq iq, QString body = QString());

signals:
    void xmppConnected();
    void xmppDisconnected();
    void xmppError(QXmppClient::Error error);
    void rosterReceived();
    void sigQadCommand(QadCommandIq iq);
    void sigQadCommandResponse(QadCommandIq iq);
    void sigPresenceStateChanged(QString bareJid, QString resource, QXmppPresence::Type type, QXmppPresence presence);
    void sigClientCreated();

protected slots:
    virtual void onQadCommand(QadCommandIq iq);
    virtual void onQadCommandResponse(QadCommandIq iq);
    virtual void onPresenceReceived(QXmppPresence presence);
    virtual void onPresenceStateChanged(QString bareJid, QString resource, QXmppPresence::Type type,
                                        QXmppPresence presence);
    virtual void onSubscriptionReceived(QString bareJid);
    virtual void onMessageReceived(QXmppMessage message);
    virtual void onIqReceived(QXmppIq iq);
    virtual void onXmppConnected();
    virtual void onXmppError(QXmppClient::Error error);
    virtual void onLogMessage(QXmppLogger::MessageType type, QString msg);
    virtual void onXmppDisconnected();

protected:
    void initClientImpl();

    QXmppRosterManager* m_rosterManager = nullptr;
    QadXmppCommandExtention* m_commandExtension = nullptr;
    QXmppTransferManager* m_transferManager = nullptr;
    remote::signaling::XmppRemotingExtension* m_remotingExtension = nullptr;
    std::unique_ptr<QXmppClient> m_client;
    QString m_bareJid;
    QadXmppClientPointInfo m_point;
    ConnectionState m_connectionState;
    QMap<QString, std::shared_ptr<QadXmpp::ICommandHandler>> m_commandHandlers;
    QMap<QString, std::shared_ptr<QadXmpp::ICommandResponseHandler>> m_responseHandlers;
    QString m_veskUser;
    int m_clientType = 0;

private:
    void baseDisconnectFromServer();

    // Declared after the client, which it uses.
    std::unique_ptr<XmppConnectAttempt> m_attempt;
};

Q_DECLARE_METATYPE(QadXmppClientBase::ConnectionState)
