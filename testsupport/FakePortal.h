#pragma once

#include "testsupport/HttpTestProxy.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/TestCertificates.h"
#include "testsupport/fakeportal/PortalData.h"
#include "testsupport/fakeportal/PortalRoutes.h"

#include <QJsonObject>
#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QString>

#include <memory>

namespace testsupport {

class ProsodyServer;
class ScriptedDevicePeer;

// A portal of our own that plays the API as the console uses it: sign-in to
// the portal and the suite, session validation, the remote-control and relay
// configuration, device pages, bulk and detail answers, the customer and
// group tree, session links and the telemetry endpoints.
//
// It serves HTTPS on 127.0.0.1 with a certificate of the test CA for the
// environment's names (TEST by default, whose ".example" domains never
// resolve), and a CONNECT proxy on another loopback port that maps those
// names to itself, passes other loopback targets through (XMPP to prosody)
// and refuses everything else. Clients reach it through the proxy with TLS
// verified against the test CA (TestCertificates::trustByDefault).
//
// Every request is recorded; faults can be set per route or per device page.
// Portal change events go out as "server_event" messages from a prosody
// account of its own. GUI thread only.
class FakePortal : public QObject
{
    Q_OBJECT
public:
    using Route = fakeportal::Route;

    enum class Fault {
        None,
        // The connection closes: the client sees status 0. Clients (Qt's
        // among them) may send the request once more on a new connection,
        // so a one-time NoAnswer can reach them as answered.
        NoAnswer,
        Unauthorized, // 401
        Forbidden,   // 403
        ServerError, // 500
        EmptyBody,   // 200 without a body
        NotJson,     // 200 with a body that is no JSON
        Hang,        // no answer at all
    };

    explicit FakePortal(QObject* parent = nullptr);
    ~FakePortal() override;

    // The environment whose domains are served: TEST, STAGING, PREVIEW,
    // PRODUCTION or US1; before start().
    bool setEnvironment(const QString& name);
    bool start();
    void stop();
    QString lastError() const { return m_error; }

    quint16 httpsPort() const { return m_server.port(); }
    quint16 proxyPort() const { return m_proxy.port(); }
    // The proxy as a client sets it.
    QNetworkProxy proxy() const;

    QString portalDomain() const { return m_names.portalDomain; }
    QString suiteDomain() const { return m_names.suiteDomain; }
    // "https://<company>.<portal domain>".
    QString portalOrigin(const QString& company) const { return m_names.portalOrigin(company); }
    QString suiteOrigin() const { return m_names.suiteOrigin(); }
    // Base address of the tools API that the configuration names.
    QString toolsApiOrigin() const { return m_routes.toolsApiOrigin(); }
    QString relayUrl() const { return m_routes.relayUrl(); }
    QJsonObject remoteControlModel() const { return m_routes.remoteControlModel(); }

    fakeportal::PortalData& data() { return m_data; }
    // Replaces the data with a fixture (see PortalData::readFixture).
    bool loadFixture(const QJsonObject& fixture);
    bool loadFixtureFile(const QString& path);

    // A fault for a route, or for one device page (page >= 0), on the next
    // `times` requests (-1: until cleared). A later fault of the same route
    // and page replaces it.
    void setFault(Route route, Fault fault, int page = -1, int times = -1);
    void clearFaults();
    // The next requests, whatever their route, get these answers first.
    void enqueue(const ScriptedAnswer& answer) { m_server.enqueue(answer); }
    // Device pages carry pagination.itemCount (on by default).
    void setReportsItemCount(bool on) { m_routes.reportItemCount = on; }
    fakeportal::PortalRoutes& routes() { return m_routes; }

    // A session token of an account, as its sign-in would give it.
    QString openSession(const QString& username) { return m_routes.openSession(username); }
    // Every session ends: validation answers 401 from now on.
    void closeAllSessions() { m_routes.closeAllSessions(); }

    const QList<RecordedRequest>& requests() const { return m_server.requests(); }
    QList<RecordedRequest> requests(Route route) const;
    static Route routeOf(const RecordedRequest& request) { return fakeportal::PortalRoutes::routeOf(request); }
    bool waitForRequests(Route route, int count, int timeoutMs = 10000) const;
    // Proxy targets refused, as "host:port".
    const QList<QByteArray>& refusedTargets() const { return m_proxy.refusedTargets(); }

    // Registers the events account on prosody and connects it.
    bool connectEvents(ProsodyServer& server, const QString& user = QStringLiteral("portal-events"),
                       const QString& password = QStringLiteral("portal-events-pass"));
    // The bare JID the console takes as its service address.
    QString eventsJid() const;
    // Sends {"server_event"} with the event as its body to an observer's JID;
    // false while the events account is not connected.
    bool sendServerEvent(const QString& observerJid, const QJsonObject& event);

private:
    struct FaultRule
    {
        Route route;
        int page;
        Fault fault;
        int times;
    };

    static ServerIdentity identityFor(const QStringList& names);
    ScriptedAnswer answer(const RecordedRequest& request);
    bool takeFault(Route route, int page, Fault& fault);
    bool mapTarget(QByteArray& host, quint16& port) const;

    fakeportal::PortalData m_data;
    fakeportal::ServedNames m_names;
    fakeportal::PortalRoutes m_routes;
    HttpTestServer m_server;
    HttpTestProxy m_proxy;
    QList<FaultRule> m_faults;
    std::unique_ptr<ScriptedDevicePeer> m_events;
    QString m_error;
};

} // namespace testsupport
