#pragma once

#include "viewer/xmpp/RtcIq.h"
#include "viewer/common/WebRtcTypes.h"

#include <QDebug>
#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QXmppClientExtension.h>

#include <cstdint>
#include <functional>

class QDomNode;

// Defined with the plug-in driver; only passed through here.
enum class ProtocolVersion : uint8_t;
enum class DataSourceType : uint8_t;

// Joins the viewer's XMPP client to the WebRTC plug-in driver: takes the rtc
// IQs of the stream and hands them to the driver, sends the driver's rtc IQs
// and remembers the ids of its requests so that the answers find their way
// back, keeps handshake requests until they are approved or rejected, and
// forwards the channel operations to the driver.
//
// The driver is a QObject living on its own thread; it is reached by the names
// of its invokable members and signals (see RtcDriverContract.h), so that the
// extension does not depend on how the driver is built.
class WebRtcExtention : public QXmppClientExtension
{
    Q_OBJECT

public:
    using DriverFactory = std::function<QObject*()>;

    // The factory that makes the driver of every new extension.
    static void setDriverFactory(DriverFactory factory);

    explicit WebRtcExtention(const WebRtcLoggingData& loggingData);
    // Takes ownership of the given driver (which may be null).
    WebRtcExtention(const WebRtcLoggingData& loggingData, QObject* driver);
    ~WebRtcExtention() override;

    bool handleStanza(const QDomElement& element) override;

    void setProtocolVersion(ProtocolVersion version);
    void setStressTestMode(bool enabled);
    void setPeer(QString peer);
    void setJid(QString jid);
    void setUserName(QString userName);
    void setTurnParams(QString turnParams);
    bool startChannelConnection();
    void stopChannelConnection(QString peer);
    void startClientOnPeer(QHostAddress address, quint16 port);
    void getStats(const QString& peer);
    bool isChannelConnected(QString peer, QString label) const;
    bool isChannelBusy(const QString& peer) const;
    void setChannelEnabled(bool enabled);
    void verifyPeer(QString jid);
    void setWebRtcLoggingData(const QString& path, bool enabled, int level);

    // Stanza ids of requests sent and not yet answered.
    QSet<QString> pendingRequests() const;
    QObject* driverObject() const { return driver; }

    static constexpr int PeerCheckTimeoutMs = 150000;

public slots:
    void onEnableDebugLogs(bool enabled);
    void onSendChannelPayload(QString peer, QString label, QByteArray payload, DataSourceType type);
    void onSendRtcMessage(RtcIq iq);
    void onPingCheckSuccess(QString jid, XmppPingCheckResult result);
    void onPingCheckError(QString jid, XmppPingCheckResult result);
    void slError(QString text);
    void onHandshakeApproved(QString token);
    void onHandshakeRejected(QString token, QString reason);

signals:
    void sessionStarted(QString jid, QString token, QString user, QString host);
    void sessionStopped(QString jid);
    void handshakeApproved(RtcIq iq);
    void handshakeRejected(RtcIq iq, QString reason);
    void rtcMessage(RtcIq iq);
    void channelPayloadReceived(QByteArray payload);
    void channelPayloadReceivedRfbData(QByteArray payload);
    void error(QString text);
    void channelConnected(QString jid, QString label);
    void channelDisconnected(QString jid, QString label);
    void peerCheckSuccess(QString jid, XmppPingCheckResult result);
    void statsNotify(QJsonObject stats);
    void closeAll();

private slots:
    void onHandshakeRequest(RtcIq iq);
    RtcIq releaseHandshakeRequest(QString token);
    void onChannelClosed(QString jid);

private:
    void connectDriver();
    bool isConnected() const;

    // An answer retires its request only when it comes from the JID the
    // request went to: anyone who knows the viewer's JID can send results.
    bool answersPendingRequest(const QString& id, const QString& from) const;

    // Requests sent and not yet answered: stanza id to the JID asked.
    QHash<QString, QString> pendingRequestIds;
    QObject* driver = nullptr;
    QList<RtcIq> handshakeRequests;
};

// The node's XML, indented by 2, as one text.
QDebug operator<<(QDebug debug, const QDomNode& node);
