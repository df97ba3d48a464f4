#include "tests/journeys/Journey.h"
#include "tests/journeys/Steps.h"

#include <QTest>

namespace journeys {

void deviceInformationOfThisMachine(Journey& journey)
{
    Q_UNUSED(journey)
    QSKIP("not written yet: the device information window from the demo device's row, its gauges against "
          "this machine's memory and CPU and the next metrics poll");
}

} // namespace journeys
