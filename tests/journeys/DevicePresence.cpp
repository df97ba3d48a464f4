#include "tests/journeys/Journey.h"
#include "tests/journeys/Steps.h"

#include <QTest>

namespace journeys {

void demoDeviceGoesOfflineAndBack(Journey& journey)
{
    Q_UNUSED(journey)
    QSKIP("not written yet: the demo device's host program stopped and started again inside the demo's "
          "process group");
}

} // namespace journeys
