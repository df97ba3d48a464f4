#pragma once

// Header only: built into the tests that start the viewer program.

#include "foundation/common/Version.h"
#include "foundation/settings/SettingsKeys.h"
#include "testsupport/FreePort.h"

#include <QSettings>

namespace testsupport {

// Keeps what the viewer reaches on its own on this machine: statistics go to
// a closed loopback port and no built-in STUN server is asked. Written to the
// test's isolated store, so viewer processes the test starts share it.
inline void keepViewerTrafficOnLoopback()
{
    QSettings store(common::ver::COMPANY_NAME, common::ver::PRODUCT_NAME_SHORT);
    store.beginGroup(settings::VISTREL_KEY);
    store.setValue(settings::VISTREL_STATISTICS_URL,
                   QStringLiteral("http://127.0.0.1:%1/rd/log").arg(freeLoopbackPort()));
    store.setValue(settings::VISTREL_DEFAULT_ICE_SERVERS, QString());
    store.endGroup();
    store.sync();
}

} // namespace testsupport
