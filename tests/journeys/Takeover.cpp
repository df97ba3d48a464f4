#include "tests/journeys/Journey.h"
#include "tests/journeys/Steps.h"

#include <QTest>

namespace journeys {

void takeoverOfTheDemoDevice(Journey& journey)
{
    Q_UNUSED(journey)
    QSKIP("not written yet: a takeover from the demo device's row, with Vistrel's window compared against "
          "the device's private X display and a line typed into its terminal");
}

} // namespace journeys
