/*
 * Carries the print options between the settings store and memory, and gives Configuration its
 * entry points for them. A getter call passes through readGroup and a setter call through
 * writeGroup, while read and write here map each member to its key inside the print group. JSON is
 * refused in both directions with false.
 */
#include "foundation/settings/groups/PrintSettings.h"

#include "foundation/settings/Configuration.h"
#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/TypedValue.h"
#include "foundation/settings/TypedWrite.h"

namespace settings {

using namespace typed;

bool PrintOptions::isXpsFileType() const
{
    // Ignoring case lets a stored type in other letter case, such as "XPS", still match; the
    // setters store the constant itself.
    return printFileType.compare(PRINT_XPS, Qt::CaseInsensitive) == 0;
}

bool PrintOptions::isPdfFileType() const
{
    return printFileType.compare(PRINT_PDF, Qt::CaseInsensitive) == 0;
}

void PrintOptions::setXpsFileType() { printFileType = PRINT_XPS; }

void PrintOptions::setPdfFileType() { printFileType = PRINT_PDF; }

bool PrintSettings::read(QSettings& store)
{
    store.beginGroup(PRINT_KEY);
    defaultPrinterName = readText(store, PRINT_DEFAULT_NAME);
    printFileType = readText(store, PRINT_FILE_TYPE);
    showDialog = readBool(store, PRINT_SHOW_DIALOG, false);
    keepPrintFile = readBool(store, PRINT_KEEP_FILE, false);
    // The default asked for here is 1, while an object that was never read holds 0.
    transferMethod = readInt(store, PRINT_TRANSFER_METHOD, 1);
    store.endGroup();
    return true;
}

bool PrintSettings::write(QSettings& store) const
{
    store.beginGroup(PRINT_KEY);
    // The same keys as in read() must be used here, or a saved value would not come back.
    writeIfChanged(store, PRINT_DEFAULT_NAME, defaultPrinterName);
    writeIfChanged(store, PRINT_FILE_TYPE, printFileType);
    writeIfChanged(store, PRINT_SHOW_DIALOG, showDialog);
    writeIfChanged(store, PRINT_KEEP_FILE, keepPrintFile);
    writeIfChanged(store, PRINT_TRANSFER_METHOD, int(transferMethod));
    store.endGroup();
    return true;
}

bool PrintSettings::read(const QJsonObject&) { return false; }

bool PrintSettings::write(QJsonObject&) const { return false; }

bool Configuration::getPrintSettings(PrintSettings& settings) const { return readGroup(settings); }

// The event of the group goes along with the values, so the group's own event constant must be
// passed, not that of another group.
void Configuration::setPrintSettings(const PrintSettings& settings) { writeGroup(settings, PrintSettings::event); }

} // namespace settings
