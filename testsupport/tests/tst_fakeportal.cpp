/*
 * Runs a fake device-management portal inside the test process and checks its answers over real
 * HTTPS requests sent through its own proxy. Before a test runs, a fresh fake is loaded with one
 * JSON fixture, started, and given a client and a session token, so changes to data, faults or
 * sessions end with that test. Requests are built from a company origin and a path, and replies
 * come back as plain values to compare. Some tests go beyond the client: raw sockets against the
 * proxy, an XMPP server for events, the standalone program as a child process, and a byte search
 * in the console binary.
 */
#include "jobs/link/LumovLink.h"
#include "testsupport/FakePortal.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/ScriptedDevicePeer.h"
#include "testsupport/TcpEchoServer.h"
#include "testsupport/TestCertificates.h"
#include "testsupport/TestMain.h"
#include "testsupport/fakeportal/PortalData.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>

using testsupport::FakePortal;
using Route = FakePortal::Route;
using Fault = FakePortal::Fault;

namespace {

// These names and the password repeat entries of fixture(), so a change on one side must be made
// on the other or the sign-in tests fail.
const QString TECH = QStringLiteral("tech@acme.example");
const QString TECH_PASSWORD = QStringLiteral("tech-pass");
const QString CODED = QStringLiteral("coded@acme.example");
// The plus sign and the at sign are there to be escaped: in a form body a bare plus would be read
// as a space.
const QString SUITE_USER = QStringLiteral("a+b@x.example");

// What a client saw of one request.
struct Reply
{
    // Stays 0 when no HTTP answer arrived, since the missing attribute converts to 0. The fault
    // rows for a dropped or hanging connection count on that.
    int status = 0;
    QByteArray body;
    // Qt also reports an error for HTTP statuses such as 401 or 500, so a value other than NoError
    // does not mean that the connection failed.
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray contentType;

    // Gives an empty object when the body is empty, is not JSON or holds an array at the top. A
    // test that then looks up a key gets an empty value and fails in its comparison instead of
    // crashing.
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

// A client that reaches the fake only through its proxy, with TLS checked
// against the test CA.
class Client
{
public:
    // Extra CAs are added to the default ones rather than replacing them. The default
    // configuration is copied here, so a CA made default later does not reach a client that
    // already exists.
    explicit Client(const QNetworkProxy& proxy, const QList<QSslCertificate>& extraCa = {})
    {
        m_network.setProxy(proxy);
        m_tls = QSslConfiguration::defaultConfiguration();
        if (!extraCa.isEmpty())
            m_tls.setCaCertificates(m_tls.caCertificates() + extraCa);
    }

    // Sends one request and blocks until it finishes, while the event loop keeps running. That
    // loop is essential: the fake answers on this same thread, and a plain blocking wait would
    // stop it from ever replying.
    Reply send(const QByteArray& method, const QString& url, const QByteArray& body = {},
               const QList<QPair<QByteArray, QByteArray>>& headers = {}, int timeoutMs = 20000)
    {
        QNetworkRequest request{QUrl(url)};
        request.setSslConfiguration(m_tls);
        request.setTransferTimeout(timeoutMs);
        // JSON is the default type. The caller's headers are set afterwards and replace a header
        // of the same name, which is how the suite sign-in sends a form instead.
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        for (const auto& header : headers)
            request.setRawHeader(header.first, header.second);
        QNetworkReply* reply = m_network.sendCustomRequest(request, method, body);
        QSignalSpy done(reply, &QNetworkReply::finished);
        // The wait is 10 seconds longer than the transfer timeout, so Qt aborts a stuck request
        // first and the reply ends with an error of its own. With the 1500 ms of the hang test,
        // the request is aborted at about 1.5 s and the outer limit of 11.5 s is not reached.
        done.wait(timeoutMs + 10000);
        Reply out;
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        out.body = reply->readAll();
        out.error = reply->error();
        out.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        // Everything needed has been copied into the result by now, so the reply can be deleted at
        // once instead of piling up in the network manager.
        delete reply;
        return out;
    }

    // A request of the API as the signed-in console makes it.
    Reply api(const QByteArray& method, const QString& url, const QString& token, const QJsonObject& body = {},
              const QByteArray& authType = "1")
    {
        return send(method, url, QJsonDocument(body).toJson(QJsonDocument::Compact),
                    {{"X-AUTH-TOKEN", token.toLatin1()}, {"X-AUTH-TYPE", authType}, {"X-SCOPE", "acme"}});
    }

private:
    QNetworkAccessManager m_network;
    QSslConfiguration m_tls;
};

// The data that the expected values in the tests are counted from: 3 devices listed for acme and 5
// generated for beta, 8 in all. PC1 has no os_type, which shows the default, OFF1 belongs to no
// group and has link status 2, and group 101 is empty. Adding or removing a device here changes
// the counts in several tests.
QJsonObject fixture()
{
    return QJsonDocument::fromJson(R"({
        "xmpp": {"domain": "kv.test", "port": 5999, "tlsMode": 1},
        "turnParams": "stun:127.0.0.1:3478",
        "accounts": [
            {"kind": "portal", "company": "acme", "username": "tech@acme.example", "password": "tech-pass",
             "displayName": "Tech One", "userId": 7},
            {"kind": "portal", "company": "acme", "username": "coded@acme.example", "password": "coded-pass",
             "otpCode": "123456"},
            {"kind": "portal", "company": "acme", "username": "new@acme.example", "password": "new-pass",
             "otpConfigurationRequired": true},
            {"kind": "suite", "company": "acme", "username": "a+b@x.example", "password": "p&ss word"}
        ],
        "companies": [
            {"id": 12, "name": "Acme", "subdomain": "acme",
             "groups": [{"id": 100, "name": "Office", "devices": ["PC1", "MAC1"]}, {"id": 101, "name": "Empty"}],
             "devices": [
                {"mdm_token": "PC1", "name": "PC-1", "details": {"hardware": {"serial_number": "SN-1"}},
                 "takeoverPolicy": 3},
                {"mdm_token": "MAC1", "name": "Mac-1", "os_type": 4},
                {"mdm_token": "OFF1", "name": "Off-1", "linkStatus": 2}
             ]},
            {"id": 13, "name": "Beta", "subdomain": "beta", "generate": {"count": 5}}
        ]
    })")
        .object();
}

// Builds the search body for one page of devices. Pages count from 0, so with the default size
// page 1 starts at the 3001st device. The filter takes os types "3" and "4", which covers all the
// fixture's devices, and the sort asks for the highest id first.
QJsonObject devicePage(int page, int pageSize = 3000)
{
    return QJsonObject{
        {"search",
         QJsonObject{{"attributes", QJsonObject{{"os_type", QJsonObject{{"type", "in:enum"},
                                                                         {"value", QJsonArray{"3", "4"}}}}}},
                     {"pagination", QJsonObject{{"pageSize", pageSize}, {"currentPage", page}, {"settings", QJsonObject()}}},
                     {"sort", QJsonObject{{"id", "desc"}}}}}};
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, not just around each test function.
// Wrong-code counters, recorded requests and changed devices therefore start afresh in every row,
// and a test may alter the fake without undoing it.
class TestFakePortal : public QObject
{
    Q_OBJECT

private:
    // Declared before the client, so that the client, which talks through this object's proxy, is
    // destroyed first even without cleanup().
    std::unique_ptr<FakePortal> m_fake;
    std::unique_ptr<Client> m_client;
    // A session id of the TECH account, opened directly on the fake. Tests that are not about
    // signing in use it and so do not depend on the authenticate route.
    QString m_token;

    QString acme(const QString& path) const { return m_fake->portalOrigin("acme") + path; }
    // Builds URLs on acme's host only. Tests for another company or for the suite put their URL
    // together from portalOrigin() or suiteOrigin().
    QString api(const QString& path) const { return acme("/api/rest/v1/" + path); }

private slots:
    // Has to come before the first client is made, because a client copies the default TLS
    // configuration in its constructor. Without the test CA in it, the HTTPS requests to the fake
    // would fail their certificate check.
    void initTestCase()
    {
        QVERIFY2(testsupport::TestCertificates::trustByDefault(),
                 qPrintable(testsupport::TestCertificates::instance().error));
    }

    // The order matters: the fixture brings the account that openSession() needs, and the client
    // takes its proxy from a fake that is already running. A failed check returns early and shows
    // the fake's own error text.
    void init()
    {
        m_fake = std::make_unique<FakePortal>();
        QVERIFY2(m_fake->loadFixture(fixture()), qPrintable(m_fake->lastError()));
        QVERIFY2(m_fake->start(), qPrintable(m_fake->lastError()));
        m_client = std::make_unique<Client>(m_fake->proxy());
        m_token = m_fake->openSession(TECH);
    }

    // The client goes first, so no connection of its network manager outlives the proxy at the
    // other end.
    void cleanup()
    {
        m_client.reset();
        m_fake.reset();
    }

    // --- sign-in ---

    void portalSignIn_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        // The lists codes, statuses and answers run in parallel and must have the same length,
        // since the test reads all three with one index.
        QTest::addColumn<QStringList>("codes");      // one attempt per code; "-" sends none
        QTest::addColumn<QList<int>>("statuses");    // HTTP status of each attempt
        QTest::addColumn<QStringList>("answers");    // "SUCCESS" or the error code
        const QStringList none{"-"};
        QTest::newRow("plain") << "acme" << TECH << TECH_PASSWORD << none << QList<int>{200} << QStringList{"SUCCESS"};
        QTest::newRow("wrong password") << "acme" << TECH << "nope" << none << QList<int>{400}
                                        << QStringList{"BAD_CREDENTIALS"};
        // A right password on the wrong company's host gets the same answer as a wrong password,
        // so the reply does not tell that the account exists elsewhere.
        QTest::newRow("another company's host") << "beta" << TECH << TECH_PASSWORD << none << QList<int>{400}
                                                << QStringList{"BAD_CREDENTIALS"};
        QTest::newRow("code asked, then given")
            << "acme" << CODED << "coded-pass" << QStringList{"-", "123456"} << QList<int>{403, 200}
            << QStringList{"OTP_REQUIRED", "SUCCESS"};
        QTest::newRow("wrong code, then right")
            << "acme" << CODED << "coded-pass" << QStringList{"000000", "123456"} << QList<int>{403, 200}
            << QStringList{"OTP_ERROR_OTP_KEY_INVALID", "SUCCESS"};
        // Wrong codes 1 to 4 are each called invalid, and the fifth gets the limit error instead.
        // The sixth attempt, with the right code, still signs in, so reaching the limit does not
        // lock the account.
        QTest::newRow("fifth wrong code reaches the limit")
            << "acme" << CODED << "coded-pass" << QStringList{"1", "2", "3", "4", "5", "123456"}
            << QList<int>{403, 403, 403, 403, 403, 200}
            << QStringList{"OTP_ERROR_OTP_KEY_INVALID", "OTP_ERROR_OTP_KEY_INVALID", "OTP_ERROR_OTP_KEY_INVALID",
                           "OTP_ERROR_OTP_KEY_INVALID", "OTP_ERROR_VERIFICATION_CODE_ATTEMPT_LIMIT_REACHED",
                           "SUCCESS"};
        QTest::newRow("set-up required") << "acme" << "new@acme.example" << "new-pass" << none << QList<int>{403}
                                         << QStringList{"OTP_CONF_REQUIRED"};
    }

    // Plays the attempts of one row against the same fake, so the count of wrong codes carries
    // over from one attempt to the next. A refused attempt is checked for its error code and the
    // loop goes on; a successful one must also yield a session that works.
    void portalSignIn()
    {
        QFETCH(QString, company);
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(QStringList, codes);
        QFETCH(QList<int>, statuses);
        QFETCH(QStringList, answers);
        for (int i = 0; i < codes.size(); ++i) {
            QJsonObject body{{"username", username}, {"password", password}, {"rememberMe", true}};
            // The "-" leaves the key out altogether, which is a different case from a wrong code:
            // the fake answers OTP_REQUIRED rather than calling the code invalid.
            if (codes.at(i) != "-")
                body.insert("otpCode", codes.at(i));
            const Reply reply = m_client->send("POST", m_fake->portalOrigin(company) + "/api/rest/v1/auth/authenticate",
                                               QJsonDocument(body).toJson());
            QCOMPARE(reply.status, statuses.at(i));
            QCOMPARE(reply.contentType, QByteArray("application/json"));
            const QJsonObject answer = reply.json();
            if (answers.at(i) != "SUCCESS") {
                QCOMPARE(answer.value("status").toString(), QString("ERROR"));
                QCOMPARE(answer.value("code").toString(), answers.at(i));
                continue;
            }
            QCOMPARE(answer.value("status").toString(), QString("SUCCESS"));
            const QJsonObject data = answer.value("data").toObject();
            const QString session = data.value("sessionId").toString();
            QCOMPARE(session.size(), 32);
            QVERIFY(data.value("userId").toInt() > 0);
            QCOMPARE(data.value("username").toString(), username);
            // The session id opens the API and validates.
            QCOMPARE(m_client->api("GET", api("auth/validate"), session).status, 200);
            // Both follow-up requests go to acme's host through api(), whatever company the row
            // names. A row that expects SUCCESS must therefore be for acme, as a session on a
            // foreign host gets 403.
            QCOMPARE(m_client->api("POST", api("structure/device-company-groups-tree"), session).status, 200);
        }
    }

    void tooFrequentCodes()
    {
        // Two requests in a row fall well inside 60 seconds, so the first is judged by its code
        // and the second is refused for its timing alone. With the default interval, portalSignIn
        // can send six codes in quick succession without meeting this error.
        m_fake->routes().minCodeIntervalMs = 60000;
        const QJsonObject body{{"username", CODED}, {"password", "coded-pass"}, {"otpCode", "000000"}};
        const QString url = api("auth/authenticate");
        QCOMPARE(m_client->send("POST", url, QJsonDocument(body).toJson()).json().value("code").toString(),
                 QString("OTP_ERROR_OTP_KEY_INVALID"));
        QCOMPARE(m_client->send("POST", url, QJsonDocument(body).toJson()).json().value("code").toString(),
                 QString("OTP_ERROR_VERIFICATION_CODE_FREQUENT_ATTEMPTS"));
    }

    void suiteSignInAndValidation()
    {
        // Both values need escaping: the password becomes "p%26ss%20word", and without that the
        // ampersand would end the field after the "p".
        const QByteArray form = "email=" + QUrl::toPercentEncoding(SUITE_USER) + "&password="
            + QUrl::toPercentEncoding("p&ss word");
        const Reply reply = m_client->send("POST", m_fake->suiteOrigin() + "/auth/", form,
                                           {{"Content-Type", "application/x-www-form-urlencoded"}});
        QCOMPARE(reply.status, 200);
        const QJsonObject data = reply.json().value("data").toObject();
        QCOMPARE(reply.json().value("status").toString(), QString("SUCCESS"));
        const QString token = data.value("token").toString();
        QVERIFY(!token.isEmpty());
        QCOMPARE(data.value("sessionData").toObject().value("mspSubDomain").toString(), QString("acme"));
        QCOMPARE(data.value("sessionData").toObject().value("mspTypes").toArray(), QJsonArray{"q8-msp"});
        // The recorded body is the text as it was sent, still escaped. This shows that the plus
        // sign went out as %2B, so the fake got the right user name by decoding it and not by
        // luck.
        QVERIFY(m_fake->requests(Route::SuiteLogin).first().body.contains("a%2Bb%40x.example"));

        // Type "2" marks a suite token. The same token is used below for the suite's own routes
        // and for a company's API.
        const QList<QPair<QByteArray, QByteArray>> auth{{"X-AUTH-TOKEN", token.toLatin1()}, {"X-AUTH-TYPE", "2"}};
        QCOMPARE(m_client->send("GET", m_fake->suiteOrigin() + "/app/sso/api/validate", {}, auth).status, 200);
        const Reply identity = m_client->send("GET", m_fake->suiteOrigin() + "/app/sso/api/identity", {}, auth);
        QCOMPARE(identity.json().value("data").toObject().value("identityData").toObject().value("email").toString(),
                 SUITE_USER);
        // A suite user's company host carries the "-msp" postfix.
        QCOMPARE(m_client->api("POST", m_fake->portalOrigin("acme-msp") + "/api/rest/v1/device/bulk-info-hux", token,
                               {{"mdmTokens", QJsonArray{"PC1"}}}, "2")
                     .status,
                 200);

        // An unknown user is reported inside the JSON, with status ERROR and a message. The HTTP
        // status is not checked here, so only the body counts.
        const Reply wrong = m_client->send("POST", m_fake->suiteOrigin() + "/auth/", "email=x%40y&password=z",
                                           {{"Content-Type", "application/x-www-form-urlencoded"}});
        QCOMPARE(wrong.json().value("status").toString(), QString("ERROR"));
        QVERIFY(!wrong.json().value("message").toString().isEmpty());

        // The same request with the same headers got 200 above, so the 401 can only come from the
        // closed sessions.
        m_fake->closeAllSessions();
        QCOMPARE(m_client->send("GET", m_fake->suiteOrigin() + "/app/sso/api/validate", {}, auth).status, 401);
    }

    void apiNeedsALiveTokenOfItsKindOnItsHost_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<bool>("token");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("status");
        // The rows keep two refusals apart: 401 when the token is absent or of the wrong type, and
        // 403 when the session is live but belongs to another company than the host.
        QTest::newRow("session id") << "acme" << true << QByteArray("1") << 200;
        QTest::newRow("no token") << "acme" << false << QByteArray("1") << 401;
        QTest::newRow("wrong kind") << "acme" << true << QByteArray("2") << 401;
        QTest::newRow("another company") << "beta" << true << QByteArray("1") << 403;
    }

    void apiNeedsALiveTokenOfItsKindOnItsHost()
    {
        QFETCH(QString, company);
        QFETCH(bool, token);
        QFETCH(QByteArray, type);
        QFETCH(int, status);
        const Reply reply =
            m_client->api("POST", m_fake->portalOrigin(company) + "/api/rest/v1/structure/device-company-groups-tree",
                          token ? m_token : QString(), {}, type);
        QCOMPARE(reply.status, status);
    }

    // --- faults ---

    void faults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("networkError");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no answer") << int(Fault::NoAnswer) << 0 << true << QByteArray();
        QTest::newRow("401") << int(Fault::Unauthorized) << 401 << true << QByteArray("NOT_AUTHORIZED");
        QTest::newRow("403") << int(Fault::Forbidden) << 403 << true << QByteArray("FORBIDDEN");
        QTest::newRow("500") << int(Fault::ServerError) << 500 << true << QByteArray("ERROR");
        QTest::newRow("empty body") << int(Fault::EmptyBody) << 200 << false << QByteArray();
        QTest::newRow("not JSON") << int(Fault::NotJson) << 200 << false << QByteArray("<html>");
        QTest::newRow("hang") << int(Fault::Hang) << 0 << true << QByteArray();
    }

    // Sets one fault on the tree route, checks what a client sees of it, then clears it and asks
    // again. The last request proves that the fault leaves neither the route nor the session
    // damaged.
    void faults()
    {
        QFETCH(int, fault);
        QFETCH(int, status);
        QFETCH(bool, networkError);
        QFETCH(QByteArray, body);
        m_fake->setFault(Route::Tree, Fault(fault));
        // A hanging request ends only by the client's own timeout, so this row gets a short one.
        // With 20 seconds the result would be the same, only later.
        const int timeout = Fault(fault) == Fault::Hang ? 1500 : 20000;
        const Reply reply = m_client->send("POST", api("structure/device-company-groups-tree"), {},
                                           {{"X-AUTH-TOKEN", m_token.toLatin1()}, {"X-AUTH-TYPE", "1"}}, timeout);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.error != QNetworkReply::NoError, networkError);
        // An empty expected body is checked separately, because every byte array contains the
        // empty one and contains() would pass for any reply.
        if (body.isEmpty())
            QVERIFY(reply.body.isEmpty());
        else
            QVERIFY2(reply.body.contains(body), reply.body.constData());
        if (Fault(fault) == Fault::NotJson)
            QVERIFY(QJsonDocument::fromJson(reply.body).isNull());
        // A client may send a request again once when its connection closes.
        QVERIFY(m_fake->requests(Route::Tree).size() >= 1);
        m_fake->clearFaults();
        const Reply next = m_client->api("POST", api("structure/device-company-groups-tree"), m_token);
        QCOMPARE(next.status, 200);
    }

    // A fault set for one page wins over the fault of the whole route: page 1 gives 500 while
    // pages 0 and 2 fall back to 403. Clearing removes both kinds, as page 1 then answers 200.
    void pageFaultsBeatRouteFaults()
    {
        m_fake->setFault(Route::DevicePages, Fault::Forbidden);
        m_fake->setFault(Route::DevicePages, Fault::ServerError, 1);
        auto page = [&](int n) { return m_client->api("POST", api("device/load-hux"), m_token, devicePage(n)).status; };
        QCOMPARE(page(0), 403);
        QCOMPARE(page(1), 500);
        QCOMPARE(page(2), 403);
        m_fake->clearFaults();
        QCOMPARE(page(1), 200);
    }

    // --- devices ---

    void sevenThousandDevicesOverThreePages()
    {
        QVERIFY(m_fake->data().removeCompany(13));
        // With beta gone, acme's 3 listed devices remain, and 6997 more make 7000. At 3000 a page
        // that gives 3000, 3000 and 1000, so the last page is a short one.
        QCOMPARE(m_fake->data().generateDevices(12, 7000 - 3), 6997);
        QSet<int> ids;
        // Kept across the pages, so the order is also checked from the last device of one page to
        // the first of the next. Starting at INT_MAX lets the first id pass, whatever it is.
        int lastId = INT_MAX;
        const QList<int> sizes{3000, 3000, 1000};
        for (int page = 0; page < 3; ++page) {
            const QJsonObject answer = m_client->api("POST", api("device/load-hux"), m_token, devicePage(page)).json();
            const QJsonArray data = answer.value("data").toArray();
            QCOMPARE(data.size(), sizes.at(page));
            // This is the total over all pages and not the length of the current one, so it stays
            // 7000 on the short page too.
            QCOMPARE(answer.value("pagination").toObject().value("itemCount").toInt(), 7000);
            for (const QJsonValue& device : data) {
                const int id = device.toObject().value("id").toInt();
                QVERIFY(id < lastId);
                lastId = id;
                ids.insert(id);
            }
        }
        // Nothing is served twice, and nothing comes after the short page.
        QCOMPARE(m_client->api("POST", api("device/load-hux"), m_token, devicePage(3)).json().value("data").toArray().size(),
                 0);
        // The ids fall strictly from one device to the next, which already rules out repeats; the
        // set confirms that the three pages together hold 7000 different devices.
        QCOMPARE(ids.size(), 7000);

        // The key is then left out completely rather than sent as 0, so a client has to find the
        // end of the list by the length of the pages.
        m_fake->setReportsItemCount(false);
        const QJsonObject bare = m_client->api("POST", api("device/load-hux"), m_token, devicePage(0)).json();
        QVERIFY(!bare.value("pagination").toObject().contains("itemCount"));
    }

    void generatedDevicesLookLikeThePortals()
    {
        const auto sorted = m_fake->data().sortedDevices();
        // The fixture's 3 listed devices and 5 generated ones. A generated one comes first in the
        // sorted list, so its record can be taken from the front.
        QCOMPARE(int(sorted.size()), 8);
        const QJsonObject generated = sorted.front()->record;
        QCOMPARE(generated.value("company").toObject().value("subdomain").toString(), QString("beta"));
        const QString token = generated.value("mdm_token").toString();
        QVERIFY(QRegularExpression("^[0-9A-F]{32}$").match(token).hasMatch());
        QCOMPARE(generated.value("login_on_xmpp").toString(), token + ".beta@kv.test");
        QCOMPARE(generated.value("tools").toInt(), 3);
    }

    // A fixture's generated devices have XMPP addresses unless it says
    // "xmpp": false.
    void generatedDevicesHaveXmppAddressesUnlessTold_data()
    {
        QTest::addColumn<QJsonObject>("generate");
        QTest::addColumn<bool>("addressed");
        QTest::newRow("by default") << QJsonObject{{"count", 3}} << true;
        QTest::newRow("asked for") << QJsonObject{{"count", 3}, {"xmpp", true}} << true;
        // The device is online but has no address. This row shows that "xmpp_online" follows
        // "online" alone and does not depend on the address.
        QTest::newRow("left out") << QJsonObject{{"count", 3}, {"xmpp", false}, {"online", true}} << false;
    }
    void generatedDevicesHaveXmppAddressesUnlessTold()
    {
        QFETCH(QJsonObject, generate);
        QFETCH(bool, addressed);
        // The data class is used by itself here, with no server or client, so the company "gamma"
        // exists only in this test.
        testsupport::fakeportal::PortalData data;
        QString error;
        QVERIFY2(data.readFixture(QJsonObject{{"xmpp", QJsonObject{{"domain", "kv.test"}}},
                                              {"companies", QJsonArray{QJsonObject{{"id", 7}, {"name", "Gamma"},
                                                                                   {"subdomain", "gamma"},
                                                                                   {"generate", generate}}}}},
                                  &error),
                 qPrintable(error));
        QCOMPARE(int(data.devices().size()), 3);
        for (const auto& device : data.devices()) {
            const QString token = device.record.value("mdm_token").toString();
            // A missing address and an empty one both read as an empty string here, so the check
            // accepts either form.
            QCOMPARE(device.record.value("login_on_xmpp").toString(),
                     addressed ? token + ".gamma@kv.test" : QString());
            QCOMPARE(device.record.value("xmpp_online").toInt(), generate.value("online").toBool() ? 1 : 0);
        }
    }

    void groupSearchTreeTokensBulkAndDetails()
    {
        QJsonObject byGroup = devicePage(0, 999999);
        // A QJsonObject hands out copies, so the changed search has to be put back into the body
        // below. Inserting "attributes" replaces the whole filter, which is why the os types are
        // given again beside the group.
        QJsonObject search = byGroup.value("search").toObject();
        search.insert("attributes", QJsonObject{{"groupIds", QJsonObject{{"alias", "groupIds"}, {"type", "in:int"},
                                                                          {"value", QJsonArray{100}}}},
                                                {"os_type", QJsonObject{{"type", "in:enum"}, {"value", QJsonArray{"3", "4"}}}}});
        byGroup.insert("search", search);
        // Group 100 holds PC1 and MAC1. OFF1 passes the os filter but is in no group, so 2 devices
        // remain of 8.
        QCOMPARE(m_client->api("POST", api("device/load-hux"), m_token, byGroup).json().value("data").toArray().size(), 2);

        const QJsonArray tree = m_client->api("POST", api("structure/device-company-groups-tree"), m_token)
                                    .json()
                                    .value("treeNodes")
                                    .toArray();
        QCOMPARE(tree.size(), 2);
        // This local hides the acme() helper for the rest of the test; api() is a member function
        // and still reaches it. The objects are compared whole, so an extra key in "extraData"
        // would fail as well as a missing one.
        const QJsonObject acme = tree.at(0).toObject();
        QCOMPARE(acme.value("extraData").toObject(), (QJsonObject{{"id", 12}, {"name", "Acme"}, {"nodeType", 1}}));
        QCOMPARE(acme.value("nodes").toArray().at(0).toObject().value("extraData").toObject(),
                 (QJsonObject{{"id", 100}, {"name", "Office"}, {"nodeType", 2}, {"companyId", 12}}));

        QCOMPARE(m_client->api("GET", api("device-group/assigned-device-mdm-tokens-list?id=100"), m_token)
                     .json()
                     .value("data")
                     .toArray(),
                 (QJsonArray{"PC1", "MAC1"}));
        QCOMPARE(m_client->api("GET", api("device-group/assigned-device-mdm-tokens-list?id=101"), m_token)
                     .json()
                     .value("data")
                     .toArray(),
                 QJsonArray());
        // An unknown group is an error, whereas the existing but empty group 101 above gives a
        // normal answer with an empty list.
        QCOMPARE(m_client->api("GET", api("device-group/assigned-device-mdm-tokens-list?id=999"), m_token).status, 404);

        const QJsonObject bulk =
            m_client->api("POST", api("device/bulk-info-hux"), m_token, {{"mdmTokens", QJsonArray{"MAC1", "GONE", "PC1"}}})
                .json();
        QCOMPARE(bulk.value("status").toString(), QString("SUCCESS"));
        // "info" repeats all the tokens asked for, the unknown GONE included, while "data" has
        // entries for the known ones only. Mac-1 comes first as in the request, although the
        // fixture lists PC1 before it.
        QCOMPARE(bulk.value("info").toArray(), (QJsonArray{"MAC1", "GONE", "PC1"}));
        QCOMPARE(bulk.value("data").toArray().size(), 2);
        QCOMPARE(bulk.value("data").toArray().at(0).toObject().value("name").toString(), QString("Mac-1"));

        const QJsonObject details =
            m_client->api("POST", api("device/detailed-info-hux"), m_token, {{"mdmToken", "PC1"}}).json();
        const QJsonObject info = details.value("device_info").toObject();
        QCOMPARE(info.value("name").toString(), QString("PC-1"));
        QCOMPARE(info.value("hardware").toObject().value("serial_number").toString(), QString("SN-1"));
        // The fixture gives PC1 no os_type, so this "3" is the default, and it is a string here.
        QCOMPARE(info.value("os").toObject().value("type").toString(), QString("3"));
        QCOMPARE(m_client->api("POST", api("device/detailed-info-hux"), m_token, {{"mdmToken", "GONE"}}).status, 404);
    }

    void changedDataIsServed()
    {
        // Removing a device also takes it out of its groups, so group 100 is left with MAC1. After
        // beta is removed too, MAC1 and OFF1 are the 2 devices still counted.
        QVERIFY(m_fake->data().removeDevice("PC1"));
        QCOMPARE(m_client->api("GET", api("device-group/assigned-device-mdm-tokens-list?id=100"), m_token)
                     .json()
                     .value("data")
                     .toArray(),
                 QJsonArray{"MAC1"});
        QVERIFY(m_fake->data().removeCompany(13));
        const QJsonObject page = m_client->api("POST", api("device/load-hux"), m_token, devicePage(0)).json();
        QCOMPARE(page.value("pagination").toObject().value("itemCount").toInt(), 2);
    }

    // --- links, relay and configuration ---

    void sessionLinks_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("policy");
        // The scheme of a link need not match the path: a "korvinal" request for PC1 yields a
        // "hux" link. PC1's policy 3 comes from the fixture, and MAC1, which sets none, gets 0.
        // OFF1 reports the status 2 it was given, and an unknown token gives 3.
        QTest::newRow("takeover") << "web-rtc/hux" << "PC1" << 1 << "hux" << 3;
        QTest::newRow("viewer takeover") << "web-rtc/lumov" << "MAC1" << 1 << "lumov" << 0;
        QTest::newRow("tool") << "web-rtc/korvinal" << "PC1" << 1 << "hux" << 3;
        QTest::newRow("offline") << "web-rtc/hux" << "OFF1" << 2 << "" << 0;
        QTest::newRow("unknown") << "web-rtc/korvinal" << "GONE" << 3 << "" << 0;
    }

    void sessionLinks()
    {
        QFETCH(QString, path);
        QFETCH(QString, token);
        QFETCH(int, status);
        QFETCH(QString, scheme);
        QFETCH(int, policy);
        const QJsonObject answer = m_client->api("POST", api(path), m_token, {{"mdmToken", token}}).json();
        QCOMPARE(answer.value("status").toInt(), status);
        // An empty scheme in the row means that no link is expected. The key must then be absent,
        // not just empty.
        if (scheme.isEmpty()) {
            QVERIFY(!answer.contains("link"));
            return;
        }
        QCOMPARE(answer.value("conn_type").toString(), scheme);
        QCOMPARE(answer.value("takeover_policy").toInt(), policy);
        const LumovLink link(answer.value("link").toString());
        QVERIFY(link.isValid());
        QCOMPARE(link.scheme(), scheme);
        QCOMPARE(link.token().size(), 32);
        QCOMPARE(link.turnParams(), QString("stun:127.0.0.1:3478"));
        QCOMPARE(link.jid(), m_fake->data().device(token)->record.value("login_on_xmpp").toString());
        QCOMPARE(link.deviceId(), token);
        const QString company = m_fake->data().device(token)->record.value("company").toObject().value("subdomain").toString();
        QCOMPARE(link.address(), token + "." + company + "@" + company + ".kv.test");
        // Each link has a session token of its own.
        const LumovLink again(m_client->api("POST", api(path), m_token, {{"mdmToken", token}}).json().value("link").toString());
        QVERIFY(again.token() != link.token());
    }

    // A device given a link token hands out that one in every link.
    void fixedLinkToken()
    {
        const QString fixed = "0123456789abcdef0123456789abcdef";
        // device() points into the data the running fake serves from, so the change counts from
        // the next request on, with no reload or restart.
        m_fake->data().device("MAC1")->linkToken = fixed;
        for (const QString path : {"web-rtc/lumov", "web-rtc/korvinal"}) {
            const LumovLink link(m_client->api("POST", api(path), m_token, {{"mdmToken", "MAC1"}}).json().value("link").toString());
            QCOMPARE(link.token(), fixed);
        }
        m_fake->data().device("MAC1")->linkToken.clear();
    }

    void configurationAndRelay()
    {
        // Sent without the X-SCOPE header that api() adds, and with a valid token, so the 400 is
        // due to the missing scope.
        const Reply noScope = m_client->send("GET", api("configuration/remote-control"), {},
                                             {{"X-AUTH-TOKEN", m_token.toLatin1()}, {"X-AUTH-TYPE", "1"}});
        QCOMPARE(noScope.status, 400);
        const QJsonObject model = m_client->api("GET", api("configuration/remote-control"), m_token).json().value("model").toObject();
        // The fixture names the domain, port and TLS mode but no host; the fake adds the loopback
        // address itself.
        QCOMPARE(model.value("xmpp").toObject(),
                 (QJsonObject{{"domain", "kv.test"}, {"host", "127.0.0.1"}, {"port", 5999}, {"tlsMode", 1}}));
        QCOMPARE(model.value("vuqa_api").toObject().value("service_url").toString(), m_fake->toolsApiOrigin());
        QCOMPARE(model.value("audit_log").toObject().value("service_url").toString(),
                 QString("https://auditlog.test.veskportal.example/v1/add"));

        // The relay is found in two steps: the portal's configuration names the tools API, and the
        // tools API's own configuration names the relay.
        const Reply relay =
            m_client->api("GET", m_fake->toolsApiOrigin() + "/api/v1/configuration/remote-control", m_token);
        QCOMPARE(relay.status, 200);
        QCOMPARE(relay.json().value("vuqa_relay").toObject().value("service_url").toString(), m_fake->relayUrl());
        QCOMPARE(m_fake->relayUrl(), QString("https://vuqa-relay.test.veskportal.example"));
    }

    // --- telemetry and records ---

    void telemetryIsRecorded_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("route");
        QTest::newRow("audit") << "https://auditlog.test.veskportal.example/v1/add" << int(Route::AuditLog);
        QTest::newRow("collector") << "https://collector.test.veskportal.example/eventlogcollector/insert"
                                   << int(Route::LogCollector);
        // This host lies outside the fake's test domain, yet its requests must land on the same
        // route as those of the test collector.
        QTest::newRow("built-in collector") << "https://collector.orvane-telemetry.example/eventlogcollector/insert"
                                            << int(Route::LogCollector);
        QTest::newRow("statistics") << "https://rdstats.test.veskportal.example/rd/log" << int(Route::Statistics);
    }

    void telemetryIsRecorded()
    {
        QFETCH(QString, url);
        QFETCH(int, route);
        const QByteArray event = R"([{"name":"Korvinal started"}])";
        // No token is sent, so the telemetry hosts have to accept events without a session.
        QCOMPARE(m_client->send("POST", url, event).status, 200);
        const auto recorded = m_fake->requests(Route(route));
        QCOMPARE(recorded.size(), 1);
        QCOMPARE(recorded.first().body, event);
        // The header is looked up by its lower-case name. It equals the bare host, without a port,
        // because the URLs use the default port of https.
        QCOMPARE(recorded.first().headers.value("host"), QUrl(url).host().toLatin1());
    }

    // --- proxy ---

    void proxyPassesLoopbackAndRefusesTheRest()
    {
        testsupport::TcpEchoServer echo;
        QVERIFY(echo.start());
        // The proxy runs on this thread: wait with the event loop running.
        auto connectThrough = [&](const QByteArray& target) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_fake->proxyPort());
            if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000))
                return QByteArray("no proxy");
            socket.write("CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n\r\n");
            QByteArray seen;
            // The condition itself reads from the socket and adds to what was seen, so an answer
            // that arrives in pieces is put together until the blank line that ends the headers.
            QTest::qWaitFor([&] { return (seen += socket.readAll()).contains("\r\n\r\n"); }, 5000);
            if (!seen.startsWith("HTTP/1.1 200"))
                return seen.left(12);
            socket.write("ping");
            QByteArray echoed;
            QTest::qWaitFor([&] { return (echoed += socket.readAll()).size() >= 4; }, 5000);
            return echoed;
        };
        QCOMPARE(connectThrough("127.0.0.1:" + QByteArray::number(echo.serverPort())), QByteArray("ping"));
        QCOMPARE(connectThrough("localhost:" + QByteArray::number(echo.serverPort())), QByteArray("ping"));
        QCOMPARE(connectThrough("10.1.2.3:5222"), QByteArray("HTTP/1.1 403"));
        QCOMPARE(connectThrough("example.com:443"), QByteArray("HTTP/1.1 403"));
        // The refused targets are kept in order, just as the client wrote them. The two loopback
        // targets must not be in the list.
        QCOMPARE(m_fake->refusedTargets(), (QList<QByteArray>{"10.1.2.3:5222", "example.com:443"}));
    }

    // --- change events ---

    void serverEventReachesAProsodyAccount()
    {
        // A machine without Prosody makes this test fail rather than skip.
        QVERIFY(testsupport::ProsodyServer::isAvailable());
        testsupport::ProsodyServer prosody;
        QVERIFY2(prosody.start(), qPrintable(prosody.lastError()));
        QVERIFY2(m_fake->connectEvents(prosody), qPrintable(m_fake->lastError()));
        QCOMPARE(m_fake->eventsJid(), prosody.jid("portal-events"));
        QVERIFY(prosody.addAccount("observer.acme", "obs-pass"));
        testsupport::ScriptedDevicePeer observer;
        // The observer must be connected before the event is sent, because the event is addressed
        // to the full address of this very connection.
        QVERIFY(observer.connectTo(prosody, "observer.acme", "obs-pass", "console"));

        const QJsonObject event{{"companiesChanges", QJsonArray{12}}};
        QVERIFY(m_fake->sendServerEvent(observer.jid(), event));
        // The message travels through the XMPP server and arrives some time after the send call
        // has returned, so the check is repeated for up to 10 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(observer.received("server_event").size(), 1, 10000);
        const auto received = observer.received("server_event").first();
        // Cuts off the resource after the slash, since the events address to compare with is a
        // bare one.
        QCOMPARE(received.from.section('/', 0, 0), m_fake->eventsJid());
        QCOMPARE(QJsonDocument::fromJson(received.body.toUtf8()).object(), event);
    }

    // --- fixtures and the program ---

    void badFixturesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Holds a fragment that the error message must contain, not the whole message.
        QTest::addColumn<QString>("error");
        QTest::newRow("account kind") << QByteArray(R"({"accounts":[{"kind":"x","username":"u","password":"p"}]})")
                                      << "kind";
        // The account has no "kind" either, but the error expected is about the password, so
        // leaving out the kind is not what gets it refused.
        QTest::newRow("no password") << QByteArray(R"({"accounts":[{"username":"u"}]})") << "password";
        QTest::newRow("sub-domain") << QByteArray(R"({"companies":[{"id":1,"subdomain":"a/b"}]})") << "sub-domain";
        QTest::newRow("same token") << QByteArray(R"({"companies":[{"id":1,"subdomain":"a",
            "devices":[{"mdm_token":"T"},{"mdm_token":"T"}]}]})") << "token";
        QTest::newRow("unknown member") << QByteArray(R"({"companies":[{"id":1,"subdomain":"a",
            "groups":[{"id":2,"devices":["X"]}]}]})") << "unknown device";
    }

    void badFixturesAreRefused()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        // The fake still holds the good fixture from init(), so this is a second load on top of
        // existing data. After the refusal its 3 listed and 5 generated devices must all be there.
        QVERIFY(!m_fake->loadFixture(QJsonDocument::fromJson(json).object()));
        QVERIFY2(m_fake->lastError().contains(error), qPrintable(m_fake->lastError()));
        // Nothing of the refused fixture was taken.
        QCOMPARE(int(m_fake->data().devices().size()), 8);
    }

    // Runs the fake as a program of its own and signs in to it with only what it prints: one line
    // of JSON with its ports and the path of its CA file.
    void programPrintsItsPortsAndServes()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("fixture.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(fixture()).toJson());
        // Closing flushes the fixture to disk before the child process opens it.
        file.close();
        QProcess program;
        program.start(qEnvironmentVariable("KV_BIN_DIR") + "/kv_fakeportal",
                      {"--fixture", file.fileName(), "--ca-out", dir.filePath("ca.pem")});
        QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
        // The wait also ends when the child exits early, which saves sitting out the 60 seconds.
        // In that case the line read is empty and the port checks below fail.
        QTRY_VERIFY_WITH_TIMEOUT(program.canReadLine() || program.state() != QProcess::Running, 60000);
        const QJsonObject ports = QJsonDocument::fromJson(program.readLine()).object();
        QVERIFY(ports.value("https").toInt() > 0);
        QVERIFY(ports.value("proxy").toInt() > 0);
        QCOMPARE(ports.value("portal").toString(), QString("test.veskportal.example"));

        // Its own CA: the child made another one than this process.
        QFile ca(ports.value("ca").toString());
        QVERIFY(ca.open(QIODevice::ReadOnly));
        // The default CAs cover only the certificates made in this process, so the child's CA has
        // to be given to this client explicitly.
        Client client(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", quint16(ports.value("proxy").toInt())),
                      QSslCertificate::fromData(ca.readAll()));
        const Reply signIn = client.send("POST", "https://acme.test.veskportal.example/api/rest/v1/auth/authenticate",
                                         R"({"username":"tech@acme.example","password":"tech-pass"})");
        QCOMPARE(signIn.status, 200);
        program.kill();
        program.waitForFinished(5000);

        QProcess bad;
        // A fixture that cannot be read must end the program with exit code 2 and name the file on
        // the error output, instead of starting an empty portal.
        bad.start(qEnvironmentVariable("KV_BIN_DIR") + "/kv_fakeportal", {"--fixture", dir.filePath("missing.json")});
        QVERIFY(bad.waitForFinished(60000));
        QCOMPARE(bad.exitCode(), 2);
        QVERIFY(bad.readAllStandardError().contains("missing.json"));
    }

    // Searches the built console for names of the test code, which would show up in its bytes if
    // the fake were linked in. The search minds case, so the class name and the lower-case
    // namespace are looked for separately.
    void consoleHoldsNoFakePortal()
    {
        QFile console(qEnvironmentVariable("KV_BIN_DIR") + "/korvinal");
        QVERIFY2(console.open(QIODevice::ReadOnly), qPrintable(console.fileName()));
        const QByteArray bytes = console.readAll();
        // Without this, an empty or cut-off file would pass the two checks below, as it contains
        // neither name.
        QVERIFY(bytes.size() > 100000);
        QVERIFY(!bytes.contains("FakePortal"));
        QVERIFY(!bytes.contains("fakeportal"));
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the class would have no meta-object code to link.
KV_TEST_MAIN_CORE(TestFakePortal)
#include "tst_fakeportal.moc"
