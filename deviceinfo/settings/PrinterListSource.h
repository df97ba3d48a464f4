#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace qml::settings {

// The printers the system offers, in its order, and its default one (empty
// when it has none).
struct PrinterList
{
    QStringList names;
    QString defaultName;
};

// Where the printer model's read hook gets the printers; tests hand in a
// fixed list.
using PrinterListSource = std::function<PrinterList()>;

// The platform's printers (the printing system, where one is installed).
PrinterList systemPrinterList();

} // namespace qml::settings
