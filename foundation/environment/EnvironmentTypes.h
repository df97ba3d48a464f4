#pragma once

#include <QPair>
#include <QString>
#include <QVector>

#include <array>

// Deployment environments and locations, and the table of the service
// domains that belong to each pair.

enum EnvironmentType : qint32 {
    BUILD_ENVIRONMENT_TEST_ID = 0,
    BUILD_ENVIRONMENT_STAGING_ID = 1,
    BUILD_ENVIRONMENT_PREVIEW_ID = 2,
    BUILD_ENVIRONMENT_PRODUCTION_ID = 3,
};

enum LocationType : qint32 {
    ENVIRONMENT_LOCATION_EUC1_ID = 0,
    ENVIRONMENT_LOCATION_US1_ID = 1,
    ENVIRONMENT_LOCATION_ONPREMISE_ID = 2,
};

inline const QString BUILD_ENVIRONMENT_TEST = QStringLiteral("TEST");
inline const QString BUILD_ENVIRONMENT_STAGING = QStringLiteral("STAGING");
inline const QString BUILD_ENVIRONMENT_PREVIEW = QStringLiteral("PREVIEW");
inline const QString BUILD_ENVIRONMENT_PRODUCTION = QStringLiteral("PRODUCTION");

inline const QString ENVIRONMENT_LOCATION_EUC1 = QStringLiteral("EUC1");
inline const QString ENVIRONMENT_LOCATION_US1 = QStringLiteral("US1");
inline const QString ENVIRONMENT_LOCATION_ONPREMISE = QStringLiteral("ONPREMISE");

// The texts in enum order.
inline const std::array<QString, 4> Environments{BUILD_ENVIRONMENT_TEST, BUILD_ENVIRONMENT_STAGING,
                                                 BUILD_ENVIRONMENT_PREVIEW, BUILD_ENVIRONMENT_PRODUCTION};
inline const std::array<QString, 3> Locations{ENVIRONMENT_LOCATION_EUC1, ENVIRONMENT_LOCATION_US1,
                                              ENVIRONMENT_LOCATION_ONPREMISE};

// The text of a value; empty outside the table.
QString environmentText(int environment);
QString locationText(int location);

// One row of the domains table: first the portal domain, second the suite
// domain.
struct EnvEntry
{
    LocationType location;
    EnvironmentType environment;
    QPair<QString, QString> domains;
};

// The process-wide domains table: the built-in rows, then at most one
// on-premise row per environment added at run time. Used on the GUI thread.
QVector<EnvEntry>& EnvironmentsArr();

// Base names of the console's local IPC server for viewer processes.
inline const QString HUX_VIEWER_IPC_NAME = QStringLiteral("com.quelmar.remotecontrol.ipc");
inline const QString TOLVAR_VIEWER_IPC_NAME = QStringLiteral("com.quelmar.remoteaccess.ipc");
inline const QString VIEWER_IPC_NAME = HUX_VIEWER_IPC_NAME;
