/*
 * Turns recorded HTTP requests into the JSON answers of a fake portal. routeOf matches method and
 * path against a table, and answer then picks the handler: sign-in, session checks and logging are
 * served directly, while the remaining known routes must first pass authorized. A successful
 * sign-in, or openSession, stores a random token in m_sessions, and later requests carry that
 * token in a header until closeAllSessions drops it. Accounts, companies, groups and devices are
 * read from the shared PortalData at request time, so a change there shows in the next answer,
 * whereas an open session keeps its own copy of its account.
 */
#include "testsupport/fakeportal/PortalRoutes.h"

#include "foundation/environment/ServiceDomains.h"
#include "signalling/devices/DeviceJsonKeys.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>

namespace testsupport::fakeportal {

namespace {

const QString API = QStringLiteral("/api/rest/v1/");
const QString SUCCESS = QStringLiteral("SUCCESS");
const QString ERROR = QStringLiteral("ERROR");
// These labels are handed to ServedNames::portalOrigin, which makes the service origins the
// configuration answers advertise.
const QString TOOLS_API_LABEL = QStringLiteral("vuqa-api");
const QString RELAY_LABEL = QStringLiteral("vuqa-relay");
const QString COLLECTOR_LABEL = QStringLiteral("collector");
// Used when a device-page request names no pageSize, or one that is not a number.
constexpr int DEFAULT_PAGE_SIZE = 3000;

struct RouteEntry
{
    Route route;
    // Must be spelled like the enumerator, because routeNamed finds a route by comparing against
    // this text.
    const char* name;
    const char* method; // null: any
    QString path;
};

// The one table behind both routeOf and routeNamed, so a new route needs a row here as well as a
// case in answer. Being a local static, it is built on the first call. Paths are compared whole,
// without the query, so a trailing slash makes a different path.
const QList<RouteEntry>& routeTable()
{
    static const QList<RouteEntry> table{
        {Route::Authenticate, "Authenticate", "POST", API + QStringLiteral("auth/authenticate")},
        {Route::PortalValidate, "PortalValidate", nullptr, API + QStringLiteral("auth/validate")},
        {Route::SuiteLogin, "SuiteLogin", "POST", QStringLiteral("/auth/")},
        {Route::SuiteValidate, "SuiteValidate", nullptr, QStringLiteral("/app/sso/api/validate")},
        {Route::SuiteIdentity, "SuiteIdentity", nullptr, QStringLiteral("/app/sso/api/identity")},
        {Route::Configuration, "Configuration", "GET", API + QStringLiteral("configuration/remote-control")},
        {Route::RelayConfiguration, "RelayConfiguration", "GET", QStringLiteral("/api/v1/configuration/remote-control")},
        {Route::DevicePages, "DevicePages", "POST", API + QStringLiteral("device/load-hux")},
        {Route::DeviceBulk, "DeviceBulk", "POST", API + QStringLiteral("device/bulk-info-hux")},
        {Route::Tree, "Tree", "POST", API + QStringLiteral("structure/device-company-groups-tree")},
        {Route::GroupTokens, "GroupTokens", "GET", API + QStringLiteral("device-group/assigned-device-mdm-tokens-list")},
        {Route::DeviceDetails, "DeviceDetails", "POST", API + QStringLiteral("device/detailed-info-hux")},
        {Route::TakeoverHux, "TakeoverHux", "POST", API + QStringLiteral("web-rtc/hux")},
        {Route::TakeoverLumov, "TakeoverLumov", "POST", API + QStringLiteral("web-rtc/lumov")},
        {Route::ToolLink, "ToolLink", "POST", API + QStringLiteral("web-rtc/korvinal")},
        {Route::AuditLog, "AuditLog", "POST", service::AUDIT_PATH},
        {Route::LogCollector, "LogCollector", "POST", QStringLiteral("/eventlogcollector/insert")},
        {Route::Statistics, "Statistics", "POST", service::STATISTICS_PATH},
    };
    return table;
}

// Cuts the query off so that the table can match by equality: "/a/b?id=5" gives "/a/b".
QString pathOnly(const RecordedRequest& request)
{
    return QString::fromUtf8(request.path).section(QLatin1Char('?'), 0, 0);
}

// A body that does not parse, or whose top level is not an object, gives an empty object. Callers
// that pass no ok therefore see such a body as one with every key missing, while those that pass
// it can answer 400.
QJsonObject bodyObject(const RecordedRequest& request, bool* ok = nullptr)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(request.body, &error);
    if (ok)
        *ok = error.error == QJsonParseError::NoError && document.isObject();
    return document.object();
}

// Drops the port and lowers the case, so "Acme.Test:8443" becomes "acme.test" before a company
// label is looked up from it.
QString hostOf(const RecordedRequest& request)
{
    return QString::fromLatin1(request.headers.value("host")).section(QLatin1Char(':'), 0, 0).toLower();
}

// The result has two characters for each byte, so randomHex(16) gives 32. The buffer may start
// uninitialized because the loop overwrites every byte before it is read.
QString randomHex(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    for (char& c : raw)
        c = char(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(raw.toHex());
}

// A form value: "+" is a blank, then percent-decoded.
QString formValue(const QByteArray& body, const QString& key)
{
    QByteArray text = body;
    // This has to come before the percent-decoding: "a+b%2Bc" becomes "a%20b%2Bc" and then "a
    // b+c". Done afterwards, it would also turn the encoded plus into a blank. QUrlQuery itself
    // leaves "+" alone.
    text.replace('+', "%20");
    return QUrlQuery(QString::fromLatin1(text)).queryItemValue(key, QUrl::FullyDecoded);
}

// The "params" query of a session link: percent-encoded pairs, Base64 in
// the URL alphabet without padding.
QString linkParams(const QList<QPair<QString, QString>>& params)
{
    QByteArray query;
    for (const auto& item : params) {
        if (!query.isEmpty())
            query += '&';
        // Names and values are encoded separately, so a value holding "&" or "=" cannot be taken
        // for a separator: "a=1&b=2" goes in as "a%3D1%26b%3D2".
        query += QUrl::toPercentEncoding(item.first) + '=' + QUrl::toPercentEncoding(item.second);
    }
    return QString::fromLatin1(query.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// The device a details or link request names: {"mdmToken": …}.
const Device* askedDevice(const PortalData& data, const RecordedRequest& request)
{
    return data.device(bodyObject(request).value(QLatin1String("mdmToken")).toString());
}

// Brings filter values to one textual form, so that 4 and "4" both become "4". A value that is
// missing or not an array gives an empty list.
QStringList textList(const QJsonValue& value)
{
    QStringList out;
    for (const QJsonValue& item : value.toArray())
        out.append(item.isString() ? item.toString() : QString::number(item.toInt()));
    return out;
}

// The signed-in portal user, as the sign-in and validation answers carry it.
QJsonObject userObject(const Account& account)
{
    // An account has no separate e-mail field here; the username serves as both.
    return QJsonObject{{QStringLiteral("userId"), account.userId},
                       {QStringLiteral("username"), account.username},
                       {QStringLiteral("email"), account.username},
                       {QStringLiteral("displayName"), account.displayName}};
}

// Shared by the suite sign-in and the identity answer, so both describe an account in the same
// way. mspTypes is an array even though it holds a single entry.
QJsonObject suiteSessionData(const Account& account)
{
    return QJsonObject{
        {QStringLiteral("userId"), account.userId},
        {QStringLiteral("email"), account.username},
        {QStringLiteral("displayName"), account.displayName},
        {QStringLiteral("mspSubDomain"), account.company},
        {QStringLiteral("mspTypes"),
         QJsonArray{account.enterprise ? QStringLiteral("q8-enterprise") : QStringLiteral("q8-msp")}},
    };
}

} // namespace

// ---------------------------------------------------------------------------
// Answers
// ---------------------------------------------------------------------------

ScriptedAnswer jsonAnswer(int status, const QJsonObject& body)
{
    ScriptedAnswer answer = ScriptedAnswer::withStatus(status, QJsonDocument(body).toJson(QJsonDocument::Compact));
    answer.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    return answer;
}

ScriptedAnswer errorAnswer(int status, const QString& code, const QString& text)
{
    // Without a text the code itself goes into "errors", so that array has an entry even for
    // callers that give only a code.
    return jsonAnswer(status, QJsonObject{{QStringLiteral("status"), ERROR},
                                          {QStringLiteral("code"), code},
                                          {QStringLiteral("errors"), QJsonArray{text.isEmpty() ? code : text}}});
}

// ---------------------------------------------------------------------------
// Routing
// ---------------------------------------------------------------------------

PortalRoutes::PortalRoutes(PortalData& data, const ServedNames& names)
    : m_data(data)
    , m_names(names)
{
}

// The method counts as part of the match: a GET on a POST-only path ends as Unknown and is
// answered 404, not 405. Rows without a method accept any.
Route PortalRoutes::routeOf(const RecordedRequest& request)
{
    const QString path = pathOnly(request);
    for (const RouteEntry& entry : routeTable()) {
        if (entry.path == path && (!entry.method || request.method == entry.method))
            return entry.route;
    }
    return Route::Unknown;
}

Route PortalRoutes::routeNamed(const QString& name)
{
    for (const RouteEntry& entry : routeTable()) {
        if (name == QLatin1String(entry.name))
            return entry.route;
    }
    return Route::Unknown;
}

// Reads the page number from the same place in the body as devicePages does, and gives 0 when it
// is missing or not a number. The value is returned as sent, without the lower bound that
// devicePages applies.
int PortalRoutes::pageOf(const RecordedRequest& request)
{
    if (routeOf(request) != Route::DevicePages)
        return -1;
    const QJsonObject search = bodyObject(request).value(QLatin1String("search")).toObject();
    return search.value(QLatin1String("pagination")).toObject().value(QLatin1String("currentPage")).toInt(0);
}

// Works in two stages. The first switch serves the routes that need no authorized session, and its
// default lets the others fall through to the session check and the second switch. A new route
// that needs a session belongs in the second one; placed in the first it would be answered without
// the check.
ScriptedAnswer PortalRoutes::answer(Route route, const RecordedRequest& request)
{
    switch (route) {
    case Route::Authenticate:
        return authenticate(request);
    case Route::SuiteLogin:
        return suiteLogin(request);
    case Route::PortalValidate:
    case Route::SuiteValidate:
        // The portal and suite validation paths share one handler, which looks at the kind of the
        // account and not at the path used.
        return validate(request, false);
    case Route::SuiteIdentity:
        return validate(request, true);
    case Route::AuditLog:
    case Route::LogCollector:
    case Route::Statistics:
        // The logging routes acknowledge a request with an empty object and do not look at its
        // body.
        return jsonAnswer(200, QJsonObject());
    case Route::Unknown:
        return errorAnswer(404, QStringLiteral("ENDPOINT_NOT_FOUND"));
    default:
        break;
    }
    // Filled by authorized only when it returns null.
    ScriptedAnswer refusal;
    // The tools API has a host of its own.
    if (!authorized(request, route != Route::RelayConfiguration, refusal))
        return refusal;
    switch (route) {
    case Route::Configuration:
        return configuration(request);
    case Route::RelayConfiguration:
        return jsonAnswer(200, QJsonObject{{QStringLiteral("status"), SUCCESS},
                                           {QStringLiteral("vuqa_relay"),
                                            QJsonObject{{QStringLiteral("service_url"), relayUrl()}}}});
    case Route::DevicePages:
        return devicePages(request);
    case Route::DeviceBulk:
        return deviceBulk(request);
    case Route::Tree:
        return tree();
    case Route::GroupTokens:
        return groupTokens(request);
    case Route::DeviceDetails:
        return deviceDetails(request);
    case Route::TakeoverHux:
    case Route::TakeoverLumov:
    case Route::ToolLink:
        return link(request, route);
    default:
        return errorAnswer(404, QStringLiteral("ENDPOINT_NOT_FOUND"));
    }
}

// ---------------------------------------------------------------------------
// Sessions
// ---------------------------------------------------------------------------

const Account* PortalRoutes::findAccount(Account::Kind kind, const QString& username) const
{
    // The kind is part of the key, so a portal and a suite account may share a username. The
    // pointer returned refers into m_data.accounts and holds only as long as that container is
    // unchanged.
    for (const Account& account : m_data.accounts) {
        if (account.kind == kind && account.username.compare(username, Qt::CaseInsensitive) == 0)
            return &account;
    }
    return nullptr;
}

// Each call adds a new token and leaves earlier ones alive, so one account can have several
// sessions at once. The account is copied, and later edits to m_data.accounts do not reach an open
// session.
QString PortalRoutes::newSession(const Account& account)
{
    const QString token = randomHex(16);
    m_sessions.insert(token, Session{account});
    return token;
}

// Takes the first account with this name, whatever its kind, and skips the password, verification
// code and host checks of a real sign-in.
QString PortalRoutes::openSession(const QString& username)
{
    for (const Account& account : m_data.accounts) {
        if (account.username.compare(username, Qt::CaseInsensitive) == 0)
            return newSession(account);
    }
    return QString();
}

void PortalRoutes::closeAllSessions()
{
    // Only tokens are dropped; the counts and times in m_codeAttempts carry on.
    m_sessions.clear();
}

// A request of the API carries a live token of the kind its X-AUTH-TYPE
// names (1 a portal session id, 2 a suite token) and goes to the host of
// the account's company.
const PortalRoutes::Session* PortalRoutes::authorized(const RecordedRequest& request, bool companyHost,
                                                      ScriptedAnswer& refusal) const
{
    const auto found = m_sessions.constFind(QString::fromLatin1(request.headers.value("x-auth-token")));
    const QByteArray type = request.headers.value("x-auth-type");
    // The end check must stay first, because the type comparison reads through the iterator. A
    // token sent with the type of the other account kind is answered 401 just like an unknown one.
    if (found == m_sessions.constEnd()
        || type != (found->account.kind == Account::Portal ? QByteArray("1") : QByteArray("2"))) {
        refusal = errorAnswer(401, QStringLiteral("NOT_AUTHORIZED"), QStringLiteral("Not authorized"));
        return nullptr;
    }
    const QString label = m_names.companyLabel(hostOf(request));
    // Lowered because hostOf has lowered the host that the label is taken from.
    const QString company = found->account.company.toLower();
    // For a company "Acme", a portal session must use the label "acme", while a suite session may
    // use "acme" or "acme-msp". With companyHost false the label is not considered.
    const bool ownHost = !companyHost || label == company
        || (found->account.kind == Account::Suite && label == company + QStringLiteral("-msp"));
    if (!ownHost) {
        refusal = errorAnswer(403, QStringLiteral("FORBIDDEN"), QStringLiteral("Not your company"));
        return nullptr;
    }
    // Points into m_sessions, so it must not be kept across an insert or a clear.
    return &*found;
}

// The checks run in a fixed order: body, credentials and company, verification setup, then the
// code. The session is opened only after all of them have passed, so a refused sign-in leaves no
// token behind.
ScriptedAnswer PortalRoutes::authenticate(const RecordedRequest& request)
{
    bool ok = false;
    const QJsonObject body = bodyObject(request, &ok);
    if (!ok)
        return errorAnswer(400, QStringLiteral("BAD_REQUEST"), QStringLiteral("Bad request"));
    const Account* account = findAccount(Account::Portal, body.value(QLatin1String("username")).toString());
    const QString label = m_names.companyLabel(hostOf(request));
    // An unknown user, a wrong password and a host of another company give the same answer, so the
    // caller cannot tell which one it was.
    if (!account || account->password != body.value(QLatin1String("password")).toString()
        || account->company.compare(label, Qt::CaseInsensitive) != 0)
        return errorAnswer(400, QStringLiteral("BAD_CREDENTIALS"), QStringLiteral("Invalid user name or password"));
    if (account->otpConfigurationRequired)
        return errorAnswer(403, QStringLiteral("OTP_CONF_REQUIRED"), QStringLiteral("Set up the verification step"));
    if (!account->otpCode.isEmpty()) {
        const QJsonValue code = body.value(QLatin1String("otpCode"));
        // A code sent as a JSON number also counts as missing, since toString gives an empty
        // string for it. This step comes before the attempt record is touched, so a first request
        // without a code neither starts the interval nor counts as wrong.
        if (code.isUndefined() || code.toString().isEmpty())
            return errorAnswer(403, QStringLiteral("OTP_REQUIRED"), QStringLiteral("Verification code required"));
        // The record is created with zeros on first use and is keyed by the account's own spelling
        // of the name, so typing it in another case does not start a new count.
        CodeAttempts& attempts = m_codeAttempts[account->username];
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // A lastMs of 0 means no code has been tried yet, so the first one is never too soon. With
        // an interval of 1000, a code at 5000 and another at 5400 are 400 apart, and the second is
        // refused.
        const bool tooSoon = minCodeIntervalMs > 0 && attempts.lastMs > 0 && now - attempts.lastMs < minCodeIntervalMs;
        // Updated even when the attempt is refused, so retrying early restarts the wait: after a
        // refusal at 5400 with an interval of 1000, the next code is looked at from 6400 on. A
        // refused attempt does not add to the wrong count.
        attempts.lastMs = now;
        if (tooSoon)
            return errorAnswer(403, QStringLiteral("OTP_ERROR_VERIFICATION_CODE_FREQUENT_ATTEMPTS"),
                               QStringLiteral("Too many attempts, wait a moment"));
        if (code.toString() != account->otpCode) {
            // With a limit of 5, the first four wrong codes answer "invalid" and the fifth answers
            // "limit reached". The count then starts over, so the account is not locked and a
            // right code works on the next try.
            if (++attempts.wrong >= codeAttemptLimit) {
                attempts.wrong = 0;
                return errorAnswer(403, QStringLiteral("OTP_ERROR_VERIFICATION_CODE_ATTEMPT_LIMIT_REACHED"),
                                   QStringLiteral("Attempt limit reached"));
            }
            return errorAnswer(403, QStringLiteral("OTP_ERROR_OTP_KEY_INVALID"), QStringLiteral("Wrong code"));
        }
        // Only wrong codes in a row count. lastMs stays, so the interval also applies to a new
        // sign-in right after a successful one.
        attempts.wrong = 0;
    }
    QJsonObject data = userObject(*account);
    data.insert(QStringLiteral("sessionId"), newSession(*account));
    return jsonAnswer(200, QJsonObject{{QStringLiteral("status"), SUCCESS}, {QStringLiteral("data"), data}});
}

// The body is a form, not JSON, and the host is not compared with the company here. A failed
// sign-in is still HTTP 200, so a client has to read "status" to notice it.
ScriptedAnswer PortalRoutes::suiteLogin(const RecordedRequest& request)
{
    const Account* account = findAccount(Account::Suite, formValue(request.body, QStringLiteral("email")));
    if (!account || account->password != formValue(request.body, QStringLiteral("password")))
        return jsonAnswer(200, QJsonObject{{QStringLiteral("status"), ERROR},
                                           {QStringLiteral("message"), QStringLiteral("Invalid e-mail or password")}});
    const QString token = newSession(*account);
    return jsonAnswer(200, QJsonObject{{QStringLiteral("status"), SUCCESS},
                                       {QStringLiteral("data"),
                                        QJsonObject{{QStringLiteral("token"), token},
                                                    {QStringLiteral("sessionData"), suiteSessionData(*account)}}}});
}

// Looks the token up without comparing the auth type or the host, which is why it does not go
// through authorized. It only reads the session and does not renew or replace it.
ScriptedAnswer PortalRoutes::validate(const RecordedRequest& request, bool identity)
{
    const auto found = m_sessions.constFind(QString::fromLatin1(request.headers.value("x-auth-token")));
    if (found == m_sessions.constEnd())
        return errorAnswer(401, QStringLiteral("NOT_AUTHORIZED"), QStringLiteral("Session expired"));
    const Account& account = found->account;
    QJsonObject data{{QStringLiteral("valid"), true}};
    // The identity answer replaces the whole object, so it has no "valid" key. Otherwise a portal
    // account gets "valid" and "user", and a suite account gets "valid" alone.
    if (identity)
        data = QJsonObject{{QStringLiteral("identityData"), suiteSessionData(account)}};
    else if (account.kind == Account::Portal)
        data.insert(QStringLiteral("user"), userObject(account));
    return jsonAnswer(200, QJsonObject{{QStringLiteral("status"), SUCCESS}, {QStringLiteral("data"), data}});
}

// ---------------------------------------------------------------------------
// Configuration
// ---------------------------------------------------------------------------

QString PortalRoutes::toolsApiOrigin() const
{
    return m_names.portalOrigin(TOOLS_API_LABEL);
}

QString PortalRoutes::relayUrl() const
{
    // An address set in the data wins over the served one, which lets a test point clients at a
    // relay elsewhere.
    return m_data.relayUrl.isEmpty() ? m_names.portalOrigin(RELAY_LABEL) : m_data.relayUrl;
}

QJsonObject PortalRoutes::remoteControlModel() const
{
    QJsonObject xmpp{{QStringLiteral("domain"), m_data.xmpp.domain},
                     {QStringLiteral("host"), m_data.xmpp.host},
                     {QStringLiteral("port"), m_data.xmpp.port},
                     {QStringLiteral("tlsMode"), m_data.xmpp.tlsMode}};
    // The key is left out altogether when no password is set, so a client can tell "none given"
    // from an empty text.
    if (!m_data.xmpp.password.isEmpty())
        xmpp.insert(QStringLiteral("password"), m_data.xmpp.password);
    const QString url = QStringLiteral("service_url");
    return QJsonObject{
        {QStringLiteral("xmpp"), xmpp},
        {QStringLiteral("mirvak"), QJsonObject{{url, m_names.portalOrigin(COLLECTOR_LABEL)}}},
        {QStringLiteral("audit_log"),
         QJsonObject{{QStringLiteral("enabled"), true},
                     {url, m_names.portalOrigin(service::AUDIT_HOST) + service::AUDIT_PATH}}},
        {QStringLiteral("rmm_log"),
         QJsonObject{{QStringLiteral("enabled"), true},
                     {url, m_names.portalOrigin(service::STATISTICS_HOST) + service::STATISTICS_PATH}}},
        {QStringLiteral("vuqa_api"), QJsonObject{{url, toolsApiOrigin()}}},
    };
}

ScriptedAnswer PortalRoutes::configuration(const RecordedRequest& request)
{
    // Reached only with an authorized session, so a request lacking both token and scope gets the
    // 401 and not this answer.
    if (request.headers.value("x-scope").isEmpty())
        return errorAnswer(400, QStringLiteral("X_SCOPE_REQUIRED"), QStringLiteral("X-SCOPE header required"));
    return jsonAnswer(200, QJsonObject{{QStringLiteral("status"), SUCCESS},
                                       {QStringLiteral("model"), remoteControlModel()}});
}

// ---------------------------------------------------------------------------
// Devices, groups and the tree
// ---------------------------------------------------------------------------

ScriptedAnswer PortalRoutes::devicePages(const RecordedRequest& request)
{
    bool ok = false;
    const QJsonObject search = bodyObject(request, &ok).value(QLatin1String("search")).toObject();
    if (!ok)
        return errorAnswer(400, QStringLiteral("BAD_REQUEST"), QStringLiteral("Bad request"));
    const QJsonObject pagination = search.value(QLatin1String("pagination")).toObject();
    // A missing size becomes 3000, and 0 or a negative one becomes 1, so the page arithmetic below
    // works with a positive size.
    const int pageSize = qBound(1, pagination.value(QLatin1String("pageSize")).toInt(DEFAULT_PAGE_SIZE), 1000000);
    const int page = qMax(0, pagination.value(QLatin1String("currentPage")).toInt(0));
    const QJsonObject attributes = search.value(QLatin1String("attributes")).toObject();
    const QJsonObject osFilter = attributes.value(QLatin1String("os_type")).toObject();
    const QStringList osTypes = textList(osFilter.value(QLatin1String("value")));
    const QJsonObject groupFilter = attributes.value(QLatin1String("groupIds")).toObject();
    QSet<QString> groupTokens;
    // Set by the presence of the filter, not by what it yields. A filter naming only unknown or
    // empty groups therefore matches no device instead of all of them.
    const bool byGroup = !groupFilter.isEmpty();
    for (const QString& id : textList(groupFilter.value(QLatin1String("value")))) {
        if (const Group* g = m_data.group(id.toInt())) {
            for (const QString& token : g->tokens)
                groupTokens.insert(token);
        }
    }
    std::vector<const Device*> matching;
    for (const Device* d : m_data.sortedDevices()) {
        // An empty list means no filter by system. The record's number is turned into text because
        // textList has done the same with the filter values.
        if (!osTypes.isEmpty() && !osTypes.contains(QString::number(d->record.value(devicejson::OsType).toInt())))
            continue;
        if (byGroup && !groupTokens.contains(d->token()))
            continue;
        matching.push_back(d);
    }
    QJsonArray data;
    // 64-bit because the product can outgrow an int: page 3000 with size 1000000 starts at
    // 3000000000. With 7 matches and a size of 3, page 2 starts at 6 and holds one record; a page
    // past the end is empty, not an error.
    const qint64 first = qint64(page) * pageSize;
    for (qint64 i = first; i < qint64(matching.size()) && i < first + pageSize; ++i)
        data.append(matching[size_t(i)]->record);
    QJsonObject pageInfo{{QStringLiteral("pageSize"), pageSize}, {QStringLiteral("currentPage"), page}};
    // Counts the matches over all pages, not the records on this one. Switching it off shows how a
    // client copes when it must find the last page by itself.
    if (reportItemCount)
        pageInfo.insert(QStringLiteral("itemCount"), int(matching.size()));
    return jsonAnswer(200, QJsonObject{{QStringLiteral("status"), SUCCESS},
                                       {QStringLiteral("data"), data},
                                       {QStringLiteral("pagination"), pageInfo}});
}

ScriptedAnswer PortalRoutes::deviceBulk(const RecordedRequest& request)
{
    bool ok = false;
    const QJsonObject body = bodyObject(request, &ok);
    if (!ok || !body.value(QLatin1String("mdmTokens")).isArray())
        return errorAnswer(400, QStringLiteral("BAD_REQUEST"), QStringLiteral("mdmTokens required"));
    const QJsonArray asked = body.value(QLatin1String("mdmTokens")).toArray();
    QJsonArray data;
    // Records come in the order asked, and a token asked twice gives its record twice. Unknown
    // tokens are skipped, so "data" can be shorter than "info", which echoes the request.
    for (const QJsonValue& token : asked) {
        if (const Device* d = m_data.device(token.toString()))
            data.append(d->record);
    }
    return jsonAnswer(200, QJsonObject{{QStringLiteral("status"), SUCCESS},
                                       {QStringLiteral("data"), data},
                                       {QStringLiteral("info"), asked}});
}

// Builds two levels from the data, companies with their groups below, and takes nothing from the
// request, so the tree is the same for every session.
ScriptedAnswer PortalRoutes::tree()
{
    // The node type tells the levels apart: 1 is passed for a company and 2 for a group.
    auto extraData = [](int id, const QString& name, int type) {
        return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("name"), name}, {QStringLiteral("nodeType"), type}};
    };
    QJsonArray customers;
    for (const Company& company : qAsConst(m_data.companies)) {
        QJsonArray groups;
        for (const Group& group : company.groups) {
            QJsonObject extra = extraData(group.id, group.name, 2);
            // Only group nodes carry the id of their company. Their own "nodes" is an empty array,
            // so a client can walk both levels in the same way.
            extra.insert(QStringLiteral("companyId"), company.id);
            groups.append(QJsonObject{{QStringLiteral("extraData"), extra}, {QStringLiteral("nodes"), QJsonArray()}});
        }
        customers.append(QJsonObject{{QStringLiteral("extraData"), extraData(company.id, company.name, 1)},
                                     {QStringLiteral("nodes"), groups}});
    }
    return jsonAnswer(200, QJsonObject{{QStringLiteral("status"), SUCCESS}, {QStringLiteral("treeNodes"), customers}});
}

ScriptedAnswer PortalRoutes::groupTokens(const RecordedRequest& request)
{
    // Takes everything after the first "?"; without one the query is empty, the id fails to
    // convert, and the answer is 404, as it is for an unknown group.
    const QUrlQuery query(QString::fromUtf8(request.path).section(QLatin1Char('?'), 1));
    bool ok = false;
    const int id = query.queryItemValue(QStringLiteral("id")).toInt(&ok);
    const Group* group = ok ? m_data.group(id) : nullptr;
    if (!group)
        return errorAnswer(404, QStringLiteral("NOT_FOUND"), QStringLiteral("No such group"));
    return jsonAnswer(200, QJsonObject{{QStringLiteral("status"), SUCCESS},
                                       {QStringLiteral("data"), QJsonArray::fromStringList(group->tokens)}});
}

ScriptedAnswer PortalRoutes::deviceDetails(const RecordedRequest& request)
{
    const Device* d = askedDevice(m_data, request);
    if (!d)
        return errorAnswer(404, QStringLiteral("NOT_FOUND"), QStringLiteral("No such device"));
    const QJsonObject& r = d->record;
    const int osType = r.value(devicejson::OsType).toInt();
    QJsonObject info{
        {QStringLiteral("id"), r.value(devicejson::Id)},
        {QStringLiteral("name"), r.value(devicejson::Name)},
        {QStringLiteral("friendly_name"), r.value(devicejson::FriendlyName).toString(r.value(devicejson::Name).toString())},
        {QStringLiteral("lumo_version"), r.value(devicejson::AgentVersion).toString(QStringLiteral("1.0.0"))},
        {QStringLiteral("os"), QJsonObject{{QStringLiteral("type"), QString::number(osType)},
                                           {QStringLiteral("name"), osType == 4 ? QStringLiteral("macOS")
                                                                                : QStringLiteral("Windows")}}},
    };
    // Merged last, so a key in the device's details replaces the one built above: a "name" there
    // wins over the record's name.
    for (auto it = d->details.begin(); it != d->details.end(); ++it)
        info.insert(it.key(), it.value());
    return jsonAnswer(200, QJsonObject{{QStringLiteral("status"), SUCCESS}, {QStringLiteral("device_info"), info}});
}

ScriptedAnswer PortalRoutes::link(const RecordedRequest& request, Route route)
{
    const Device* d = askedDevice(m_data, request);
    // An unknown device is reported as status 3 inside an HTTP 200, unlike deviceDetails, which
    // answers 404 for it.
    if (!d)
        return jsonAnswer(200, QJsonObject{{QStringLiteral("status"), 3}});
    // Only the Lumov takeover differs; ToolLink gets the same "hux" kind as the Hux takeover. The
    // kind is used both as "conn_type" and as the scheme of the link.
    const QString kind = route == Route::TakeoverLumov ? QStringLiteral("lumov") : QStringLiteral("hux");
    QJsonObject answer{{QStringLiteral("status"), d->linkStatus},
                       {QStringLiteral("conn_type"), kind},
                       {QStringLiteral("takeover_policy"), d->takeoverPolicy}};
    // With any other link status the answer carries the status, kind and policy but no "link" key.
    if (d->linkStatus == 1) {
        const QString jid = d->record.value(devicejson::LoginOnXmpp).toString();
        // A token set on the device makes the link repeatable, while an empty one gives a new
        // random token on each request.
        const QString params = linkParams({{QStringLiteral("token"), d->linkToken.isEmpty() ? randomHex(16) : d->linkToken},
                                           {QStringLiteral("turnParams"), m_data.turnParams},
                                           {QStringLiteral("jid"), jid}});
        // The address as links carry it: "<device>.<company>@<company>.<XMPP domain>".
        const QString company =
            d->record.value(devicejson::Company).toObject().value(devicejson::Subdomain).toString();
        const QString address = d->token() + QLatin1Char('.') + company + QLatin1Char('@') + company + QLatin1Char('.')
                                + m_data.xmpp.domain;
        answer.insert(QStringLiteral("link"), kind + QStringLiteral("://") + address + QStringLiteral("?params=") + params);
    }
    return jsonAnswer(200, answer);
}

} // namespace testsupport::fakeportal
