/*
 * Runs WebRTC connections over webrtcbin and turns its callbacks into Qt signals. The offering
 * side queues labels with addDataChannel, calls openPeerConnection, receives its offer through
 * sdpReady and passes the reply to setRemoteAnswer. The answering side calls setRemoteOffer,
 * receives its answer through sdpReady and takes the channels the other side announces. The free
 * callback functions post their data with the peer's id, and the matching methods look that id up
 * in mPeers, so a result for a closed peer is dropped. ICE servers and policy are read while a
 * peer is made, so they must be set before that.
 */
#include "viewer/webrtcplugin/GstWebRtcPlugin.h"

#include "signalling/stanzas/RtcCommands.h"
#include "viewer/webrtcplugin/GstPeer.h"
#include "viewer/webrtcplugin/IceAgentSetup.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QMetaObject>
#include <QNetworkInterface>
#include <QPointer>
#include <QtGlobal>

#include <gst/sdp/sdp.h>
#include <gst/webrtc/nice/nice.h>

namespace {

// These serve both as field names in the promise replies and as the type given to sdpReady.
const char* const OFFER = "offer";
const char* const ANSWER = "answer";

// Queues f on the plug-in's event loop and returns at once, so a webrtcbin thread does not wait
// for the plug-in. Calls posted from one thread run in the order they were posted.
template<typename F>
void post(GstWebRtcPlugin* plugin, F&& f)
{
    QMetaObject::invokeMethod(plugin, std::forward<F>(f), Qt::QueuedConnection);
}

QString descriptionText(GstWebRTCSessionDescription* desc)
{
    // The text is a fresh allocation of GStreamer's, so it is freed once QString holds its own
    // copy.
    gchar* text = gst_sdp_message_as_text(desc->sdp);
    const QString sdp = QString::fromUtf8(text);
    g_free(text);
    return sdp;
}

// Callbacks of webrtcbin and of its data channels (webrtcbin's threads).

void onIceCandidate(GstElement*, guint mline, gchar* candidate, gpointer data)
{
    auto* peer = static_cast<GstPeer*>(data);
    // The id travels instead of the peer pointer, since the peer may be deleted before the queued
    // call runs. The candidate is copied because the string belongs to the signal emission.
    const quint64 id = peer->id;
    const QString text = QString::fromUtf8(candidate);
    post(peer->plugin, [p = peer->plugin, id, mline, text] { p->onLocalCandidate(id, int(mline), text); });
}

void onIceConnectionState(GObject* webrtc, GParamSpec*, gpointer data)
{
    auto* peer = static_cast<GstPeer*>(data);
    GstWebRTCICEConnectionState state = GST_WEBRTC_ICE_CONNECTION_STATE_NEW;
    // A notify signal carries no value, so the state is read back here. It is the state at the
    // time of reading, which may already be later than the change that raised the signal.
    g_object_get(webrtc, "ice-connection-state", &state, nullptr);
    const quint64 id = peer->id;
    post(peer->plugin, [p = peer->plugin, id, state] { p->onIceStateChanged(id, int(state)); });
}

void onChannelOpen(GstWebRTCDataChannel*, gpointer data)
{
    auto* ctx = static_cast<ChannelContext*>(data);
    post(ctx->plugin, [p = ctx->plugin, id = ctx->peerId, label = ctx->label] { p->onChannelOpen(id, label); });
}

void onChannelClose(GstWebRTCDataChannel*, gpointer data)
{
    auto* ctx = static_cast<ChannelContext*>(data);
    post(ctx->plugin, [p = ctx->plugin, id = ctx->peerId, label = ctx->label] { p->onChannelClosed(id, label); });
}

void onChannelMessageData(GstWebRTCDataChannel*, GBytes* bytes, gpointer data)
{
    auto* ctx = static_cast<ChannelContext*>(data);
    gsize size = 0;
    const auto* raw = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    // Copies the bytes, as the GBytes is only lent for the length of the callback and the payload
    // is used later on another thread.
    QByteArray payload(raw, int(size));
    post(ctx->plugin, [p = ctx->plugin, id = ctx->peerId, label = ctx->label, payload] {
        p->onChannelMessage(id, label, payload);
    });
}

void onChannelMessageString(GstWebRTCDataChannel*, gchar* str, gpointer data)
{
    auto* ctx = static_cast<ChannelContext*>(data);
    // Copies up to the terminating zero. Text and binary messages both end in onChannelMessage, so
    // a receiver of payloadReceived is not told which kind it was.
    QByteArray payload(str);
    post(ctx->plugin, [p = ctx->plugin, id = ctx->peerId, label = ctx->label, payload] {
        p->onChannelMessage(id, label, payload);
    });
}

void onChannelBufferLow(GstWebRTCDataChannel*, gpointer data)
{
    auto* ctx = static_cast<ChannelContext*>(data);
    post(ctx->plugin, [p = ctx->plugin, id = ctx->peerId, label = ctx->label] { p->onChannelBufferLow(id, label); });
}

// The ctx pointer is also the key by which destroyPeer and onChannelAnnounced disconnect these
// handlers, so it must stay alive until they have done so.
void connectChannel(GstWebRTCDataChannel* channel, ChannelContext* ctx)
{
    g_object_set(channel, "buffered-amount-low-threshold", guint64(GstWebRtcPlugin::LOW_BUFFER_THRESHOLD), nullptr);
    g_signal_connect(channel, "on-open", G_CALLBACK(onChannelOpen), ctx);
    g_signal_connect(channel, "on-close", G_CALLBACK(onChannelClose), ctx);
    g_signal_connect(channel, "on-message-data", G_CALLBACK(onChannelMessageData), ctx);
    g_signal_connect(channel, "on-message-string", G_CALLBACK(onChannelMessageString), ctx);
    g_signal_connect(channel, "on-buffered-amount-low", G_CALLBACK(onChannelBufferLow), ctx);
}

void onDataChannel(GstElement*, GstWebRTCDataChannel* channel, gpointer data)
{
    auto* peer = static_cast<GstPeer*>(data);
    gchar* label = nullptr;
    g_object_get(channel, "label", &label, nullptr);
    auto* ctx = new ChannelContext{peer->plugin, peer->id, QString::fromUtf8(label)};
    g_free(label);
    // Connected here, before any message can arrive; the record is handed over.
    connectChannel(channel, ctx);
    // This reference keeps the channel alive while the call is queued. onChannelAnnounced takes
    // over both the reference and ctx: it stores them in the peer, or releases them when the peer
    // is gone.
    g_object_ref(channel);
    post(peer->plugin, [p = peer->plugin, id = peer->id, channel, ctx] { p->onChannelAnnounced(id, channel, ctx); });
}

// Runs when the promise is freed, and gives back the webrtcbin reference that promiseContext or
// onRemoteOfferSet took.
void freePromiseContext(gpointer data)
{
    auto* ctx = static_cast<PromiseContext*>(data);
    gst_object_unref(ctx->webrtc);
    delete ctx;
}

// The extra reference lets a late reply still use webrtcbin after destroyPeer has let go of the
// pipeline.
PromiseContext* promiseContext(GstPeer* peer)
{
    return new PromiseContext{peer->plugin, peer->id, GST_ELEMENT(gst_object_ref(peer->webrtc))};
}

// Reply of create-offer or create-answer: becomes the local description.
void onDescriptionCreated(GstPromise* promise, gpointer data, const char* field)
{
    auto* ctx = static_cast<PromiseContext*>(data);
    // An interrupted or expired promise ends the negotiation step here: no description is posted
    // and sdpReady does not follow.
    if (gst_promise_wait(promise) != GST_PROMISE_RESULT_REPLIED) {
        gst_promise_unref(promise);
        return;
    }
    const GstStructure* reply = gst_promise_get_reply(promise);
    GstWebRTCSessionDescription* desc = nullptr;
    if (reply)
        gst_structure_get(reply, field, GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &desc, nullptr);
    gst_promise_unref(promise);
    if (!desc)
        return;
    // Applied on webrtcbin's thread, before the text is posted, so the local description is
    // already requested when a listener of sdpReady sends it on. No promise is passed, so no reply
    // is awaited.
    g_signal_emit_by_name(ctx->webrtc, "set-local-description", desc, nullptr);
    const QString sdp = descriptionText(desc);
    gst_webrtc_session_description_free(desc);
    const QString type = QString::fromLatin1(field);
    post(ctx->plugin, [p = ctx->plugin, id = ctx->peerId, type, sdp] { p->onLocalDescription(id, type, sdp); });
}

void onOfferCreated(GstPromise* promise, gpointer data)
{
    onDescriptionCreated(promise, data, OFFER);
}

void onAnswerCreated(GstPromise* promise, gpointer data)
{
    onDescriptionCreated(promise, data, ANSWER);
}

// Ends the wait of remote candidates on the offering side: onRemoteDescriptionSet adds those that
// came before the answer was handled.
void onRemoteSet(GstPromise* promise, gpointer data)
{
    auto* ctx = static_cast<PromiseContext*>(data);
    gst_promise_unref(promise);
    post(ctx->plugin, [p = ctx->plugin, id = ctx->peerId] { p->onRemoteDescriptionSet(id); });
}

// Remote offer applied: the answer is made next.
void onRemoteOfferSet(GstPromise* promise, gpointer data)
{
    auto* ctx = static_cast<PromiseContext*>(data);
    gst_promise_unref(promise);
    post(ctx->plugin, [p = ctx->plugin, id = ctx->peerId] { p->onRemoteDescriptionSet(id); });
    // The answer gets a context of its own with its own webrtcbin reference, because ctx is freed
    // together with the promise that carried it here.
    auto* answerCtx = new PromiseContext{ctx->plugin, ctx->peerId, GST_ELEMENT(gst_object_ref(ctx->webrtc))};
    GstPromise* next = gst_promise_new_with_change_func(onAnswerCreated, answerCtx, freePromiseContext);
    g_signal_emit_by_name(ctx->webrtc, "create-answer", nullptr, next);
}

// Returns null for text that does not parse or that has no media section. On success the caller
// owns the result and frees it with gst_webrtc_session_description_free.
GstWebRTCSessionDescription* parseDescription(const QString& sdp, GstWebRTCSDPType type)
{
    GstSDPMessage* message = nullptr;
    const QByteArray text = sdp.toUtf8();
    if (gst_sdp_message_new_from_text(text.constData(), &message) != GST_SDP_OK)
        return nullptr;
    // The SDP parser can accept text that describes nothing; without a media section there is
    // nothing to negotiate, so it is turned down before a peer is made or changed.
    if (gst_sdp_message_medias_len(message) == 0) {
        gst_sdp_message_free(message);
        return nullptr;
    }
    // The description takes ownership of message, so it must not be freed separately from here on.
    return gst_webrtc_session_description_new(type, message);
}

void addLocalAddresses(GstElement* webrtc)
{
    GstWebRTCICE* ice = nullptr;
    g_object_get(webrtc, "ice-agent", &ice, nullptr);
    if (!ice)
        return;
    // libnice leaves loopback out unless told; naming every address keeps
    // the real interfaces and adds loopback.
    QStringList addresses{QStringLiteral("127.0.0.1")};
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const auto& iface : interfaces) {
        // Interfaces that are down are passed over, and so are loopback ones, whose address
        // already heads the list.
        if (!(iface.flags() & QNetworkInterface::IsUp) || (iface.flags() & QNetworkInterface::IsLoopBack))
            continue;
        for (const auto& entry : iface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            // Only IPv4 addresses are named. The list is taken once while the peer is made; an
            // interface that comes up later is not added to it.
            if (ip.protocol() == QAbstractSocket::IPv4Protocol)
                addresses << ip.toString();
        }
    }
    for (const auto& address : addresses) {
        gboolean added = FALSE;
        const QByteArray text = address.toLatin1();
        g_signal_emit_by_name(ice, "add-local-ip-address", text.constData(), &added);
    }
    gst_object_unref(ice);
}

// Gives an empty string when there is no candidate or it has no type, so the JSON field is present
// either way.
QString candidateField(GstWebRTCICECandidateStats* stats)
{
    return stats && stats->type ? QString::fromLatin1(stats->type) : QString();
}

} // namespace

GstWebRtcPlugin::GstWebRtcPlugin(QObject* parent)
    : QObject(parent)
{
}

GstWebRtcPlugin::~GstWebRtcPlugin()
{
    closeAllPeers();
}

// Runs its body once; createPeer and setLogging call it too, so callers need no fixed order.
// gst_init must come before the warm-up, whose thread makes GStreamer elements.
void GstWebRtcPlugin::initialize()
{
    if (mInitialized)
        return;
    gst_init(nullptr, nullptr);
    mInitialized = true;
    mWarmUp.start();
}

// Joins the warm-up thread, so this can block until its elements have been made. mInitialized
// stays set, and a later openPeerConnection works without another gst_init.
void GstWebRtcPlugin::shutdown()
{
    closeAllPeers();
    mWarmUp.wait();
}

// Makes a peer in READY and files it under jid, or returns null with nothing left behind. Callers
// close an earlier peer of the same JID first, since the insert would replace its entry without
// destroying it.
GstPeer* GstWebRtcPlugin::createPeer(const QString& jid, bool offering)
{
    initialize();
    auto* peer = new GstPeer;
    peer->plugin = this;
    // Ids are not reused, which tells two connections of one JID apart: if id 1 is closed and the
    // JID reopened as id 2, a candidate still queued for id 1 finds no peer.
    peer->id = mNextPeerId++;
    peer->jid = jid;
    peer->offering = offering;
    peer->pipeline = gst_pipeline_new(nullptr);
    peer->webrtc = gst_element_factory_make("webrtcbin", nullptr);
    // Neither element is in a bin yet, so each one that was made has to be released by itself.
    if (!peer->pipeline || !peer->webrtc) {
        qWarning("webrtcbin is not available");
        if (peer->webrtc)
            gst_object_unref(peer->webrtc);
        if (peer->pipeline)
            gst_object_unref(peer->pipeline);
        delete peer;
        return nullptr;
    }
    // The bin takes ownership of webrtcbin; from here on, releasing the pipeline releases both, as
    // destroyPeer does.
    gst_bin_add(GST_BIN(peer->pipeline), peer->webrtc);
    // Bundles everything over one transport, so one ICE connection carries the whole session.
    gst_util_set_object_arg(G_OBJECT(peer->webrtc), "bundle-policy", "max-bundle");
    if (!mIceServers.stunServer.isEmpty())
        g_object_set(peer->webrtc, "stun-server", mIceServers.stunServer.toUtf8().constData(), nullptr);
    for (const auto& turn : qAsConst(mIceServers.turnServers)) {
        gboolean added = FALSE;
        g_signal_emit_by_name(peer->webrtc, "add-turn-server", turn.toUtf8().constData(), &added);
    }
    // With the relay policy only TURN candidates are used, so direct paths are not tried.
    if (mIceServers.relayOnly)
        gst_util_set_object_arg(G_OBJECT(peer->webrtc), "ice-transport-policy", "relay");
    ice_agent::setUp(peer->webrtc);
    addLocalAddresses(peer->webrtc);
    // Connected before the pipeline leaves its initial state, so no early event is missed. The
    // peer itself is the callback data, hence destroyPeer disconnects by that pointer before
    // deleting it.
    g_signal_connect(peer->webrtc, "on-ice-candidate", G_CALLBACK(onIceCandidate), peer);
    g_signal_connect(peer->webrtc, "notify::ice-connection-state", G_CALLBACK(onIceConnectionState), peer);
    g_signal_connect(peer->webrtc, "on-data-channel", G_CALLBACK(onDataChannel), peer);
    // Channels must be made in READY: on-negotiation-needed has already
    // passed by then, so the offer is made by hand afterwards.
    gst_element_set_state(peer->pipeline, GST_STATE_READY);
    mPeers.insert(jid, peer);
    return peer;
}

// An empty JID stands for the sole peer: with exactly one it is returned, with none or several the
// result is null. Methods that look peers up here inherit this rule.
GstPeer* GstWebRtcPlugin::findPeer(const QString& jid) const
{
    if (jid.isEmpty())
        return mPeers.size() == 1 ? mPeers.begin().value() : nullptr;
    return mPeers.value(jid, nullptr);
}

// Walks the peers, as they are keyed by JID and not by id. Null means the peer was closed after
// the callback was posted, which its callers treat as normal.
GstPeer* GstWebRtcPlugin::findPeerById(quint64 id) const
{
    for (auto* p : mPeers) {
        if (p->id == id)
            return p;
    }
    return nullptr;
}

// The caller must have taken the peer out of mPeers already. Callbacks raised by the closing then
// find no id, so closing a peer locally emits neither dataChannelClosed nor iceDisconnected.
void GstWebRtcPlugin::destroyPeer(GstPeer* peer)
{
    for (auto& c : peer->channels)
        gst_webrtc_data_channel_close(c.channel);
    // Stops webrtcbin before its handlers are disconnected and their data is freed.
    gst_element_set_state(peer->pipeline, GST_STATE_NULL);
    g_signal_handlers_disconnect_by_data(peer->webrtc, peer);
    for (auto& c : peer->channels) {
        // The handlers go before the contexts they point to; those are freed with the channel
        // entries when the peer is deleted below.
        g_signal_handlers_disconnect_by_data(c.channel, c.context.get());
        g_object_unref(c.channel);
    }
    gst_object_unref(peer->pipeline);
    delete peer;
}

// True means that an offer was requested, not that a connection exists; the offer comes later
// through sdpReady. An existing connection of the JID is closed first.
bool GstWebRtcPlugin::openPeerConnection(const QString& jid)
{
    if (mPeers.contains(jid))
        closePeer(jid);
    GstPeer* peer = createPeer(jid, true);
    if (!peer)
        return false;
    // Takes the labels out, so they serve one connection: opening the same JID again without new
    // addDataChannel calls gives a single channel with an empty label.
    QStringList labels = mPendingLabels.take(jid);
    if (labels.isEmpty())
        labels << QString();
    for (const auto& label : labels) {
        // Messages arrive in the order sent, and as no retransmit limit is given, delivery is
        // reliable too.
        GstStructure* options = gst_structure_new("options", "ordered", G_TYPE_BOOLEAN, TRUE, nullptr);
        GstWebRTCDataChannel* channel = nullptr;
        g_signal_emit_by_name(peer->webrtc, "create-data-channel", label.toUtf8().constData(), options, &channel);
        gst_structure_free(options);
        if (!channel) {
            qWarning("Data channel '%s' could not be made", qPrintable(label));
            closePeer(jid);
            return false;
        }
        GstChannel entry;
        entry.channel = channel;
        entry.context.reset(new ChannelContext{this, peer->id, label});
        connectChannel(channel, entry.context.get());
        // The vector may move its entries as it grows, but each context has its own heap
        // allocation, so the pointer given to the signal handlers stays valid. Pointers to a
        // GstChannel do not survive this call.
        peer->channels.push_back(std::move(entry));
    }
    if (gst_element_set_state(peer->pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        closePeer(jid);
        return false;
    }
    // The promise owns the context from here and frees it through freePromiseContext.
    GstPromise* promise = gst_promise_new_with_change_func(onOfferCreated, promiseContext(peer), freePromiseContext);
    g_signal_emit_by_name(peer->webrtc, "create-offer", nullptr, promise);
    return true;
}

bool GstWebRtcPlugin::setRemoteOffer(const QString& jid, const QString& sdp, const QJsonObject&)
{
    // Parsed before anything is closed, so a malformed offer returns false and leaves a running
    // connection of this JID untouched.
    GstWebRTCSessionDescription* desc = parseDescription(sdp, GST_WEBRTC_SDP_TYPE_OFFER);
    if (!desc)
        return false;
    if (mPeers.contains(jid))
        closePeer(jid);
    GstPeer* peer = createPeer(jid, false);
    if (!peer || gst_element_set_state(peer->pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        gst_webrtc_session_description_free(desc);
        if (peer)
            closePeer(jid);
        return false;
    }
    // The answer is requested from this promise's callback, since it can be made only once the
    // offer has been applied. This side creates no channels; they come in through onDataChannel.
    GstPromise* promise = gst_promise_new_with_change_func(onRemoteOfferSet, promiseContext(peer), freePromiseContext);
    g_signal_emit_by_name(peer->webrtc, "set-remote-description", desc, promise);
    gst_webrtc_session_description_free(desc);
    return true;
}

bool GstWebRtcPlugin::setRemoteAnswer(const QString& jid, const QString& sdp)
{
    GstPeer* peer = findPeer(jid);
    // An answer fits only a peer that made an offer; one created by setRemoteOffer is refused.
    if (!peer || !peer->offering)
        return false;
    GstWebRTCSessionDescription* desc = parseDescription(sdp, GST_WEBRTC_SDP_TYPE_ANSWER);
    if (!desc)
        return false;
    GstPromise* promise = gst_promise_new_with_change_func(onRemoteSet, promiseContext(peer), freePromiseContext);
    g_signal_emit_by_name(peer->webrtc, "set-remote-description", desc, promise);
    gst_webrtc_session_description_free(desc);
    return true;
}

// Takes an object with candidate and sdpMLineIndex; a missing index counts as 0. Unreadable JSON
// and an empty candidate are ignored, and so is a candidate for a JID without a peer, so the offer
// must be set first.
void GstWebRtcPlugin::addRemoteCandidate(const QString& jid, const QString& candidateJson)
{
    GstPeer* peer = findPeer(jid);
    if (!peer)
        return;
    const QJsonObject obj = QJsonDocument::fromJson(candidateJson.toUtf8()).object();
    const QString candidate = obj.value(QStringLiteral("candidate")).toString();
    if (candidate.isEmpty())
        return;
    // Queued even when it can be added at once, so early and late candidates share one path and
    // keep their order.
    peer->pendingCandidates.append({obj.value(QStringLiteral("sdpMLineIndex")).toInt(), candidate});
    if (peer->remoteDescriptionSet)
        flushCandidates(peer);
}

void GstWebRtcPlugin::flushCandidates(GstPeer* peer)
{
    // Empties the queue in the same step, so a later flush does not add a candidate twice.
    const auto candidates = std::exchange(peer->pendingCandidates, {});
    for (const auto& c : candidates)
        g_signal_emit_by_name(peer->webrtc, "add-ice-candidate", guint(c.first), c.second.toUtf8().constData());
}

bool GstWebRtcPlugin::sendData(const QString& jid, const QString& label, const QByteArray& data)
{
    GstPeer* peer = findPeer(jid);
    GstChannel* channel = peer ? peer->channel(label) : nullptr;
    // openReported is set on this object's thread, so sending is refused until dataChannelOpen is
    // due, even if GStreamer has opened the channel already. A message of 65536 bytes passes, one
    // of 65537 does not.
    if (!channel || !channel->openReported || data.size() > MAX_MESSAGE_SIZE)
        return false;
    GBytes* bytes = g_bytes_new(data.constData(), gsize(data.size()));
    GError* error = nullptr;
    const bool sent = gst_webrtc_data_channel_send_data_full(channel->channel, bytes, &error);
    g_bytes_unref(bytes);
    if (error) {
        qWarning("Data channel send failed: %s", error->message);
        g_error_free(error);
    }
    if (sent) {
        // Remembers the queue length after this send; onChannelBufferLow reports it as the
        // previous amount.
        guint64 amount = 0;
        g_object_get(channel->channel, "buffered-amount", &amount, nullptr);
        channel->lastQueuedAmount = amount;
    }
    return sent;
}

// Only asks for the close. The entry stays in the peer, and openReported is cleared when the close
// callback reaches onChannelClosed.
void GstWebRtcPlugin::closeDataChannel(const QString& jid, const QString& label)
{
    GstPeer* peer = findPeer(jid);
    GstChannel* channel = peer ? peer->channel(label) : nullptr;
    if (channel)
        gst_webrtc_data_channel_close(channel->channel);
}

void GstWebRtcPlugin::closePeer(const QString& jid)
{
    GstPeer* peer = findPeer(jid);
    if (!peer)
        return;
    // Removes by the peer's own JID, since the argument may be empty. It comes before destroyPeer
    // so that queued callbacks no longer find the peer.
    mPeers.remove(peer->jid);
    destroyPeer(peer);
}

// Has effect at the next openPeerConnection for this JID; a running peer gains no channel. A
// repeated label is dropped, as channels are looked up by label.
void GstWebRtcPlugin::addDataChannel(const QString& jid, const QString& label)
{
    QStringList& labels = mPendingLabels[jid];
    if (!labels.contains(label))
        labels << label;
}

void GstWebRtcPlugin::closeAllPeers()
{
    // Empties mPeers before the first peer is destroyed, so lookups by id already fail while the
    // rest are taken down.
    const auto peers = std::exchange(mPeers, {});
    for (auto* p : peers)
        destroyPeer(p);
}

QStringList GstWebRtcPlugin::peerList() const
{
    return mPeers.keys();
}

void GstWebRtcPlugin::requestStats(const QString& jid)
{
    GstPeer* peer = findPeer(jid);
    if (!peer)
        return;
    // Copied because jid may be empty and the peer may be gone when the answer is emitted.
    const QString peerJid = peer->jid;
    QJsonObject stats;
    // A data-channel-only connection has no candidate pairs in get-stats:
    // the selected pair is read from the ICE stream under the SCTP transport.
    GstWebRTCSCTPTransport* sctp = nullptr;
    g_object_get(peer->webrtc, "sctp-transport", &sctp, nullptr);
    GstWebRTCDTLSTransport* dtls = nullptr;
    if (sctp)
        g_object_get(sctp, "transport", &dtls, nullptr);
    GstWebRTCICETransport* iceTransport = nullptr;
    if (dtls)
        g_object_get(dtls, "transport", &iceTransport, nullptr);
    GstWebRTCICE* ice = nullptr;
    g_object_get(peer->webrtc, "ice-agent", &ice, nullptr);
    // Until the transports exist, a link of the chain is null and the stats simply lack
    // googCandidatePair; the channel list is sent regardless.
    if (ice && iceTransport && GST_IS_WEBRTC_NICE_TRANSPORT(iceTransport)) {
        auto* stream = GST_WEBRTC_ICE_STREAM(GST_WEBRTC_NICE_TRANSPORT(iceTransport)->stream);
        GstWebRTCICECandidateStats* local = nullptr;
        GstWebRTCICECandidateStats* remote = nullptr;
        if (stream && gst_webrtc_ice_get_selected_pair(ice, stream, &local, &remote)) {
            GstWebRTCICEConnectionState state = GST_WEBRTC_ICE_CONNECTION_STATE_NEW;
            g_object_get(iceTransport, "state", &state, nullptr);
            // One ICE state feeds all three flags below, so active, readable and writable are
            // always equal here.
            const bool active = state == GST_WEBRTC_ICE_CONNECTION_STATE_CONNECTED
                || state == GST_WEBRTC_ICE_CONNECTION_STATE_COMPLETED;
            QJsonObject pair;
            pair.insert(QStringLiteral("googActiveConnection"), active);
            pair.insert(QStringLiteral("googReadable"), active);
            pair.insert(QStringLiteral("googWritable"), active);
            pair.insert(QStringLiteral("googLocalCandidateType"), candidateField(local));
            pair.insert(QStringLiteral("googRemoteCandidateType"), candidateField(remote));
            if (local)
                pair.insert(QStringLiteral("googLocalAddress"),
                            QStringLiteral("%1:%2").arg(QString::fromLatin1(local->ipaddr)).arg(local->port));
            if (remote)
                pair.insert(QStringLiteral("googRemoteAddress"),
                            QStringLiteral("%1:%2").arg(QString::fromLatin1(remote->ipaddr)).arg(remote->port));
            stats.insert(QStringLiteral("googCandidatePair"), pair);
        }
        if (local)
            gst_webrtc_ice_candidate_stats_free(local);
        if (remote)
            gst_webrtc_ice_candidate_stats_free(remote);
    }
    // Each object read through g_object_get came with a reference of its own, given back here.
    if (ice)
        gst_object_unref(ice);
    if (iceTransport)
        gst_object_unref(iceTransport);
    if (dtls)
        gst_object_unref(dtls);
    if (sctp)
        gst_object_unref(sctp);
    QJsonArray channels;
    for (const auto& c : peer->channels) {
        guint64 amount = 0;
        g_object_get(c.channel, "buffered-amount", &amount, nullptr);
        // JSON numbers are doubles, which hold whole byte counts exactly up to 2^53.
        channels.append(QJsonObject{{QStringLiteral("label"), c.context->label},
                                    {QStringLiteral("open"), c.openReported},
                                    {QStringLiteral("bufferedAmount"), double(amount)}});
    }
    stats.insert(QStringLiteral("dataChannels"), channels);
    QPointer<GstWebRtcPlugin> self(this);
    // Answered on a later turn of the loop, as a request is.
    post(this, [self, peerJid, stats] {
        if (self)
            Q_EMIT self->statsReceived(peerJid, stats);
    });
}

bool GstWebRtcPlugin::isChannelOpen(const QString& jid, const QString& label) const
{
    GstPeer* peer = findPeer(jid);
    GstChannel* channel = peer ? peer->channel(label) : nullptr;
    return channel && channel->openReported;
}

bool GstWebRtcPlugin::isPeerBusy(const QString& jid) const
{
    // Another peer holds a connection: this plug-in serves one at a time per JID.
    for (auto it = mPeers.cbegin(); it != mPeers.cend(); ++it) {
        // With only A connected, asking for A gives false and asking for B gives true. An empty
        // JID is never busy.
        if (!jid.isEmpty() && it.key() != jid)
            return true;
    }
    return false;
}

// Zero is returned both for a drained queue and for a channel that does not exist.
quint64 GstWebRtcPlugin::bufferedAmount(const QString& jid, const QString& label) const
{
    GstPeer* peer = findPeer(jid);
    GstChannel* channel = peer ? peer->channel(label) : nullptr;
    if (!channel)
        return 0;
    guint64 amount = 0;
    g_object_get(channel->channel, "buffered-amount", &amount, nullptr);
    return amount;
}

void GstWebRtcPlugin::addStunServer(const QString& url)
{
    mIceServers.addStun(url);
}

// A server over the limit is dropped with a warning, and the caller gets no return value to tell.
void GstWebRtcPlugin::addTurnServer(const QString& url, const QString& user, const QString& password)
{
    if (!mIceServers.addTurn(url, user, password))
        qWarning("TURN server left out: a session takes at most %d", IceServerList::kMaxTurnServers);
}

// Adds to the servers already held instead of replacing them; clearIceServers comes first for a
// fresh list. Peers that already exist keep their settings.
void GstWebRtcPlugin::configure(const QJsonDocument& config)
{
    const QJsonObject obj = config.object();
    const QJsonArray servers = obj.value(rtc::key::ICE_SERVERS).toArray();
    int leftOut = 0;
    for (const auto& s : servers)
        leftOut += mIceServers.addUrl(s.toString()) ? 0 : 1;
    if (leftOut > 0)
        qWarning("%d ICE servers left out: a session takes at most %d TURN servers", leftOut,
                 IceServerList::kMaxTurnServers);
    // A missing key leaves the policy as it was; a value other than "relay" turns relay-only off.
    if (obj.contains(QStringLiteral("ice_transport_policy")))
        mIceServers.relayOnly = obj.value(QStringLiteral("ice_transport_policy")).toString() == QLatin1String("relay");
}

void GstWebRtcPlugin::clearIceServers()
{
    mIceServers.clear();
}

void GstWebRtcPlugin::setLogging(bool enabled, int level)
{
    initialize();
    // The viewer's levels run from 0 (everything) to 5 (errors only).
    const int gstLevel = enabled ? qBound(int(GST_LEVEL_ERROR), int(GST_LEVEL_LOG) - level, int(GST_LEVEL_LOG))
                                 : int(GST_LEVEL_NONE);
    gst_debug_set_threshold_for_name("webrtc*", GstDebugLevel(gstLevel));
}

// --- callbacks on this object's thread ---

void GstWebRtcPlugin::onLocalDescription(quint64 id, const QString& type, const QString& sdp)
{
    if (GstPeer* peer = findPeerById(id))
        Q_EMIT sdpReady(peer->jid, type, sdp);
}

void GstWebRtcPlugin::onRemoteDescriptionSet(quint64 id)
{
    GstPeer* peer = findPeerById(id);
    if (!peer)
        return;
    // Set before the flush; from now on addRemoteCandidate passes each candidate straight on.
    peer->remoteDescriptionSet = true;
    flushCandidates(peer);
}

void GstWebRtcPlugin::onLocalCandidate(quint64 id, int mlineIndex, const QString& candidate)
{
    GstPeer* peer = findPeerById(id);
    if (!peer)
        return;
    // sdpMid is the line index as text, so index 0 gives "0". addRemoteCandidate reads back only
    // the first two fields.
    QJsonObject obj{{QStringLiteral("candidate"), candidate},
                    {QStringLiteral("sdpMLineIndex"), mlineIndex},
                    {QStringLiteral("sdpMid"), QString::number(mlineIndex)}};
    Q_EMIT iceCandidate(peer->jid, obj);
}

void GstWebRtcPlugin::onChannelAnnounced(quint64 id, void* rawChannel, void* rawContext)
{
    auto* channel = static_cast<GstWebRTCDataChannel*>(rawChannel);
    auto* ctx = static_cast<ChannelContext*>(rawContext);
    GstPeer* peer = findPeerById(id);
    if (!peer) {
        // The peer closed while the call was queued. The handlers are disconnected before ctx is
        // deleted, as they would otherwise be left with a dangling pointer.
        g_signal_handlers_disconnect_by_data(channel, ctx);
        delete ctx;
        g_object_unref(channel);
        return;
    }
    GstChannel entry;
    entry.channel = channel;
    entry.context.reset(ctx);
    peer->channels.push_back(std::move(entry));
    // The channel may have opened before it had an entry here, and an open callback handled then
    // found nothing. Reading the state makes up for it; a callback still to come is stopped by
    // openReported.
    GstWebRTCDataChannelState state = GST_WEBRTC_DATA_CHANNEL_STATE_CONNECTING;
    g_object_get(channel, "ready-state", &state, nullptr);
    if (state == GST_WEBRTC_DATA_CHANNEL_STATE_OPEN)
        onChannelOpen(id, ctx->label);
}

void GstWebRtcPlugin::onChannelOpen(quint64 id, const QString& label)
{
    GstPeer* peer = findPeerById(id);
    GstChannel* channel = peer ? peer->channel(label) : nullptr;
    if (!channel || channel->openReported)
        return;
    channel->openReported = true;
    Q_EMIT dataChannelOpen(peer->jid, label);
}

void GstWebRtcPlugin::onChannelClosed(quint64 id, const QString& label)
{
    GstPeer* peer = findPeerById(id);
    GstChannel* channel = peer ? peer->channel(label) : nullptr;
    // A channel that closes without having been reported open stays silent, so each
    // dataChannelClosed follows a dataChannelOpen.
    if (!channel || !channel->openReported)
        return;
    channel->openReported = false;
    Q_EMIT dataChannelClosed(peer->jid, label);
}

void GstWebRtcPlugin::onChannelMessage(quint64 id, const QString& label, const QByteArray& payload)
{
    // Only the peer is looked up, so a message is passed on whatever state its channel entry is
    // in.
    if (GstPeer* peer = findPeerById(id))
        Q_EMIT payloadReceived(peer->jid, label, payload);
}

void GstWebRtcPlugin::onChannelBufferLow(quint64 id, const QString& label)
{
    GstPeer* peer = findPeerById(id);
    GstChannel* channel = peer ? peer->channel(label) : nullptr;
    if (!channel)
        return;
    // The signal means the queue fell to the threshold of 4194304 bytes, so the previous amount is
    // reported as at least one byte more: a remembered 1000 becomes 4194305, while 6000000 stays.
    const quint64 previous = qMax(channel->lastQueuedAmount, LOW_BUFFER_THRESHOLD + 1);
    channel->lastQueuedAmount = bufferedAmount(peer->jid, label);
    Q_EMIT bufferedAmountChange(peer->jid, label, previous);
}

void GstWebRtcPlugin::onIceStateChanged(quint64 id, int state)
{
    GstPeer* peer = findPeerById(id);
    if (!peer)
        return;
    // Both states emit the same signal, so a connection that goes from disconnected to failed can
    // report twice.
    if (state == GST_WEBRTC_ICE_CONNECTION_STATE_DISCONNECTED || state == GST_WEBRTC_ICE_CONNECTION_STATE_FAILED)
        Q_EMIT iceDisconnected(peer->jid);
}
