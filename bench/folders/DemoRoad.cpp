/*
 * Builds a console session to the demo device and hands out its file provider. start() launches
 * the service and gives its description to attach(), which reads the device's jid, its token and
 * the XMPP account and opens two PacedLink hops. Only then can openSession() run: it closes the
 * former session, signs in over the chosen link, then creates manager, client, connection and
 * provider, each built on the one before. closeSession() releases them in reverse.
 */
#include "bench/folders/DemoRoad.h"

#include "bench/support/WaitFor.h"
#include "jobs/coordinator/RemoteClients.h"
#include "remote/auth/VeskClientAuthenticator.h"
#include "signalling/jid/QadXmppConnectionInfo.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace bench {

using namespace remote;

namespace {

// The limit of a single wait; openSession() has two, so it can take about two minutes to fail.
constexpr int kStepMs = 60000;

// A file that does not open, broken JSON and a top level that is no object all give an empty
// object, which attach() catches by its isEmpty() test.
QJsonObject readJson(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// Trimmed, so that a line end after the token does not become part of it.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

} // namespace

DemoRoad::~DemoRoad()
{
    // The session goes first, since closeSession() still needs m_console to unregister the
    // manager. The service stops last; one taken through attach() alone has no m_service and keeps
    // running.
    closeSession();
    m_console.reset();
    if (m_service)
        m_service->stop();
}

void DemoRoad::closeSession()
{
    m_files.reset();
    m_connection.reset();
    if (m_client)
        m_client->shutdown();
    m_client.reset();
    // The console was given the manager as a raw pointer, so it is unregistered before the reset
    // below drops this class's hold on it.
    if (m_manager && m_console)
        m_console->registerXmppRemote(m_manager.get(), false);
    m_manager.reset();
}

// Returns false so that a caller can fail in one statement. A later success does not clear
// m_error, so it counts only after a false return.
bool DemoRoad::fail(const QString& why)
{
    m_error = why;
    return false;
}

bool DemoRoad::start(const QString& folder, const QString& programDir)
{
    testsupport::demo::DemoService::Options options;
    options.folder = folder;
    options.programDir = programDir;
    // The fixture the demo's program builds in, from the source tree.
    options.fixturePath = QStringLiteral(KV_SOURCE_DIR "/testsupport/demo/demo-fixture.json");
    m_service = std::make_unique<testsupport::demo::DemoService>(options);
    if (!m_service->start())
        return fail(m_service->error());
    return attach(m_service->description());
}

bool DemoRoad::attach(const QJsonObject& description)
{
    // Stored before the hops start, because portalProxyPort() reads the proxy's port from it.
    m_description = description;
    const QJsonObject device = description.value(QLatin1String("hostDevice")).toObject();
    m_deviceJid = device.value(QLatin1String("jid")).toString();
    m_token = readText(device.value(QLatin1String("tokenFile")).toString());
    m_xmpp = readJson(description.value(QLatin1String("folder")).toString() + QStringLiteral("/portal/fixture.json"))
                 .value(QLatin1String("xmpp"))
                 .toObject();
    // A missing key reads as an empty value in Qt's JSON classes, so gaps anywhere in the
    // description end here.
    if (m_deviceJid.isEmpty() || m_token.isEmpty() || m_xmpp.isEmpty())
        return fail(QStringLiteral("the demo service names no device, token or XMPP account"));
    const auto startLink = [this](std::unique_ptr<PacedLink>& link, PacedLink::Options options) {
        link = std::make_unique<PacedLink>(options);
        return link->start(portalProxyPort());
    };
    // 12 Mbit/s.
    constexpr qint64 slowUplink = 12'000'000 / 8;
    // The braces fill upBytesPerSecond, then holdSegmentsToClient. The slow hop gets 12,000,000 /
    // 8 = 1,500,000 bytes per second, and its 0.02 s burst limit is then 30,000 bytes.
    if (!startLink(m_holding, {0, true}) || !startLink(m_slowUplink, {slowUplink, false}))
        return fail(QStringLiteral("no loopback port for the links to the proxy"));
    return true;
}

bool DemoRoad::signIn(Link link)
{
    if (m_console && m_console->isConnected() && link == m_link)
        return true;
    // A new link, a new client: the console's client of the other road
    // signs off.
    m_console = std::make_unique<QadXmppClientBase>();
    // Set before the sign-in is known to work; after a failure isConnected() is false, so the next
    // call still makes a new client.
    m_link = link;
    // The hops listen on ports the system picks, so their numbers are known only after attach().
    const quint16 port = link == Link::Holding      ? m_holding->port()
                         : link == Link::SlowUplink ? m_slowUplink->port()
                                                    : portalProxyPort();
    m_consoleProxy = QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), port);
    // The console's account for the device's company, as the portal hands
    // it to the console.
    QadXmppClientPointInfo point;
    point.id = QLatin1String(XMPP_COMPANY_OBSERVER_USER);
    point.company = QadXmppConnectionInfo::parseJid(m_deviceJid).company;
    point.domain = m_xmpp.value(QLatin1String("domain")).toString();
    point.host = m_xmpp.value(QLatin1String("host")).toString();
    point.port = quint16(m_xmpp.value(QLatin1String("port")).toInt());
    point.password = m_xmpp.value(QLatin1String("password")).toString();
    point.tlsMode = m_xmpp.value(QLatin1String("tlsMode")).toInt();
    point.clientType = XmppClientConsoleObserver;
    point.proxy = m_consoleProxy;
    m_console->connectToServer(point);
    if (!waitFor([this] { return m_console->isConnected(); }, kStepMs))
        return fail(QStringLiteral("the console did not sign in through the proxy"));
    return true;
}

bool DemoRoad::openSession(Link link)
{
    // Must come before signIn(), which may replace the console that the old manager is registered
    // with.
    closeSession();
    if (!signIn(link))
        return false;
    m_manager = std::make_shared<proto::RemoteSessionManager>(proto::SessionManager::ROLE_CLIENT);
    m_manager->setAuthenticatorFactory(std::make_unique<proto::VeskClientAuthFactory>());
    m_console->registerXmppRemote(m_manager.get(), true);
    m_client = std::make_shared<client::RemotingClient>(m_manager);
    m_client->initialize(proto::CLIENT_KORVINAL, QStringLiteral("bench"));
    m_client->setRemoteConfig(proto::CLIENT_NONE, jobs::RemoteClients::contentOffer());
    // The cast gives null both for no connection and for one of another type; the check below
    // covers both.
    m_connection = std::dynamic_pointer_cast<client::RemoteConnectionToHost>(
        m_client->startRemoteFileConnection(m_deviceJid, nullptr, {{QStringLiteral("token"), m_token}}, {}));
    if (!m_connection)
        return fail(QStringLiteral("no remote-file connection"));
    if (!waitFor([this] { return m_connection->state() == client::ConnectionToHost::CONNECTED; }, kStepMs))
        return fail(QStringLiteral("the remote-file session did not connect"));
    m_files = m_connection->getProvider<filesys::FileSysProvider>();
    return m_files ? true : fail(QStringLiteral("the session has no file provider"));
}

QString DemoRoad::relayUrl() const
{
    return m_description.value(QLatin1String("relay")).toObject().value(QLatin1String("url")).toString();
}

QString DemoRoad::deviceRoot() const
{
    return m_description
        .value(QLatin1String("hostDevice"))
        .toObject()
        .value(QLatin1String("sharedFolder"))
        .toString();
}

QNetworkProxy DemoRoad::consoleProxy() const
{
    // Until the first signIn() this is a default-constructed proxy, which in Qt stands for the
    // application's default one.
    return m_consoleProxy;
}

quint16 DemoRoad::portalProxyPort() const
{
    return quint16(m_description.value(QLatin1String("portal")).toObject().value(QLatin1String("proxy")).toInt());
}

} // namespace bench
