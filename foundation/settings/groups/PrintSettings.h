/*
 * Keeps the print options in a plain struct and adds the store access in a class derived from it.
 */
#pragma once

#include "foundation/settings/CfgNode.h"
#include "foundation/settings/Events.h"

#include <QString>

namespace settings {

struct PrintOptions
{
    bool showDialog = false;
    bool keepPrintFile = false;
    QString defaultPrinterName;
    QString printFileType; // "xps" or "pdf"
    qint32 transferMethod = 0;

    // A text that matches neither constant makes both checks false, so one is not the negation of
    // the other.
    bool isXpsFileType() const;
    bool isPdfFileType() const;
    void setXpsFileType();
    void setPdfFileType();
};

// The "Advanced/Print" group.
class PrintSettings : public CfgNode, public PrintOptions, public CfgEvent<EVENT_PRINT>
{
public:
    bool read(QSettings& store) override;
    bool write(QSettings& store) const override;
    bool read(const QJsonObject& object) override;
    bool write(QJsonObject& object) const override;
};

} // namespace settings
