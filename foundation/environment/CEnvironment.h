#pragma once

#include "foundation/common/Singleton.h"
#include "foundation/environment/EnvironmentTypes.h"
#include "foundation/settings/groups/EnvSettings.h"
#include "foundation/settings/groups/MirvakSettings.h"
#include "foundation/settings/groups/XmppSettings.h"

#include <QJsonObject>
#include <QString>

// Where the program is deployed: the environment (fixed at start) and the
// location (applied again at every portal login), the portal and suite
// domains of that pair and every service address derived from them.
// Fields are changed on the GUI thread only.
class CEnvironment
{
public:
    static CEnvironment* instance();

    // Resolves the environment and location from ENVIRONMENTNAME,
    // LOCATIONNAME and the settings store, and derives the addresses.
    CEnvironment();

    // --- resolution ---
    static QString validateEnvName(const QString& name);
    static QString validateLocationName(const QString& name);
    static QString retreiveFromEnv();
    static QString retreiveFromReg();
    static QString retreiveEnvName();
    static QString retreiveLocationFromEnv();
    static QString retreiveLocationFromReg();
    static QString retreiveLocationName();

    void initEnv(const settings::EnvOptions& options);
    bool removeDomains(LocationType location, EnvironmentType environment);
    void _intiAuditLoggerConfiguration();

    // --- portal import and QML export ---
    bool doImportEnv(const QJsonObject& json);
    bool doExportEnv(QJsonObject& out) const;

    // --- sections of the portal's remote-control configuration ---
    static bool setMirvakOptionsJson(const QJsonObject& json, CEnvironment* env = instance());
    static bool setAuditLoggerOptionsJson(const QJsonObject& json, CEnvironment* env = instance());
    static bool setRmmLoggerOptionsJson(const QJsonObject& json, CEnvironment* env = instance());
    static bool setXmppOptionsJson(const QJsonObject& json, CEnvironment* env = instance());
    // The same reading into any record: members with a value of the wrong
    // type or out of range keep theirs. True when one changed.
    static bool readXmppOptionsJson(const QJsonObject& json, settings::XmppOptions& xmpp);

    // --- option records for the loggers and the viewer ---
    static QJsonObject mirvakOptionsJson(const CEnvironment* env = instance());
    static QJsonObject auditLoggerOptionsJson(const CEnvironment* env = instance());
    static QJsonObject rmmLoggerOptionsJson(const CEnvironment* env = instance());
    static QJsonObject cXmppOptionsJson(const CEnvironment* env = instance());

    // The local socket name of the console's viewer IPC server.
    static QString getViewerIpcName();

    // The origin "https://<label>.<domain>" of a service derived from a
    // domain; a domain that is an IP address gets no label.
    static QString serviceOrigin(const QString& hostLabel, const QString& domain);

    QString locationName() const { return envSettings.location; }
    QString environmentName() const { return envSettings.name; }

    LocationType location = ENVIRONMENT_LOCATION_EUC1_ID;
    EnvironmentType environment = BUILD_ENVIRONMENT_PRODUCTION_ID;
    int portalType = 0;
    settings::EnvSettings envSettings;
    settings::MirvakSettings mirvakSettings;
    settings::XmppSettings xmppOptions;
    bool auditLoggerEnabled = true;
    bool rmmLoggerEnabled = true;
    QString rmmLoggerUrl;
    QString auditLoggerUrl;
    QString veskDomain;
    QString q8Domain;
    QString downloadUrl;
    QString rmmLoggerToken;
    int mode = 0;

private:
    void deriveAddresses();
};
