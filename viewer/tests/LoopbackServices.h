#pragma once

#include "foundation/common/Version.h"
#include "testsupport/FreePort.h"
#include "viewer/common/ViewerSettingsStore.h"

#include <QSettings>

namespace testviewer {

// Keeps what the viewer reaches on its own on this machine: statistics go to
// a closed loopback port and no built-in STUN server is asked. Written to the
// test's isolated store, so viewer processes the test starts share it.
inline void keepViewerTrafficOnLoopback()
{
    QSettings store(common::ver::COMPANY_NAME, common::ver::PRODUCT_NAME_SHORT);
    store.setValue(app::store::STATISTICS_URL,
                   QStringLiteral("http://127.0.0.1:%1/rd/log").arg(testsupport::freeLoopbackPort()));
    store.setValue(app::store::DEFAULT_ICE_SERVERS, QString());
    store.sync();
}

} // namespace testviewer
