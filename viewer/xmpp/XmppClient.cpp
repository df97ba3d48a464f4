/*
 * Drives sign-in and the WebRTC channel over one QXmppClient, one connect attempt and one rtc
 * extension, all made in build(). The flag signingIn ties the events together: connectToServer
 * raises it, and the connected event, a failure report or disconnectFromServer lowers it, so one
 * attempt gives at most one xmppConnectionFailed. Channel calls go to the extension with the
 * stored peerJid and channelLabel. connectToServer must therefore run before setPeer gets a bare
 * name, because it sets the suffix, and the label is known once the channel has connected.
 */
#include "viewer/xmpp/XmppClient.h"

#include "foundation/logs/Logs.h"
#include "signalling/stanzas/RtcCommands.h"
#include "viewer/common/ViewerSettingsStore.h"
#include "signalling/stanzas/SecretRedaction.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QXmppConfiguration.h>
#include <QXmppPresence.h>

Q_LOGGING_CATEGORY(XMPP_CATEGORY, "xmpp", QtDebugMsg)

const QString XmppClient::NotConnectedText = QStringLiteral("Not connected to XMPP server");

namespace {

const QString WebRtcLogFile = QStringLiteral("LumoViewer.remoting.log");
constexpr quint16 DefaultPort = 443;

// Ends the event loop from the GUI thread whatever thread asks.
void exitApplication(int code)
{
    // Queued even when the caller is already on the application's thread, so the caller's function
    // finishes first. Without an application object the request is dropped.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}

WebRtcLoggingData loggingDataFromSettings()
{
    WebRtcLoggingData data;
    data.valid = true;
    data.enabled = app::store::value(app::store::DEBUG_ENABLED, false).toBool();
    data.level = app::store::value(app::store::DEBUG_WEBRTC_LOG_LEVEL, 5).toInt();
    data.logFilePath = logs::generatePathToLogFile(WebRtcLogFile);
    return data;
}

} // namespace

XmppClient::XmppClient(const ChannelOptions& options)
{
    build(nullptr, options);
}

XmppClient::XmppClient(QObject* driver, const ChannelOptions& options)
{
    build(driver, options);
}

void XmppClient::build(QObject* driver, const ChannelOptions& options)
{
    client = std::make_unique<QXmppClient>();
    // The attempt gets a callback instead of a copy of the flag, so it sees the value of signingIn
    // at the moment it asks.
    attempt = std::make_unique<XmppConnectAttempt>(client.get(), [this] { return signingIn; });
    const WebRtcLoggingData logging = loggingDataFromSettings();
    // A null driver takes the constructor without one, so passing null gives the same extension as
    // the public constructor that has no driver parameter.
    extension = driver ? new WebRtcExtention(logging, driver) : new WebRtcExtention(logging);

    connect(extension, &WebRtcExtention::error, this, &XmppClient::onWebRtcError);
    connect(extension, &WebRtcExtention::statsNotify, this, &XmppClient::statsNotify);
    connect(extension, &WebRtcExtention::channelPayloadReceivedRfbData, this,
            &XmppClient::channelPayloadReceivedRfbData);
    connect(extension, &WebRtcExtention::peerCheckSuccess, this, &XmppClient::peerCheckSuccess);
    connect(extension, &WebRtcExtention::closeAll, this, &XmppClient::closeAll);
    connect(extension, &WebRtcExtention::channelConnected, this, &XmppClient::onChannelConnected);
    connect(extension, &WebRtcExtention::channelDisconnected, this, [this] { emit channelDisconnected(); });

    setProtocolVersion(options.protocolVersion);
    setStressTestMode(options.stress);

    connect(client.get(), &QXmppClient::logMessage, this, &XmppClient::onXmppLogMessage);
    connect(client.get(), &QXmppClient::connected, this, &XmppClient::onLibraryConnected);
    connect(client.get(), &QXmppClient::disconnected, this, &XmppClient::onLibraryDisconnected);
    connect(client.get(), &QXmppClient::error, this, &XmppClient::onXmppError);
    connect(attempt->guard(), &XmppSignInGuard::signInRefused, this,
            [this](const QString& reason) { reportNotConnected(reason); });
    client->logger()->setLoggingType(QXmppLogger::SignalLogging);
    // From here on the library's client owns the extension, which is why the member is a plain
    // pointer.
    client->addExtension(extension);
    extension->setTurnParams(app::store::defaultIceServers());
}

XmppClient::~XmppClient()
{
    if (client) {
        // The client's signals are cut first; otherwise the disconnect below could reach
        // onLibraryDisconnected and emit signals from an object that is being destroyed.
        client->disconnect(this);
        client->disconnectFromServer();
        // The library deletes the extension, which stops the plug-in driver.
        client->removeExtension(extension);
        extension = nullptr;
        client.reset();
    }
}

void XmppClient::setProtocolVersion(ProtocolVersion version)
{
    const unsigned number = static_cast<uint8_t>(version);
    if (number > MAX_PROTOCOL_VERSION) {
        qCritical().noquote() << QStringLiteral("Protocol version not supported: %1 Max :%2")
                                     .arg(number)
                                     .arg(MAX_PROTOCOL_VERSION);
        // Exit code 1 stands for an unsupported protocol version, while onWebRtcError uses 2 for a
        // plug-in error.
        exitApplication(1);
    }
    protocolVersion = version;
    extension->setProtocolVersion(version);
}

void XmppClient::setStressTestMode(bool enabled)
{
    stressTestMode = enabled;
    extension->setStressTestMode(enabled);
}

QXmppConfiguration XmppClient::makeConfiguration(const ServerInfo& info)
{
    QXmppConfiguration config;
    // Without a host the name is derived from the domain: example.org gives xmpp.example.org. The
    // login joins user and company, so ann and acme give ann.acme.
    config.setHost(info.host.isEmpty() ? QStringLiteral("xmpp.") + info.domain : info.host);
    config.setDomain(info.domain);
    config.setUser(info.user + QLatin1Char('.') + info.company);
    config.setPassword(info.password.isEmpty() ? app::store::defaultXmppPassword() : info.password);
    // Port 0 counts as not given and becomes 443.
    config.setPort(info.port == 0 ? DefaultPort : info.port);
    config.setNetworkProxy(info.proxy);
    // Only modes 0 to 2 are passed on; otherwise the library keeps its default. The unsigned cast
    // lets one comparison cover negative values too, since -1 becomes 4294967295.
    if (static_cast<quint32>(info.streamSecurityMode) <= 2)
        config.setStreamSecurityMode(static_cast<QXmppConfiguration::StreamSecurityMode>(info.streamSecurityMode));
    // Certificate errors end the connection; they are never ignored.
    config.setIgnoreSslErrors(false);
    // The session restarts a lost connection itself.
    config.setAutoReconnectionEnabled(false);
    return config;
}

bool XmppClient::connectToServer(const ServerInfo& info)
{
    jidSuffix = QLatin1Char('.') + info.company + QLatin1Char('@') + info.domain;
    const QXmppConfiguration config = makeConfiguration(info);
    qDebug().noquote() << "Xmpp connect: " + signalling::redaction::maskJidTokens(config.user() + QLatin1Char('@') + info.domain);
    // Raised before the start, because an error reported during start() would otherwise find the
    // flag down and be dropped by reportNotConnected.
    signingIn = true;
    attempt->start(config, info.useDirectConnectionFallback);
    // True means that the attempt was started; its outcome arrives as xmppConnected or
    // xmppConnectionFailed.
    return true;
}

bool XmppClient::disconnectFromServer()
{
    extension->stopChannelConnection(peerJid);
    // Lowered before disconnecting, so that a wanted disconnect during sign-in is not reported as
    // a failed one. xmppDisconnected is still emitted when the library reports it.
    signingIn = false;
    client->disconnectFromServer();
    return true;
}

bool XmppClient::isConnected() const
{
    return client->isConnected();
}

bool XmppClient::setTurnCredential(const QString& turnParams)
{
    // An empty value is refused and leaves the parameters set earlier in force, at first the
    // default ICE servers from build().
    if (turnParams.isEmpty())
        return false;
    extension->setTurnParams(turnParams);
    return true;
}

bool XmppClient::setPeer(QString peer)
{
    peerJid = peer.contains(QLatin1Char('@')) ? peer : peer + jidSuffix;
    extension->setPeer(peerJid);
    return true;
}

bool XmppClient::startChannelConnection(const QString& peer)
{
    setPeer(peer);
    return extension->startChannelConnection();
}

void XmppClient::stopChannelConnection()
{
    if (!peerJid.isEmpty())
        extension->stopChannelConnection(peerJid);
}

bool XmppClient::isChannelConnected() const
{
    return extension && extension->isChannelConnected(peerJid, channelLabel);
}

void XmppClient::sendChannelPayload(const QByteArray& payload, DataSourceType type)
{
    extension->onSendChannelPayload(peerJid, channelLabel, payload, type);
}

void XmppClient::getStats()
{
    extension->getStats(peerJid);
}

void XmppClient::startClientOnPeer(QHostAddress address, quint16 port)
{
    extension->startClientOnPeer(address, port);
}

void XmppClient::startVerification(QString jid)
{
    extension->verifyPeer(jid);
}

void XmppClient::slotVeskUserNameChanged(QString name)
{
    userName = name;
    extension->setUserName(name);
}

void XmppClient::onChannelConnected(QString, QString label)
{
    // Stored before the signal goes out, since a receiver may send at once and sendChannelPayload
    // needs the label. It is kept when the channel goes down; isChannelConnected asks the
    // extension for the real state.
    channelLabel = label;
    emit channelConnected();
}

void XmppClient::onLibraryConnected()
{
    signingIn = false;
    emit xmppConnected();
}

void XmppClient::onLibraryDisconnected()
{
    // A connection lost during sign-in gives xmppConnectionFailed first and then xmppDisconnected;
    // after a completed sign-in only the latter is emitted.
    reportNotConnected();
    emit xmppDisconnected();
}

void XmppClient::onXmppError(QXmppClient::Error error)
{
    qDebug().noquote() << QStringLiteral("Connection error: %1").arg(int(error));
    // When the attempt takes up the error with a retry, signingIn stays raised and nothing is
    // reported yet. An error after sign-in is logged, but reportNotConnected ignores it.
    if (signingIn && attempt->retryOnError(error))
        return;
    reportNotConnected();
}

void XmppClient::reportNotConnected(const QString& text)
{
    // A refused login or an unreachable server must not leave the session
    // waiting for a connection that will not come.
    if (!signingIn)
        return;
    // Lowered before the signal, so that a receiver may call connectToServer right away without
    // its new flag being overwritten, and a disconnect that follows adds no second report.
    signingIn = false;
    qWarning().noquote() << NotConnectedText;
    emit xmppConnectionFailed(text);
}

void XmppClient::onWebRtcError(QString text)
{
    if (text == rtc::PLUGIN_ERROR) {
        exitApplication(2);
        return;
    }
    emit webRtcError(text);
}

void XmppClient::onXmppLogMessage(QXmppLogger::MessageType type, const QString& text)
{
    const QString bullet = QString(QChar(0x2022));
    switch (type) {
    case QXmppLogger::ReceivedMessage:
        qCDebug(XMPP_CATEGORY) << bullet + QStringLiteral(" <<< ") + bullet + QLatin1Char(' ')
                + signalling::redaction::stanzaTextForLog(text);
        break;
    case QXmppLogger::SentMessage:
        qCDebug(XMPP_CATEGORY) << bullet + QStringLiteral(" >>> ") + bullet + QLatin1Char(' ')
                + signalling::redaction::stanzaTextForLog(text);
        break;
    default:
        // The other message types are not treated as stanzas, so they skip the XML step and get
        // only the token masking.
        qCDebug(XMPP_CATEGORY) << bullet + QLatin1Char(' ') + signalling::redaction::maskJidTokens(text);
        break;
    }
}
