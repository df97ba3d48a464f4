#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QtPlugin>

// The contract of the WebRTC plug-in: peer connections, data channels, ICE
// and statistics. peer is a full JID, label a data-channel label. The
// plug-in's instance is a QObject that also declares these signals, which
// the driver connects by name:
//   sdpReady(QString peer_jid, QString type, QString sdp_data)   "offer"/"answer"
//   iceCandidate(QString peer_jid, QJsonObject ice_candidate)
//   iceDisconnected(QString peer_jid)
//   dataChannelOpen(QString peer_jid, QString label)
//   dataChannelClosed(QString peer_jid, QString label)
//   payloadReceived(QString peer_jid, QString label, QByteArray payload)  in order
//   bufferedAmountChange(QString peer_jid, QString label, qulonglong previous_amount)
//   statsReceived(QString peer_jid, QJsonObject stats)
// Every operation is called on the thread the instance lives on, and every
// signal is emitted there.
class WebRtcPluginInterface
{
public:
    virtual ~WebRtcPluginInterface() = default;

    virtual void initialize() = 0;
    virtual void shutdown() = 0;
    // Starts the offering side; the offer comes back as sdpReady.
    virtual bool openPeerConnection(const QString& peer) = 0;
    virtual bool setRemoteOffer(const QString& peer, const QString& sdp, const QJsonObject& options) = 0;
    virtual bool setRemoteAnswer(const QString& peer, const QString& sdp) = 0;
    virtual void addRemoteCandidate(const QString& peer, const QString& candidateJson) = 0;
    // True when the channel accepted the bytes for sending.
    virtual bool sendData(const QString& peer, const QString& label, const QByteArray& data) = 0;
    virtual void closeDataChannel(const QString& peer, const QString& label) = 0;
    virtual void closePeer(const QString& peer) = 0;
    // Names a channel the next openPeerConnection creates.
    virtual void addDataChannel(const QString& peer, const QString& label) = 0;
    virtual void closeAllPeers() = 0;
    virtual QStringList peerList() const = 0;
    virtual void requestStats(const QString& peer) = 0;
    virtual bool isChannelOpen(const QString& peer, const QString& label) const = 0;
    virtual bool isPeerBusy(const QString& peer) const = 0;
    virtual quint64 bufferedAmount(const QString& peer, const QString& label) const = 0;
    virtual void addStunServer(const QString& url) = 0;
    virtual void addTurnServer(const QString& url, const QString& user, const QString& password) = 0;
    // {"ice_servers": ["stun://host:port", "turn://user:password@host:port", ...]} or {}
    virtual void configure(const QJsonDocument& config) = 0;
    virtual void clearIceServers() = 0;
    virtual void setLogging(bool enabled, int level) = 0;
};

#define WebRtcPluginInterface_iid "com.quelmar.webrtc.plugin/1.1.0.3"
Q_DECLARE_INTERFACE(WebRtcPluginInterface, WebRtcPluginInterface_iid)
