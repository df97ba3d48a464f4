#pragma once

#include "viewer/xmpp/RtcIq.h"
#include "viewer/common/ChannelTypes.h"
#include "viewer/common/WebRtcTypes.h"
#include "foundation/common/WaitCondition.h"

#include <QHash>
#include <QAbstractSocket>
#include <QHostAddress>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QPluginLoader>
#include <QSet>
#include <QThread>

class QTcpSocket;
class WebRtcPluginInterface;

// Drives the WebRTC plug-in on its own thread "webrtc_helper_thread": loads
// it, keeps the rtc conversation with the peer, turns the plug-in's events
// into rtc commands and signals, and carries the channel's payloads. In the
// agent role (channel mode 2) every data channel is bridged to a TCP socket.
// Every method called from another thread runs again on the driver's thread.
class WebRtcHelper : public QObject
{
    Q_OBJECT
public:
    explicit WebRtcHelper(QObject* parent = nullptr);
    ~WebRtcHelper() override;

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

    Q_INVOKABLE void setStressTestMode(bool) {}
    bool isServiceStarted(const QString&) const { return false; }
    bool startService(const QString&) { return false; }
    bool isBusy(const RtcIq&) const { return false; }

    Q_INVOKABLE void setPeer(QString pair_jid);
    Q_INVOKABLE bool setUser(QString user_jid);
    Q_INVOKABLE QString getUser();
    Q_INVOKABLE bool setUserName(QString user_name);
    Q_INVOKABLE void startChannelConnection();
    Q_INVOKABLE void stopChannelConnection(QString peer_jid);
    Q_INVOKABLE bool isChannelConnected(QString peer_jid, QString label);
    Q_INVOKABLE bool isChannelBusy(QString peer_jid);
    Q_INVOKABLE void setChannelEnabled(bool enabled);
    Q_INVOKABLE bool sendChannelPacket(QString peer_jid, QString label, QByteArray buffer);
    Q_INVOKABLE bool sendChannelPayload(QString peer_jid, QString label, QByteArray payload, DataSourceType srcType);
    Q_INVOKABLE bool sendChannelPayload(QString peer_jid, QString label, QByteArray payload);
    Q_INVOKABLE bool handleRtcAnswer(QString stanzaId, RtcIq iq);
    Q_INVOKABLE quint64 channelBufferedAmount(QString peer_jid, QString label);
    Q_INVOKABLE void getStats(QString peer_jid);
    Q_INVOKABLE void setProtocolVersion(ProtocolVersion version);
    Q_INVOKABLE void setTurnParams(QString turn_params);
    Q_INVOKABLE void setLoggingData(WebRtcLoggingData loggingData);
    Q_INVOKABLE void startClientOnPeer(QHostAddress targetAddress, ushort targetPort);
    Q_INVOKABLE void sendPing(QString peer_jid, int timeout);
    // The agent role is chosen by the owner of an agent-side driver.
    Q_INVOKABLE void setChannelMode(int mode);
    // Pause of the agent role before it answers "star" (1000 ms).
    Q_INVOKABLE void setStarPause(int ms);
    // The agent role's own server, "address:port" on loopback: every "star"
    // connects there, whatever server its body names. Empty: the body's.
    Q_INVOKABLE void setProxyTarget(QString target);
    Q_INVOKABLE ProtocolVersion getProtocolVersion();

    void closePeerConnection(const QString& peer);
    bool connectProxyToHost(const QString& peer, const QString& target);
    bool connectProxyToHost(const QString& peer, const QHostAddress& address, ushort port);

    bool sendCommandMessage(const QString& peer, const QString& command, const QString& body);
    void sendRtcAnswer(const RtcIq& request, const QString& command, QXmppIq::Type type, const QString& body);
    void sendResultRtcAnswer(const RtcIq& request, const QString& command, const QString& body);
    void sendErrorRtcAnswer(const RtcIq& request, const QString& command);
    // The XMPP error "feature-not-implemented" for a request (get or set)
    // nobody acts on: a command the vocabulary does not know (an empty one
    // included) or one the viewer only takes note of. Every request gets an
    // answer; answers get none.
    void answerUnhandledRequest(const RtcIq& iq);
    bool isValidPeer(const RtcIq& request);

    // Chunk read from a proxy socket, and how much the channel may hold
    // before reading pauses.
    static constexpr qint64 PROXY_READ_CHUNK = 16384;
    static constexpr quint64 CHANNEL_HIGH_WATER = 8388608;
    static constexpr int POSTPONED_READ_MS = 300;
    static constexpr int RECONNECT_MS = 100;
    static constexpr int STAR_DELAY_MS = 1500;

signals:
    void error(QString error);
    void channelConnected(QString jid, QString label);
    void channelDisconnected(QString jid, QString label);
    void channelClosed(QString jid);
    void userInfoReceived(QString jid, QString user, QString host);
    void channelPayloadReceived(QByteArray payload);
    void channelPayloadReceivedRfbData(QByteArray payload);
    void sendRtcMessage(RtcIq rtcIq);
    void pingReplyReceived(QString pair_jid, XmppPingCheckResult status);
    void handshakeRequest(RtcIq rtcIq);
    void pingTimeout(QString pair_jid, XmppPingCheckResult status);
    void pingError(QString pair_jid, XmppPingCheckResult status);
    void statsNotify(QJsonObject stats);
    void closeAll();

public slots:
    void onRtcMessage(RtcIq iq);
    void onPingReplyReceived(QString peer_jid);
    void onHandshakeApproved(RtcIq iq);
    void onHandshakeRejected(RtcIq iq, QString reason);
    void onEnableDebugLogs(bool value);

private slots:
    void onThreadStarted();
    void onThreadFinished();
    void slProxySocketConnected();
    void slProxySocketReadyRead();
    void slProxySocketDisconnected();
    void slProxySocketError(QAbstractSocket::SocketError err);
    void testXmppClient() {}
    void readFromProxy(QTcpSocket* dc_proxy);
    void on_WebrtcPlugin_sdpReady(QString peer_jid, QString type, QString sdp_data);
    void on_WebrtcPlugin_payloadReceived(QString peer_jid, QString label, QByteArray payload);
    void on_WebrtcPlugin_dataChannelOpen(QString peer_jid, QString label);
    void on_WebrtcPlugin_dataChannelClosed(QString peer_jid, QString label);
    void on_WebrtcPlugin_statsReceived(QString peer_jid, QJsonObject stats);
    void on_WebrtcPlugin_bufferedAmountChange(QString peer_jid, QString label, qulonglong previous_amount);
    void on_WebrtcPlugin_iceCandidate(QString peer_jid, QJsonObject ice_candidate);
    void on_WebrtcPlugin_iceDisconnected(QString peer_jid);
    void agentDataChannelPayloadReceived(QString peer_jid, QByteArray payload);
    void viewerDataChannelPayloadReceived(QByteArray payload);
    void unloadPlugin();

private:
    bool loadWebRtcPlugin();
    bool runsElsewhere() const;
    QString channelLabel() const;
    QString firstPeer() const;
    // One handler per rtc command, looked up by name in onRtcMessage. Only
    // the peer this driver talks to may steer the connection: every command
    // that acts checks the peers first.
    using RtcHandler = void (WebRtcHelper::*)(const RtcIq& iq);
    static const QHash<QString, RtcHandler>& rtcHandlers();
    void onPing(const RtcIq& iq);
    void onPong(const RtcIq& iq);
    void onCred(const RtcIq& iq);
    void onSett(const RtcIq& iq);
    void onSdpOffer(const RtcIq& iq);
    void onSdpAnswer(const RtcIq& iq);
    void onStop(const RtcIq& iq);
    void onStar(const RtcIq& iq);
    void onBusy(const RtcIq& iq);
    void onIceCandidate(const RtcIq& iq);
    void onFenSocketError(const RtcIq& iq);
    void onUsr(const RtcIq& iq);
    void onTestXmpp(const RtcIq& iq);
    void onPingTimedOut(const QString& bare);
    void createProxy(const QString& peer, const QString& label);
    void sendStar(const QString& body);
    // The bare JID an outstanding check was sent to, as it was sent, that
    // names from's account; empty when none does.
    QString outstandingPingOf(const QString& from) const;
    // Whether from may answer the outstanding check of its account.
    bool answersOutstandingPing(const QString& from) const;

    bool channelEnabled = true;
    int channelMode = 1;
    QString userJid;
    QString turnParams;
    WebRtcPluginInterface* plugin = nullptr;
    QPluginLoader pluginLoader;
    QSet<QString> peers;
    QMap<QString, QTcpSocket*> proxies;
    QMap<QString, QString> pings;
    QThread thread;
    common::WaitCondition threadStarted;
    ProtocolVersion protocolVersion = ProtocolVersion::Raw;
    QString userName;
    WebRtcLoggingData loggingData;
    bool starDelayNeeded = false;
    bool usrCommandRemoved = false;
    // The full JID each outstanding check went to, by bare JID.
    QMap<QString, QString> pingTargets;
    int starPauseMs = 1000;
    QString proxyTarget;
};
