#pragma once

#include <QString>

// Deployment configuration of the hosted service: the portal and suite
// domains of each environment, the host labels of the derived services and
// the built-in telemetry defaults (replaced by the stored log-collector group
// and the portal's configuration; never logged).
namespace service {

inline const QString TEST_PORTAL = QStringLiteral("test.veskportal.example");
inline const QString TEST_SUITE = QStringLiteral("test.q8suite.example");
inline const QString STAGING_PORTAL = QStringLiteral("staging.veskportal.example");
inline const QString STAGING_SUITE = QStringLiteral("staging.q8suite.example");
inline const QString PREVIEW_PORTAL = QStringLiteral("preview.veskportal.example");
inline const QString PREVIEW_SUITE = QStringLiteral("preview.q8suite.example");
inline const QString EUC1_PORTAL = QStringLiteral("euc1.veskportal.example");
inline const QString EUC1_SUITE = QStringLiteral("euc1.q8suite.example");
inline const QString US1_PORTAL = QStringLiteral("us1.veskportal.example");
inline const QString US1_SUITE = QStringLiteral("us1.q8suite.example");

inline const QString STATISTICS_HOST = QStringLiteral("rdstats");
inline const QString AUDIT_HOST = QStringLiteral("auditlog");
inline const QString DOWNLOAD_HOST = QStringLiteral("download");

inline const QString STATISTICS_PATH = QStringLiteral("/rd/log");
inline const QString AUDIT_PATH = QStringLiteral("/v1/add");

inline const QString BUILTIN_COLLECTOR_ORIGIN = QStringLiteral("https://collector.orvane-telemetry.example");
inline const QString BUILTIN_COLLECTOR_TOKEN = QStringLiteral("5f2b8c1e9a7d4e3f8b6c0a1d2e3f4a5b");
inline const QString BUILTIN_STATISTICS_CREDENTIAL = QStringLiteral("b3JWYW5lLXN0YXRpc3RpY3MtY3JlZGVudGlhbC0wMQ==");

} // namespace service
