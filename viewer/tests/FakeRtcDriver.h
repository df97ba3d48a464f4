/*
 * Gives tests a driver with no network behind it. Most calls append their name and arguments to
 * the one calls list, which thus keeps their order, while stanzas are stored whole in answers and
 * messages. No method emits a signal, so a test has to raise each one it needs.
 */
#pragma once

#include "viewer/xmpp/RtcIq.h"
#include "viewer/common/WebRtcTypes.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QStringList>

// A stand-in for the WebRTC plug-in driver: records what the rtc extension
// asks of it and lets the test raise the driver's signals.
class FakeRtcDriver : public QObject
{
    Q_OBJECT

public:
    QStringList calls;
    QList<RtcIq> answers;
    QList<RtcIq> messages;
    // The value handleRtcAnswer() returns; false plays a driver that declines the answer. The
    // stanza is recorded either way.
    bool consumeAnswers = true;
    WebRtcLoggingData loggingData;
    // Optional and not owned: the destructor writes true through it, so the bool must outlive this
    // object. It shows a test that the driver really was deleted.
    bool* destroyedFlag = nullptr;

    ~FakeRtcDriver() override
    {
        if (destroyedFlag)
            *destroyedFlag = true;
    }

    // Q_INVOKABLE makes these methods callable by name through QMetaObject::invokeMethod, also
    // queued to another thread. Such a call finds them by name and parameter types, so changing
    // either breaks it only at run time.
    Q_INVOKABLE void start() { calls << QStringLiteral("start"); }
    Q_INVOKABLE void stop() { calls << QStringLiteral("stop"); }
    Q_INVOKABLE void setLoggingData(WebRtcLoggingData data)
    {
        loggingData = data;
        calls << QStringLiteral("setLoggingData");
    }
    Q_INVOKABLE void setPeer(QString peer) { calls << QStringLiteral("setPeer ") + peer; }
    Q_INVOKABLE bool setUser(QString jid)
    {
        calls << QStringLiteral("setUser ") + jid;
        return true;
    }
    Q_INVOKABLE void startChannelConnection() { calls << QStringLiteral("startChannelConnection"); }
    Q_INVOKABLE void sendPing(QString jid, int timeout)
    {
        calls << QStringLiteral("sendPing %1 %2").arg(jid).arg(timeout);
    }
    // Reports busy for every jid and leaves no entry in calls.
    Q_INVOKABLE bool isChannelBusy(QString) { return true; }
    Q_INVOKABLE void startClientOnPeer(QHostAddress address, ushort port)
    {
        calls << QStringLiteral("startClientOnPeer %1:%2").arg(address.toString()).arg(port);
    }
    Q_INVOKABLE bool handleRtcAnswer(QString id, RtcIq iq)
    {
        calls << QStringLiteral("handleRtcAnswer ") + id;
        answers << iq;
        return consumeAnswers;
    }

public slots:
    // Adds nothing to calls, so the place of a message among the other calls is not known.
    void onRtcMessage(RtcIq iq) { messages << iq; }
    void onHandshakeApproved(RtcIq iq) { calls << QStringLiteral("approved ") + iq.from(); }
    void onHandshakeRejected(RtcIq iq, QString reason)
    {
        // The two-argument arg() fills both markers in one pass, so a "%2" inside the sender's
        // address is left as it is.
        calls << QStringLiteral("rejected %1 %2").arg(iq.from(), reason);
    }
    void onEnableDebugLogs(bool) {}

signals:
    void handshakeRequest(RtcIq iq);
    void sendRtcMessage(RtcIq iq);
    void error(QString text);
    void channelPayloadReceived(QByteArray payload);
    void channelPayloadReceivedRfbData(QByteArray payload);
    void statsNotify(QJsonObject stats);
    void channelConnected(QString jid, QString label);
    void channelDisconnected(QString jid, QString label);
    void channelClosed(QString jid);
    void pingReplyReceived(QString jid, XmppPingCheckResult result);
    void pingTimeout(QString jid, XmppPingCheckResult result);
    void pingError(QString jid, XmppPingCheckResult result);
    void closeAll();
};
