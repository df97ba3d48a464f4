#pragma once

// Keeps what a console of the test reaches on its own on this machine: its
// log collector is the test's server (or a closed loopback port), audit
// records and the version check go to closed loopback ports. Written to the test's isolated store,
// so console processes the test starts share it. Header only: built into the
// tests that link the foundation.

#include "foundation/common/Version.h"
#include "foundation/settings/SettingsKeys.h"
#include "testsupport/FreePort.h"

#include <QSettings>
#include <QString>

namespace testsupport {

inline QString closedLoopbackUrl(const QString& path)
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(freeLoopbackPort()).arg(path);
}

// collectorOrigin: "http://127.0.0.1:<port>"; empty for a closed port.
inline void keepConsoleTrafficOnLoopback(const QString& collectorOrigin = QString())
{
    QSettings store(common::ver::COMPANY_NAME, common::ver::PRODUCT_NAME_SHORT);
    store.setValue(settings::MIRVAK_KEY + QLatin1Char('/') + settings::MIRVAK_HOST,
                   collectorOrigin.isEmpty() ? closedLoopbackUrl(QString()) : collectorOrigin);
    store.setValue(settings::AUDIT_KEY + QLatin1Char('/') + settings::AUDIT_URL, closedLoopbackUrl("/v1/add"));
    store.setValue(settings::ENV_KEY + QLatin1Char('/') + settings::ENV_DOWNLOAD_URL, closedLoopbackUrl(QString()));
    store.sync();
}

} // namespace testsupport
