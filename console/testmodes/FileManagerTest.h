#pragma once

#include "console/testmodes/TestMode.h"

class Gui;

// Opens the confirmation dialog and then the file manager window of a job
// that has no device, so that both can be looked at alone. The window comes
// from the window host's registered file manager class; while none is
// registered the mode says so after the question and ends.
class FileManagerTest : public TestMode
{
public:
    explicit FileManagerTest(Gui& windowHost);

    int operator()(QApplication& app, const QString& name, const QStringList& args) override;
    QString help(const QString& name) const override;

private:
    Gui& m_windowHost;
};
