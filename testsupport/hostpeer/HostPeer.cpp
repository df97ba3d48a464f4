/*
 * Builds the host from its options and puts it on the XMPP network. start() turns the JID and
 * options into one connection point, derives the sender rules from it, wires the guarded session
 * manager, the takeover part and the remoting host together, and connects last. Signals from the
 * client and the optional screen then set flags that reportIfReady() combines into a single
 * sigReady. stop() shuts down the screen and the host but keeps the objects; the destructor takes
 * them apart.
 */
#include "testsupport/hostpeer/HostPeer.h"

#include "remote/auth/HostAuthFactories.h"
#include "remote/services/service/SystemdServiceBackend.h"
#include "signalling/hostcommands/QadXmppHostCommandReceiverHandler.h"
#include "signalling/jid/QadXmppConnectionInfo.h"
#include "signalling/stanzas/QadCommandNames.h"
#include "remote/proto/RemoteConfig.h"
#include "testsupport/hostpeer/HostContents.h"

#include <QJsonObject>
#include <QXmppUtils.h>

namespace testsupport::hostpeer {

using namespace remote;

namespace {
const QString kHostCommands = QStringLiteral("host_commands");
} // namespace

// ---- XMPP ---------------------------------------------------------------------

HostPeerClient::HostPeerClient(QObject* parent)
    : QadXmppClientBase(parent)
{
    m_clientType = XmppClientAgent;
    m_hostCommands = std::make_shared<QadXmppHostCommandReceiverHandler>(this, nullptr);
    registerCommandHandler(kHostCommands, m_hostCommands);
    registerCommandResponseHandler(kHostCommands, m_hostCommands);
}

HostPeerClient::~HostPeerClient() = default;

void HostPeerClient::onQadCommand(QadCommandIq iq)
{
    // Only a Get is a probe to answer. A check_point of another type goes to the base class, as do
    // all other commands.
    if (iq.command() == QadCommandIq::CMD_CHECK_POINT && iq.type() == QXmppIq::Get) {
        const QJsonObject body{
            {QadCommandNames::QAD_PROTOCOL_VER_FIELD, QadCommandIq::qadProtocolVersion().toString()},
            {QadCommandNames::LUMOV_PROTOCOL_VER_FIELD, QadCommandIq::lumovProtocolVersion().toString()}};
        QadCommandIq answer;
        answer.setCommand(iq.command());
        answer.setData(body);
        answer.setTo(iq.from());
        // An IQ result must carry the id of its request, or the asker cannot match the two.
        answer.setId(iq.id());
        answer.setType(QXmppIq::Result);
        sendQadCommand(answer, 0);
        return;
    }
    QadXmppClientBase::onQadCommand(iq);
}

// ---- the host -----------------------------------------------------------------

std::shared_ptr<host::HostProviders> providersFrom(const HostPeerOptions& options)
{
    auto providers = std::make_shared<host::HostProviders>();
    providers->sharedFolder = options.filesRoot;
    providers->relayAddress = options.relay;
    providers->killPolicy = process::ProcessKillPolicy(options.killAllow);
    // Without systemdServices the backend keeps the default that HostProviders gives it.
    if (options.systemdServices)
        providers->serviceBackend = std::make_shared<service::SystemdServiceBackend>(
            options.systemctl, service::ServiceAllowList(options.serviceAllow));
    return providers;
}

// m_options is declared before m_service, so it is already filled when authorisation is read from
// it; the parameter has been moved from by then.
HostPeer::HostPeer(HostPeerOptions options, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_service(m_options.authorisation)
{
}

HostPeer::~HostPeer()
{
    // The host goes first because it was built on the managers. The client received only a raw
    // pointer to m_manager and, being declared earlier, is destroyed after it, so the registration
    // is withdrawn while both still exist.
    m_host.reset();
    m_takeover.reset();
    if (m_client && m_manager)
        m_client->registerXmppRemote(m_manager.get(), false);
}

QString HostPeer::fullJid() const
{
    // A resource option replaces the resource in the JID, as in start(): a@b/c with the option d
    // gives a@b/d.
    QadXmppClientPointInfo point = QadXmppConnectionInfo::parseJid(m_options.jid);
    const QString resource = m_options.resource.isEmpty() ? point.resource : m_options.resource;
    return QXmppUtils::jidToBareJid(m_options.jid) + QLatin1Char('/') + resource;
}

bool HostPeer::start(QString& error)
{
    QadXmppClientPointInfo point = QadXmppConnectionInfo::parseJid(m_options.jid);
    if (point.domain.isEmpty() || point.id.isEmpty()) {
        error = QStringLiteral("No user or domain in %1").arg(m_options.jid);
        return false;
    }
    if (!m_options.resource.isEmpty())
        point.resource = m_options.resource;
    if (!m_options.server.isEmpty()) {
        // The part after the last colon is the port: chat.test:5223 gives host chat.test and port
        // 5223. Without a colon the port from parseJid stays. An empty port, 0 or a number above
        // 65535 is refused, so the cast to quint16 cannot wrap.
        const int colon = m_options.server.lastIndexOf(QLatin1Char(':'));
        point.host = colon < 0 ? m_options.server : m_options.server.left(colon);
        if (colon >= 0) {
            bool ok = false;
            const uint port = m_options.server.mid(colon + 1).toUInt(&ok);
            if (!ok || port == 0 || port > 65535) {
                error = QStringLiteral("Bad port in --server %1").arg(m_options.server);
                return false;
            }
            point.port = quint16(port);
        }
    }
    point.password = m_options.password;
    point.tlsMode = m_options.tlsMode;
    point.clientType = XmppClientAgent;

    m_client = std::make_unique<HostPeerClient>();
    // The domain comes from the JID and not from the server option, which sets only the host and
    // port to connect to.
    const SenderRules rules(point);
    m_manager = std::make_shared<DomainGuardedManager>(rules);
    m_manager->setAuthenticatorFactory(
        std::make_unique<proto::VeskHostAuthFactory>(m_service.validation(), m_service.approval()));
    m_takeover = std::make_unique<HostPeerTakeover>(rules, m_service.approval(), m_options.printFolder);
    m_host = std::make_unique<host::RemotingHost>(
        std::initializer_list<std::shared_ptr<proto::SessionManager>>{m_manager, m_takeover->manager()});
    m_host->setHostProviders(providersFrom(m_options));
    auto contents = consoleContents();
    // The takeover content is added before the contents are handed to the host below.
    // startScreenHost() takes the host by reference, so it can run only once m_host exists.
    if (!m_options.pellor.isEmpty()) {
        proto::RemoteContent takeover(proto::REMOTE_TAKEOVER);
        takeover.description = proto::ContentDescription{
            {proto::DESCRIPTION_CONTROL, {{proto::PROTO_QAD, proto::TRANSPORT_ICE, 1}}}};
        contents->insert(proto::REMOTE_TAKEOVER, takeover);
        m_takeover->startScreenHost(m_options.pellor, point, *m_host);
    }
    m_host->setRemoteConfig(proto::CLIENT_KORVINAL, contents);
    m_takeover->offerPrinting();
    m_host->setSessionLimits(proto::CLIENT_KORVINAL, m_options.limits);
    m_host->initialize();
    m_client->registerXmppRemote(m_manager.get(), true);
    m_takeover->attach(m_client.get());

    // The signals are connected before connectToServer(), so an early result is not missed.
    connect(m_client.get(), &QadXmppClientBase::xmppConnected, this, [this] {
        m_deviceReady = true;
        reportIfReady();
    });
    if (!m_options.screen.isEmpty()) {
        m_screen = std::make_unique<HostPeerScreen>(m_options.screen, m_options.authorisation.jobToken);
        m_screen->setRelayOnly(m_options.screenRelayOnly);
        connect(m_screen.get(), &HostPeerScreen::sigReady, this, [this] {
            m_screenReady = true;
            reportIfReady();
        });
        connect(m_screen.get(), &HostPeerScreen::sigFailed, this, &HostPeer::sigFailed);
        if (!m_screen->start(point, error))
            return false;
    }
    connect(m_client.get(), &QadXmppClientBase::xmppError, this,
            [this](QXmppClient::Error code) { emit sigFailed(QStringLiteral("XMPP error %1").arg(int(code))); });
    connect(m_client.get(), &QadXmppClientBase::xmppDisconnected, this, [this] {
        // A disconnect before sigReady is not reported from here.
        if (m_ready)
            emit sigFailed(QStringLiteral("Disconnected from the server"));
    });
    return m_client->connectToServer(point);
}

void HostPeer::reportIfReady()
{
    // Works in either order: if the device connects first, the call returns early until the screen
    // is ready too; with no screen the device alone is enough. m_ready is not cleared again, so a
    // reconnect does not emit sigReady twice.
    if (m_ready || !m_deviceReady || (m_screen && !m_screenReady))
        return;
    m_ready = true;
    emit sigReady(fullJid());
}

void HostPeer::stop()
{
    // Both pointers are null until start() has created their objects, so the checks let stop()
    // follow a start() that ended early.
    if (m_screen)
        m_screen->stop();
    if (m_host)
        m_host->shutdown();
}

} // namespace testsupport::hostpeer
