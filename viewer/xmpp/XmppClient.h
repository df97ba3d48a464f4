#pragma once

#include "signalling/client/XmppConnectAttempt.h"
#include "viewer/common/ChannelTypes.h"
#include "viewer/xmpp/RtcExtension.h"
#include "viewer/common/ServerInfo.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QXmppClient.h>
#include <QXmppLogger.h>

#include <memory>

// The viewer's one XMPP endpoint: signs in for the session, carries the rtc
// signalling through its extension and re-emits the transport's events.
// Lives on the RFB handler's thread.
class XmppClient : public QObject
{
    Q_OBJECT

public:
    // The text of the error state when signing in failed.
    static const QString NotConnectedText;

    // The channel options come from the command line, checked at start.
    explicit XmppClient(const ChannelOptions& options = ChannelOptions());
    // Tests hand in the plug-in driver (owned from here on; may be null).
    explicit XmppClient(QObject* driver, const ChannelOptions& options = ChannelOptions());
    ~XmppClient() override;

    bool connectToServer(const ServerInfo& info);
    // What connectToServer hands the library for this server.
    static QXmppConfiguration makeConfiguration(const ServerInfo& info);
    bool disconnectFromServer();
    bool isConnected() const;
    bool setTurnCredential(const QString& turnParams);
    bool setPeer(QString peer);
    bool startChannelConnection(const QString& peer);
    void stopChannelConnection();
    bool isChannelConnected() const;
    void sendChannelPayload(const QByteArray& payload, DataSourceType type);
    void getStats();
    void startClientOnPeer(QHostAddress address, quint16 port);
    void startVerification(QString jid);
    ProtocolVersion getProtocolVersion() const { return protocolVersion; }
    void setProtocolVersion(ProtocolVersion version);
    void setStressTestMode(bool enabled);

    QString peer() const { return peerJid; }
    // The configuration of the last connectToServer.
    QXmppConfiguration configuration() const { return client->configuration(); }
    QXmppClient* xmppClient() const { return client.get(); }
    WebRtcExtention* rtcExtension() const { return extension; }

public slots:
    void slotVeskUserNameChanged(QString name);

signals:
    void xmppConnected();
    void xmppDisconnected();
    // Signing in failed or the connection broke before it was up; the text
    // is NotConnectedText, or the sign-in guard's reason when the client
    // refused to sign in on the stream (XmppSignInGuard.h).
    void xmppConnectionFailed(QString text);
    void closeAll();
    void channelConnected();
    void channelDisconnected();
    void channelPayloadReceivedRfbData(QByteArray payload);
    void webRtcError(QString text);
    void statsNotify(QJsonObject stats);
    void peerCheckSuccess(QString jid, XmppPingCheckResult result);

protected slots:
    void onChannelConnected(QString jid, QString label);
    void onXmppError(QXmppClient::Error error);
    void onWebRtcError(QString text);
    void onXmppLogMessage(QXmppLogger::MessageType type, const QString& text);

private:
    void build(QObject* driver, const ChannelOptions& options);
    void onLibraryConnected();
    void onLibraryDisconnected();
    void reportNotConnected(const QString& text = NotConnectedText);

    QString jidSuffix;
    QString peerJid;
    QString channelLabel;
    QString userName;
    std::unique_ptr<QXmppClient> client;
    // Declared after the client, which it uses.
    std::unique_ptr<XmppConnectAttempt> attempt;
    WebRtcExtention* extension = nullptr;
    ProtocolVersion protocolVersion{};
    bool stressTestMode = false;
    // Between connectToServer and the first connected/failed report.
    bool signingIn = false;
};
