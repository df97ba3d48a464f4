#pragma once

#include "testsupport/HttpTestServer.h"
#include "testsupport/fakeportal/PortalData.h"
#include "testsupport/fakeportal/ServedNames.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

// The fake portal's answers, one handler per route of the API as the console
// uses it. Paths and answer shapes are written here once; the console side
// builds its own from the QML portal client, so the two meet only on the wire.
namespace testsupport::fakeportal {

enum class Route {
    Authenticate,       // POST /api/rest/v1/auth/authenticate
    PortalValidate,     // /api/rest/v1/auth/validate
    SuiteLogin,         // POST /auth/ (form)
    SuiteValidate,      // /app/sso/api/validate
    SuiteIdentity,      // /app/sso/api/identity
    Configuration,      // GET /api/rest/v1/configuration/remote-control
    RelayConfiguration, // GET /api/v1/configuration/remote-control (tools API host)
    DevicePages,        // POST /api/rest/v1/device/load-hux
    DeviceBulk,         // POST /api/rest/v1/device/bulk-info-hux
    Tree,               // POST /api/rest/v1/structure/device-company-groups-tree
    GroupTokens,        // GET /api/rest/v1/device-group/assigned-device-mdm-tokens-list?id=
    DeviceDetails,      // POST /api/rest/v1/device/detailed-info-hux
    TakeoverHux,        // POST /api/rest/v1/web-rtc/hux
    TakeoverLumov,      // POST /api/rest/v1/web-rtc/lumov
    ToolLink,           // POST /api/rest/v1/web-rtc/korvinal
    AuditLog,           // POST /v1/add
    LogCollector,       // POST /eventlogcollector/insert
    Statistics,         // POST /rd/log
    Unknown,
};

class PortalRoutes
{
public:
    // Both are kept by reference and outlive the routes.
    PortalRoutes(PortalData& data, const ServedNames& names);

    static Route routeOf(const RecordedRequest& request);
    // The route of its enumerator's name ("DevicePages"); Unknown otherwise.
    static Route routeNamed(const QString& name);
    // The page a device-page request asks for; -1 for another request.
    static int pageOf(const RecordedRequest& request);

    ScriptedAnswer answer(Route route, const RecordedRequest& request);

    // A session for an account without signing in, as the sign-in would
    // open it; empty for an unknown account.
    QString openSession(const QString& username);
    void closeAllSessions();
    bool isSession(const QString& token) const { return m_sessions.contains(token); }

    // The remote-control configuration's "model".
    QJsonObject remoteControlModel() const;
    QString relayUrl() const;
    QString toolsApiOrigin() const;

    // Device pages carry pagination.itemCount (on by default).
    bool reportItemCount = true;
    // Wrong verification codes before the attempt limit answer.
    int codeAttemptLimit = 5;
    // A code sooner than this after the last one answers "too frequent"
    // (0: never).
    int minCodeIntervalMs = 0;

private:
    struct Session
    {
        Account account;
    };
    struct CodeAttempts
    {
        int wrong = 0;
        qint64 lastMs = 0;
    };

    const Session* authorized(const RecordedRequest& request, bool companyHost, ScriptedAnswer& refusal) const;
    QString newSession(const Account& account);
    const Account* findAccount(Account::Kind kind, const QString& username) const;

    ScriptedAnswer authenticate(const RecordedRequest& request);
    ScriptedAnswer suiteLogin(const RecordedRequest& request);
    ScriptedAnswer validate(const RecordedRequest& request, bool identity);
    ScriptedAnswer configuration(const RecordedRequest& request);
    ScriptedAnswer devicePages(const RecordedRequest& request);
    ScriptedAnswer deviceBulk(const RecordedRequest& request);
    ScriptedAnswer tree();
    ScriptedAnswer groupTokens(const RecordedRequest& request);
    ScriptedAnswer deviceDetails(const RecordedRequest& request);
    ScriptedAnswer link(const RecordedRequest& request, Route route);

    PortalData& m_data;
    const ServedNames& m_names;
    QHash<QString, Session> m_sessions;
    QHash<QString, CodeAttempts> m_codeAttempts;
};

// An answer with a JSON body and its content type.
ScriptedAnswer jsonAnswer(int status, const QJsonObject& body);
// {"status":"ERROR","code":code,"errors":[text]} with an HTTP status.
ScriptedAnswer errorAnswer(int status, const QString& code, const QString& text = QString());

} // namespace testsupport::fakeportal
