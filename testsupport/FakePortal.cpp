/*
 * Serves a portal's HTTPS names from a local server that clients reach through a local proxy. The
 * proxy sends the served names to that server, whose handler sorts each request by route and
 * answers it with a pending fault or from the fixture data. Environment, certificate, server and
 * proxy depend on each other in that order, so the environment has to be chosen before start().
 * Change events take a separate way, through an XMPP account.
 */
#include "testsupport/FakePortal.h"

#include "testsupport/ProsodyServer.h"
#include "testsupport/ScriptedDevicePeer.h"
#include "testsupport/TestCertificates.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QtTest>

namespace testsupport {

using fakeportal::PortalRoutes;

namespace {

// EmptyBody still declares JSON as its content type and NotJson has status 200, so a client cannot
// detect either from the status alone.
ScriptedAnswer faultAnswer(FakePortal::Fault fault)
{
    ScriptedAnswer answer;
    switch (fault) {
    case FakePortal::Fault::NoAnswer:
        answer.action = ScriptedAnswer::Close;
        break;
    case FakePortal::Fault::Unauthorized:
        answer = fakeportal::errorAnswer(401, QStringLiteral("NOT_AUTHORIZED"));
        break;
    case FakePortal::Fault::Forbidden:
        answer = fakeportal::errorAnswer(403, QStringLiteral("FORBIDDEN"));
        break;
    case FakePortal::Fault::ServerError:
        answer = fakeportal::errorAnswer(500, QStringLiteral("INTERNAL_ERROR"));
        break;
    case FakePortal::Fault::EmptyBody:
        answer = ScriptedAnswer::withStatus(200);
        answer.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        break;
    case FakePortal::Fault::NotJson:
        answer = ScriptedAnswer::withStatus(200, "<html><body>Service unavailable</body></html>");
        answer.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/html")));
        break;
    case FakePortal::Fault::Hang:
        answer.action = ScriptedAnswer::Hang;
        break;
    case FakePortal::Fault::None:
        break;
    }
    return answer;
}

bool isLoopback(const QByteArray& host)
{
    if (host.compare("localhost", Qt::CaseInsensitive) == 0)
        return true;
    // QHostAddress does not parse the brackets of a URL's IPv6 host, so "[::1]" is reduced to
    // "::1". Names are not resolved: apart from "localhost", only literal addresses can match.
    QByteArray bare = host;
    if (bare.startsWith('[') && bare.endsWith(']'))
        bare = bare.mid(1, bare.size() - 2);
    const QHostAddress address(QString::fromLatin1(bare));
    return !address.isNull() && address.isLoopback();
}

} // namespace

FakePortal::FakePortal(QObject* parent)
    : QObject(parent)
    , m_names(fakeportal::ServedNames::forEnvironment(QStringLiteral("TEST")))
    , m_routes(m_data, m_names)
{
    m_server.setHandler([this](const RecordedRequest& request) { return answer(request); });
    m_proxy.setTargetMap([this](QByteArray& host, quint16& port) { return mapTarget(host, port); });
}

FakePortal::~FakePortal() = default;

bool FakePortal::setEnvironment(const QString& name)
{
    // An unknown name is recognised by its empty portal domain and leaves the current names in
    // place. The certificate is picked in start(), so a change after that would not be covered by
    // it.
    const fakeportal::ServedNames names = fakeportal::ServedNames::forEnvironment(name);
    if (names.portalDomain.isEmpty()) {
        m_error = QStringLiteral("no environment named \"%1\"").arg(name);
        return false;
    }
    m_names = names;
    return true;
}

// One certificate per set of names and process: making a key takes a while.
ServerIdentity FakePortal::identityFor(const QStringList& names)
{
    static QHash<QString, ServerIdentity> issued;
    const QString key = names.join(QLatin1Char(','));
    auto found = issued.find(key);
    // A failed certificate is not kept as final: the next call tries to issue it again. The key
    // depends on order, so the same names in another order get their own entry.
    if (found == issued.end() || !found->valid())
        found = issued.insert(key, TestCertificates::issue(names));
    return *found;
}

bool FakePortal::start()
{
    const ServerIdentity identity = identityFor(m_names.certificateNames());
    if (!identity.valid()) {
        m_error = QStringLiteral("no certificate: ") + identity.error;
        return false;
    }
    m_server.setTlsIdentity(identity.certificate, identity.key);
    if (!m_server.start(true)) {
        m_error = QStringLiteral("the HTTPS server did not start");
        return false;
    }
    if (!m_proxy.start(HttpTestProxy::PassThrough)) {
        m_error = QStringLiteral("the proxy did not start");
        // A failed start must not leave the HTTPS server running on its own.
        m_server.stop();
        return false;
    }
    return true;
}

void FakePortal::stop()
{
    m_server.stop();
    // The proxy is switched to refusing rather than stopped, so clients set up with it meet a
    // refusal.
    m_proxy.setMode(HttpTestProxy::Refuse);
}

QNetworkProxy FakePortal::proxy() const
{
    return QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxyPort());
}

bool FakePortal::mapTarget(QByteArray& host, quint16& port) const
{
    if (m_names.serves(QString::fromLatin1(host))) {
        host = "127.0.0.1";
        port = httpsPort();
        return port != 0;
    }
    return isLoopback(host);
}

bool FakePortal::loadFixture(const QJsonObject& fixture)
{
    return m_data.readFixture(fixture, &m_error);
}

bool FakePortal::loadFixtureFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // Valid JSON is not enough: a top-level array is turned down too.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        m_error = QStringLiteral("%1 is no JSON object: %2").arg(path, parseError.errorString());
        return false;
    }
    return loadFixture(document.object());
}

// ---------------------------------------------------------------------------
// Answers and faults
// ---------------------------------------------------------------------------

ScriptedAnswer FakePortal::answer(const RecordedRequest& request)
{
    const Route route = routeOf(request);
    Fault fault = Fault::None;
    // A fault takes the place of the normal answer, so the routes do not see that request.
    if (takeFault(route, PortalRoutes::pageOf(request), fault))
        return faultAnswer(fault);
    return m_routes.answer(route, request);
}

// Replaces an earlier rule for the same route and page. A negative page covers the whole route and
// a negative count never runs out, so page -1 with 2 times fails two requests and lets the third
// through. Fault::None or a count of 0 just removes the rule.
void FakePortal::setFault(Route route, Fault fault, int page, int times)
{
    for (int i = 0; i < m_faults.size(); ++i) {
        if (m_faults.at(i).route == route && m_faults.at(i).page == page)
            m_faults.removeAt(i--);
    }
    if (fault != Fault::None && times != 0)
        m_faults.append({route, page, fault, times});
}

void FakePortal::clearFaults()
{
    m_faults.clear();
}

// A page's own fault comes before its route's.
bool FakePortal::takeFault(Route route, int page, Fault& fault)
{
    int chosen = -1;
    for (int i = 0; i < m_faults.size(); ++i) {
        const FaultRule& rule = m_faults.at(i);
        if (rule.route != route || (rule.page >= 0 && rule.page != page))
            continue;
        // A route-wide rule is taken only while nothing is chosen, but a page rule replaces it.
        // With a route-wide rule and one for page 2, page 2 gets its own fault and page 1 the
        // general one, in whichever order they were set.
        if (chosen < 0 || rule.page >= 0)
            chosen = i;
    }
    if (chosen < 0)
        return false;
    FaultRule& rule = m_faults[chosen];
    // Copied first, because removing the rule below ends the reference.
    fault = rule.fault;
    if (rule.times > 0 && --rule.times == 0)
        m_faults.removeAt(chosen);
    return true;
}

// ---------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------

QList<RecordedRequest> FakePortal::requests(Route route) const
{
    QList<RecordedRequest> found;
    for (const RecordedRequest& request : m_server.requests()) {
        if (routeOf(request) == route)
            found.append(request);
    }
    return found;
}

// The count covers all recorded requests of the route, including those made before this call. The
// final check counts again, so a request that arrives during the last wait is not missed.
bool FakePortal::waitForRequests(Route route, int count, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    while (requests(route).size() < count && clock.elapsed() < timeoutMs)
        QTest::qWait(10);
    return requests(route).size() >= count;
}

// ---------------------------------------------------------------------------
// Change events
// ---------------------------------------------------------------------------

bool FakePortal::connectEvents(ProsodyServer& server, const QString& user, const QString& password)
{
    if (!server.addAccount(user, password)) {
        m_error = QStringLiteral("cannot register the events account: ") + server.lastError();
        return false;
    }
    auto peer = std::make_unique<ScriptedDevicePeer>();
    if (!peer->connectTo(server, user, password, QStringLiteral("events"))) {
        m_error = QStringLiteral("the events account did not connect");
        return false;
    }
    // Stored only once connected, so a failed attempt leaves an earlier events connection in use.
    m_events = std::move(peer);
    return true;
}

QString FakePortal::eventsJid() const
{
    return m_events ? m_events->bareJid() : QString();
}

// True means that the event was handed to a connected peer, not that the observer received it. The
// event travels as compact JSON text inside the message.
bool FakePortal::sendServerEvent(const QString& observerJid, const QJsonObject& event)
{
    if (!m_events || !m_events->isConnected())
        return false;
    m_events->sendQadMessage(observerJid, QStringLiteral("server_event"),
                             QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact)));
    return true;
}

} // namespace testsupport
