#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <gst/gst.h>
#include <gst/webrtc/webrtc.h>

#include <memory>
#include <vector>

class GstWebRtcPlugin;

// What a data-channel callback needs to find its way back.
struct ChannelContext
{
    GstWebRtcPlugin* plugin = nullptr;
    quint64 peerId = 0;
    QString label;
};

struct GstChannel
{
    GstWebRTCDataChannel* channel = nullptr;
    std::unique_ptr<ChannelContext> context;
    bool openReported = false;
    quint64 lastQueuedAmount = 0;
};

// One peer connection: a pipeline holding one webrtcbin.
struct GstPeer
{
    GstWebRtcPlugin* plugin = nullptr;
    quint64 id = 0;
    QString jid;
    bool offering = false;
    GstElement* pipeline = nullptr;
    GstElement* webrtc = nullptr;
    std::vector<GstChannel> channels;
    bool remoteDescriptionSet = false;
    QList<QPair<int, QString>> pendingCandidates;

    GstChannel* channel(const QString& label);
};

// Callback data of a promise; freed by the promise.
struct PromiseContext
{
    GstWebRtcPlugin* plugin = nullptr;
    quint64 peerId = 0;
    GstElement* webrtc = nullptr;
};
