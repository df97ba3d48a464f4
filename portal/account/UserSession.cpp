/*
 * Ties the audit logger, a process-wide singleton, to one sign-in and unties it again. start()
 * puts the login record's company, authentication type and token into the logger's request
 * headers, and the user and session ids into its event fields. end() flushes the queues first and
 * only then takes these out. Both work on shared state, so sessions must not overlap: an end()
 * that ran after the next session's start() would wipe the newer session's headers and fields.
 */
#include "portal/account/UserSession.h"

#include "foundation/common/DisplayFormat.h"
#include "foundation/common/Identifiers.h"
#include "foundation/environment/CEnvironment.h"
#include "foundation/settings/ConfigData.h"
#include "foundation/telemetry/AuditLogger.h"
#include "foundation/telemetry/MirvakLogger.h"
#include "foundation/telemetry/TelemetryKeys.h"
#include "portal/account/PortalHeaders.h"

namespace app {

namespace {

const QString FIELD_USER_ID = QStringLiteral("userId");
const QString FIELD_USER_NAME = QStringLiteral("userName");
const QString FIELD_SESSION_ID = QStringLiteral("sessionId");
const QString EVENT_ACTIVATED = QStringLiteral("Korvinal activated");

} // namespace

// The id is made here and not in start(), so sessionId() is usable before the session starts.
UserSession::UserSession(const LoginRecord& record)
    : m_record(record)
    , m_sessionId(common::createUniqueId())
{
}

QString UserSession::displayName() const
{
    return m_record.displayName.isEmpty() ? m_record.accountName : m_record.displayName;
}

void UserSession::start()
{
    auto& audit = telemetry::audit::AuditLogger::instance();
    // The address too: the portal's location may have changed with this
    // sign-in, and a sign-out emptied it.
    QJsonObject options = CEnvironment::auditLoggerOptionsJson();
    options.insert(telemetry::keys::RequestHeader,
                   QJsonObject{{portal::headers::Scope, m_record.companySubDomain},
                               {portal::headers::AuthType, m_record.authType},
                               {portal::headers::AuthToken, m_record.ssoToken},
                               {telemetry::keys::UserAgentHeader, common::getUserAgent()}});
    audit.setOptions(options);
    audit.setEventFields({{FIELD_USER_ID, m_record.userId},
                          {FIELD_USER_NAME, m_record.accountName},
                          {FIELD_SESSION_ID, m_sessionId}});

    settings::ConfigData config;
    if (config.getAppActivated()) {
        // Clearing the flag straight after the event keeps later sessions from announcing it
        // again.
        telemetry::mirvak::MirvakLogger::instance().info(EVENT_ACTIVATED, QString());
        config.setAppActivated(false);
    }
}

void UserSession::end()
{
    auto& audit = telemetry::audit::AuditLogger::instance();
    // Records of this session must not go out without its headers.
    emit audit.flushQueues();
    audit.setOptions({{telemetry::keys::RequestHeader, QJsonObject()}});
    // These are the names start() sets; one added there must be added here too.
    audit.resetEventFields({FIELD_USER_ID, FIELD_USER_NAME, FIELD_SESSION_ID});
    CEnvironment::instance()->auditLoggerUrl.clear();
}

} // namespace app
