/*
 * Stands in for a real plug-in: calls made through the interface are turned into text by record()
 * and kept in a list, while the return values come from atomics that the test changes at run time.
 * The test drains the lists with takeCalls() and takeSent(), and plays the network side through
 * the emit slots, which forward their arguments to the signals. The driver and the test may be on
 * different threads, so the lists share one mutex and the answers need none.
 */
#pragma once

// A WebRTC plug-in for driver tests: records every call with the name of the
// thread it came on, answers from values the test sets, and emits the
// plug-in signals when the test asks.

#include "viewer/webrtc/WebRtcPluginInterface.h"

#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QThread>

#include <atomic>

#ifndef PROBE_PLUGIN_IID
// The guard lets a build define another interface id and so produce a plug-in that reports a
// different one from the same source.
#define PROBE_PLUGIN_IID "com.quelmar.webrtc.plugin/1.1.0.3"
#endif

// The accessors are Q_INVOKABLE and the emitters are slots, so a test that holds only a QObject
// pointer can reach them by name through the meta-object system.
class ProbePlugin : public QObject, public WebRtcPluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PROBE_PLUGIN_IID)
    Q_INTERFACES(WebRtcPluginInterface)

public:
    void initialize() override { record("initialize"); }
    void shutdown() override { record("shutdown"); }
    bool openPeerConnection(const QString& peer) override { record("openPeerConnection", {peer}); return openResult; }
    bool setRemoteOffer(const QString& peer, const QString& sdp, const QJsonObject&) override
    {
        record("setRemoteOffer", {peer, sdp});
        return remoteResult;
    }
    bool setRemoteAnswer(const QString& peer, const QString& sdp) override
    {
        record("setRemoteAnswer", {peer, sdp});
        return remoteResult;
    }
    void addRemoteCandidate(const QString& peer, const QString& c) override { record("addRemoteCandidate", {peer, c}); }
    bool sendData(const QString& peer, const QString& label, const QByteArray& data) override
    {
        // The payload is logged as hex, so bytes 01 2C appear as "012c" and a raw comma cannot be
        // mistaken for an argument separator. This call must come before the lock below: record()
        // takes the same non-recursive mutex.
        record("sendData", {peer, label, QString::fromLatin1(data.toHex())});
        QMutexLocker lock(&mutex);
        // The data is kept even when sendResult is false, so a test can see what a refused send
        // tried to deliver.
        sent << data;
        return sendResult;
    }
    void closeDataChannel(const QString& peer, const QString& label) override { record("closeDataChannel", {peer, label}); }
    void closePeer(const QString& peer) override { record("closePeer", {peer}); }
    void addDataChannel(const QString& peer, const QString& label) override { record("addDataChannel", {peer, label}); }
    void closeAllPeers() override { record("closeAllPeers"); }
    // Always empty and, unlike the other interface methods, leaves no entry in the call list.
    QStringList peerList() const override { return {}; }
    void requestStats(const QString& peer) override { record("requestStats", {peer}); }
    bool isChannelOpen(const QString& peer, const QString& label) const override
    {
        record("isChannelOpen", {peer, label});
        return channelOpen;
    }
    bool isPeerBusy(const QString& peer) const override { record("isPeerBusy", {peer}); return peerBusy; }
    quint64 bufferedAmount(const QString& peer, const QString& label) const override
    {
        record("bufferedAmount", {peer, label});
        return buffered;
    }
    void addStunServer(const QString& url) override { record("addStunServer", {url}); }
    void addTurnServer(const QString& url, const QString& user, const QString& password) override
    {
        record("addTurnServer", {url, user, password});
    }
    void configure(const QJsonDocument& config) override
    {
        record("configure", {QString::fromUtf8(config.toJson(QJsonDocument::Compact))});
    }
    void clearIceServers() override { record("clearIceServers"); }
    void setLogging(bool enabled, int level) override
    {
        record("setLogging", {enabled ? QStringLiteral("true") : QStringLiteral("false"), QString::number(level)});
    }

    // What the test reads and sets; the lock makes reads from the test's thread safe.
    Q_INVOKABLE QStringList takeCalls()
    {
        // Reading and clearing happen under one lock, so a call recorded at the same moment lands
        // either in this result or in the next one.
        QMutexLocker lock(&mutex);
        return std::exchange(calls, {});
    }
    Q_INVOKABLE QList<QByteArray> takeSent()
    {
        QMutexLocker lock(&mutex);
        return std::exchange(sent, {});
    }
    Q_INVOKABLE QStringList threads()
    {
        // Returns a copy and clears nothing. After a takeCalls() the names still count from the
        // first call ever recorded, so they no longer line up with the next list of calls by
        // index.
        QMutexLocker lock(&mutex);
        return threadNames;
    }
    Q_INVOKABLE void setOpenResult(bool v) { openResult = v; }
    Q_INVOKABLE void setRemoteResult(bool v) { remoteResult = v; }
    Q_INVOKABLE void setSendResult(bool v) { sendResult = v; }
    Q_INVOKABLE void setChannelOpen(bool v) { channelOpen = v; }
    Q_INVOKABLE void setPeerBusy(bool v) { peerBusy = v; }
    Q_INVOKABLE void setBuffered(quint64 v) { buffered = v; }

private:
    // Written by the test while another thread may be reading them. The defaults describe a
    // plug-in where operations succeed, no channel is open yet, no peer is busy and nothing is
    // buffered.
    std::atomic<bool> openResult{true};
    std::atomic<bool> remoteResult{true};
    std::atomic<bool> sendResult{true};
    std::atomic<bool> channelOpen{false};
    std::atomic<bool> peerBusy{false};
    std::atomic<quint64> buffered{0};

public slots:
    // The signal is emitted on whichever thread runs the slot, so a queued invocation makes it
    // come from the plug-in's own thread.
    void emitDataChannelOpen(QString peer, QString label) { emit dataChannelOpen(peer, label); }
    void emitDataChannelClosed(QString peer, QString label) { emit dataChannelClosed(peer, label); }
    void emitPayload(QString peer, QString label, QByteArray payload) { emit payloadReceived(peer, label, payload); }
    void emitSdp(QString peer, QString type, QString sdp) { emit sdpReady(peer, type, sdp); }
    void emitCandidate(QString peer, QJsonObject c) { emit iceCandidate(peer, c); }
    void emitIceDisconnected(QString peer) { emit iceDisconnected(peer); }
    void emitBufferedAmountChange(QString peer, QString label, qulonglong previous)
    {
        emit bufferedAmountChange(peer, label, previous);
    }
    void emitStats(QString peer, QJsonObject stats) { emit statsReceived(peer, stats); }

signals:
    void sdpReady(QString peer_jid, QString type, QString sdp_data);
    void iceCandidate(QString peer_jid, QJsonObject ice_candidate);
    void iceDisconnected(QString peer_jid);
    void dataChannelOpen(QString peer_jid, QString label);
    void dataChannelClosed(QString peer_jid, QString label);
    void payloadReceived(QString peer_jid, QString label, QByteArray payload);
    void bufferedAmountChange(QString peer_jid, QString label, qulonglong previous_amount);
    void statsReceived(QString peer_jid, QJsonObject stats);

private:
    // Const because the const queries are logged too, which is why the members it touches are
    // mutable. A call with peer "a" is stored as "closePeer(a)", one without arguments as
    // "initialize()".
    void record(const char* name, const QStringList& args = {}) const
    {
        QMutexLocker lock(&mutex);
        calls << QString::fromLatin1(name) + QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')');
        // Added under the same lock as the call text, so the two lists grow in step. A thread
        // without an object name gives an empty string.
        threadNames << QThread::currentThread()->objectName();
    }

    mutable QMutex mutex;
    mutable QStringList calls;
    mutable QStringList threadNames;
    QList<QByteArray> sent;
};
