/*
 * Signs in to XMPP on a client of its own and joins the viewer's rtc code to a local VNC server.
 * start() checks the target and the plug-in file, builds and sets up the driver and the rtc
 * extension, and only then connects, so no request arrives half way through. An incoming rtc
 * request meets the Gate first, which names an admitted sender to the driver as a peer, and then
 * the extension. How signing in went is told later by signals.
 */
#include "testsupport/hostpeer/HostPeerScreen.h"

#include "signalling/client/QadXmppClientBase.h"
#include "signalling/jid/QadXmppConnectionInfo.h"
#include "signalling/jid/XmppClientTypes.h"
#include "testsupport/hostpeer/ScreenRelay.h"
#include "viewer/common/WebRtcTypes.h"
#include "viewer/webrtc/WebRtcHelper.h"
#include "viewer/webrtc/WebRtcPluginInterface.h"
#include "viewer/xmpp/RtcExtension.h"
#include "viewer/xmpp/RtcIq.h"

#include <QDir>
#include <QDomElement>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QThread>
#include <QXmppClientExtension.h>
#include <QXmppUtils.h>

namespace testsupport::hostpeer {

namespace {

// The built plug-in: the driver loads "webrtc/webrtc-plugin.so" from the
// current directory.
QString pluginFolder()
{
    return QStringLiteral(KV_BUILD_DIR "/bin");
}

// The plug-in's one instance, the driver's: loading the same library again
// hands out the instance that is already there.
QObject* loadedPlugin()
{
    // The loader may go out of scope: without an unload() call its library stays loaded, and so
    // does the instance handed out.
    QPluginLoader loader(pluginFolder() + QStringLiteral("/webrtc/webrtc-plugin.so"));
    return loader.instance();
}

} // namespace

// Sees every rtc request before the extension does and lets in the viewer
// that sends it when its JID carries the job token. Takes nothing.
class HostPeerScreen::Gate : public QXmppClientExtension
{
public:
    explicit Gate(HostPeerScreen& screen)
        : m_screen(screen)
    {
    }

    bool handleStanza(const QDomElement& element) override
    {
        if (element.tagName() == QLatin1String("iq") && RtcIq::isRtcIq(element)) {
            const QString from = element.attribute(QStringLiteral("from"));
            if (m_screen.admitsViewer(from))
                m_screen.letIn(from);
        }
        // False tells the client that the stanza is still unhandled, so it goes on to the rtc
        // extension whether or not the sender was let in.
        return false;
    }

private:
    HostPeerScreen& m_screen;
};

HostPeerScreen::HostPeerScreen(const QString& target, const QString& jobToken, QObject* parent)
    : QObject(parent)
    , m_target(target)
    , m_jobToken(jobToken)
{
}

HostPeerScreen::~HostPeerScreen()
{
    stop();
    if (m_extension) {
        // The library deletes the extension, which stops and deletes the driver.
        m_client.removeExtension(m_extension);
        m_extension = nullptr;
        m_driver = nullptr;
    }
}

QString HostPeerScreen::resource()
{
    return QLatin1String(XMPP_AGENT_RES_NAMES[XMPP_AGENT_RES_WinIndex]);
}

bool HostPeerScreen::isTarget(const QString& target)
{
    // The greedy first group runs to the last colon, so "::1:5900" gives "::1" and 5900. Host
    // names fail, "localhost" too, because QHostAddress parses addresses and looks nothing up.
    // Five digits can still say 99999, hence the range test below.
    static const QRegularExpression pattern(QStringLiteral("^(.+):(\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(target);
    if (!match.hasMatch())
        return false;
    const QHostAddress address(match.captured(1));
    const uint port = match.captured(2).toUInt();
    return !address.isNull() && address.isLoopback() && port > 0 && port <= 65535;
}

bool HostPeerScreen::start(QadXmppClientPointInfo point, QString& error)
{
    if (!isTarget(m_target)) {
        error = QStringLiteral("--screen needs a loopback address:port, not %1").arg(m_target);
        return false;
    }
    if (!QFileInfo(pluginFolder() + QStringLiteral("/webrtc/webrtc-plugin.so")).isFile()) {
        error = QStringLiteral("The WebRTC plug-in is not built in %1/webrtc").arg(pluginFolder());
        return false;
    }
    point.resource = resource();
    point.clientType = XmppClientAgent;
    const QadXmppConnectionInfo info = QadXmppConnectionInfo::create(point);
    m_domain = info.domain;

    // The driver loads its plug-in while it is made.
    const QString previous = QDir::currentPath();
    // The current directory belongs to the whole process, so it is changed only while these two
    // objects are made.
    QDir::setCurrent(pluginFolder());
    m_driver = new WebRtcHelper;
    m_extension = new WebRtcExtention(WebRtcLoggingData{}, m_driver);
    QDir::setCurrent(previous);
    // QXmpp offers a stanza to its extensions in the order they were added, so the Gate goes in
    // before the rtc extension; a viewer is then let in by the time its request is handled.
    m_client.addExtension(new Gate(*this));
    m_client.addExtension(m_extension);
    m_driver->setChannelMode(2);
    // Needs the plug-in that the driver has loaded by now, and comes before connecting, so that
    // the policy is there before the first viewer.
    if (m_relayOnly && !restrictToRelay(error))
        return false;
    // Our VNC server runs already: no pause before the proxy connects.
    m_driver->setStarPause(0);
    if (m_serverPassword.isEmpty()) {
        m_driver->setProxyTarget(m_target);
    } else {
        m_relay = std::make_unique<ScreenRelay>(m_target, m_serverPassword);
        if (!m_relay->listen(error))
            return false;
        m_driver->setProxyTarget(m_relay->target());
    }
    m_driver->setUser(info.fullJid);
    connect(m_extension, &WebRtcExtention::error, this,
            [](const QString& text) { qWarning("Screen: %s", qPrintable(text)); });

    const QXmppConfiguration config = QadXmppClientBase::makeConnectionConfig(info);
    connect(&m_client, &QXmppClient::connected, this, [this] {
        // The signal can come again after a reconnect; sigReady is emitted for the first one
        // alone.
        if (m_ready)
            return;
        m_ready = true;
        emit sigReady();
    });
    connect(&m_client, &QXmppClient::error, this, [this](QXmppClient::Error code) {
        emit sigFailed(QStringLiteral("Screen: XMPP error %1").arg(int(code)));
    });
    connect(&m_client, &QXmppClient::disconnected, this, [this] {
        if (m_ready)
            emit sigFailed(QStringLiteral("Screen: disconnected from the server"));
    });
    // True means only that the attempt has begun: sigReady or sigFailed tells how it went.
    m_client.connectToServer(config);
    return true;
}

bool HostPeerScreen::restrictToRelay(QString& error)
{
    QObject* instance = loadedPlugin();
    WebRtcPluginInterface* plugin = qobject_cast<WebRtcPluginInterface*>(instance);
    if (!plugin) {
        error = QStringLiteral("Screen: the WebRTC plug-in is not loaded");
        return false;
    }
    // The viewer's "cred" adds the servers and leaves the policy as it is.
    const QJsonDocument relayOnly(QJsonObject{{QStringLiteral("ice_transport_policy"), QStringLiteral("relay")}});
    // The plug-in works on the driver's thread.
    QMetaObject::invokeMethod(instance, [plugin, relayOnly] { plugin->configure(relayOnly); },
                              instance->thread() == QThread::currentThread() ? Qt::DirectConnection
                                                                             : Qt::BlockingQueuedConnection);
    // The policy is set by now: on the plug-in's own thread the call was direct, since a blocking
    // queued call to the same thread would deadlock, and from another thread it waited for the
    // lambda to finish.
    return true;
}

void HostPeerScreen::stop()
{
    m_ready = false;
    // Takes off the handlers made in start(), so the disconnect below is not reported as a
    // failure; the destructor relies on this too.
    m_client.disconnect(this);
    if (m_client.isConnected())
        m_client.disconnectFromServer();
}

bool HostPeerScreen::admitsViewer(const QString& from) const
{
    const QString user = QXmppUtils::jidToUser(from);
    QString token;
    return user.startsWith(QLatin1String(XMPP_VIEWER_PREFIX)) && ExtractTokenFromLumovUsername(user, token)
        && !m_jobToken.isEmpty() && token == m_jobToken
        && QXmppUtils::jidToDomain(from).compare(m_domain, Qt::CaseInsensitive) == 0;
}

void HostPeerScreen::letIn(const QString& from)
{
    // Viewers are told apart by the whole sender address, resource included, and stay in the set,
    // so setPeer runs once for each.
    if (m_viewers.contains(from))
        return;
    m_viewers.insert(from);
    m_driver->setPeer(from);
}

} // namespace testsupport::hostpeer
