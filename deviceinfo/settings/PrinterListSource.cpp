/*
 * Asks Qt's QPrinterInfo afresh on each call and caches nothing.
 */
#include "deviceinfo/settings/PrinterListSource.h"

#include <QPrinterInfo>

namespace qml::settings {

PrinterList systemPrinterList()
{
    return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

} // namespace qml::settings
