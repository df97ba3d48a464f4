#pragma once

#include "foundation/settings/groups/XmppSettings.h"
#include "viewer/rfb/ConnectionState.h"
#include "viewer/rfb/RfbDamage.h"
#include "viewer/rfb/DecoderFactory.h"
#include "viewer/rfb/RfbReceiveBuffer.h"
#include "viewer/rfb/RfbTransport.h"
#include "viewer/rfb/RfbTypes.h"
#include "viewer/rfb/TightDecoder.h"

#include <QByteArray>
#include <QDateTime>
#include <QMutex>
#include <QObject>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace FenViewer {

// The device a viewer link names.
struct ConnectData {
    QString jid;
    QString domain;
    QString company;
    QString errorText = QStringLiteral(" ");
};

class PseudoDecoder;
class RectDecodeQueue;
class RfbPixelBuffer;

// The viewer's RFB client. Lives on "rfb_handler_thread": server bytes come in
// through slotReceiveFromVncServer, client messages leave through
// signalSendRfbData, updates are decoded into the screen's pixel buffer.
class RfbHandler : public QObject
{
    Q_OBJECT
public:
    enum RfbState { Start = 0, Handshake, Authenticate, ClientInit, StreamingRequest, Streaming, Connecting };
    Q_ENUM(RfbState)
    enum MessageStatus { AwaitingMessage = 0, InProgress = 1, Failed = 2 };

    // The buffer belongs to the caller (the screen); without one the handler
    // keeps a buffer of its own.
    explicit RfbHandler(RfbPixelBuffer* buffer = nullptr);
    ~RfbHandler() override;

    bool init() { return true; }

    RfbState rfbState() const { return mRfbState; }
    MessageStatus messageStatus() const { return mMessageStatus; }
    const RfbServerSettings& serverSettings() const { return mServerSettings; }
    RfbPixelBuffer* pixelBuffer() const { return mPixelBuffer; }
    bool isExtendedProtocol() const { return mExtendedProtocol.load(); }
    bool hasFailed() const { return mSessionFailed; }

    void setFenServerProtocol(int protocol);
    void updateDesktopSize(int width, int height);

    // Remote displays and the viewport; the getters are called from the GUI thread.
    int getDisplaysCount() const;
    ViewportState getViewportState() const;
    QVector<DisplayInfo> displays() const;
    void setViewPortToDisplay(int displayNumber);
    void switchToNextDisplay();
    void sendSetViewModeRequest(RfbViewModeType mode, int parameter1, int parameter2);
    void resetViewportStateToDefault();
    void stateSendEnumDisplaysRequest();

    void sendMessageToVncServer(const QByteArray& message);
    // Feeds server bytes without a QByteArray copy (same as the slot).
    void receive(const char* bytes, size_t size);
    // Threads that decode rectangles beside the handler's own (-1: what the
    // machine offers, 0: everything on the handler thread); applies to the
    // decoders of the next streaming set-up.
    void setDecodeWorkers(int workers) { mDecodeWorkers = workers; }
    // Which JPEG rectangles go to those threads (TightDecoder::setJpegPooling);
    // applies likewise.
    void setJpegPooling(int64_t rectPixels) { mPooledRectPixels = rectPixels; }

    static QString RfbStateToString(int state);
    static bool isRfbProtocolMessageCorrect(const uint8_t* bytes);
    static bool isEncoderSupported(int encoding);
    static bool isPseudoEncoder(int encoding);
    static RfbServerSettings readRfbServerSettings(const uint8_t* serverInit);

    // ---- connection side ----
    static ConnectData parseLumov(const QString& link);
    static constexpr int kMaxChannelPiece = 16384;
    RfbTransport* transport() const { return mXmppClient; }
    const ConnectData& connectData() const { return mConnectData; }
    QString userName() const { return mUserName; }
    qint64 currentServerTimeout() const { return mCurrentServerTimeout; }
    QDateTime lastUpdateTime() const { return mLastUpdateTime; }
    // Tests shorten the limits and the delays, and give their own clock.
    void setServerTimeouts(qint64 normal, qint64 extended);
    void setPeerCheckReportDelay(int ms) { mPeerCheckReportDelay = ms; }
    void setStatsRetryDelay(int ms) { mStatsRetryDelay = ms; }
    // The port the device's agent connects its RFB server from (tests).
    void setPeerRfbPort(quint16 port) { mPeerRfbPort = port; }
    void setClock(std::function<QDateTime()> clock) { mClock = std::move(clock); }
    // The transport made at the next start instead of the process-wide factory.
    void setTransportFactory(RfbTransportFactory factory) { mTransportFactory = std::move(factory); }

signals:
    void signalCheckState();
    void signalSendRfbInitData(FenViewer::RfbServerSettings settings);
    void signalUpdateRfbData(FenViewer::RfbServerSettings settings);
    void signalPauseDisplaying(bool pause);
    void signalDesktopSizeChanged(int w, int h);
    void signalSetClipboardText(const QString& text);
    void signalImageUpdated();
    void signalPauseStreaming();
    void signalCloseChannelConnection();
    void signalViewPortStateChanged();
    void signalDisplaysEnumerated();
    // Transport seam: one complete client message for the server.
    void signalSendRfbData(const QByteArray& message);
    // The session cannot go on (refused handshake, unusable server init, a
    // rectangle whose end cannot be found).
    void signalProtocolError(const QString& text);
    // A framebuffer update was decoded completely.
    void signalUpdateCompleted();

    void signalHandlerStarted();
    void signalHandlerStoped();
    void signalConnectionStateChanged(FenViewer::ConnectionState state, QString message);
    void signalConnectionError(QString text);
    // Signing in to the XMPP server failed (after the Error state it caused).
    void signalXmppConnectionFailed();
    void signalReConnect();
    void signalCloseAll();

public slots:
    void slotReceiveFromVncServer(const QByteArray& data);
    void slotCheckState();
    void slotSendMessageToVncServer(const QByteArray& message);
    void slotUpdateEncoderOptions();
    void slotUpdatePixelFormat();
    void slotPauseStreaming();
    void slotDesktopSizeChanged(int w, int h);
    void slotSetPseudoEncoding(FenViewer::RfbPseudoEncoding encoding);
    void slotSetViewPortToDisplay(int displayNumber);
    void slotSwitchToNextDisplay();
    // The data channel went away: the next bytes start a new handshake.
    void slotChannelDisconnected();
    // The handler thread finished: decoders and buffered bytes go.
    void slotFinishHandler();

    void slotStartHandler();
    bool slotConnectToServer(QString lumovJid, QString token, QString turnCredential,
                             const settings::XmppOptions& xmppOptions);
    void slotCheckClient();
    void slotXmppConnectionFailed(QString reason);
    void slotClientVerified(QString jid, XmppPingCheckResult status);
    void slotWebRtcError(QString message);
    void slotChannelConnected();
    void slotStatsNotify(QJsonObject stats);
    void slotCheckServerTimeout();
    void slotVeskUserNameChanged(QString userName);
    void slotConnectionStateChanged(FenViewer::ConnectionState, QString) {}

private:
    bool runStep();
    bool stateProtocolVersion();
    bool stateSecurityTypes();
    bool stateSecurityResult();
    bool stateServerInit();
    bool stateStreamingSetup();
    bool stateOperateServerMessage();
    bool serverFramebufferUpdateMessage();
    bool serverSetColourMapEntriesMessage();
    bool serverBellMessage();
    bool serverServerCutTextMessage();
    bool serverDisplaysResultMessage();
    bool serverSetViewModeReplyMessage();
    bool invalidMessage();
    bool handshakeHasBytes(size_t minimum);
    void consumeMessage(size_t bytes);
    void sendClientInit();
    void refuse(const QString& text);
    void fatal(const QString& text);
    void streamLost(const QString& text);
    bool readRefusal(size_t offset, const QString& what);
    void finishUpdate();
    void resetSilenceLimit();
    void startWebRtcConnection();
    void reportConnectionState(ConnectionState state, const QString& message);
    QDateTime now() const { return mClock ? mClock() : QDateTime::currentDateTimeUtc(); }
    void setDisplayPaused(bool paused);

    void setRfbState(RfbState state);
    void stateSetEncoder();
    void stateSendPixelFormat();
    void stateSendStreamingRequest(bool incremental);
    void sendNewEncoderOptions();
    void updatePixelBuffer();
    void applyPixelFormatSetting();
    bool reinitDecoders(const char* failureText);
    void flushDecoders();

    RfbState mRfbState = Start;
    RfbReceiveBuffer mReceivedData;
    uint64_t mSkipBytes = 0; // bytes of an oversized message still to drop
    RfbServerSettings mServerSettings;
    // Outlives the decoders, which wait there for their rectangles.
    std::unique_ptr<RectDecodeQueue> mDecodeQueue;
    DecoderFactory mDecoderFactory;
    // Decoder of the update's previous rectangle, which draws what it held
    // back before another decoder draws.
    DecoderInterface* mLastDecoder = nullptr;
    QVector<int32_t> mDecoderIds;
    std::unique_ptr<PseudoDecoder> mPseudoDecoder;
    MessageStatus mMessageStatus = AwaitingMessage;
    uint8_t mMessageType = 0;
    uint64_t mRectsDone = 0;
    uint16_t mRectsTotal = 0;
    RfbRect mCurrentRect;
    // The current update's rectangles, handed to the screen when it is drawn.
    std::vector<RfbDamage::Area> mUpdateAreas;
    std::unique_ptr<RfbPixelBuffer> mOwnBuffer;
    RfbPixelBuffer* mPixelBuffer = nullptr;
    bool mIsThereNewSize = false;
    bool mPixelFormatChanged = false;
    int mServerProtocol = 0;
    int mAnsweredMinor = 8;
    std::atomic_bool mExtendedProtocol {false};
    bool mSessionFailed = false;
    bool mChecking = false;
    int mDecodeWorkers = -1;
    int64_t mPooledRectPixels = TightDecoder::kPooledRectPixels;

    QDateTime mLastUpdateTime;
    qint64 mServerTimeout = 5000;
    qint64 mServerTimeoutExtended = 7500;
    qint64 mCurrentServerTimeout = 5000;
    // The screen is told to resume only after it was paused, not per update.
    bool mDisplayPaused = true;

    RfbTransport* mXmppClient = nullptr;
    RfbTransportFactory mTransportFactory;
    ConnectData mConnectData;
    QString mUserName;
    int mPeerCheckReportDelay = 3600;
    int mStatsRetryDelay = 100;
    quint16 mPeerRfbPort = 5910;
    std::function<QDateTime()> mClock;

    mutable QMutex mViewportMutex {QMutex::Recursive};
    QVector<DisplayInfo> mDisplays;
    ViewportState mViewportState;
};

} // namespace FenViewer
