#pragma once

// What the rtc extension expects of the WebRTC plug-in driver object. The
// extension connects to the signals and calls the invokable members by these
// names; the driver moves calls that arrive from other threads onto its own.
//
// Invokable members (direct calls):
//   void start(); void stop();
//   void setLoggingData(WebRtcLoggingData);
//   void setProtocolVersion(ProtocolVersion); void setStressTestMode(bool);
//   void setPeer(QString); bool setUser(QString); bool setUserName(QString);
//   void setTurnParams(QString); void startChannelConnection();
//   void stopChannelConnection(QString); void startClientOnPeer(QHostAddress, ushort);
//   void getStats(QString); bool isChannelConnected(QString, QString);
//   bool isChannelBusy(QString); void setChannelEnabled(bool);
//   bool sendChannelPayload(QString, QString, QByteArray, DataSourceType);
//   void sendPing(QString, int); bool handleRtcAnswer(QString, RtcIq);
// Slots: onRtcMessage(RtcIq), onHandshakeApproved(RtcIq),
//   onHandshakeRejected(RtcIq, QString), onEnableDebugLogs(bool).
// Signals: handshakeRequest(RtcIq), sendRtcMessage(RtcIq), error(QString),
//   channelPayloadReceived(QByteArray), channelPayloadReceivedRfbData(QByteArray),
//   statsNotify(QJsonObject), channelConnected(QString, QString),
//   channelDisconnected(QString, QString), channelClosed(QString),
//   pingReplyReceived(QString, XmppPingCheckResult),
//   pingTimeout(QString, XmppPingCheckResult), pingError(QString, XmppPingCheckResult),
//   closeAll().
