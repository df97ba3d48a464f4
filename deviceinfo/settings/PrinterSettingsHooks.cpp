/*
 * Connects the printer model with the installed printers and the stored default. The read hook
 * uses each printer's position as its code, while the settings store its name. The write hook
 * therefore translates the code back through the list loaded with it.
 */
#include "deviceinfo/settings/QmlAdvancedSettingsModel.h"
#include "deviceinfo/settings/SettingsHooks.h"
#include "foundation/i18n/Localizer.h"
#include "foundation/settings/Configuration.h"
#include "foundation/settings/groups/PrintSettings.h"

#include <QJsonObject>

namespace qml::settings {

namespace {

// The stored default printer while it is installed, else the system's
// default, else the first.
int selectedPosition(const PrinterList& printers, const QString& storedName)
{
    // With printers A and B, a stored C and a system default B, the first pass finds nothing and
    // the second returns 1.
    for (const QString& name : {storedName, printers.defaultName}) {
        const int position = name.isEmpty() ? -1 : printers.names.indexOf(name);
        if (position >= 0)
            return position;
    }
    // Also the answer for an empty list, where the write hook's range check catches it.
    return 0;
}

} // namespace

void initAdvancedSettingsModel(QmlAdvancedSettingsModel& model, PrinterListSource printers)
{
    model.setModelReader([printers](QmlAdvancedSettingsModel& advanced) {
        const PrinterList list = printers ? printers() : PrinterList();
        QJsonArray entries;
        for (int i = 0; i < list.names.size(); ++i)
            entries.append(QJsonObject{{Localizer::KEY_NAME, list.names.at(i)}, {Localizer::KEY_CODE, i}});
        ::settings::PrintSettings stored;
        ::settings::Configuration::instance()->getPrintSettings(stored);
        // The list goes first, so that listeners to the selection's signals look up its index
        // among the new printers.
        advanced.setPrinterList(entries);
        advanced.setCurrentPrinter(selectedPosition(list, stored.defaultPrinterName));
        return true;
    });
    model.setModelWriter([](QmlAdvancedSettingsModel& advanced) {
        const int current = advanced.currentPrinter();
        const QJsonArray entries = advanced.printerList();
        // Nothing valid is selected, for instance with no printers installed: the stored name
        // stays, and the save counts as done.
        if (current < 0 || current >= entries.size())
            return true;
        const QString name = entries.at(current).toObject().value(Localizer::KEY_NAME).toString();
        ::settings::Configuration* configuration = ::settings::Configuration::instance();
        ::settings::PrintSettings stored;
        // Starting from the stored group keeps its other fields, and an unchanged name causes no
        // store.
        if (configuration->getPrintSettings(stored) && stored.defaultPrinterName != name) {
            stored.defaultPrinterName = name;
            configuration->setPrintSettings(stored);
        }
        return true;
    });
}

} // namespace qml::settings
