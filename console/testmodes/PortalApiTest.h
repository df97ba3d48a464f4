#pragma once

#include "console/testmodes/TestMode.h"

// Stands for the portal API test, which this build does not contain: it
// only says so.
class PortalApiTest : public TestMode
{
public:
    // Writes the help text to the debug log.
    int operator()(QApplication& app, const QString& name, const QStringList& args) override;
    QString help(const QString& name) const override;
};
