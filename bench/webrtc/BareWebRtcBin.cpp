/*
 * Connects two webrtcbin elements inside one process and times either the opening of a data
 * channel or the transfer of a given number of bytes over it. runBare builds both peers, starts
 * the offer and then blocks on a condition variable, while signal and promise callbacks carry
 * descriptions and candidates from one peer to the other. Those callbacks find their state through
 * the file-wide run pointer, so one measurement can be in progress at a time.
 */
#include "BareWebRtcBin.h"

#include <gst/gst.h>
#include <gst/sdp/sdp.h>
#include <gst/webrtc/webrtc.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

// Sending pauses while more than 8 MiB is queued, and the low-buffer signal is set for 4 MiB. A
// paused sender woken by it has 4 MiB to refill, which is 256 messages of 16384 bytes.
constexpr guint64 HIGH_WATER = 8u * 1024 * 1024;
constexpr guint64 LOW_WATER = 4u * 1024 * 1024;
constexpr int MESSAGE = 16384;

struct Side
{
    GstElement* pipeline = nullptr;
    GstElement* webrtc = nullptr;
    // Must be set before makeSide connects the candidate handler, because onCandidate follows it
    // without a check.
    Side* other = nullptr;
};

struct Run
{
    Side offerer;
    Side answerer;
    GstWebRTCDataChannel* sendChannel = nullptr;
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    // Added to by onMessage without the mutex, hence atomic.
    std::atomic<uint64_t> received{0};
    uint64_t total = 0;
};

Run* run = nullptr;

// Taking the mutex before notifying closes the gap between a waiter's test of its condition and
// its going to sleep, so the wake-up cannot fall in between.
void notify()
{
    std::lock_guard<std::mutex> lock(run->mutex);
    run->changed.notify_all();
}

void onCandidate(GstElement*, guint mline, gchar* candidate, gpointer data)
{
    auto* side = static_cast<Side*>(data);
    g_signal_emit_by_name(side->other->webrtc, "add-ice-candidate", mline, candidate);
}

void onMessage(GstWebRTCDataChannel*, GBytes* bytes, gpointer)
{
    if ((run->received += g_bytes_get_size(bytes)) >= run->total)
        notify();
}

void onDataChannel(GstElement*, GstWebRTCDataChannel* channel, gpointer)
{
    g_signal_connect(channel, "on-message-data", G_CALLBACK(onMessage), nullptr);
}

void onOpen(GstWebRTCDataChannel*, gpointer)
{
    std::lock_guard<std::mutex> lock(run->mutex);
    run->open = true;
    run->changed.notify_all();
}

void onLow(GstWebRTCDataChannel*, gpointer)
{
    notify();
}

// Last step of the exchange: the answer is the local description of the answerer and the remote
// one of the offerer. The structure hands out its own copy, which is why it survives the promise
// and is freed here.
void onAnswer(GstPromise* promise, gpointer)
{
    const GstStructure* reply = gst_promise_get_reply(promise);
    GstWebRTCSessionDescription* answer = nullptr;
    gst_structure_get(reply, "answer", GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &answer, nullptr);
    gst_promise_unref(promise);
    g_signal_emit_by_name(run->answerer.webrtc, "set-local-description", answer, nullptr);
    g_signal_emit_by_name(run->offerer.webrtc, "set-remote-description", answer, nullptr);
    gst_webrtc_session_description_free(answer);
}

// The answer is asked for only once the offer has been applied, because it is built from that
// remote description.
void onRemoteOfferSet(GstPromise* promise, gpointer)
{
    gst_promise_unref(promise);
    g_signal_emit_by_name(run->answerer.webrtc, "create-answer", nullptr,
                          gst_promise_new_with_change_func(onAnswer, nullptr, nullptr));
}

void onOffer(GstPromise* promise, gpointer)
{
    const GstStructure* reply = gst_promise_get_reply(promise);
    GstWebRTCSessionDescription* offer = nullptr;
    gst_structure_get(reply, "offer", GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &offer, nullptr);
    gst_promise_unref(promise);
    g_signal_emit_by_name(run->offerer.webrtc, "set-local-description", offer, nullptr);
    g_signal_emit_by_name(run->answerer.webrtc, "set-remote-description", offer,
                          gst_promise_new_with_change_func(onRemoteOfferSet, nullptr, nullptr));
    gst_webrtc_session_description_free(offer);
}

void makeSide(Side& side)
{
    side.pipeline = gst_pipeline_new(nullptr);
    side.webrtc = gst_element_factory_make("webrtcbin", nullptr);
    gst_bin_add(GST_BIN(side.pipeline), side.webrtc);
    gst_util_set_object_arg(G_OBJECT(side.webrtc), "bundle-policy", "max-bundle");
    GstWebRTCICE* ice = nullptr;
    g_object_get(side.webrtc, "ice-agent", &ice, nullptr);
    // With an address given explicitly, the ICE agent gathers on it instead of on the machine's
    // interfaces.
    gboolean added = FALSE;
    g_signal_emit_by_name(ice, "add-local-ip-address", "127.0.0.1", &added);
    gst_object_unref(ice);
    g_signal_connect(side.webrtc, "on-ice-candidate", G_CALLBACK(onCandidate), &side);
    // webrtcbin takes create-data-channel only after leaving the NULL state, so READY is set
    // before the caller makes the channel.
    gst_element_set_state(side.pipeline, GST_STATE_READY);
}

} // namespace

namespace {

struct BareRun
{
    double openMs = -1;
    double mbPerSecond = -1;
};

BareRun runBare(uint64_t total)
{
    gst_init(nullptr, nullptr);
    const auto begin = std::chrono::steady_clock::now();
    Run state;
    run = &state;
    state.total = total;
    state.offerer.other = &state.answerer;
    state.answerer.other = &state.offerer;
    makeSide(state.offerer);
    makeSide(state.answerer);
    g_signal_connect(state.answerer.webrtc, "on-data-channel", G_CALLBACK(onDataChannel), nullptr);
    GstStructure* options = gst_structure_new("options", "ordered", G_TYPE_BOOLEAN, TRUE, nullptr);
    // The channel exists before create-offer is emitted, so the offer already describes it.
    g_signal_emit_by_name(state.offerer.webrtc, "create-data-channel", "bench", options, &state.sendChannel);
    gst_structure_free(options);
    g_object_set(state.sendChannel, "buffered-amount-low-threshold", LOW_WATER, nullptr);
    g_signal_connect(state.sendChannel, "on-open", G_CALLBACK(onOpen), nullptr);
    g_signal_connect(state.sendChannel, "on-buffered-amount-low", G_CALLBACK(onLow), nullptr);
    gst_element_set_state(state.offerer.pipeline, GST_STATE_PLAYING);
    gst_element_set_state(state.answerer.pipeline, GST_STATE_PLAYING);
    g_signal_emit_by_name(state.offerer.webrtc, "create-offer", nullptr,
                          gst_promise_new_with_change_func(onOffer, nullptr, nullptr));

    BareRun result;
    {
        std::unique_lock<std::mutex> lock(state.mutex);
        state.changed.wait_for(lock, std::chrono::seconds(20), [&] { return state.open; });
    }
    if (state.open)
        result.openMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    if (state.open && total > 0) {
        std::vector<char> message(MESSAGE, 'b');
        const auto start = std::chrono::steady_clock::now();
        // Whole messages are sent, so the last one may pass the total: for 40000 bytes three
        // messages go out, 49152 bytes in all.
        for (uint64_t sent = 0; sent < total; sent += MESSAGE) {
            for (;;) {
                std::unique_lock<std::mutex> lock(state.mutex);
                guint64 amount = 0;
                g_object_get(state.sendChannel, "buffered-amount", &amount, nullptr);
                if (amount <= HIGH_WATER)
                    break;
                // The wait ends on the low-buffer signal or after 300 ms, and the level is read
                // again either way, so a missed signal only costs one such wait.
                state.changed.wait_for(lock, std::chrono::milliseconds(300));
            }
            GBytes* bytes = g_bytes_new(message.data(), message.size());
            gst_webrtc_data_channel_send_data_full(state.sendChannel, bytes, nullptr);
            g_bytes_unref(bytes);
        }
        std::unique_lock<std::mutex> lock(state.mutex);
        // Running out of time is no failure here: the rate is then worked out from the bytes that
        // did arrive.
        state.changed.wait_for(lock, std::chrono::seconds(60), [&] { return state.received >= total; });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        result.mbPerSecond = double(state.received) / seconds / 1e6;
    }
    // The callbacks use state on this stack frame, so both pipelines are stopped and released
    // before run is cleared.
    for (Side* side : {&state.offerer, &state.answerer}) {
        gst_element_set_state(side->pipeline, GST_STATE_NULL);
        g_signal_handlers_disconnect_by_data(side->webrtc, side);
    }
    g_object_unref(state.sendChannel);
    gst_object_unref(state.offerer.pipeline);
    gst_object_unref(state.answerer.pipeline);
    run = nullptr;
    return result;
}

} // namespace

double bareWebRtcBinThroughput(uint64_t total)
{
    return runBare(total).mbPerSecond;
}

double bareWebRtcBinOpenMs()
{
    return runBare(0).openMs;
}
