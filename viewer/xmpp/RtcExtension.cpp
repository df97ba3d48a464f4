/*
 * Links the XMPP client with a WebRTC driver that is known only as a QObject. Incoming stanzas
 * enter at handleStanza(), which offers answers to the driver directly and passes other rtc
 * messages on by signal; the driver's own messages leave through onSendRtcMessage(), which notes
 * the requests that await an answer. A peer's handshake is held in handshakeRequests until
 * onHandshakeApproved() or onHandshakeRejected() names its token. The remaining operations are
 * calls to the driver by method name and do nothing without a driver.
 */
#include "viewer/xmpp/RtcExtension.h"

#include "foundation/common/BareJid.h"
#include "signalling/stanzas/QadCommandNames.h"

#include <QDomElement>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QTextStream>
#include <QXmppClient.h>
#include <QXmppUtils.h>

Q_LOGGING_CATEGORY(lcRtcExtension, "viewer.xmpp.rtc")

namespace {

// A function-local static is built on first use, so a factory can be set even during another
// file's static initialisation.
WebRtcExtention::DriverFactory& driverFactory()
{
    static WebRtcExtention::DriverFactory factory;
    return factory;
}

QObject* makeDriver()
{
    const auto& factory = driverFactory();
    return factory ? factory() : nullptr;
}

// The success result is dropped here, so releaseHandshakeRequest() has to check for an empty token
// itself.
QString tokenOfSender(const RtcIq& iq)
{
    QString token;
    ExtractTokenFromLumovUsername(QXmppUtils::jidToUser(iq.from()), token);
    return token;
}

} // namespace

// Has to run before an extension is built with the one-argument constructor, which asks for the
// driver just once; an extension built earlier stays without one.
void WebRtcExtention::setDriverFactory(DriverFactory factory)
{
    driverFactory() = std::move(factory);
}

WebRtcExtention::WebRtcExtention(const WebRtcLoggingData& loggingData)
    : WebRtcExtention(loggingData, makeDriver())
{
}

// Takes ownership of the driver, which the destructor deletes. A null driver is allowed and leaves
// an object whose driver operations do nothing.
WebRtcExtention::WebRtcExtention(const WebRtcLoggingData& loggingData, QObject* driverObject)
    : driver(driverObject)
{
    // Connections made by signature and calls queued between threads find argument types by name
    // at run time, so these must be registered before connectDriver().
    qRegisterMetaType<RtcIq>("RtcIq");
    qRegisterMetaType<XmppPingCheckResult>("XmppPingCheckResult");
    qRegisterMetaType<WebRtcLoggingData>("WebRtcLoggingData");
    if (!driver)
        return;
    // Logging is set first so that it covers the start, and the signals are connected before
    // start() so that nothing emitted from there is lost.
    QMetaObject::invokeMethod(driver, "setLoggingData", Qt::DirectConnection,
                              Q_ARG(WebRtcLoggingData, loggingData));
    connectDriver();
    QMetaObject::invokeMethod(driver, "start", Qt::DirectConnection);
}

WebRtcExtention::~WebRtcExtention()
{
    qCDebug(lcRtcExtension) << "WebRtcExtention: ~";
    // Cuts the links from this object's signals, so whatever the driver emits while stopping, such
    // as closeAll, is no longer relayed to listeners.
    disconnect(this, nullptr, nullptr, nullptr);
    if (driver) {
        QMetaObject::invokeMethod(driver, "stop", Qt::DirectConnection);
        delete driver;
        driver = nullptr;
    }
}

// Signatures are text because the driver's class is not known here, so a mismatch shows up at run
// time, not when compiling. A change to a signal or slot of the driver has to be repeated in this
// table.
void WebRtcExtention::connectDriver()
{
    struct Link {
        const QObject* from;
        const char* signal;
        const QObject* to;
        const char* member;
    };
    const Link links[] = {
        {driver, SIGNAL(handshakeRequest(RtcIq)), this, SLOT(onHandshakeRequest(RtcIq))},
        {this, SIGNAL(handshakeApproved(RtcIq)), driver, SLOT(onHandshakeApproved(RtcIq))},
        {this, SIGNAL(handshakeRejected(RtcIq, QString)), driver, SLOT(onHandshakeRejected(RtcIq, QString))},
        {driver, SIGNAL(sendRtcMessage(RtcIq)), this, SLOT(onSendRtcMessage(RtcIq))},
        {this, SIGNAL(rtcMessage(RtcIq)), driver, SLOT(onRtcMessage(RtcIq))},
        {driver, SIGNAL(error(QString)), this, SIGNAL(error(QString))},
        {driver, SIGNAL(channelPayloadReceived(QByteArray)), this, SIGNAL(channelPayloadReceived(QByteArray))},
        {driver, SIGNAL(channelPayloadReceivedRfbData(QByteArray)), this,
         SIGNAL(channelPayloadReceivedRfbData(QByteArray))},
        {driver, SIGNAL(statsNotify(QJsonObject)), this, SIGNAL(statsNotify(QJsonObject))},
        {driver, SIGNAL(channelConnected(QString, QString)), this, SIGNAL(channelConnected(QString, QString))},
        {driver, SIGNAL(channelDisconnected(QString, QString)), this, SIGNAL(channelDisconnected(QString, QString))},
        {driver, SIGNAL(channelClosed(QString)), this, SLOT(onChannelClosed(QString))},
        {driver, SIGNAL(pingReplyReceived(QString, XmppPingCheckResult)), this,
         SLOT(onPingCheckSuccess(QString, XmppPingCheckResult))},
        {driver, SIGNAL(pingTimeout(QString, XmppPingCheckResult)), this,
         SLOT(onPingCheckError(QString, XmppPingCheckResult))},
        {driver, SIGNAL(pingError(QString, XmppPingCheckResult)), this,
         SLOT(onPingCheckError(QString, XmppPingCheckResult))},
        {driver, SIGNAL(closeAll()), this, SIGNAL(closeAll())},
    };
    for (const Link& link : links) {
        // A missing signal or slot costs just that one link: it is logged and the others are still
        // made.
        if (!connect(link.from, link.signal, link.to, link.member))
            qCWarning(lcRtcExtension) << "WebRtcExtention: driver lacks" << link.signal << link.member;
    }
}

bool WebRtcExtention::isConnected() const
{
    // The library offers the client only to a non-const extension.
    QXmppClient* owner = const_cast<WebRtcExtention*>(this)->client();
    // With no client there is no connection, so callers may use client() once this has returned
    // true.
    return owner && owner->isConnected();
}

// Returning true tells the client that the stanza is dealt with; false leaves it to other
// handlers. Requests from a peer are not checked against the pending list, as only an error or a
// result can answer something.
bool WebRtcExtention::handleStanza(const QDomElement& element)
{
    if (element.tagName() != QLatin1String("iq"))
        return false;
    const QString id = element.attribute(QStringLiteral("id"));
    const QString type = element.attribute(QStringLiteral("type"));
    const bool answer = type == QLatin1String("error") || type == QLatin1String("result");
    // Both id and sender must fit. If request 7 went to one peer, a result 7 from another is
    // refused before the driver sees it, and the entry stays for the real answer. A repeated
    // answer is refused too, since the first removed the entry.
    if (answer && !answersPendingRequest(id, element.attribute(QStringLiteral("from"))))
        return false;
    // Only an answer retires its request; a request of the peer's that
    // reuses the id does not.
    if (answer)
        pendingRequestIds.remove(id);

    if (answer && driver) {
        RtcIq iq;
        iq.parse(element);
        bool consumed = false;
        // The direct call finishes before the next line, which is what makes the return value
        // usable. If the method is missing, consumed stays false and the answer takes the general
        // route below.
        QMetaObject::invokeMethod(driver, "handleRtcAnswer", Qt::DirectConnection, Q_RETURN_ARG(bool, consumed),
                                  Q_ARG(QString, id), Q_ARG(RtcIq, iq));
        if (consumed)
            return true;
    }
    if (RtcIq::isRtcIq(element)) {
        RtcIq iq;
        iq.parse(element);
        // Reaches the driver's onRtcMessage through the link made in connectDriver(), and any
        // other listener as well.
        emit rtcMessage(iq);
        return true;
    }
    return false;
}

QSet<QString> WebRtcExtention::pendingRequests() const
{
    // The map leads from request id to the address asked; only the ids are given out.
    return QSet<QString>(pendingRequestIds.keyBegin(), pendingRequestIds.keyEnd());
}

bool WebRtcExtention::answersPendingRequest(const QString& id, const QString& from) const
{
    const auto request = pendingRequestIds.constFind(id);
    if (request == pendingRequestIds.constEnd())
        return false;
    // The resource has to match as well, so another device signed in to the same account does not
    // count as the one asked.
    const QString& asked = request.value();
    // The bare part of a JID is compared without letter case, the resource as it is.
    return common::sameBareJid(from, asked) && QXmppUtils::jidToResource(from) == QXmppUtils::jidToResource(asked);
}

void WebRtcExtention::onSendRtcMessage(RtcIq iq)
{
    // Without a connection the message is dropped, neither queued nor noted as pending.
    if (!isConnected())
        return;
    // Get and Set call for an answer, while Result and Error do not and would leave entries that
    // nothing retires. Noting the request before sending means the entry exists whenever the
    // answer comes.
    if (iq.type() == QXmppIq::Get || iq.type() == QXmppIq::Set)
        pendingRequestIds.insert(iq.id(), iq.to());
    client()->sendPacket(iq);
}

void WebRtcExtention::onPingCheckSuccess(QString jid, XmppPingCheckResult result)
{
    emit peerCheckSuccess(jid, result);
}

void WebRtcExtention::onPingCheckError(QString jid, XmppPingCheckResult result)
{
    emit peerCheckSuccess(jid, result);
}

void WebRtcExtention::slError(QString text)
{
    emit error(text);
}

void WebRtcExtention::onHandshakeRequest(RtcIq iq)
{
    QString token;
    // A sender whose name yields no token could not be found again later, so the request is
    // rejected at once with an empty reason and never stored.
    if (!ExtractTokenFromLumovUsername(QXmppUtils::jidToUser(iq.from()), token)) {
        emit handshakeRejected(iq, QString());
        return;
    }
    // A body that is not a JSON object gives an empty object, so user and host come out empty and
    // the session is still announced.
    const QJsonObject body = QJsonDocument::fromJson(iq.body().toUtf8()).object();
    const QString user = body.value(QadCommandNames::QAD_USERNAME_FIELD).toString();
    const QString host = body.value(QadCommandNames::QAD_HOST_FIELD).toString();
    // Stored before the signal, so a listener may approve or reject from within its sessionStarted
    // handler.
    handshakeRequests.append(iq);
    emit sessionStarted(iq.from(), token, user, host);
}

// Removes and returns the oldest request with this token. With tokens A, B, A waiting, releasing A
// takes the first and leaves B, A. If none fits, or the token is empty, the result is a default
// RtcIq.
RtcIq WebRtcExtention::releaseHandshakeRequest(QString token)
{
    for (int i = 0; i < handshakeRequests.size(); ++i) {
        if (tokenOfSender(handshakeRequests.at(i)) == token && !token.isEmpty())
            return handshakeRequests.takeAt(i);
    }
    return RtcIq();
}

void WebRtcExtention::onHandshakeApproved(QString token)
{
    emit handshakeApproved(releaseHandshakeRequest(token));
}

void WebRtcExtention::onHandshakeRejected(QString token, QString reason)
{
    emit handshakeRejected(releaseHandshakeRequest(token), reason);
}

void WebRtcExtention::onChannelClosed(QString jid)
{
    emit sessionStopped(jid);
}

// Operations handed to the driver.

void WebRtcExtention::setProtocolVersion(ProtocolVersion version)
{
    // The direct call runs in the caller's thread, and by the driver's contract the driver moves
    // the work to its own. Here and below, method name and argument types must match that
    // contract, since a mismatch is found only at run time.
    if (driver)
        QMetaObject::invokeMethod(driver, "setProtocolVersion", Qt::DirectConnection,
                                  Q_ARG(ProtocolVersion, version));
}

void WebRtcExtention::setStressTestMode(bool enabled)
{
    if (driver)
        QMetaObject::invokeMethod(driver, "setStressTestMode", Qt::DirectConnection, Q_ARG(bool, enabled));
}

void WebRtcExtention::setPeer(QString peer)
{
    if (driver)
        QMetaObject::invokeMethod(driver, "setPeer", Qt::DirectConnection, Q_ARG(QString, peer));
}

void WebRtcExtention::setJid(QString jid)
{
    if (!driver)
        return;
    bool done = false;
    // The driver's counterpart is named setUser, and its result is not passed on.
    QMetaObject::invokeMethod(driver, "setUser", Qt::DirectConnection, Q_RETURN_ARG(bool, done),
                              Q_ARG(QString, jid));
}

void WebRtcExtention::setUserName(QString userName)
{
    if (!driver)
        return;
    bool done = false;
    QMetaObject::invokeMethod(driver, "setUserName", Qt::DirectConnection, Q_RETURN_ARG(bool, done),
                              Q_ARG(QString, userName));
}

void WebRtcExtention::setTurnParams(QString turnParams)
{
    if (driver)
        QMetaObject::invokeMethod(driver, "setTurnParams", Qt::DirectConnection, Q_ARG(QString, turnParams));
}

// True means that the client was connected when asked, not that a channel is open; that is
// reported later by channelConnected.
bool WebRtcExtention::startChannelConnection()
{
    if (!isConnected())
        return false;
    // Handed over before each start, so the driver works under the address the client has now.
    setJid(client()->configuration().jid());
    if (driver)
        QMetaObject::invokeMethod(driver, "startChannelConnection", Qt::DirectConnection);
    return true;
}

void WebRtcExtention::stopChannelConnection(QString peer)
{
    qCDebug(lcRtcExtension) << "WebRtcExtention::stopChannelConnection()";
    if (driver)
        QMetaObject::invokeMethod(driver, "stopChannelConnection", Qt::DirectConnection, Q_ARG(QString, peer));
}

void WebRtcExtention::startClientOnPeer(QHostAddress address, quint16 port)
{
    // Q_ARG passes on the type name as written, so the port is given as ushort, as the contract
    // declares it, not as quint16.
    if (driver)
        QMetaObject::invokeMethod(driver, "startClientOnPeer", Qt::DirectConnection, Q_ARG(QHostAddress, address),
                                  Q_ARG(ushort, port));
}

void WebRtcExtention::getStats(const QString& peer)
{
    if (driver)
        QMetaObject::invokeMethod(driver, "getStats", Qt::DirectConnection, Q_ARG(QString, peer));
}

bool WebRtcExtention::isChannelConnected(QString peer, QString label) const
{
    // Remains false when there is no driver or the call cannot be made, so false does not prove
    // that a driver was asked.
    bool connected = false;
    if (driver)
        QMetaObject::invokeMethod(driver, "isChannelConnected", Qt::DirectConnection,
                                  Q_RETURN_ARG(bool, connected), Q_ARG(QString, peer), Q_ARG(QString, label));
    return connected;
}

bool WebRtcExtention::isChannelBusy(const QString& peer) const
{
    bool busy = false;
    if (driver)
        QMetaObject::invokeMethod(driver, "isChannelBusy", Qt::DirectConnection, Q_RETURN_ARG(bool, busy),
                                  Q_ARG(QString, peer));
    return busy;
}

void WebRtcExtention::setChannelEnabled(bool enabled)
{
    if (driver)
        QMetaObject::invokeMethod(driver, "setChannelEnabled", Qt::DirectConnection, Q_ARG(bool, enabled));
}

void WebRtcExtention::onEnableDebugLogs(bool enabled)
{
    if (driver)
        QMetaObject::invokeMethod(driver, "onEnableDebugLogs", Qt::DirectConnection, Q_ARG(bool, enabled));
}

void WebRtcExtention::onSendChannelPayload(QString peer, QString label, QByteArray payload, DataSourceType type)
{
    if (!driver)
        return;
    bool sent = false;
    // The result stays here; a caller is not told whether the payload was sent.
    QMetaObject::invokeMethod(driver, "sendChannelPayload", Qt::DirectConnection, Q_RETURN_ARG(bool, sent),
                              Q_ARG(QString, peer), Q_ARG(QString, label), Q_ARG(QByteArray, payload),
                              Q_ARG(DataSourceType, type));
}

void WebRtcExtention::verifyPeer(QString jid)
{
    // The outcome arrives later through the driver's pingReplyReceived, pingTimeout or pingError,
    // which connectDriver() links to onPingCheckSuccess() and onPingCheckError().
    if (driver)
        QMetaObject::invokeMethod(driver, "sendPing", Qt::DirectConnection, Q_ARG(QString, jid),
                                  Q_ARG(int, PeerCheckTimeoutMs));
}

// Goes to the same driver method as the constructor's logging data, so the settings can be changed
// while the driver runs.
void WebRtcExtention::setWebRtcLoggingData(const QString& path, bool enabled, int level)
{
    if (!driver)
        return;
    WebRtcLoggingData data;
    data.valid = true;
    data.enabled = enabled;
    data.level = level;
    data.logFilePath = path;
    QMetaObject::invokeMethod(driver, "setLoggingData", Qt::DirectConnection, Q_ARG(WebRtcLoggingData, data));
}

QDebug operator<<(QDebug debug, const QDomNode& node)
{
    QString text;
    QTextStream stream(&text);
    node.save(stream, 2);
    // Streamed as a C string because QDebug would put a QString in quotes and escape its line
    // breaks, spoiling the indented XML. Characters that the local encoding lacks are replaced.
    debug << text.toLocal8Bit().constData();
    return debug;
}
