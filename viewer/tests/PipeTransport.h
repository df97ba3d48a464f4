/*
 * Runs the transport interface over one file descriptor, so a test can place an RFB peer at the
 * other end. The set-up calls succeed at once and announce it through zero-delay timers, so their
 * signals come from the event loop after the call has returned. Reading begins with
 * startClientOnPeer(), while sendChannelPayload() writes straight to the same descriptor. The
 * descriptor is not closed here and stays the caller's.
 */
#pragma once

// The data channel of a viewer test: one end of a byte pipe to an RFB peer.
#include "viewer/rfb/RfbTransport.h"

#include <QJsonObject>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

namespace {

using FenViewer::RfbTransport;

// The data channel: the pipe to the peer. Sign-in, peer check and channel
// set-up answer at once; the statistics name a direct host pair.
class PipeTransport : public RfbTransport
{
public:
    explicit PipeTransport(int fd) : mFd(fd) {}
    bool isConnected() const override { return mConnected; }
    void disconnectFromServer() override { mConnected = false; }
    void setTurnCredential(const QString&) override {}
    bool connectToServer(const ServerInfo&) override
    {
        // The flag changes before the signal is raised, so a caller that asks isConnected() right
        // away already gets true.
        mConnected = true;
        QTimer::singleShot(0, this, [this] { emit xmppConnected(); });
        return true;
    }
    void startVerification(const QString& jid) override
    {
        QTimer::singleShot(0, this, [this, jid] { emit peerCheckSuccess(jid, PingOk); });
    }
    bool isChannelConnected() const override { return mChannel; }
    void startChannelConnection(const QString&) override
    {
        mChannel = true;
        QTimer::singleShot(0, this, [this] { emit channelConnected(); });
    }
    void getStats() override
    {
        const QJsonObject pair {{"googActiveConnection", true},
                                {"googReadable", true},
                                {"googWritable", true},
                                {"googLocalCandidateType", "host"},
                                {"googRemoteCandidateType", "host"}};
        QTimer::singleShot(0, this, [this, pair] { emit statsNotify(QJsonObject {{"googCandidatePair", pair}}); });
    }
    void startClientOnPeer(const QHostAddress&, quint16) override
    {
        // Nothing is read before this call; what the peer has written by then waits in the pipe.
        mNotifier = new QSocketNotifier(mFd, QSocketNotifier::Read, this);
        connect(mNotifier, &QSocketNotifier::activated, this, [this] {
            char chunk[65536];
            // One read takes at most 65536 bytes, and the notifier fires again while more is left,
            // so a long message arrives in several pieces.
            const ssize_t n = ::read(mFd, chunk, sizeof chunk);
            // At end of file the descriptor stays readable, and without switching the notifier off
            // the event loop would call this again and again.
            if (n > 0)
                emit channelPayloadReceivedRfbData(QByteArray(chunk, int(n)));
            else
                mNotifier->setEnabled(false);
        });
    }
    void sendChannelPayload(const QByteArray& bytes, DataSourceType) override
    {
        // write() may take only part of the data: if 4096 of 10000 bytes go out, the next round
        // starts at 4096 with 5904 left. An error ends the loop and the rest is not sent.
        for (int at = 0; at < bytes.size();) {
            const ssize_t n = ::write(mFd, bytes.constData() + at, size_t(bytes.size() - at));
            if (n <= 0)
                return;
            at += int(n);
        }
    }
    void stopChannelConnection() override { mChannel = false; }
    void slotVeskUserNameChanged(const QString&) override {}

private:
    int mFd;
    bool mConnected = false;
    bool mChannel = false;
    QSocketNotifier* mNotifier = nullptr;
};

} // namespace
