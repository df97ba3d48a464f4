/*
 * Decides which deployment the client talks to and derives its service addresses from that choice.
 * The constructor loads built-in and stored values, picks a name and location, and hands them to
 * initEnv(), which doImportEnv() calls again when a JSON document selects a location. initEnv()
 * resolves the choice to ids, looks up their domains in the shared EnvironmentsArr() table and
 * rebuilds the logger and download addresses. The JSON setters then overlay single options, and
 * the matching getters hand out the current state. A statistics or audit address set that way
 * lasts until the next initEnv().
 */
#include "foundation/environment/CEnvironment.h"

#include "foundation/common/DisplayFormat.h"
#include "foundation/common/SystemEnv.h"
#include "foundation/environment/HostAddress.h"
#include "foundation/environment/ServiceDomains.h"
#include "foundation/settings/Configuration.h"
#include "foundation/settings/Store.h"
#include "foundation/settings/groups/AuditLoggerSettings.h"
#include "foundation/telemetry/TelemetryKeys.h"
#include "platform/SecuritySession.h"

#include <QtDebug>

namespace {

const QString KEY_LOCATION_NAME = QStringLiteral("locationName");
const QString KEY_VESK_DOMAIN = QStringLiteral("veskDomain");
const QString KEY_Q8_DOMAIN = QStringLiteral("q8Domain");
const QString KEY_CONFIGURATION = QStringLiteral("configuration");
const QString KEY_PORTAL_TYPE = QStringLiteral("portalType");
const QString KEY_EXPORT_NAME = QStringLiteral("name");
const QString KEY_EXPORT_DEFAULT_LOCATION = QStringLiteral("default_location");
const QString KEY_EXPORT_LOCATIONS = QStringLiteral("locations");

const QString KEY_SERVICE_URL = QStringLiteral("service_url");
const QString KEY_TOKEN = QStringLiteral("token");
const QString KEY_ENABLED = QStringLiteral("enabled");
const QString KEY_DOMAIN = QStringLiteral("domain");
const QString KEY_HOST = QStringLiteral("host");
const QString KEY_PORT = QStringLiteral("port");
const QString KEY_PASSWORD = QStringLiteral("password");
const QString KEY_TLS_MODE = QStringLiteral("tlsMode");

// Gives the cleaned text if it is one of texts, else an empty string, which callers take as no
// usable value. Only name is uppercased, so texts must be uppercase already: " test " is compared
// as "TEST".
QString validated(const QString& name, const std::initializer_list<QString>& texts)
{
    const QString candidate = name.toUpper().trimmed();
    for (const QString& text : texts) {
        if (candidate == text)
            return candidate;
    }
    return QString();
}

// An imported on-premise domain is used only when it is a plain host name
// with an optional port; anything else would change the addresses built
// from it.
QString checkedDomain(const QString& domain)
{
    if (domain.isEmpty() || common::net::isHostWithOptionalPort(domain))
        return domain;
    qWarning() << "Ignoring an on-premise domain that is not a host name";
    return QString();
}

// target changes only when the key holds a string. The result says the key was present, not that
// the value differs from before.
bool takeString(const QJsonObject& json, const QString& key, QString& target)
{
    const QJsonValue value = json.value(key);
    if (!value.isString())
        return false;
    target = value.toString();
    return true;
}

bool takeBool(const QJsonObject& json, const QString& key, bool& target)
{
    const QJsonValue value = json.value(key);
    if (!value.isBool())
        return false;
    target = value.toBool();
    return true;
}

} // namespace

CEnvironment* CEnvironment::instance()
{
    return RMM::Singleton<CEnvironment>::instance();
}

CEnvironment::CEnvironment()
{
    xmppOptions.tlsMode = 2;
    rmmLoggerToken = service::BUILTIN_STATISTICS_CREDENTIAL;
    mirvakSettings.enabled = true;
    mirvakSettings.host = service::BUILTIN_COLLECTOR_ORIGIN;
    mirvakSettings.token = service::BUILTIN_COLLECTOR_TOKEN;
    // Read after the built-in values are set, so a stored value replaces the default and not the
    // reverse.
    mirvakSettings.read(*settings::openUserStore());
    mirvakSettings.updateUrl();

    settings::EnvOptions options;
    options.name = retreiveEnvName();
    options.location = retreiveLocationName();
    initEnv(options);
}

QString CEnvironment::validateEnvName(const QString& name)
{
    return validated(name, {BUILD_ENVIRONMENT_TEST, BUILD_ENVIRONMENT_STAGING, BUILD_ENVIRONMENT_PREVIEW,
                            BUILD_ENVIRONMENT_PRODUCTION});
}

QString CEnvironment::validateLocationName(const QString& name)
{
    return validated(name, {ENVIRONMENT_LOCATION_EUC1, ENVIRONMENT_LOCATION_US1, ENVIRONMENT_LOCATION_ONPREMISE});
}

QString CEnvironment::retreiveFromEnv()
{
    return validateEnvName(common::env::getEnvName());
}

QString CEnvironment::retreiveFromReg()
{
    settings::EnvSettings stored;
    stored.read(*settings::openUserStore());
    return validateEnvName(stored.name);
}

// The process environment wins over the user store. Both are validated, so a misspelt value counts
// as absent and the next source gets its turn; with neither, production applies.
QString CEnvironment::retreiveEnvName()
{
    QString name = retreiveFromEnv();
    if (name.isEmpty())
        name = retreiveFromReg();
    return name.isEmpty() ? BUILD_ENVIRONMENT_PRODUCTION : name;
}

QString CEnvironment::retreiveLocationFromEnv()
{
    return validateLocationName(common::env::getLocationName());
}

QString CEnvironment::retreiveLocationFromReg()
{
    settings::EnvSettings user;
    user.read(*settings::openUserStore());
    QString location = validateLocationName(user.location);
    // The system store is consulted only when the user's own value is missing or invalid.
    if (location.isEmpty()) {
        settings::EnvSettings system;
        system.read(*settings::openSystemStore());
        location = validateLocationName(system.location);
    }
    return location;
}

QString CEnvironment::retreiveLocationName()
{
    QString location = retreiveLocationFromEnv();
    if (location.isEmpty())
        location = retreiveLocationFromReg();
    return location.isEmpty() ? ENVIRONMENT_LOCATION_EUC1 : location;
}

void CEnvironment::initEnv(const settings::EnvOptions& options)
{
    qDebug().noquote() << "Initial CEnvironment name: " + options.name + ", location: " + options.location
                              + ", veskDomain: " + options.veskDomain + ", q8Domain: " + options.q8Domain;

    // This location is paired with production only, so a requested name such as TEST is
    // overridden.
    if (options.location == ENVIRONMENT_LOCATION_US1) {
        location = ENVIRONMENT_LOCATION_US1_ID;
        environment = BUILD_ENVIRONMENT_PRODUCTION_ID;
    } else {
        if (options.name == BUILD_ENVIRONMENT_TEST)
            environment = BUILD_ENVIRONMENT_TEST_ID;
        else if (options.name == BUILD_ENVIRONMENT_STAGING)
            environment = BUILD_ENVIRONMENT_STAGING_ID;
        else if (options.name == BUILD_ENVIRONMENT_PREVIEW)
            environment = BUILD_ENVIRONMENT_PREVIEW_ID;
        else
            environment = BUILD_ENVIRONMENT_PRODUCTION_ID;

        if (options.location == ENVIRONMENT_LOCATION_ONPREMISE) {
            location = ENVIRONMENT_LOCATION_ONPREMISE_ID;
            // The lookup below stops at the first match, so an old entry left in the table would
            // hide the new one. Removing it first lets a second import replace the domains of the
            // first.
            removeDomains(ENVIRONMENT_LOCATION_ONPREMISE_ID, environment);
            EnvironmentsArr().append(
                {ENVIRONMENT_LOCATION_ONPREMISE_ID, environment,
                 {checkedDomain(options.veskDomain), checkedDomain(options.q8Domain)}});
        } else {
            location = ENVIRONMENT_LOCATION_EUC1_ID;
        }
    }

    // Written back from the ids, so these texts show what was applied, not what was asked for.
    // doImportEnv() reuses the name: a TEST session that imports US1 and later EUC1 therefore ends
    // in production.
    envSettings.name = environmentText(environment);
    envSettings.location = locationText(location);

    // Cleared first, so a pair without a table entry ends with empty domains, not those of the
    // previous choice.
    veskDomain.clear();
    q8Domain.clear();
    for (const EnvEntry& entry : qAsConst(EnvironmentsArr())) {
        if (entry.location == location && entry.environment == environment) {
            veskDomain = entry.domains.first;
            q8Domain = entry.domains.second;
            break;
        }
    }

    // Both calls build on veskDomain, and this one also on environment, so they have to come after
    // the lookup.
    _intiAuditLoggerConfiguration();
    deriveAddresses();

    qDebug().noquote() << "Applied CEnvironment name: " + envSettings.name + ", location: " + envSettings.location;
}

bool CEnvironment::removeDomains(LocationType loc, EnvironmentType env)
{
    QVector<EnvEntry>& table = EnvironmentsArr();
    for (int i = 0; i < table.size(); ++i) {
        if (table.at(i).location == loc && table.at(i).environment == env) {
            table.remove(i);
            return true;
        }
    }
    return false;
}

void CEnvironment::_intiAuditLoggerConfiguration()
{
    auditLoggerUrl.clear();
    // Outside production the configuration may enable the logger and name its own address. In
    // production it is not read: auditLoggerEnabled keeps its value and the address comes from the
    // domain.
    if (environment != BUILD_ENVIRONMENT_PRODUCTION_ID) {
        settings::AuditLoggerSettings audit;
        settings::Configuration::instance()->getAuditLogger(audit);
        auditLoggerEnabled = audit.enabled;
        auditLoggerUrl = audit.url;
    }
    if (auditLoggerUrl.isEmpty())
        auditLoggerUrl = serviceOrigin(service::AUDIT_HOST, veskDomain) + service::AUDIT_PATH;
}

// Overwrites rmmLoggerUrl, so an address from setRmmLoggerOptionsJson() has to be applied again
// after doImportEnv().
void CEnvironment::deriveAddresses()
{
    rmmLoggerUrl = serviceOrigin(service::STATISTICS_HOST, veskDomain) + service::STATISTICS_PATH;
    downloadUrl = serviceOrigin(service::DOWNLOAD_HOST, veskDomain);
}

QString CEnvironment::serviceOrigin(const QString& hostLabel, const QString& domain)
{
    // A host label cannot be put in front of an IP address, so every service then shares that one
    // origin. Otherwise label "a" and domain "b.c" make host "a.b.c".
    if (common::net::isAddressLiteral(domain))
        return QStringLiteral("https://") + domain;
    return QStringLiteral("https://") + hostLabel + QLatin1Char('.') + domain;
}

bool CEnvironment::doImportEnv(const QJsonObject& json)
{
    // Checked before anything is touched: a missing or unknown location refuses the import and
    // leaves the current environment as it is.
    const QString importedLocation = validateLocationName(json.value(KEY_LOCATION_NAME).toString());
    if (importedLocation.isEmpty())
        return false;

    settings::EnvOptions options;
    options.name = envSettings.name;
    options.location = importedLocation;
    options.veskDomain = json.value(KEY_VESK_DOMAIN).toString();
    options.q8Domain = json.value(KEY_Q8_DOMAIN).toString();
    initEnv(options);

    const QJsonValue configuration = json.value(KEY_CONFIGURATION);
    if (configuration.isObject()) {
        const int type = configuration.toObject().value(KEY_PORTAL_TYPE).toInt(0);
        // Only 1 to 4 are kept; 7, or a value that is not a number, gives 0. Without a
        // configuration object the earlier type stays.
        portalType = type >= 1 && type <= 4 ? type : 0;
    }
    return true;
}

bool CEnvironment::doExportEnv(QJsonObject& out) const
{
    QJsonObject locations;
    for (const EnvEntry& entry : qAsConst(EnvironmentsArr())) {
        // Skips entries of other environments and those lacking a domain, such as an on-premise
        // one whose domain checkedDomain() rejected.
        if (entry.environment != environment || entry.domains.first.isEmpty() || entry.domains.second.isEmpty())
            continue;
        const QString name = locationText(entry.location);
        // The entry uses the keys doImportEnv() reads, so one location can be imported as it
        // stands.
        locations.insert(name, QJsonObject{{KEY_VESK_DOMAIN, entry.domains.first},
                                           {KEY_Q8_DOMAIN, entry.domains.second},
                                           {KEY_LOCATION_NAME, name}});
    }
    out.insert(KEY_EXPORT_NAME, envSettings.name);
    out.insert(KEY_EXPORT_DEFAULT_LOCATION, envSettings.location);
    out.insert(KEY_EXPORT_LOCATIONS, locations);
    return true;
}

bool CEnvironment::setMirvakOptionsJson(const QJsonObject& json, CEnvironment* env)
{
    if (json.isEmpty())
        return false;
    bool taken = false;
    if (takeString(json, KEY_SERVICE_URL, env->mirvakSettings.host)) {
        env->mirvakSettings.updateUrl();
        taken = true;
    }
    // takeString() stands left of ||, so it runs even when the address was already taken; swapped,
    // the token would be skipped.
    taken = takeString(json, KEY_TOKEN, env->mirvakSettings.token) || taken;
    // Unlike the audit and statistics options, these are written to the user store, so they can
    // outlive the process.
    if (taken) {
        auto store = settings::openUserStore();
        env->mirvakSettings.write(*store);
        store->sync();
    }
    return taken;
}

bool CEnvironment::setAuditLoggerOptionsJson(const QJsonObject& json, CEnvironment* env)
{
    if (json.isEmpty())
        return false;
    bool taken = takeBool(json, KEY_ENABLED, env->auditLoggerEnabled);
    taken = takeString(json, KEY_SERVICE_URL, env->auditLoggerUrl) || taken;
    return taken;
}

bool CEnvironment::setRmmLoggerOptionsJson(const QJsonObject& json, CEnvironment* env)
{
    if (json.isEmpty())
        return false;
    bool taken = takeBool(json, KEY_ENABLED, env->rmmLoggerEnabled);
    taken = takeString(json, KEY_SERVICE_URL, env->rmmLoggerUrl) || taken;
    taken = takeString(json, KEY_TOKEN, env->rmmLoggerToken) || taken;
    return taken;
}

bool CEnvironment::setXmppOptionsJson(const QJsonObject& json, CEnvironment* env)
{
    return readXmppOptionsJson(json, env->xmppOptions);
}

// Returns whether a value really changed, not whether one was present, so repeating the same JSON
// gives false. Unusable fields are skipped one by one while the others still apply.
bool CEnvironment::readXmppOptionsJson(const QJsonObject& json, settings::XmppOptions& xmpp)
{
    if (json.isEmpty())
        return false;
    bool changed = false;
    auto text = [&](const QString& key, QString& field) {
        const QJsonValue value = json.value(key);
        if (!value.isString())
            return;
        // Compared before the assignment, which would make the two equal.
        changed = changed || field != value.toString();
        field = value.toString();
    };
    text(KEY_DOMAIN, xmpp.domain);
    text(KEY_HOST, xmpp.host);
    // -1 stands for absent, not a number or not whole, and fails the range check; 70000 fails it
    // too, which keeps the quint16 cast from wrapping to 4464.
    const int port = json.value(KEY_PORT).toInt(-1);
    if (port >= 0 && port <= 65535) {
        changed = changed || xmpp.port != quint16(port);
        xmpp.port = quint16(port);
    }
    text(KEY_PASSWORD, xmpp.password);
    const int tls = json.value(KEY_TLS_MODE).toInt(-1);
    if (tls >= 0 && tls <= 2) {
        changed = changed || xmpp.tlsMode != tls;
        xmpp.tlsMode = tls;
    }
    return changed;
}

QJsonObject CEnvironment::mirvakOptionsJson(const CEnvironment* env)
{
    return QJsonObject{{KEY_HOST, env->mirvakSettings.host},
                       {telemetry::keys::Url, env->mirvakSettings.url},
                       {telemetry::keys::Token, env->mirvakSettings.token},
                       {telemetry::keys::Enabled, env->mirvakSettings.enabled},
                       {telemetry::keys::UserAgent, common::getUserAgent()}};
}

QJsonObject CEnvironment::auditLoggerOptionsJson(const CEnvironment* env)
{
    return QJsonObject{{telemetry::keys::Url, env->auditLoggerUrl},
                       {telemetry::keys::Enabled, env->auditLoggerEnabled}};
}

QJsonObject CEnvironment::rmmLoggerOptionsJson(const CEnvironment* env)
{
    return QJsonObject{{telemetry::keys::Url, env->rmmLoggerUrl},
                       {telemetry::keys::Enabled, env->rmmLoggerEnabled},
                       {telemetry::keys::Method, telemetry::keys::MethodPost},
                       {telemetry::keys::Token, env->rmmLoggerToken}};
}

// Uses the same keys as readXmppOptionsJson(), so feeding the result back to it reports no change.
QJsonObject CEnvironment::cXmppOptionsJson(const CEnvironment* env)
{
    const settings::XmppOptions& xmpp = env->xmppOptions;
    return QJsonObject{{KEY_HOST, xmpp.host},
                       {KEY_PORT, int(xmpp.port)},
                       {KEY_PASSWORD, xmpp.password},
                       {KEY_TLS_MODE, xmpp.tlsMode},
                       {KEY_DOMAIN, xmpp.domain}};
}

QString CEnvironment::getViewerIpcName()
{
    return platform::SecuritySession::sessionScopedName(VIEWER_IPC_NAME);
}
