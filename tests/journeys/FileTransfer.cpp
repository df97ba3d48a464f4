#include "tests/journeys/Journey.h"
#include "tests/journeys/Steps.h"

#include <QTest>

namespace journeys {

void fileTransferInTheSharedFolder(Journey& journey)
{
    Q_UNUSED(journey)
    QSKIP("not written yet: the file manager from the demo device's row, a 20 MiB upload into the shared "
          "folder and its download back, and a path outside the folder refused");
}

} // namespace journeys
