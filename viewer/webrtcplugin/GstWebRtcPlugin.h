#pragma once

#include "viewer/webrtc/WebRtcPluginInterface.h"
#include "viewer/webrtcplugin/GstWarmUp.h"
#include "viewer/webrtcplugin/IceServerList.h"

#include <QHash>
#include <QObject>

#include <memory>

struct GstPeer;

// The WebRTC plug-in over GStreamer's webrtcbin: one pipeline with one
// webrtcbin per peer, ICE through libnice (STUN and TURN), DTLS and SCTP
// data channels. webrtcbin calls back on its own threads; every callback is
// handed to this object's thread, where all state lives.
class GstWebRtcPlugin : public QObject, public WebRtcPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.quelmar.webrtc.plugin/1.1.0.3")
    Q_INTERFACES(WebRtcPluginInterface)

public:
    explicit GstWebRtcPlugin(QObject* parent = nullptr);
    ~GstWebRtcPlugin() override;

    void initialize() override;
    void shutdown() override;
    bool openPeerConnection(const QString& peer) override;
    bool setRemoteOffer(const QString& peer, const QString& sdp, const QJsonObject& options) override;
    bool setRemoteAnswer(const QString& peer, const QString& sdp) override;
    void addRemoteCandidate(const QString& peer, const QString& candidateJson) override;
    bool sendData(const QString& peer, const QString& label, const QByteArray& data) override;
    void closeDataChannel(const QString& peer, const QString& label) override;
    void closePeer(const QString& peer) override;
    void addDataChannel(const QString& peer, const QString& label) override;
    void closeAllPeers() override;
    QStringList peerList() const override;
    void requestStats(const QString& peer) override;
    bool isChannelOpen(const QString& peer, const QString& label) const override;
    bool isPeerBusy(const QString& peer) const override;
    quint64 bufferedAmount(const QString& peer, const QString& label) const override;
    void addStunServer(const QString& url) override;
    void addTurnServer(const QString& url, const QString& user, const QString& password) override;
    void configure(const QJsonDocument& config) override;
    void clearIceServers() override;
    void setLogging(bool enabled, int level) override;

    // Largest message webrtcbin takes without a negotiated size.
    static constexpr int MAX_MESSAGE_SIZE = 65536;
    // on-buffered-amount-low fires when a channel's queue falls to this.
    static constexpr quint64 LOW_BUFFER_THRESHOLD = 4u * 1024 * 1024;

Q_SIGNALS:
    void sdpReady(QString peer_jid, QString type, QString sdp_data);
    void iceCandidate(QString peer_jid, QJsonObject ice_candidate);
    void iceDisconnected(QString peer_jid);
    void dataChannelOpen(QString peer_jid, QString label);
    void dataChannelClosed(QString peer_jid, QString label);
    void payloadReceived(QString peer_jid, QString label, QByteArray payload);
    void bufferedAmountChange(QString peer_jid, QString label, qulonglong previous_amount);
    void statsReceived(QString peer_jid, QJsonObject stats);

public:
    // Entry points of the webrtcbin callbacks, run on this object's thread.
    void onLocalDescription(quint64 id, const QString& type, const QString& sdp);
    void onRemoteDescriptionSet(quint64 id);
    void onLocalCandidate(quint64 id, int mlineIndex, const QString& candidate);
    void onChannelAnnounced(quint64 id, void* channel, void* context);
    void onChannelOpen(quint64 id, const QString& label);
    void onChannelClosed(quint64 id, const QString& label);
    void onChannelMessage(quint64 id, const QString& label, const QByteArray& payload);
    void onChannelBufferLow(quint64 id, const QString& label);
    void onIceStateChanged(quint64 id, int state);

private:
    GstPeer* createPeer(const QString& peer, bool offering);
    GstPeer* findPeer(const QString& peer) const;
    GstPeer* findPeerById(quint64 id) const;
    void destroyPeer(GstPeer* p);
    void flushCandidates(GstPeer* p);

    QHash<QString, GstPeer*> mPeers;
    QHash<QString, QStringList> mPendingLabels;
    IceServerList mIceServers;
    quint64 mNextPeerId = 1;
    bool mInitialized = false;
    // Last: it ends before anything else of the plug-in goes.
    GstWarmUp mWarmUp;
};
